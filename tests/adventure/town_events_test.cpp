// The second town's events on the headless kit over the shipped data: the poor family's hire
// with each answer and the later visits by where her son plays, the hire into a full second
// squad, the neighbour and the quiet house, the shop keeper with the shop over the town, the
// thugs (won, lost, tied, left early), the bar challenger (won, lost below zero, left early), the
// bar regular, the overheard talk once only, and the faction fight with its flag walking
// 0 -> 2 -> 3 -> 1 and the figures drawn as it says.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "story_fixture.h"
#include "team/team.h"

#include "platform/banned.h"

namespace {

using story_test::CanvasCopy;
using story_test::Count;
using story_test::CountOther;
using story_test::OnWhite;
using story_test::SameIn;
using testing_support::Player;
using testing_support::ReadFixture;
using testing_support::U8;
namespace key = kit::key;
namespace screens = testing_support::screens;

using Frame = std::vector<std::uint16_t>;
constexpr std::uint16_t kWindow = 0xE0FFFF & 0xFFFF;
const std::string kOutdoor = "ashitaetudukusora";

// The seeds (set at the comparison) that decide the town's matches on the shipped teams.
constexpr std::uint32_t kThugsWin = 2, kThugsLose = 1, kThugsTie = 9;
constexpr std::uint32_t kBarWin = 1, kBarLose = 3;
constexpr std::uint32_t kFactionWin = 2, kFactionLose = 1;

// Whether the frame shows `text` at (x, y) in the font as the kit draws it on the window.
bool Shows(const Frame& f, int x, int y, const char* text, int font = gAssets.fontDefault16) {
  const Frame want = OnWhite(x, y, text, font);
  return SameIn(f, want, x, y, std::min(1019, x + kit::TextWidth(text, font) + 2), y + 16);
}
int InkInRow(const Frame& f, int y) { return CountOther(f, 110, y, 1018, y + 16, kWindow); }

class TownEvents : public story_test::StoryTest {
 protected:
  void SetUp() override { Start(testing_support::ShippedData(), 200000); }

  Player& Grab(const std::string& name) {
    return player->Call([this, name](Player&) { grabbed[name] = CanvasCopy(); });
  }
  // Z held from here: a page a pass to the end of the event (the next event's first pump lets
  // it go).
  Player& PagesToTheEnd() { return player->Press(key::kZ); }
  // Every event after the first starts with the keys up (seen up for a pump: a key let go and
  // pressed at the same pump never reads as released).
  Player& KeysUp() { return player->Release(key::kZ).Release(key::kEscape).Idle(1); }
  // The dialogue's last `pages` pages, the comparison's two, the match with its rest played at
  // once from the seed given, the result screen. (Pages are counted: a key still down as the
  // comparison opens would pass its first page.)
  void PlayTheMatch(int pages, std::uint32_t seed) {
    for (int i = 0; i < pages; ++i) player->Tap(key::kZ).Idle(1);
    player->Until("the comparison", screens::Matchup).Call([seed](Player&) { kit::SeedRand(seed); });
    player->Tap(key::kZ).Idle(1).Tap(key::kZ);
    player->Until("the match", screens::Match).Click(300, 300, true).Idle(2).Click(350, 435).Move(600, 600);
    player->Until("the result screen", screens::Result, 60000).Click(950, 680).Move(600, 600);
    player->Until("the result dialogue", screens::Window);
  }
  // The same to the match, then Escape as soon as it shows.
  void LeaveTheMatch(int pages) {
    for (int i = 0; i < pages; ++i) player->Tap(key::kZ).Idle(1);
    player->Until("the comparison", screens::Matchup);
    player->Tap(key::kZ).Idle(1).Tap(key::kZ);
    player->Until("the match", screens::Match).Mark("escape").Press(key::kEscape);
  }
  story::EventEnd RunWhole(const story::StoryEvent& e) {
    const story::EventEnd end = Run(e);
    EXPECT_TRUE(player->Finished()) << player->Waiting();
    return end;
  }
  const Frame& Grabbed(const std::string& name) {
    EXPECT_TRUE(grabbed.count(name)) << name;
    return grabbed[name];
  }

