// The second town as tables: the poor family's house with the hire of her son and the later
// visits, the neighbour, the shop keeper, the thugs before the bar with the cut-in and their
// match, the bar's challenger and regular, the talk overheard at the bar table, and the faction
// fight on the western road with its rescue.
#include <climits>

#include "adventure/story.h"

#include "platform/banned.h"

namespace story {
namespace {

// Each Speaker is the tag drawn with the message window; a page points at one, and every
// StoryEvent at the end names one as well.
constexpr Speaker kMob{"【モブ】"};
constexpr Speaker kShopKeeper{"【店主】"};
// kStranger covers several figures whose names are not yet given: the woman at the bar front, both
// speakers at the bar table, and the figure who stops the faction fight. Once she gives her name,
// the same face, kMinaseFace, speaks under kMinase.
constexpr Speaker kStranger{"【？？？】"};
// The two thugs have their own tags during the hold-up and the loss, while kThug is a third tag
// used only by the game-over taunt.
constexpr Speaker kThug1{"【悪モブ1】"};
constexpr Speaker kThug2{"【悪モブ2】"};
constexpr Speaker kThug{"【悪モブ】"};
constexpr Speaker kPatron{"【酒場のモブ】"};
constexpr Speaker kRegular{"【酒場のモブ2】"};
constexpr Speaker kHazuki{"【ハヅキ】"};
constexpr Speaker kShirasagi{"【シラサギ】"};
constexpr Speaker kSeiran{"【セイラン】"};
constexpr Speaker kOboro{"【オボロ】"};
constexpr Speaker kKurogane{"【クロガネ】"};
constexpr Speaker kTsukishiro{"【ツキシロ】"};
constexpr Speaker kMinase{"【ミナセ】"};
constexpr Speaker kKazami{"【カザミ】"};

// Actors of the face sheets.
constexpr int kHero = 0, kPassers = 4, kResident = 6, kShopFace = 7, kPatronFace = 10;
// These are actor indices into the face sheets. The first number of a page's face picks the actor,
// and one actor can serve several tags: kResident serves the mother, the neighbour and the bar
// regular alike.
constexpr int kMinaseFace = 1, kEaterFace = 9, kAideFace = 8;
constexpr int kHazukiFace = 21, kShirasagiFace = 22, kSeiranFace = 23, kOboroFace = 40, kKuroganeFace = 46;
constexpr int kTsukishiroFace = 19, kKazamiFace = 20;

// The line announcing a game over, on line 1 of an empty window.
constexpr Text GameOverText(Font font) { return {"ゲームオーバー", 110, 685, 0, font}; }

// ------------------------------------------------------------------ the hired player

constexpr PlayerRecord HiredPlayer(std::int16_t registered, std::int32_t salary) {
  // Both hire records come from this one function and differ only in registered (1 for the
  // contract, 0 for the development slot) and salary. Salary uses the same units as the menu's 万円
  // figures, so 480 and 240 match the two menu lines.
  return {.stamina = 74, .spare1 = 99, .age = 25, .spare2 = 0,
          .contactRight = 88, .contactLeft = 81, .power = 78, .wrist = 132, .battingEye = 45,
          .speed = 87, .baseRunning = 90, .stealing = 92,
          .armStrength = 110, .throwingSpeed = 121, .throwingAccuracy = 86, .catching = 89, .firstStep = 88,
          .catcherLead = 14, .mental = 28,
          .velocity = 112, .pitchPower = 140, .control = 115, .sharpness = 67, .quickDelivery = 82,
          .pitchType = {kCurve}, .pitchLevel = {3}, .durability = 186,
          .registered = registered, .position = kPitcher, .squad = kSecondSquad, .hand = kLeftHanded, .proYears = 1,
          .practice = kPracticeGeneral, .pictureHandle = kit::kNoHandle, .salary = salary, .draftRank = 0,
          .pictureCode = "shade", .fullName = "トオノ剛", .shortName = "トオノ"};
}
// JoinSquad takes this path as the picture for whichever record joins.
constexpr char kHiredPicture[] = "./material/ad/adplayer/shade.jpg";

// ------------------------------------------------------------------ the poor family (map 6)

constexpr auto kResidentSpots = AroundFigure(6, 4);

// The choice menu on page 6 sets the row that picks among the four page 7 variants. Row 0 joins
// kHiredContract and row 1 joins kHiredDevelopment, each only when the squad has room. If either
// row finds the squad full, the kNoRoom page shows instead. Row 2, the refusal, gets its one-word
// reply whatever the room. Closing 8 ends the talk one page past the last.
constexpr Page kHirePages[] = {
    {.page = 0, .speaker = &kMob, .face = {kResident, 0},
     .lines = {"こんな貧乏な家に、いったい何の用だい？",
               "金持ちだからって、勝手に上がり込むんじゃないよ。"}},
    {.page = 1, .speaker = &kMob, .face = {kResident, 4},
     .lines = {"…！", "あんた、もしかして野球チームのオーナーさんかい！？"}},
    {.page = 2, .speaker = &kMob, .face = {kResident, 0},
     .lines = {"オーナーさんなら、折り入って頼みがあるんだよ。",
               "うちの息子を、あんたのチームに入れてやっておくれ。"}},
    {.page = 3, .speaker = &kMob, .face = {kResident, 0},
     .lines = {"あの子はあたしが女手ひとつで、貧乏しながら育てたんだ。",
               "あたしのためにって練習したけど、プロにはなれなくてね。"}},
    {.page = 4, .speaker = &kMob, .face = {kResident, 6},
     .lines = {"お願いだよ、あたしらを助けると思ってさ……！",
               "先発でも中継ぎでもいい。昔は150キロだって出したんだ。"}},
    {.page = 5, .speaker = &kHeroTag, .face = {kHero, 14}, .lines = {"…"}},
    {.page = 6, .speaker = &kNoTag,
     .lines = {"支配下契約で雇う（契約金なし 年俸480万円）", "育成枠で雇う（支度金なし 年俸240万円）",
               "バカじゃねえの"},
     .show = Show::kChoiceMenu},
    // Either contract: he joins the second squad on the page's first frame, if it has room.
    {.page = 7, .speaker = &kMob, .face = {kResident, 5},
     .lines = {"ありがとう、恩に着るよ！", "あの子のこと、うんと厳しく鍛えてやっておくれ。"},
     .actions = {JoinSquad(kSecondSquad, &kHiredContract, kHiredPicture)}, .rows = Rows(0), .room = Room::kJoined},
    {.page = 7, .speaker = &kMob, .face = {kResident, 5},
     .lines = {"ありがとう、恩に着るよ！", "あの子のこと、うんと厳しく鍛えてやっておくれ。"},
     .actions = {JoinSquad(kSecondSquad, &kHiredDevelopment, kHiredPicture)}, .rows = Rows(1), .room = Room::kJoined},
    {.page = 7, .speaker = &kNoTag,
     .lines = {"二軍はもう満員で、トオノ剛を入れる空きがない……。"},
     .rows = Rows(0) | Rows(1), .room = Room::kNoRoom},
    {.page = 7, .speaker = &kMob, .face = {kResident, 5}, .lines = {"帰れ"}, .rows = Rows(2)},
};
// The offer is made once, whatever the answer.
constexpr Dialogue kHireTalk{.pages = kHirePages, .closing = 8, .pageWait = 150,
                             .onClose = {SetFlag(kFlagHire, 1)}};

// The later visits: where her son plays now (the search's row: 0 nowhere, 1..3 the squad).
constexpr Page kVisitPages[] = {
    {.page = 0, .speaker = &kMob, .face = {kResident, 5},
     .lines = {"おや、オーナーさんじゃないか。いらっしゃい。", "こんなボロ家に、よく来てくれたねえ。"}},
    {.page = 1, .speaker = &kMob, .face = {kResident, 0}, .lines = {"ところで、うちの子はちゃんとやってるのかい？"}},
    {.page = 2, .actions = {FindPlayer(&kHiredContract)}},
    {.page = 3, .face = {kResident, 4},
     .lines = {"え……一軍にも二軍にも三軍にも、あの子がいないって？", "まさか、クビになっちまったのかい……！？"},
     .rows = Rows(0)},
    {.page = 4, .face = {kResident, 1}, .lines = {"うわあああああああああん！！"}, .rows = Rows(0)},
    {.page = 3, .face = {kResident, 5}, .lines = {"一軍にいるって！？　あの子、やったじゃないか！"}, .rows = Rows(1)},
    {.page = 4, .face = {kResident, 5}, .lines = {"ふっふっふ、これで給料もがっぽり入るってもんさ。"},
     .rows = Rows(1)},
    {.page = 3, .face = {kResident, 5}, .lines = {"そうかい、今は二軍で頑張ってるんだね。"}, .rows = Rows(2)},
    {.page = 4, .face = {kResident, 5}, .lines = {"早く一軍に上げて、たんと稼がせてやっておくれよ。"},
     .rows = Rows(2)},
    {.page = 3, .face = {kResident, 5}, .lines = {"三軍ってのは、いったい何の練習をしてるんだい？"}, .rows = Rows(3)},
    {.page = 4, .face = {kResident, 5}, .lines = {"あの子ももう若くないんだ、のんびりしてられないよ。"},
     .rows = Rows(3)},
};
// Page 2 only runs the search. Pages 3 and 4 each have one variant per row 0..3, so a trace with
// row 2 shows the second-squad pair. Closing 5 ends the talk just after page 4.
constexpr Dialogue kVisitTalk{.pages = kVisitPages, .closing = 5, .pageWait = 150};

// The later visit is tested first: the hire sets the flag, and must not flow into it.
constexpr Step kPoorFamilySteps[] = {SayIfFlag(kFlagHire, 1, kVisitTalk), SayIfFlag(kFlagHire, 0, kHireTalk)};

// ------------------------------------------------------------------ the neighbour (map 7)

constexpr Page kNeighbourPages[] = {
    {.page = 0, .speaker = &kMob, .face = {kResident, 7},
     .lines = {"西の家の奥さんはね、息子がプロになるのが夢なのよ。",
               "雇ってあげたら喜ぶし、選手も増えて一石二鳥じゃない？"}},
    {.page = 1, .speaker = &kMob, .face = {kResident, 7},
     .lines = {"選手はね、こうして旅の途中でも増やせるものなのよ。",
               "まあ、あそこの息子じゃ大した戦力にはならないけどね。"}},
    {.page = 2, .speaker = &kMob, .face = {kResident, 7},
     .lines = {"ペナントで活躍でもしたら、奥さんも大喜びだろうねえ。",
               "そうなったら、顔を見せに行ってあげなさいな。"}},
    {.page = 3, .speaker = &kMob, .face = {kResident, 7},
     .lines = {"活躍できなかったら……さあね。それはあんた次第よ。"}},
};
// The neighbour runs four plain pages with no actions, and closing 4 ends the talk one past the
// last.
constexpr Dialogue kNeighbourTalk{.pages = kNeighbourPages, .closing = 4, .pageWait = 150};
// She has no flag test, so the same four pages play on every visit.
constexpr Step kNeighbourSteps[] = {Say(kNeighbourTalk)};

// ------------------------------------------------------------------ the shop keeper (map 5)

// One pass: the keeper's line is drawn, and the shop opens over it; when it returns, the talk
// is over.
constexpr Page kShopPages[] = {
    {.page = 0, .speaker = &kShopKeeper, .face = {kShopFace, 0, true}, .lines = {"何の御用でしょうか。"},
     .actions = {OpenShop()}},
};
// Closing 0 is the page that holds the OpenShop action, so the talk ends on the page where the
// shop opened.
constexpr Dialogue kShopTalk{.pages = kShopPages, .closing = 0, .pageWait = 100};
constexpr Step kShopSteps[] = {Say(kShopTalk)};
// There is a single tile, and the only entry is with kFacingUp.
constexpr Area kShopSpots[] = {At(26, 7, kFacingUp)};

// ------------------------------------------------------------------ the thugs (map 5)

constexpr Page kThugsPages[] = {
    {.page = 0, .speaker = &kNoTag, .text = {"ガヤガヤ ドンドン"}},
    {.page = 1, .speaker = &kThug1, .face = {kPassers, 0},
     .lines = {"なあ姉ちゃん、俺たち今ちょっと金がなくてよぉ。", "酒の一杯も飲めやしねえんだ。"}},
    {.page = 2, .speaker = &kThug1, .face = {kPassers, 0},
     .lines = {"だからよ、ちょっとばかし恵んでくれねえか？", "人助けすりゃ、姉ちゃんも気分がいいだろ？",
               "俺たちも酒が飲める。みんな幸せってわけだ！"}},
    {.page = 3, .speaker = &kThug2, .face = {kPassers, 3},
     .lines = {"へへっ、さすが兄貴、いい考えっすね！", "なあ、いいだろ姉ちゃん？　な？"}},
    {.page = 4, .speaker = &kStranger, .face = {kMinaseFace, 3},
     .lines = {"困りましたね。私もお金には余裕がないんです。"}},
    {.page = 5, .speaker = &kStranger, .face = {kMinaseFace, 13},
     .lines = {"ですから、差し上げることはできません。", "お金は、ご自分で働いて稼ぐものですよ。"}},
    {.page = 6, .speaker = &kThug1, .face = {kPassers, 0},
     .lines = {"ごちゃごちゃうるせえ！　話は終わりだ！", "試合で勝負だ。負けたら有り金全部置いていけ！"}},
    {.page = 7, .speaker = &kStranger, .face = {kMinaseFace, 0},
     .lines = {"やれやれ、仕方ありませんね。", "いいでしょう。その勝負、受けて立ちます。"}},
};
// This is the hold-up the hero watches: eight pages, closing 8, with no actions. The match comes
// later, in the steps.
constexpr Dialogue kThugsTalk{.pages = kThugsPages, .closing = 8, .pageWait = 120};

// The cut-in pairs a picture member of GameState with its own music cue. ShowCutIn plays it
// between the hold-up and the turn talk.
constexpr CutIn kThugsCutIn{&GameState::imgThugsCutin, kBgmThugsCutin};

// The thugs lose off-screen to the woman, then turn on the hero. Page 5 is a silent hero beat
// drawn with kNoTag.
constexpr Page kThugsTurnPages[] = {
    {.page = 0, .speaker = &kThug1, .face = {kPassers, 5}, .lines = {"な、なんだこの女……強すぎる……！"}},
    {.page = 1, .speaker = &kStranger, .face = {kMinaseFace, 3},
     .lines = {"いえいえ、それほどでもありませんよ。", "それでは、私はこれで失礼しますね。"}},
    {.page = 2, .speaker = &kThug1, .face = {kPassers, 3}, .lines = {"くそっ、覚えてやがれ！　この借りは必ず返す！"}},
    {.page = 3, .speaker = &kThug2, .face = {kPassers, 6},
     .lines = {"兄貴、あの女にはもう関わらねえ方がいいっすよ。", "打つのも投げるのも守るのも、全部向こうが上っす。"}},
    {.page = 4, .speaker = &kThug1, .face = {kPassers, 0},
     .lines = {"……まあ、その話はあとで考えるとするか。", "おい、そこで見てたお前！　何ジロジロ見てやがる！"}},
    {.page = 5, .speaker = &kNoTag, .lines = {"…"}},
    {.page = 6, .speaker = &kThug1, .face = {kPassers, 0},
     .lines = {"今の俺たちは気が立ってるんだ。手加減なんざしてやるかよ。", "ボロ負けしても泣くんじゃねえぞ、コラァ！"}},
};
// Closing 7 is one past page 6, the threat that leads straight into the match.
constexpr Dialogue kThugsTurnTalk{.pages = kThugsTurnPages, .closing = 7, .pageWait = 120};

// On a loss the taunt is followed by the game-over line in the k20 font.
constexpr Page kThugsLostPages[] = {
    {.page = 0, .speaker = &kThug, .face = {kPassers, 6}, .lines = {"ハッ、さっきの女よりずっと弱えじゃねえか！"}},
    {.page = 1, .speaker = &kNoTag, .text = GameOverText(Font::k20)},
};
// EndAdventure runs on close, so the losing path finishes the adventure rather than going back to
// the map.
constexpr Dialogue kThugsLost{.pages = kThugsLostPages, .closing = 2, .pageWait = 120, .onClose = {EndAdventure()}};

// Both pages set kFlagThugsBeaten to 1. Once it is 1, the kThugs trigger, which needs the flag at
// 0, no longer matches. The second page's line matches the AddMoney(100) on close.
constexpr Page kThugsWonPages[] = {
    {.page = 0, .speaker = &kThug2, .face = {kPassers, 5},
     .lines = {"うう……また負けちまったっす……。", "あんたもめちゃくちゃ強いじゃないっすか……。",
               "兄貴、今日のところは引き上げるっすよ……。"},
     .actions = {SetFlag(kFlagThugsBeaten, 1)}},
    {.page = 1, .speaker = &kThug2, .lines = {"100万円手に入れた！"}, .actions = {SetFlag(kFlagThugsBeaten, 1)}},
};
// The way west past the bar opens where the group stood.
constexpr Dialogue kThugsWon{.pages = kThugsWonPages, .closing = 2, .pageWait = 120,
                             .onClose = {OpenCell(10, 21), OpenCell(11, 21), OpenCell(12, 21), OpenCell(13, 20),
                                         AddMoney(100)}};

// The steps run in order: the hold-up talk, the cut-in, the turn talk, then match opponent 3.
// Exactly one of SayIfWon or SayIfLost then follows the result.
constexpr Step kThugsSteps[] = {
    Say(kThugsTalk), ShowCutIn(kThugsCutIn), Say(kThugsTurnTalk),
    PlayMatch({.opponent = 3}), SayIfWon(kThugsWon), SayIfLost(kThugsLost),
};
// These are two tiles beside the group, each with its own facing. (12,21) and (13,20), next to
// them, are among the cells opened after a win.
constexpr Area kThugsSpots[] = {At(13, 21, kFacingLeft), At(12, 22, kFacingUp)};

// ------------------------------------------------------------------ the bar challenger (map 9)

constexpr Page kChallengerPages[] = {
    {.page = 0, .speaker = &kPatron, .face = {kPatronFace, 0}, .lines = {"ここにいる女の人たち、みんなオーナーらしいぜ。"}},
    {.page = 1, .speaker = &kPatron, .face = {kPatronFace, 5},
     .lines = {"俺もオーナーなんだけどさ、あいつら強そうでなあ。", "負けたら賞金を払うんだ。相手は弱い方がいいだろ？"}},
    {.page = 2, .speaker = &kPatron, .face = {kPatronFace, 4}, .lines = {"……ん？"}},
    {.page = 3, .speaker = &kPatron, .face = {kPatronFace, 4},
     .lines = {"その顔つき、あんたもオーナーだな？", "見たところ、まだ始めたばかりってとこか。",
               "よし、俺に勝てたらいろいろ教えてやるよ。"}},
    {.page = 4, .speaker = &kPatron, .face = {kPatronFace, 3},
     .lines = {"まずは、負けたら賞金を払うって決まりを体で覚えな。", "へっへっへ……。"}},
};
// The challenger's five pages only set up the match; the prize terms live in the won and lost
// dialogues.
constexpr Dialogue kChallengerTalk{.pages = kChallengerPages, .closing = 5, .pageWait = 120};

// The win line is set with its own position and font, and colour 0 as in GameOverText. It
// announces the 500 that onClose adds.
constexpr Page kChallengerWonPages[] = {
    {.page = 0, .speaker = &kNoTag, .text = {"500万円　賞金として受け取った！", 120, 690, 0, Font::k16}},
    {.page = 1, .speaker = &kPatron, .face = {kPatronFace, 0}, .lines = {"くっ……参った、俺の負けだ。"}},
};
// AddMoney(500) agrees with the 500万円 stated on page 0.
constexpr Dialogue kChallengerWon{.pages = kChallengerWonPages, .closing = 2, .pageWait = 120, .zeroScroll = true,
                                  .onClose = {AddMoney(500)}};

// The loss line uses 0xFF0000 and the k20 font, while the win line uses 0 and k16.
constexpr Page kChallengerLostPages[] = {
    {.page = 0, .speaker = &kNoTag, .text = {"150万円　賞金として支払った…", 120, 690, 0xFF0000, Font::k20}},
    {.page = 1, .speaker = &kPatron, .face = {kPatronFace, 0}, .lines = {"へへっ、いい勉強になったろ？"}},
    {.page = 2, .speaker = &kPatron, .face = {kHero, 12}, .lines = {"賞金はたっぷりいただいたぜ。負けるってのはこういうことさ。"}},
};
// The money may go below zero.
constexpr Dialogue kChallengerLost{.pages = kChallengerLostPages, .closing = 3, .pageWait = 120, .zeroScroll = true,
                                   .onClose = {AddMoney(-150)}};

// This is the same match pattern as the thugs, against opponent 4. The challenger has no flag in
// his trigger, so he can be played again and again.
constexpr Step kChallengerSteps[] = {
    Say(kChallengerTalk), PlayMatch({.opponent = 4}), SayIfWon(kChallengerWon), SayIfLost(kChallengerLost),
};
// AroundFigure builds the spots from the figure's tile (13,16), the same way kResidentSpots does
// from (6,4).
constexpr auto kChallengerSpots = AroundFigure(13, 16);

// ------------------------------------------------------------------ the bar regular (map 9)

// Page 1 shows the window and her tag only.
constexpr Page kRegularPages[] = {
    {.page = 0, .speaker = &kRegular, .face = {kResident, 0},
     .lines = {"知ってる？　ピッチャーは何日続けて投げてもいいのよ。", "ケガもしないし、選手生命が縮むこともないんだって。"}},
};
// Closing 2 lies one past the blank page 1 that the comment above describes, so the single listed
// page is followed by that bare window before the talk ends.
constexpr Dialogue kRegularTalk{.pages = kRegularPages, .closing = 2, .pageWait = 120};
constexpr Step kRegularSteps[] = {Say(kRegularTalk)};
// The bar regular's figure stands at (22,34) on map 9, and her spots are derived from that tile.
constexpr auto kRegularSpots = AroundFigure(22, 34);

// ------------------------------------------------------------------ the overheard talk (map 9)

constexpr Page kOverheardPages[] = {
    {.page = 0, .speaker = &kStranger, .face = {kEaterFace, 0}, .lines = {"それで、リーダーの様子はどう？"}},
    {.page = 1, .speaker = &kStranger, .face = {kAideFace, 3}, .lines = {"問題ありません。"}},
    {.page = 2, .speaker = &kStranger, .face = {kAideFace, 13}, .lines = {"我らの悲願が叶う日も近いと、張り切っておられます。"}},
    {.page = 3, .speaker = &kStranger, .face = {kEaterFace, 0},
     .lines = {"そう、わかったわ。", "その時までに、敵は少しでも減らしておきたいわね。"}},
    {.page = 4, .speaker = &kStranger, .face = {kEaterFace, 15}, .lines = {"パリッ", "ポリポリ、ポリポリ……♪"}},
    {.page = 5, .speaker = &kStranger, .face = {kAideFace, 8},
     .lines = {"真面目な話の最中に、ポテチを食べないでください！"}},
    {.page = 6, .speaker = &kStranger, .face = {kEaterFace, 11},
     .lines = {"もう、そんなに固いこと言わないの。", "私の方が、あなたより位は上でしょ？",
               "上の者の特権よ。ほら、あなたも食べる？"}},
    {.page = 7, .speaker = &kStranger, .face = {kAideFace, 0}, .lines = {"……結構です。"}},
};
// Overheard once, however the talk ended.
constexpr Dialogue kOverheardTalk{.pages = kOverheardPages, .closing = 8, .pageWait = 120, .zeroScroll = true,
                                  .afterwards = {SetFlag(kFlagTalkOverheard, 1)}};
// This is the single Say step; the flag that stops a second hearing is set by the talk's
// afterwards list.
constexpr Step kOverheardSteps[] = {Say(kOverheardTalk)};
// The ring of tiles around the table.
constexpr Area kAroundTheTable[] = {
    {28, 28, 25, 29}, {34, 34, 25, 29}, {29, 33, 25, 25}, {29, 33, 29, 29},
};

// ------------------------------------------------------------------ the faction fight (map 10)

constexpr Page kFightPages[] = {
    {.page = 0, .speaker = &kHazuki, .face = {kHazukiFace, 12}, .lines = {"ふふん、もう終わり？　だらしないわねえ。"}},
    {.page = 1, .speaker = &kShirasagi, .face = {kShirasagiFace, 0}, .lines = {"東都派の幹部って、こんなにあっけないんだ。"}},
    {.page = 2, .speaker = &kTsukishiro, .face = {kTsukishiroFace, 5}, .lines = {"ひ、卑怯だぞ……五人がかりで一人を……！"}},
    {.page = 3, .speaker = &kSeiran, .face = {kSeiranFace, 0},
     .lines = {"これで幹部を一人片付けたわね。", "私たち、昇進できちゃうかも？"}},
    {.page = 4, .speaker = &kOboro, .face = {kOboroFace, 0},
     .lines = {"そう簡単にはいかないでしょ。", "でも、もう一人倒せば話は別かもね。"}},
    {.page = 5, .speaker = &kKurogane, .face = {kKuroganeFace, 8}, .lines = {"じゃあ、今すぐ次を狙いに行こうよ！"}},
    {.page = 6, .speaker = &kTsukishiro, .face = {kTsukishiroFace, 5},
     .lines = {"うう……。", "誰か……仲間が来てくれれば……。"}},
    {.page = 7, .speaker = &kHeroTag, .face = {kHero, 0}, .lines = {"…"}},
    {.page = 8, .speaker = &kHazuki, .face = {kHazukiFace, 8},
     .lines = {"ん？　誰かいる！", "関係ない人が迷い込んできたみたい。"}},
    {.page = 9, .speaker = &kShirasagi, .face = {kShirasagiFace, 0}, .lines = {"だから見張りを立てようって言ったのに。"}},
    {.page = 10, .speaker = &kShirasagi, .face = {kShirasagiFace, 2}, .lines = {"……でも、ちょっとカッコいいかも。"}},
    {.page = 11, .speaker = &kKurogane, .face = {kKuroganeFace, 1},
     .lines = {"ちょっと、それって私のせいだって言いたいの！？", "いつも私ばっかり地味な仕事なんだから！",
               "すぐ終わるって言ったの、誰だっけ！？"}},
    {.page = 12, .speaker = &kTsukishiro, .face = {kTsukishiroFace, 4},
     .lines = {"君、早く逃げろ！　こいつらはただの悪党じゃない！"}},
    {.page = 13, .speaker = &kSeiran, .face = {kSeiranFace, 0},
     .lines = {"同じ団の人間に、悪党呼ばわりされる筋合いはないわね。", "まあいいわ。見られたからには放っておけない。",
               "私たちの強さを見せて、黙っていてもらうわ。"}},
    {.page = 14, .speaker = &kOboro, .face = {kOboroFace, 0},
     .lines = {"賛成。そうしましょ。", "幹部の始末は、残りのみんなに任せたわよ。"}},
    {.page = 15, .speaker = &kTsukishiro, .face = {kTsukishiroFace, 5}, .lines = {"ぐっ……。"}},
    {.page = 16, .speaker = &kHeroTag, .face = {kHero, 0}, .lines = {"…！"}},
    {.page = 17, .speaker = &kSeiran, .face = {kSeiranFace, 0},
     .lines = {"逃げないなんて、いい度胸してるじゃない。", "私の名前、よく覚えておきなさい。",
               "愛ヤキュウ団のセイラン、参る！"}},
    // Her tag and the window stay behind the two pictures.
    {.page = 18, .speaker = &kSeiran, .show = Show::kVersus, .cutin = 7},
};
// The fight talk ends on page 18, the versus screen, and closing 19 follows it. The match itself
// is the next step.
constexpr Dialogue kFightTalk{.pages = kFightPages, .closing = 19, .pageWait = 120, .zeroScroll = true};

// kFlagFactionFight moves from 2 (set on page 4, with the two PlaceNpc calls) to 3 (page 11), then
// to 1 through afterwards. The trigger needs 0, so none of these values lets the scene start
// again.
constexpr Page kFightWonPages[] = {
    {.page = 0, .speaker = &kSeiran, .face = {kSeiranFace, 5},
     .lines = {"うそ……通りすがりに負けるなんて……。", "しかも、なりたてのオーナーに……！"}},
    {.page = 1, .speaker = &kHazuki, .face = {kHazukiFace, 0},
     .lines = {"何やってるのよ、セイラン！", "こうなったら、四人まとめて相手してあげる！"}},
    {.page = 2, .speaker = &kKurogane, .face = {kKuroganeFace, 1}, .lines = {"覚悟しなよ、四対一なんだからね！"}},
    {.page = 3, .speaker = &kNoTag, .lines = {"相手が本気になった……。", "ここは、いったん引くべきか……？"}},
    // The leader and her aide come up the road; the rescuers stand beside the hero.
    {.page = 4, .speaker = &kStranger, .face = {kMinaseFace, 1},
     .lines = {"そこまでです！　私の仲間に手出しはさせません。", "六大学派の下っ端さんたち、お相手しましょうか？"},
     .actions = {SetFlag(kFlagFactionFight, 2), PlaceNpc(10, -32, -25), PlaceNpc(21, -34, -27)}},
    {.page = 5, .speaker = &kTsukishiro, .face = {kTsukishiroFace, 8}, .lines = {"ミナセ様！　来てくださったんですね！"}},
    {.page = 6, .speaker = &kHazuki, .face = {kHazukiFace, 10}, .lines = {"げっ、東都派のリーダー！？　なんでここに！"}},
    {.page = 7, .speaker = &kOboro, .face = {kOboroFace, 1},
     .lines = {"あの人が相手じゃ、勝ち目なんてないわ。", "ここは引き上げるわよ！"}},
    {.page = 8, .speaker = &kShirasagi, .face = {kShirasagiFace, 0},
     .lines = {"りょーかい。ほら、セイランを担いで逃げるよ。"}},
    {.page = 9, .speaker = &kSeiran, .face = {kSeiranFace, 5}, .lines = {"うう～……。"}},
    {.page = 10, .speaker = &kKurogane, .face = {kKuroganeFace, 1},
     .lines = {"言っとくけど、私たちは下っ端なんかじゃないから！", "この前ちゃんと昇進したんだからね！"}},
    // The attackers are gone.
    {.page = 11, .speaker = &kKazami, .face = {kKazamiFace, 7},
     .lines = {"さすがはミナセ様です。", "戦わずに追い払ってしまうなんて。"},
     .actions = {SetFlag(kFlagFactionFight, 3)}},
    {.page = 12, .speaker = &kMinase, .face = {kMinaseFace, 0}, .lines = {"カザミ、ツキシロの手当てをお願いします。"}},
    {.page = 13, .speaker = &kKazami, .face = {kKazamiFace, 0}, .lines = {"はい、ただちに。"}},
    {.page = 14, .speaker = &kTsukishiro, .face = {kTsukishiroFace, 8}, .lines = {"申し訳ありません。私の油断でした……。"}},
    {.page = 15, .speaker = &kMinase, .face = {kMinaseFace, 13},
     .lines = {"五人がかりで来るなんて、誰にも予想できません。", "ところで、そちらの方が助けてくださったのですか？"}},
    {.page = 16, .speaker = &kTsukishiro, .face = {kTsukishiroFace, 4},
     .lines = {"はい。この方がいなければ、私は今ごろ……。"}},
    {.page = 17, .speaker = &kTsukishiro, .face = {kTsukishiroFace, 0},
     .lines = {"そういえば、まだお礼を言っていませんでした。", "あなたの勇気に、心から感謝します。",
               "私はツキシロといいます。%sさん、ですね。"}},
    {.page = 18, .speaker = &kMinase, .face = {kMinaseFace, 7},
     .lines = {"%sさん、仲間を助けていただき感謝します。", "私は東都派のリーダー、ミナセと申します。"}},
    {.page = 19, .speaker = &kKazami, .face = {kKazamiFace, 6},
     .lines = {"ミナセ様の補佐をしております、カザミです。", "同僚を守ってくださって、ありがとうございました。"}},
    {.page = 20, .speaker = &kMinase, .face = {kMinaseFace, 3},
     .lines = {"ぜひ、お礼をさせてください。", "それに、東都派と六大学派のことも、お話ししたいのです。"}},
    {.page = 21, .speaker = &kMinase, .face = {kMinaseFace, 3},
     .lines = {"私たちの本部は、この先の町にあります。", "よろしければ、一度いらしてくださいね。"}},
    {.page = 22, .speaker = &kNoTag, .lines = {"500万円手に入れた！"}},
};
// The scene is over however the dialogue ended: none of its figures stays on the road.
constexpr Dialogue kFightWon{.pages = kFightWonPages, .closing = 23, .pageWait = 120, .zeroScroll = true,
                             .onClose = {AddMoney(500), StopMusic(kBgmFactionMatch), LoopMusic(kBgmOutdoor)},
                             .afterwards = {SetFlag(kFlagFactionFight, 1)}};

// The loss mirrors the thugs' loss, except that the game-over line uses the k16 font.
constexpr Page kFightLostPages[] = {
    {.page = 0, .speaker = &kSeiran, .face = {kSeiranFace, 0},
     .lines = {"五人に向かってくるくらいだから、強いと思ったのに。", "大したことなかったわね。"}},
    {.page = 1, .speaker = &kNoTag, .text = GameOverText(Font::k16)},
};
// EndAdventure closes the adventure on this path, so the music switch in kFightWon is never needed
// here.
constexpr Dialogue kFightLost{.pages = kFightLostPages, .closing = 2, .pageWait = 120, .zeroScroll = true,
                              .onClose = {EndAdventure()}};

// afterLoad lists kBgmOutdoor then kBgmFactionMatch, and ifLeftEarly lists the same pair reversed.
// kFightWon's onClose does the same reverse switch after a win, with StopMusic then LoopMusic. The
// loss path has no switch because it ends the adventure.
constexpr Step kFightSteps[] = {
    Say(kFightTalk),
    PlayMatch({.opponent = 5,
               .afterLoad = {kBgmOutdoor, kBgmFactionMatch},
               .ifLeftEarly = {kBgmFactionMatch, kBgmOutdoor}}),
    SayIfWon(kFightWon),
    SayIfLost(kFightLost),
};
// INT_MIN and INT_MAX, from <climits>, leave the columns unbounded. The area is every tile in rows
// up to 15, north of row 16, with any facing.
constexpr Area kNorthOfRow16[] = {{INT_MIN, INT_MAX, INT_MIN, 15, kAnyFacing}};

}  // namespace

// ------------------------------------------------------------------ the records and the events

const PlayerRecord kHiredContract = HiredPlayer(1, 480);
// The hire pages and the visit search take the addresses of these two records, so the same objects
// are what JoinSquad and FindPlayer see.
const PlayerRecord kHiredDevelopment = HiredPlayer(0, 240);

// kPoorFamily and kNeighbour, like kQuietHouse, share kResidentSpots but sit on maps 6, 7 and 8.
// The same tiles around (6,4) are used on each of those maps.
const StoryEvent kPoorFamily{"the poor family", {Kind::kTalk, 6, kResidentSpots}, {kSndTalk, 100}, &kMob,
                             kPoorFamilySteps};
const StoryEvent kNeighbour{"the neighbour", {Kind::kTalk, 7, kResidentSpots}, {kSndTalk, 100}, &kMob,
                            kNeighbourSteps};
// The third house answers with the cue alone.
const StoryEvent kQuietHouse{"the quiet house", {Kind::kTalk, 8, kResidentSpots}, {kSndTalk, 100}, &kMob, {}};
// The shop keeper's spot is the one tile in kShopSpots on map 5, the same map as the thugs.
const StoryEvent kShopKeeperEvent{"the shop keeper", {Kind::kTalk, 5, kShopSpots}, {kSndTalk, 100}, &kShopKeeper,
                                  kShopSteps};
// This is the only talk event with a flag condition. It matches only while kFlagThugsBeaten is 0,
// which kThugsWon changes.
const StoryEvent kThugs{"the thugs", {Kind::kTalk, 5, kThugsSpots, {{{kFlagThugsBeaten, 0}}}}, {kSndTalk, 100},
                        &kNoTag, kThugsSteps};
// The challenger has no condition list, so every talk from his spots replays the match and can win
// or lose money again.
const StoryEvent kBarChallenger{"the bar challenger", {Kind::kTalk, 9, kChallengerSpots}, {kSndTalk, 100},
                                &kPatron, kChallengerSteps};
const StoryEvent kBarRegular{"the bar regular", {Kind::kTalk, 9, kRegularSpots}, {kSndTalk, 100}, &kRegular,
                             kRegularSteps};
// This is a kAuto event over the table ring, gated on kFlagTalkOverheard being 0, which the talk's
// afterwards sets to 1.
const StoryEvent kOverheardTalk{"the overheard talk",
                                {Kind::kAuto, 9, kAroundTheTable, {{{kFlagTalkOverheard, 0}}}}, {kSndTalk, 100},
                                &kStranger, kOverheardSteps};
// This kAuto event covers the whole of map 10 north of row 16. It fires only while
// kFlagFactionFight is 0; kFightWon leaves the flag at 1 and kFightLost ends the adventure.
const StoryEvent kFactionFight{"the faction fight", {Kind::kAuto, 10, kNorthOfRow16, {{{kFlagFactionFight, 0}}}},
                               {kSndTalk, 100}, &kStranger, kFightSteps};

}  // namespace story
