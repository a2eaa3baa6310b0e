// The story's opening as tables: the home town's advice giver and rival owner, the messenger, the
// mother's send-off and the name entry in the hero's house, the professor and the choice of the
// special player in the laboratory, the road challenger, and the eastern search on a far map.
#include "adventure/story.h"

#include "platform/banned.h"

namespace story {
namespace {

// The passer-by tag is shared by the advice giver, the road challenger and the messenger, and each
// of their events names it as the speaker as well.
constexpr Speaker kMob{"【モブ】"};
constexpr Speaker kMother{"【母親】"};
// This tag is the speaker of both professor talks and of the refusal, and the professor event
// names it too.
constexpr Speaker kProfessorTag{"【アマギ泰子博士】"};
constexpr Speaker kRival{"【ヒイラギ 真子】"};

// Actors of the face sheets.
constexpr int kPassers = 4, kMotherFace = 3, kProfessorFace = 2, kRivalFace = 5;

// ------------------------------------------------------------------ the advice giver (map 1)

constexpr Page kAdvicePages[] = {
    {.page = 0, .speaker = &kMob, .face = {kPassers, 0},
     .lines = {"おや、見ない顔だな。さては新米のオーナーさんかい？"}},
    {.page = 1, .speaker = &kMob, .face = {kPassers, 0},
     .lines = {"せっかくだ、ひとつ教えてやろう。", "選手には、普通の選手と特別選手がいるんだ。",
               "特別選手のことは、研究所の博士に聞くのが一番だな。"}},
    {.page = 2, .speaker = &kMob, .face = {kPassers, 0},
     .lines = {"特別選手はベンチに三人までしか置けないんだ。",
               "普通の選手は、右の「編成」から行けるペナントで育つぞ。"}},
    {.page = 3, .speaker = &kMob, .face = {kPassers, 0},
     .lines = {"ただし普通の選手は、盛りを過ぎると衰えていく。",
               "それと、ペナントで日付が進んでも、冒険の方には響かないぞ。"}},
};
// In every dialogue of this file `closing` equals the number of pages, one past the last page
// index; here that is 4 for pages 0 to 3. Keep the two in step when a page is added.
constexpr Dialogue kAdviceTalk{.pages = kAdvicePages, .closing = 4, .pageWait = 150};
// The advice giver has a single step: the talk itself, with no flag, match or follow-up.
constexpr Step kAdviceSteps[] = {Say(kAdviceTalk)};
// The talk area is built around tile (28, 23), the same tile where the map table places the advice
// giver on map 1.
constexpr auto kAdviceSpots = AroundFigure(28, 23);

// ------------------------------------------------------------------ the road challenger (map 4)

constexpr Page kRoadPages[] = {
    {.page = 0, .speaker = &kMob, .face = {kPassers, 0},
     .lines = {"この世界の野球は、どこでもＤＨ制なんだ。",
               "だから投げて打つ二刀流の選手はいないのさ。"}},
    {.page = 1, .speaker = &kMob, .face = {kPassers, 0},
     .lines = {"守備位置のコンバートもできるぞ。",
               "ただし、よその町の店で許可をもらわないとな。",
               "コンバートすると捕球が落ちる。よく考えてからにしな。"}},
    {.page = 2, .speaker = &kMob, .face = {kPassers, 0},
     .lines = {"ん？　お前もチームを持ってるのか。",
               "ちょうどいい、ひとつ試合をしようぜ！"}},
};
// Three pages, so `closing` is 3. The last page turns the advice into a challenge, which leads
// into the match step that follows.
constexpr Dialogue kRoadTalk{.pages = kRoadPages, .closing = 3, .pageWait = 150};
// A practice match: nothing after it, its runs never read.
constexpr Step kRoadSteps[] = {Say(kRoadTalk), PlayMatch({.opponent = 2, .practice = true})};
// These are the three tiles next to the challenger at (1, 35). Each needs the facing that points
// back at him: from the right facing left, from above facing down, and from below facing up.
// Nothing is listed for the column-0 side.
constexpr Area kRoadSpots[] = {At(2, 35, kFacingLeft), At(1, 34, kFacingDown), At(1, 36, kFacingUp)};

// ------------------------------------------------------------------ the mother (map 3)

constexpr auto kMotherSpots = AroundFigure(9, 10);

// The mother's face changes across pages 0 to 2. Page 4 has no tag and no face, so the line about
// gaining the team stands alone.
constexpr Page kSendOffPages[] = {
    {.page = 0, .speaker = &kMother, .face = {kMotherFace, 1},
     .lines = {"あなたも、チームを持ちたいと言うほど大きくなったのね。"}},
    {.page = 1, .speaker = &kMother, .face = {kMotherFace, 2},
     .lines = {"日本一のオーナーを目指す旅だなんて、母さん心配だわ。"}},
    {.page = 2, .speaker = &kMother, .face = {kMotherFace, 0},
     .lines = {"でも、あなたを信じてる。無事に帰ってくるのよ。"}},
    {.page = 3, .speaker = &kMother, .face = {kMotherFace, 0},
     .lines = {"はい、これがあなたのチーム。まだまだ弱いけれどね。",
               "それと研究所に寄ってね。博士が渡したい物があるって。"}},
    {.page = 4, .speaker = &kNoTag, .lines = {"野球チームを手に入れた！"}},
};
// Setting kFlagSentOff to 1 on close switches the mother's events. kSendOff needs the flag at 0
// and kNameEntry needs it at 1, so the send-off plays once and every later talk is the name entry.
constexpr Dialogue kSendOffTalk{.pages = kSendOffPages, .closing = 5, .pageWait = 100,
                                .onClose = {SetFlag(kFlagSentOff, 1)}};
// The flag change lives in the dialogue's onClose, so the step list stays a bare Say.
constexpr Step kSendOffSteps[] = {Say(kSendOffTalk)};

// Every later talk to the mother asks the name again.
constexpr Page kNameEntryPages[] = {
    {.page = 0, .speaker = &kMother, .face = {kMotherFace, 1},
     .lines = {"体に気をつけて、しっかりやるのよ。それから、ええと……", "……………………………………………。"}},
    {.page = 1, .speaker = &kMother, .face = {kMotherFace, 2},
     .lines = {"……あなた、名前は何だったかしら？"}},
    {.page = 2, .speaker = &kNoTag, .text = {"（今からエンターキーを二回押し、そこから入力してください）"}},
    {.page = 3, .speaker = &kNoTag, .show = Show::kNameInput},
    {.page = 4, .speaker = &kNoTag, .text = {"あなたの名前は %s になりました。", 110, 665, 0xFF0000}},
};
// Page 3 opens the name input before page 4 prints the result, so the `%s` line comes after the
// entry.
constexpr Dialogue kNameEntryTalk{.pages = kNameEntryPages, .closing = 5, .pageWait = 100};
// The name entry has no onClose, so the flag stays at 1 and the name can be entered again on each
// visit.
constexpr Step kNameEntrySteps[] = {Say(kNameEntryTalk)};

// ------------------------------------------------------------------ the professor (map 2)

constexpr Page kExplanationPages[] = {
    {.page = 0, .speaker = &kProfessorTag, .face = {kProfessorFace, 7, true},
     .lines = {"よく来てくれたわね。待っていたのよ。"}},
    {.page = 1, .speaker = &kProfessorTag, .face = {kProfessorFace, 0, true},
     .lines = {"まずは、基本的なことから確かめておきましょうか。"}},
    {.page = 2, .speaker = &kProfessorTag, .face = {kProfessorFace, 0, true},
     .lines = {"スポーツ選手は、いつまでも成長できるわけじゃないわ。",
               "誰でも、いつかは衰えていくものなの。"}},
    {.page = 3, .speaker = &kProfessorTag, .face = {kProfessorFace, 0, true},
     .lines = {"でも私の研究で、決して衰えない人たちが見つかったの。",
               "私は彼らを「特別選手」と呼んでいるわ。"}},
    {.page = 4, .speaker = &kProfessorTag, .face = {kProfessorFace, 0, true},
     .lines = {"ただ、彼らにも寿命はあるし、弱点もあるの。",
               "練習では伸びず、お金で伸びる。それも莫大なお金でね。",
               "だから今まで、表に出てこなかったのよ。"}},
    {.page = 5, .speaker = &kProfessorTag, .face = {kProfessorFace, 3, true},
     .lines = {"名の知れたオーナーの中には、もう特別選手を使う人もいるの。",
               "見つかったばかりで決まりもないから、悪用されかねないわ。",
               "旅をしながら、特別選手のことを少しずつ知っていってね。"}},
    {.page = 6, .speaker = &kProfessorTag, .face = {kProfessorFace, 0, true},
     .lines = {"私が見つけた特別選手は、お金のために野球をする人たち。",
               "そのうちの一人を、あなたに連れていってほしいの。",
               "お金さえかければ、きっとチームの柱になってくれるわ。"}},
    {.page = 7, .speaker = &kProfessorTag, .face = {kProfessorFace, 7, true},
     .lines = {"テーブルの三人から、好きな一人を選んでちょうだい。"}},
};
// The explanation ends on page 7, which points the hero at the three candidates at the table. The
// choice itself is the separate kSpecialChoice event on the same map.
constexpr Dialogue kExplanation{.pages = kExplanationPages, .closing = 8, .pageWait = 150};

// The farewell's faces omit the third `true` that every explanation page carries.
constexpr Page kFarewellPages[] = {
    {.page = 0, .speaker = &kProfessorTag, .face = {kProfessorFace, 7},
     .lines = {"いい選手を選んだわね。あなたならきっと使いこなせるわ。", "さあ、行ってらっしゃい。道中、気をつけて。"}},
    {.page = 1, .speaker = &kProfessorTag, .face = {kProfessorFace, 2},
     .lines = {"たまには顔を見せに来てちょうだいね。"}},
};
// The farewell is two pages with `closing` 2, and it is played only once a special player has been
// chosen.
constexpr Dialogue kFarewell{.pages = kFarewellPages, .closing = 2, .pageWait = 150};
// Both steps test the flag that kChoice records. At 0 only the explanation plays, and at 1 only
// the farewell, so one talk never shows both.
constexpr Step kProfessorSteps[] = {SayIfFlag(kFlagSpecialChosen, 0, kExplanation),
                                    SayIfFlag(kFlagSpecialChosen, 1, kFarewell)};
// The area is built around (13, 10), the professor's tile in the map table for map 2.
constexpr auto kProfessorSpots = AroundFigure(13, 10);

// ------------------------------------------------------------------ the special-player choice (map 2)

// Three special players already owned: the professor says so, and the way out of town opens.
constexpr Page kRefusalPages[] = {
    {.page = 0, .speaker = &kProfessorTag, .face = {kProfessorFace, 3},
     .lines = {"あら、特別選手はもう三人もそろっているのね。", "これ以上は連れていけないわ。ごめんなさいね。"}},
};
// Unlike the other dialogues here, the refusal names its own speaker, since it is reached from the
// choice box rather than from a talk event with a speaker.
constexpr Dialogue kRefusal{.pages = kRefusalPages, .closing = 1, .pageWait = 150, .speaker = &kProfessorTag};

// The box offers the three kCandidates under the prompt, records the outcome in
// kFlagSpecialChosen, and holds kRefusal for the case described above it.
constexpr ChoiceBox kChoice{kCandidates, "誰にしますか？", kFlagSpecialChosen, &kRefusal};
// The choice event has one step: the box itself.
constexpr Step kChoiceSteps[] = {Choose(kChoice)};
// An area lists low column, high column, low row, high row and facing. This one is columns 12 to
// 14 of row 19, entered only while facing up toward the table.
constexpr Area kChoiceSpots[] = {{12, 14, 19, 19, kFacingUp}};

// ------------------------------------------------------------------ the rival owner (map 1)

constexpr Page kRivalPages[] = {
    {.page = 0, .speaker = &kRival, .face = {kRivalFace, 0},
     .lines = {"あれ？　もしかして、あなたもチームのオーナー？"}, .show = Show::kSurprise},
    {.page = 1, .speaker = &kRival, .face = {kRivalFace, 3},
     .lines = {"わあ、すごい偶然！", "私も今日から、オーナーの旅に出るところなの。",
               "私はヒイラギ真子。よろしくね！"}},
    {.page = 2, .speaker = &kRival, .face = {kRivalFace, 0},
     .lines = {"%sくん、っていうんだ。うん、覚えたよ！"}},
    {.page = 3, .speaker = &kRival, .face = {kRivalFace, 3},
     .lines = {"ねえ、せっかくだから一試合やろうよ！"}},
    {.page = 4, .speaker = &kNoWindow, .show = Show::kVersus, .cutin = 2},
};
// kFlagRivalMet goes to 1 when the talk closes, ahead of the match step. This hides the rival's
// figure and stops kRivalOwner from triggering again, whatever the match result.
constexpr Dialogue kRivalTalk{.pages = kRivalPages, .closing = 5, .pageWait = 150,
                              .onClose = {SetFlag(kFlagRivalMet, 1)}};

// This is the rival's reaction when the hero wins, shown by SayIfWon after the match.
constexpr Page kRivalWonPages[] = {
    {.page = 0, .speaker = &kRival, .face = {kRivalFace, 5},
     .lines = {"うう、負けちゃった……。", "あなた、本当に強いんだね！"}},
    {.page = 1, .speaker = &kRival, .face = {kRivalFace, 3},
     .lines = {"今日はこれでお別れ。次は絶対に負けないからね！"}},
};
// Both result dialogues set zeroScroll, and the talks before the matches do not.
constexpr Dialogue kRivalWon{.pages = kRivalWonPages, .closing = 2, .pageWait = 150, .zeroScroll = true};

// This is the rival's reaction when the hero loses. She changes face on each of its three pages.
constexpr Page kRivalLostPages[] = {
    {.page = 0, .speaker = &kRival, .face = {kRivalFace, 3}, .lines = {"やったあ、私の勝ち！"}},
    {.page = 1, .speaker = &kRival, .face = {kRivalFace, 11}, .lines = {"えへへ、なんだか自信がついちゃった！"}},
    {.page = 2, .speaker = &kRival, .face = {kRivalFace, 8},
     .lines = {"また会ったら、もう一回勝負しようね。", "それじゃあ、またね！"}},
};
// Like kRivalWon, this dialogue sets zeroScroll.
constexpr Dialogue kRivalLost{.pages = kRivalLostPages, .closing = 3, .pageWait = 150, .zeroScroll = true};

// Each music pair switches the outdoor track to the rival match track before the match and back
// after it. Only one of the two closing steps plays, chosen by the match result.
constexpr Step kRivalSteps[] = {
    Say(kRivalTalk),
    PlayMatch({.opponent = 1,
               .beforeMatch = {kBgmOutdoor, kBgmRivalMatch},
               .afterMatch = {kBgmRivalMatch, kBgmOutdoor}}),
    SayIfWon(kRivalWon),
    SayIfLost(kRivalLost),
};
// Columns 26 to 28 of row 1, any facing. The rival's figure stands at (26, 0), just north of these
// cells.
constexpr Area kNorthGate[] = {{26, 28, 1, 1, kAnyFacing}};

// ------------------------------------------------------------------ the messenger (map 1)

constexpr Page kMessengerPages[] = {
    {.page = 0, .speaker = &kMob, .face = {kPassers, 0}, .lines = {"おーい、%s！　博士がお前を呼んでたぞ！"}},
};
// Back to row 2, whatever ended the talk: until a special player is chosen nobody leaves north.
constexpr Dialogue kMessengerTalk{.pages = kMessengerPages, .closing = 1, .pageWait = 120,
                                  .afterwards = {PushHeroToRow(2)}};
// The messenger's single step carries the push back in the dialogue's `afterwards`.
constexpr Step kMessengerSteps[] = {Say(kMessengerTalk)};
// These are the same gate cells as kNorthGate, but only while facing up. The messenger fires on a
// step north before the choice, and the rival fires after it.
constexpr Area kNorthGateFacingUp[] = {{26, 28, 1, 1, kFacingUp}};

// ------------------------------------------------------------------ the eastern search (map 33)

constexpr Page kSearchPages[] = {
    {.page = 0, .speaker = &kNoTag, .lines = {"残念！東にはいなかったようだ…。"}},
};
// Closing this one-page talk ends the adventure through EndAdventure in onClose.
constexpr Dialogue kSearchTalk{.pages = kSearchPages, .closing = 1, .pageWait = 120, .onClose = {EndAdventure()}};
// The eastern search has a single step, the talk whose close ends the adventure.
constexpr Step kSearchSteps[] = {Say(kSearchTalk)};
// Column 6 and every column beyond it, on any row. INT_MIN and INT_MAX leave the other bounds
// open, so any facing on those cells matches.
constexpr Area kEastOfColumn5[] = {{6, INT_MAX, INT_MIN, INT_MAX, kAnyFacing}};

}  // namespace

// ------------------------------------------------------------------ the candidates

// The three special players of the laboratory, exactly as the professor found them.
const std::array<Candidate, 3> kCandidates = {{
    {"アサギリ 隆太", "アサギリ 隆太 を特別選手に加えた！",
     {.stamina = 164, .spare1 = 2, .age = 22, .spare2 = 0,
      .contactRight = 408, .contactLeft = 421, .power = 458, .wrist = 1432, .battingEye = 545,
      .speed = 927, .baseRunning = 956, .stealing = 648,
      .armStrength = 930, .throwingSpeed = 927, .throwingAccuracy = 546,
      .catching = 789, .firstStep = 858, .catcherLead = 124, .mental = 468,
      .velocity = 151, .pitchPower = 230, .control = 247, .sharpness = 157, .quickDelivery = 302,
      .pitchType = {kSlider}, .pitchLevel = {48}, .durability = 786,
      .registered = 1, .position = kShortstop, .squad = kFirstSquad, .hand = kRightHanded, .proYears = 4,
      .practice = kSpecialMark, .pictureHandle = kit::kNoHandle, .salary = 2400, .draftRank = 1,
      .pictureCode = "S0", .fullName = "アサギリ隆太", .shortName = "アサギリ"},
     "./material/ad/adplayer/S0.jpg"},
    {"キリュウ 春友", "キリュウ 春友 を特別選手に加えた！",
     {.stamina = 54, .spare1 = 25, .age = 22, .spare2 = 0,
      .contactRight = 590, .contactLeft = 686, .power = 1008, .wrist = 1132, .battingEye = 581,
      .speed = 427, .baseRunning = 450, .stealing = 358,
      .armStrength = 440, .throwingSpeed = 477, .throwingAccuracy = 416,
      .catching = 480, .firstStep = 458, .catcherLead = 124, .mental = 468,
      .velocity = 111, .pitchPower = 30, .control = 47, .sharpness = 57, .quickDelivery = 32,
      .pitchType = {kSlider}, .pitchLevel = {1}, .durability = 786,
      .registered = 1, .position = kThirdBase, .squad = kFirstSquad, .hand = kLeftHanded, .proYears = 4,
      .practice = kSpecialMark, .pictureHandle = kit::kNoHandle, .salary = 2600, .draftRank = 1,
      .pictureCode = "S1", .fullName = "キリュウ春友", .shortName = "キリュウ"},
     "./material/ad/adplayer/S1.jpg"},
    {"サクラバ 団太", "サクラバ 団太 を特別選手に加えた！",
     {.stamina = 354, .spare1 = 7, .age = 22, .spare2 = 0,
      .contactRight = 600, .contactLeft = 656, .power = 701, .wrist = 799, .battingEye = 689,
      .speed = 527, .baseRunning = 490, .stealing = 688,
      .armStrength = 420, .throwingSpeed = 475, .throwingAccuracy = 446,
      .catching = 340, .firstStep = 665, .catcherLead = 124, .mental = 468,
      .velocity = 140, .pitchPower = 330, .control = 347, .sharpness = 357, .quickDelivery = 332,
      .pitchType = {kSlider, kCurve}, .pitchLevel = {15, 20}, .durability = 786,
      .registered = 1, .position = kThirdBase, .squad = kFirstSquad, .hand = kRightHanded, .proYears = 4,
      .practice = kSpecialMark, .pictureHandle = kit::kNoHandle, .salary = 2800, .draftRank = 2,
      .pictureCode = "S2", .fullName = "サクラバ団太", .shortName = "サクラバ"},
     "./material/ad/adplayer/S2.jpg"},
}};

// ------------------------------------------------------------------ the events

const StoryEvent kAdviceGiver{"the advice giver", {Kind::kTalk, 1, kAdviceSpots}, {kSndTalk, 100}, &kMob, kAdviceSteps};
// An event lists its name, its trigger (kind, map, areas and optional flag tests), a sound pair,
// its speaker and its steps. The map numbers here match the section headings above.
const StoryEvent kRoadChallenger{"the road challenger", {Kind::kTalk, 4, kRoadSpots}, {kSndTalk, 100}, &kMob,
                                 kRoadSteps};
// The condition kFlagSentOff == 0 separates this event from kNameEntry, which shares its map,
// areas and speaker.
const StoryEvent kSendOff{"the mother's send-off", {Kind::kTalk, 3, kMotherSpots, {{{kFlagSentOff, 0}}}},
                          {kSndTalk, 100}, &kMother, kSendOffSteps};
// Same trigger as the send-off except for the flag value, so exactly one of the two answers a
// talk.
const StoryEvent kNameEntry{"the name entry", {Kind::kTalk, 3, kMotherSpots, {{{kFlagSentOff, 1}}}},
                            {kSndTalk, 100}, &kMother, kNameEntrySteps};
// There is no flag test here. The professor's steps choose between explanation and farewell
// themselves.
const StoryEvent kProfessor{"the professor", {Kind::kTalk, 2, kProfessorSpots}, {kSndTalk, 100}, &kProfessorTag,
                            kProfessorSteps};
// Both tests must hold: a special player chosen and the rival not yet met. It is the only event
// here that uses kSndNotice and a third sound field.
const StoryEvent kRivalOwner{"the rival owner",
                             {Kind::kAuto, 1, kNorthGate, {{{kFlagSpecialChosen, 1}, {kFlagRivalMet, 0}}}},
                             {kSndNotice, 100, true}, &kRival, kRivalSteps};
// It triggers only while no special player is chosen. It is automatic but limited to facing up.
const StoryEvent kMessenger{"the messenger", {Kind::kAuto, 1, kNorthGateFacingUp, {{{kFlagSpecialChosen, 0}}}},
                            {kSndTalk, 100}, &kMob, kMessengerSteps};
// On map 33 it triggers only while kFlagFarMap holds 2.
const StoryEvent kEasternSearch{"the eastern search", {Kind::kAuto, 33, kEastOfColumn5, {{{kFlagFarMap, 2}}}},
                                {kSndTalk, 100}, &kNoTag, kSearchSteps};
// The trigger carries an extra `true` after its conditions. It is the only event with 150 in its
// sound pair.
const StoryEvent kSpecialChoice{"the special-player choice",
                                {Kind::kAuto, 2, kChoiceSpots, {{{kFlagSpecialChosen, 0}}}, true},
                                {kSndTalk, 150}, &kNoTag, kChoiceSteps};

}  // namespace story