  std::map<std::string, Frame> grabbed;
};

// ------------------------------------------------------------------ the poor family

void ExpectHired(const PlayerRecord& got, const PlayerRecord& want) {
  PlayerRecord g = got;
  EXPECT_GT(g.pictureHandle, 0) << "his picture loaded";
  g.pictureHandle = want.pictureHandle;
  EXPECT_EQ(std::memcmp(&g, &want, sizeof want), 0) << "the record exactly as the contract gives it";
}

// The three answers of the hire: either contract appends him to the second squad with its
// values, the refusal hires nobody; the offer is made once whatever the answer.
TEST_F(TownEvents, TheHireWithEachAnswer) {
  const struct {
    int row;
    const PlayerRecord* hired;
  } cases[] = {{0, &story::kHiredContract}, {1, &story::kHiredDevelopment}, {2, nullptr}};
  const std::int32_t count = gs->secondSquadCount;
  const std::int32_t money = gs->money;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.row);
    gs->secondSquadCount = count;
    gs->storyFlags[kFlagHire] = 0;
    Stand(6, 6, 5, kFacingUp);
    const std::string choice = "choice" + std::to_string(c.row), answer = "answer" + std::to_string(c.row);
    KeysUp().Until("the first page", screens::Window);
    for (int i = 0; i < 6; ++i) player->Tap(key::kZ).Idle(1);
    player->Idle(1);
    Grab(choice);
    for (int i = 0; i < c.row; ++i) player->Tap(key::kDown).Idle(1);
    player->Tap(key::kZ).Idle(2);
    Grab(answer);
    PagesToTheEnd();
    EXPECT_EQ(RunWhole(story::kPoorFamily), story::EventEnd::kGoOn);
    EXPECT_EQ(gs->storyFlags[kFlagHire], 1);
    EXPECT_EQ(gs->money, money) << "no money changes hands";
    if (c.hired) {
      ASSERT_EQ(gs->secondSquadCount, count + 1);
      ExpectHired(gs->secondSquad[count], *c.hired);
      EXPECT_TRUE(Shows(Grabbed(answer), 110, 685, "ありがとう、恩に着るよ！"));
    } else {
      EXPECT_EQ(gs->secondSquadCount, count);
      EXPECT_TRUE(Shows(Grabbed(answer), 110, 685, "帰れ"));
    }
    // The menu's three rows in the window, the cursor on the first.
    const Frame& menu = Grabbed(choice);
    EXPECT_TRUE(Shows(menu, 110, 665, "支配下契約で雇う（契約金なし 年俸480万円）"));
    EXPECT_TRUE(Shows(menu, 110, 705, "バカじゃねえの"));
    EXPECT_TRUE(Shows(menu, 90, 665, "→"));
    if (c.row == 0) Keep("town_house_choice", menu);
  }
}

// Z held through the offer's pages opens the menu with Z down: it chooses no row (a contract is
// never signed unseen); the menu waits for a press made while it is shown.
TEST_F(TownEvents, AZHeldThroughTheOfferChoosesNoRow) {
  const std::int32_t count = gs->secondSquadCount;
  Stand(6, 6, 5, kFacingUp);
  KeysUp().Until("the first page", screens::Window);
  player->Press(key::kZ).Idle(60);
  Grab("held");
  player->Release(key::kZ).Idle(2).Tap(key::kDown).Idle(1).Tap(key::kDown).Idle(1).Tap(key::kZ).Idle(2);
  Grab("answer");
  PagesToTheEnd();
  EXPECT_EQ(RunWhole(story::kPoorFamily), story::EventEnd::kGoOn);
  EXPECT_TRUE(Shows(Grabbed("held"), 110, 665, "支配下契約で雇う（契約金なし 年俸480万円）"));
  EXPECT_TRUE(Shows(Grabbed("answer"), 110, 685, "帰れ"));
  EXPECT_EQ(gs->secondSquadCount, count) << "nobody hired";
  EXPECT_EQ(gs->storyFlags[kFlagHire], 1);
}

// The hired player reaches the team file as one written line of single tokens, and the loader
// reads him back whole.
TEST_F(TownEvents, TheHiredPlayerIsSavedAndReadBackWhole) {
  Stand(6, 6, 5, kFacingUp);
  KeysUp().Until("the first page", screens::Window);
  for (int i = 0; i < 7; ++i) player->Tap(key::kZ).Idle(1);  // six pages, the first row
  PagesToTheEnd();
  RunWhole(story::kPoorFamily);
  const std::int32_t count = gs->secondSquadCount;
  ASSERT_TRUE(SaveTeamFiles(*gs, false));
  const std::string team = ReadFixture(save.Path() + U8(u8"/material/ad/save/主人公チーム.txt"));
  std::istringstream lines(team);
  std::string line, his;
  while (std::getline(lines, line)) {
    if (line.find("トオノ剛") != std::string::npos) his = line;
  }
  ASSERT_FALSE(his.empty()) << team;
  std::istringstream tokens(his);
  std::vector<std::string> fields;
  for (std::string t; tokens >> t;) fields.push_back(t);
  EXPECT_EQ(fields.size(), 50u) << his;
  EXPECT_NE(std::find(fields.begin(), fields.end(), "shade"), fields.end());
  EXPECT_NE(std::find(fields.begin(), fields.end(), "トオノ"), fields.end());

  GameState again;
  kit::SetStoreRoots(testing_support::ShippedData(), save.Path());
  ASSERT_TRUE(LoadSaveTexts(again));
  ASSERT_EQ(again.secondSquadCount, count);
  ExpectHired(again.secondSquad[count - 1], story::kHiredContract);
}

// A second squad already full: nobody is written past it, the window says there is no room,
// and the offer still counts as made, so the house does not offer him again.
TEST_F(TownEvents, AHireIntoAFullSecondSquad) {
  gs->secondSquadCount = kFarmSquadSlots;
  const PlayerRecord last = gs->secondSquad[kFarmSquadSlots - 1];
  Stand(6, 6, 5, kFacingUp);
  KeysUp().Until("the first page", screens::Window);
  for (int i = 0; i < 7; ++i) player->Tap(key::kZ).Idle(1);
  player->Idle(1);
  Grab("full");
  PagesToTheEnd();
  RunWhole(story::kPoorFamily);
  EXPECT_EQ(gs->secondSquadCount, kFarmSquadSlots);
  EXPECT_EQ(std::memcmp(&gs->secondSquad[kFarmSquadSlots - 1], &last, sizeof last), 0);
  EXPECT_EQ(gs->storyFlags[kFlagHire], 1);
  const Frame& f = Grabbed("full");
  EXPECT_TRUE(Shows(f, 110, 685, "二軍はもう満員で、トオノ剛を入れる空きがない……。"));
  EXPECT_EQ(InkInRow(f, 665), 0) << "no tag over the narration";
  Keep("town_house_full", f);
  // The next call is a later visit.
  KeysUp().Until("the first page", screens::Window);
  PagesToTheEnd();
  RunWhole(story::kPoorFamily);
  EXPECT_EQ(gs->secondSquadCount, kFarmSquadSlots);
}

// The later visits: the mother's words follow the last squad that holds a player of his name.
TEST_F(TownEvents, TheLaterVisitsSayWhereHerSonPlays) {
  gs->storyFlags[kFlagHire] = 1;
  PlayerRecord son = story::kHiredContract;
  PlayerRecord other = son;
  std::strncpy(other.fullName, "トオノ剛二", sizeof other.fullName - 1);
  const GameState base = *gs;
  const struct {
    const char* name;
    int first, second, third;  // how many of him each squad gets
    bool otherName;
    const char* line;
  } cases[] = {
      {"nowhere", 0, 0, 0, false, "え……一軍にも二軍にも三軍にも、あの子がいないって？"},
      {"another name", 0, 1, 0, true, "え……一軍にも二軍にも三軍にも、あの子がいないって？"},
      {"first", 1, 0, 0, false, "一軍にいるって！？　あの子、やったじゃないか！"},
      {"second", 0, 1, 0, false, "そうかい、今は二軍で頑張ってるんだね。"},
      {"third", 0, 0, 1, false, "三軍ってのは、いったい何の練習をしてるんだい？"},
      {"first and third", 1, 0, 1, false, "三軍ってのは、いったい何の練習をしてるんだい？"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    *gs = base;
    const PlayerRecord& who = c.otherName ? other : son;
    if (c.first) gs->firstSquad[gs->firstSquadCount++] = who;
    if (c.second) gs->secondSquad[gs->secondSquadCount++] = who;
    if (c.third) gs->thirdSquad[gs->thirdSquadCount++] = who;
    Stand(6, 6, 5, kFacingUp);
    KeysUp().Until("the first page", screens::Window);
    for (int i = 0; i < 3; ++i) player->Tap(key::kZ).Idle(1);
    player->Idle(1);
    Grab(c.name);
    PagesToTheEnd();
    RunWhole(story::kPoorFamily);
    EXPECT_TRUE(Shows(Grabbed(c.name), 110, 685, c.line));
    EXPECT_EQ(gs->storyFlags[kFlagHire], 1);
  }
}

// The neighbour talks four pages; the third house answers with the cue and nothing else.
TEST_F(TownEvents, TheNeighbourAndTheQuietHouse) {
  Stand(7, 6, 3, kFacingDown);
  KeysUp().Until("the first page", screens::Window);
  for (int i = 0; i < 3; ++i) player->Tap(key::kZ).Idle(1);
  PagesToTheEnd();
  const int start = watch->Frame();
  RunWhole(story::kNeighbour);
  EXPECT_LE(watch->Frame() - start, 12);
  Stand(8, 7, 4, kFacingLeft);
  const std::size_t sounds = watch->SoundLog().size();
  const int quiet = watch->Frame();
  EXPECT_TRUE(story::Triggered(*gs, story::kQuietHouse, frame));
  EXPECT_EQ(Run(story::kQuietHouse), story::EventEnd::kGoOn);
  EXPECT_EQ(watch->Frame(), quiet) << "no frame shown";
  EXPECT_EQ(Sounds(sounds), std::vector<std::string>{"play poka"});
}

// ------------------------------------------------------------------ the shop keeper

// The keeper's line is drawn and the shop opens over it, the town and the window around its
// panel; its "戻る", held through the return, does nothing in the adventure afterwards.
TEST_F(TownEvents, TheShopKeeperOpensTheShopOverTheTown) {
  for (int s = kFirstSpecialSlot; s < kFirstSquadSlots; ++s) gs->firstSquad[s] = PlayerRecord{};
  gs->firstSquad[kFirstSpecialSlot] = story::kCandidates[0].record;
  gs->specialCount = 1;
  gs->money = 12000;
  Stand(5, 26, 7, kFacingUp);
  ASSERT_TRUE(story::Triggered(*gs, story::kShopKeeperEvent, frame));
  player->Idle(2);
  Grab("shop");
  player->Click(300, 70).Idle(1).Click(950, 75).Idle(2);
  player->Move(950, 575).Button(kit::kMouseLeft, true).Idle(3);
  player->Move(950, 740).Idle(6);  // still held, over the side menu's "終了"
  player->Button(kit::kMouseLeft, false).Idle(1).Close();
  EXPECT_EQ(Run(story::kShopKeeperEvent), story::EventEnd::kGoOn);
  EXPECT_EQ(gs->money, 2000);
  const Frame& f = Grabbed("shop");
  EXPECT_EQ(Count(f, 100, 5, 1000, 600, 0xFFFF) > 400000, true) << "the panel";
  EXPECT_GT(Count(f, 5, 663, 1019, 763, kWindow), 50000) << "the window below the panel";
  EXPECT_TRUE(Shows(f, 110, 665, "【店主】"));
  EXPECT_TRUE(Shows(f, 110, 685, "何の御用でしょうか。"));
  // Around the panel and above the window, the town as the adventure draws it.
  const Frame town = story_test::OnWindow([&] {
    kit::ClearScreen();
    DrawAdventureMap(*gs, 0, 0);
  });
  EXPECT_TRUE(SameIn(f, town, 0, 0, 100, 663));
  EXPECT_TRUE(SameIn(f, town, 0, 600, 1024, 663));
  EXPECT_GT(CountOther(town, 80, 0, 100, 600, 0), 2000) << "the town shows there";
  Keep("town_shop_over_the_town", f);
  // The adventure goes on under the held button: the side menu does not end it.
  for (int i = 0; i < 4; ++i) EXPECT_EQ(RunAdventureFrame(*gs, frame), AdventureStep::kGoOn);
}

// ------------------------------------------------------------------ the thugs

class Thugs : public TownEvents {
 protected:
  // Before the group, the runs of a won match still in the state.
  void Before() {
    Stand(5, 13, 21, kFacingLeft);
    gs->ourRuns = 5;
    gs->oppRuns = 0;
    money = gs->money;
    kit::PlaySound(gs->sounds[kBgmOutdoor], kit::Play::Loop);
    ASSERT_TRUE(story::Triggered(*gs, story::kThugs, frame));
  }
  // The first dialogue, the cut-in ended by a key, the second dialogue.
  void ToTheMatch() {
    KeysUp().Until("the first page", screens::Window);
    Grab("first");
    for (int i = 0; i < 8; ++i) player->Tap(key::kZ).Idle(1);
    player->Until("the cut-in", [](const Player& p) { return !screens::Window(p); });
    player->Idle(2);
    Grab("cutin");
    player->Tap(key::kEnter).Until("the second dialogue", screens::Window);
  }
  std::int32_t money = 0, moneyOnPrizePage = 0;
};

TEST_F(Thugs, WonTheWayWestOpensAndTheMoneyComesOnThePageAfter) {
  Before();
  const std::size_t sounds = watch->SoundLog().size();
  ToTheMatch();
  PlayTheMatch(7, kThugsWin);
  Grab("won");
  player->Tap(key::kZ).Idle(1);
  Grab("prize");
  player->Call([this](Player&) { moneyOnPrizePage = gs->money; });
  PagesToTheEnd();
  EXPECT_EQ(RunWhole(story::kThugs), story::EventEnd::kGoOn);
  EXPECT_GT(gs->ourRuns, gs->oppRuns);
  EXPECT_EQ(moneyOnPrizePage, money) << "the prize only when the page after it is reached";
  EXPECT_EQ(gs->money, money + 100);
  EXPECT_EQ(gs->storyFlags[kFlagThugsBeaten], 1);
  for (const auto& [x, y] : {std::pair{10, 21}, {11, 21}, {12, 21}, {13, 20}}) {
    EXPECT_FALSE(CellBlocked(*gs, x, y)) << x << "," << y;
  }
  EXPECT_TRUE(Shows(Grabbed("prize"), 110, 685, "100万円手に入れた！"));
  EXPECT_TRUE(Shows(Grabbed("first"), 110, 665, "ガヤガヤ ドンドン"));
  // The cut-in over the whole screen, its music once, the town's music again after it.
  const Frame& cutin = Grabbed("cutin");
  EXPECT_EQ(Count(cutin, 5, 663, 1019, 763, kWindow), 0);
  Keep("town_thugs_cutin", cutin);
  const std::vector<std::string> played = Sounds(sounds);
  const std::vector<std::string> expected = {"play poka", "stop ashitaetudukusora", "play Tarvin1",
                                             "stop Tarvin1", "loop ashitaetudukusora"};
  ASSERT_GE(played.size(), expected.size());
  EXPECT_EQ(std::vector<std::string>(played.begin(), played.begin() + 5), expected);
  // Loaded again, the map keeps the way open and the group is gone.
  ASSERT_TRUE(LoadMap(*gs));
  EXPECT_FALSE(CellBlocked(*gs, 12, 21));
  for (const MapNpc& npc : MapNpcs()) {
    if (npc.firstMap == 5 && npc.shown == NpcShown::kWhileThugsUnbeaten) {
      EXPECT_FALSE(NpcShownNow(*gs, npc));
    }
  }
  EXPECT_FALSE(story::Triggered(*gs, story::kThugs, frame));
}

TEST_F(Thugs, LostOrTiedIsAGameOverThatKeepsEverything) {
  for (std::uint32_t seed : {kThugsLose, kThugsTie}) {
    SCOPED_TRACE(seed);
    Before();
    ToTheMatch();
    PlayTheMatch(7, seed);
    player->Tap(key::kZ).Idle(1);
    Grab("game over");
    player->Tap(key::kZ);
    EXPECT_EQ(RunWhole(story::kThugs), story::EventEnd::kEndAdventure);
    EXPECT_LE(gs->ourRuns, gs->oppRuns);
    if (seed == kThugsTie) {
      EXPECT_EQ(gs->ourRuns, gs->oppRuns);
    }
    EXPECT_TRUE(Shows(Grabbed("game over"), 110, 685, "ゲームオーバー", gAssets.fontDefault20));
    EXPECT_EQ(gs->storyFlags[kFlagThugsBeaten], 0);
    EXPECT_EQ(gs->money, money);
    EXPECT_TRUE(Looping().empty()) << "every sound stopped";
    EXPECT_TRUE(std::filesystem::is_empty(save.Path())) << "nothing written";
    ASSERT_TRUE(LoadMap(*gs));
    EXPECT_TRUE(CellBlocked(*gs, 12, 21));
  }
}

// Escape in the match: no result is judged on the old runs: no dialogue, no prize, no flag, no
// game over.
TEST_F(Thugs, LeftEarlyChangesNothing) {
  Before();
  ToTheMatch();
  LeaveTheMatch(7);
  EXPECT_EQ(RunWhole(story::kThugs), story::EventEnd::kGoOn);
  EXPECT_LE(watch->Frame() - player->marks["escape"], 1) << "nothing shown after the match";
  EXPECT_EQ(gs->storyFlags[kFlagThugsBeaten], 0);
  EXPECT_EQ(gs->money, money);
  EXPECT_EQ(gs->ourRuns, 5);
  EXPECT_EQ(Looping(), std::set<std::string>{kOutdoor});
}

// The key that turned the last page, held on, neither ends the cut-in before it is seen nor
// turns the pages after it; a new press ends it.
TEST_F(Thugs, AKeyHeldFromTheLastPageDoesNotEndTheCutIn) {
  Before();
  KeysUp().Until("the first page", screens::Window);
  for (int i = 0; i < 7; ++i) player->Tap(key::kZ).Idle(1);
  player->Press(key::kZ).Idle(12);
  Grab("held");
  player->Release(key::kZ).Idle(1).Tap(key::kEnter).Until("the second dialogue", screens::Window);
  Grab("second");
  player->Close();
  RunWhole(story::kThugs);
  EXPECT_EQ(Count(Grabbed("held"), 5, 663, 1019, 763, kWindow), 0) << "the cut-in still on screen";
  EXPECT_TRUE(story_test::SameIn(Grabbed("held"), story_test::OnWindow([this] { kit::DrawPicture(0, 0, gs->imgThugsCutin, false); }), 0, 0,
                     1024, 660));
  EXPECT_TRUE(Shows(Grabbed("second"), 110, 685, "な、なんだこの女……強すぎる……！"));
}

// ------------------------------------------------------------------ the bar

class Bar : public TownEvents {
 protected:
  void Before(std::int32_t startMoney) {
    Stand(9, 13, 17, kFacingUp);
    gs->money = startMoney;
    gs->ourRuns = 0;
    gs->oppRuns = 5;
    ASSERT_TRUE(story::Triggered(*gs, story::kBarChallenger, frame));
  }
};

// Won: 500 on the closing page; lost: 150 paid, below zero too; each time he is asked.
TEST_F(Bar, TheChallengerPaysOrIsPaid) {
  const struct {
    std::uint32_t seed;
    std::int32_t from, to;
    const char* text;
    int colour, font;
  } cases[] = {
      {kBarWin, 100, 600, "500万円　賞金として受け取った！", 0, 16},
      {kBarLose, 100, -50, "150万円　賞金として支払った…", 0xFF0000, 20},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.seed);
    Before(c.from);
    const std::string name = "result" + std::to_string(c.seed);
    KeysUp().Until("the first page", screens::Window);
    PlayTheMatch(5, c.seed);
    player->Idle(1);
    Grab(name);
    PagesToTheEnd();
    EXPECT_EQ(RunWhole(story::kBarChallenger), story::EventEnd::kGoOn);
    EXPECT_EQ(gs->money, c.to);
    const Frame& f = Grabbed(name);
    const int font = c.font == 20 ? gAssets.fontDefault20 : gAssets.fontDefault16;
    const Frame want = story_test::OnWindow([&] { kit::DrawText(120, 690, c.text, c.colour, font); });
    EXPECT_TRUE(SameIn(f, want, 110, 690, 700, 690 + c.font));
    EXPECT_EQ(InkInRow(f, 665), 0) << "no tag";
  }
}

TEST_F(Bar, LeftEarlyNeitherPaysNorIsPaid) {
  Before(100);
  KeysUp().Until("the first page", screens::Window);
  LeaveTheMatch(5);
  EXPECT_EQ(RunWhole(story::kBarChallenger), story::EventEnd::kGoOn);
  EXPECT_LE(watch->Frame() - player->marks["escape"], 1);
  EXPECT_EQ(gs->money, 100);
  EXPECT_EQ(gs->oppRuns, 5);
}

// The regular's second page is her window and tag alone.
TEST_F(Bar, TheRegular) {
  Stand(9, 22, 35, kFacingUp);
  ASSERT_TRUE(story::Triggered(*gs, story::kBarRegular, frame));
  KeysUp().Until("the first page", screens::Window).Tap(key::kZ).Idle(1);
  Grab("second");
  player->Tap(key::kZ);
  RunWhole(story::kBarRegular);
  const Frame& f = Grabbed("second");
  EXPECT_TRUE(Shows(f, 110, 665, "【酒場のモブ2】"));
  EXPECT_EQ(InkInRow(f, 685) + InkInRow(f, 705) + InkInRow(f, 725), 0);
}

// The talk at the table is overheard once, from any tile of the ring around it, however it
// ended.
TEST_F(Bar, TheOverheardTalkOnceOnly) {
  Stand(9, 31, 29, kFacingLeft);
  ASSERT_TRUE(story::Triggered(*gs, story::kOverheardTalk, frame));
  for (const auto& [x, y] : {std::pair{28, 25}, {34, 29}, {29, 25}, {33, 29}}) {
    Stand(9, x, y, kFacingDown);
    EXPECT_TRUE(story::Triggered(*gs, story::kOverheardTalk, frame)) << x << "," << y;
  }
  for (const auto& [x, y] : {std::pair{27, 27}, {31, 27}, {31, 30}, {35, 25}}) {
    Stand(9, x, y, kFacingDown);
    EXPECT_FALSE(story::Triggered(*gs, story::kOverheardTalk, frame)) << x << "," << y;
  }
  Stand(9, 28, 27, kFacingUp);
  KeysUp().Until("the first page", screens::Window).Idle(1).Close();  // the window closed on page 0
  EXPECT_EQ(RunAutomaticEvents(*gs, frame), AdventureStep::kGoOn);
  EXPECT_EQ(gs->storyFlags[kFlagTalkOverheard], 1);
  EXPECT_FALSE(story::Triggered(*gs, story::kOverheardTalk, frame));
}

// ------------------------------------------------------------------ the faction fight

class Faction : public TownEvents {
 protected:
  void Before() {
    Stand(10, 18, 16, kFacingUp);
    money = gs->money;
    kit::PlaySound(gs->sounds[kBgmOutdoor], kit::Play::Loop);
    EXPECT_FALSE(story::Triggered(*gs, story::kFactionFight, frame)) << "row 16 is south of the scene";
    gs->heroY = 15;
    ASSERT_TRUE(story::Triggered(*gs, story::kFactionFight, frame));
  }
  // The map as the scene's flag value draws it.
  Frame MapWithFlag(int value) {
    const std::int32_t was = gs->storyFlags[kFlagFactionFight];
    gs->storyFlags[kFlagFactionFight] = value;
    const Frame now = CanvasCopy();
    kit::ClearScreen();
    DrawAdventureMap(*gs, 0, 0);
    const Frame out = CanvasCopy();
    std::copy(now.begin(), now.end(), kit::MutableCanvas());
    gs->storyFlags[kFlagFactionFight] = was;
    return out;
  }
  Player& NoteFlag(const std::string& name) {
    return player->Call([this, name](Player&) {
      grabbed[name] = CanvasCopy();
      flags[name] = gs->storyFlags[kFlagFactionFight];
    });
  }
  std::int32_t money = 0, moneyOnPrizePage = 0;
  std::map<std::string, int> flags;
};

TEST_F(Faction, TheFlagWalksAndTheFiguresFollowItToTheReward) {
  Before();
  // The frame shown just before the comparison's first: the last page, not a bare one.
  Frame beforeComparison, last;
  watch->onPresent = [&](int, const std::uint16_t* px) {
    if (!beforeComparison.empty()) return;
    if (screens::Matchup(*player)) {  // px is the canvas the player looks at
      beforeComparison = last;
    } else {
      last.assign(px, px + kit::kScreenWidth * kit::kScreenHeight);
    }
  };
  const std::size_t sounds = watch->SoundLog().size();
  KeysUp().Until("the first page", screens::Window);
  NoteFlag("flag0");
  for (int i = 0; i < 18; ++i) player->Tap(key::kZ).Idle(1);
  player->Idle(1);
  Grab("versus");
  PlayTheMatch(1, kFactionWin);
  for (int i = 0; i < 4; ++i) player->Tap(key::kZ).Idle(1);
  player->Idle(1);
  NoteFlag("flag2");  // page 4: the rescuers arrive
  for (int i = 0; i < 7; ++i) player->Tap(key::kZ).Idle(1);
  player->Idle(1);
  NoteFlag("flag3");  // page 11: the attackers are gone
  for (int i = 0; i < 11; ++i) player->Tap(key::kZ).Idle(1);
  player->Idle(1);
  Grab("prize");  // page 22
  player->Call([this](Player&) { moneyOnPrizePage = gs->money; });
  PagesToTheEnd();
  EXPECT_EQ(RunWhole(story::kFactionFight), story::EventEnd::kGoOn);

  EXPECT_GT(gs->ourRuns, gs->oppRuns);
  EXPECT_EQ((std::vector<int>{flags["flag0"], flags["flag2"], flags["flag3"]}), (std::vector<int>{0, 2, 3}));
  EXPECT_EQ(gs->storyFlags[kFlagFactionFight], 1);
  EXPECT_EQ(moneyOnPrizePage, money);
  EXPECT_EQ(gs->money, money + 500);
  EXPECT_TRUE(Shows(Grabbed("prize"), 110, 685, "500万円手に入れた！"));
  // Each frame's map is the map its flag value draws: attackers and victim, then the rescuers
  // too, then the victim and the rescuers, then nobody.
  const std::string names[] = {"flag0", "flag2", "flag3"};
  const int values[] = {0, 2, 3};
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(names[i]);
    EXPECT_TRUE(SameIn(Grabbed(names[i]), MapWithFlag(values[i]), 0, 0, 1024, 663));
    Keep("town_faction_" + names[i], Grabbed(names[i]));
  }
  const Frame after = MapWithFlag(1);
  for (int v : {0, 2, 3}) EXPECT_FALSE(SameIn(after, MapWithFlag(v), 0, 0, 1024, 663)) << v;
  EXPECT_FALSE(SameIn(MapWithFlag(0), MapWithFlag(2), 0, 0, 1024, 663));
  EXPECT_FALSE(SameIn(MapWithFlag(2), MapWithFlag(3), 0, 0, 1024, 663));
  Keep("town_faction_flag1", after);
  // The versus page over the window with her tag, until the comparison covers it.
  const Frame& versus = Grabbed("versus");
  EXPECT_TRUE(Shows(versus, 110, 665, "【セイラン】"));
  EXPECT_TRUE(beforeComparison == versus);
  Keep("town_faction_versus", versus);
  // The fight's music from the team's loading to the reward, the town's after it.
  const std::vector<std::string> played = Sounds(sounds);
  const auto at = [&](const std::string& s) { return std::find(played.begin(), played.end(), s) - played.begin(); };
  EXPECT_LT(at("stop ashitaetudukusora"), at("loop senka"));
  EXPECT_LT(at("loop senka"), at("stop senka"));
  EXPECT_EQ(Looping(), std::set<std::string>{kOutdoor});
  EXPECT_FALSE(story::Triggered(*gs, story::kFactionFight, frame));
}

TEST_F(Faction, LostIsAGameOverAndLeftEarlyChangesNothing) {
  Before();
  KeysUp().Until("the first page", screens::Window);
  PlayTheMatch(19, kFactionLose);
  player->Tap(key::kZ).Idle(1);
  Grab("game over");
  player->Tap(key::kZ);
  EXPECT_EQ(RunWhole(story::kFactionFight), story::EventEnd::kEndAdventure);
  EXPECT_TRUE(Shows(Grabbed("game over"), 110, 685, "ゲームオーバー"));
  EXPECT_EQ(gs->storyFlags[kFlagFactionFight], 0);
  EXPECT_EQ(gs->money, money);
  EXPECT_TRUE(Looping().empty()) << "the fight's music stopped with the rest";

  Before();
  gs->ourRuns = 9;
  gs->oppRuns = 0;
  KeysUp().Until("the first page", screens::Window);
  LeaveTheMatch(19);
  EXPECT_EQ(RunWhole(story::kFactionFight), story::EventEnd::kGoOn);
  EXPECT_EQ(gs->storyFlags[kFlagFactionFight], 0);
  EXPECT_EQ(gs->money, money);
  EXPECT_EQ(Looping(), std::set<std::string>{kOutdoor}) << "the town's music again";
}

// Left early, the fight would start again at once on row 15: the hero steps back to row 16,
// turned away, everyone else on their tile. Where the tile behind him is in the scene (he faces
// along row 15), he stays; either way the scene waits until he has walked off its rows, and
// starts again when he walks back in.
TEST_F(Faction, LeftEarlyTheHeroIsShownOutAndTheSceneWaits) {
  const struct {
    int facing;
    int x, y, facingAfter;
  } cases[] = {{kFacingUp, 18, 16, kFacingDown}, {kFacingLeft, 18, 15, kFacingLeft}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.facing);
    Before();
    gs->facing = static_cast<std::uint8_t>(c.facing);
    std::int32_t offsetX[kNpcSlots], offsetY[kNpcSlots];
    std::copy(std::begin(gs->npcOffsetX), std::end(gs->npcOffsetX), offsetX);
    std::copy(std::begin(gs->npcOffsetY), std::end(gs->npcOffsetY), offsetY);
    KeysUp().Until("the first page", screens::Window);
    LeaveTheMatch(19);
    EXPECT_EQ(RunWhole(story::kFactionFight), story::EventEnd::kGoOn);
    EXPECT_EQ(gs->storyFlags[kFlagFactionFight], 0);
    EXPECT_EQ(gs->heroX, c.x);
    EXPECT_EQ(gs->heroY, c.y);
    EXPECT_EQ(gs->facing, c.facingAfter);
    for (int s = 0; s < kNpcSlots; ++s) {
      EXPECT_EQ(gs->npcOffsetX[s], offsetX[s]) << s;
      EXPECT_EQ(gs->npcOffsetY[s], offsetY[s] + c.y - 15) << s;
    }
    // Rows the scene covers, then off them, then back in.
    const struct {
      int y;
      bool starts;
    } walk[] = {{15, false}, {14, false}, {16, false}, {15, true}};
    for (const auto& w : walk) {
      gs->heroY = w.y;
      EXPECT_EQ(story::StartsNow(*gs, story::kFactionFight, frame), w.starts) << "row " << w.y;
    }
  }
}

}  // namespace
