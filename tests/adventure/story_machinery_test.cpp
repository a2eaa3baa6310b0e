// The event machinery on small events built here: pages with and without faces and tags, the
// closing page and what runs after a dialogue, one-time actions, the choice menu, the name
// entry's editor, the versus page, the world map, the surprise mark, and the window's close.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/headless/headless.h"
#include "story_fixture.h"

#include "platform/banned.h"

namespace {

using namespace story;
using story_test::Count;
using story_test::CountOther;
using story_test::FaceOnWhite;
using story_test::OnWhite;
using story_test::SameIn;
using testing_support::Player;
namespace key = kit::key;
namespace screens = testing_support::screens;

constexpr std::uint16_t kWhite = 0xFFFF, kBlack = 0x0000;
constexpr Speaker kTester{"【テスト】"};
constexpr Area kAnywhere[] = {{0, 99, 0, 99}};

// The window's rows of pixels: the tag line and the three lines.
constexpr int kTagRow = 665, kLineRows[3] = {685, 705, 725};

int InkInRow(const std::vector<std::uint16_t>& f, int y) { return CountOther(f, 110, y, 1018, y + 16, kWhite); }

class Machinery : public story_test::StoryTest {
 protected:
  void SetUp() override {
    Start();
    Stand(1, 23, 46, kFacingDown);
  }
  // One event of one dialogue, started by the talk cue.
  StoryEvent EventOf(std::span<const Step> steps, const Speaker* speaker = &kTester) {
    return {"test", {Kind::kTalk, 1, kAnywhere}, {kSndTalk, 100}, speaker, steps};
  }
  // Z for one pump, then the page the pass after shows.
  Player& NextPage() { return player->Tap(key::kZ).Idle(1); }
  Player& Grab() {
    return player->Call([this](Player&) { grabbed.push_back(story_test::CanvasCopy()); });
  }
  std::vector<std::vector<std::uint16_t>> grabbed;
  int flagWhileHeld = -1;
};

TEST_F(Machinery, PagesWithTagsFacesAndLinesThenTheClosingPage) {
  const Page pages[] = {
      {.page = 0, .speaker = &kTester, .face = {4, 0}, .lines = {"一行目です", "二行目です", "三行目です"}},
      {.page = 1, .speaker = &kNoTag, .face = {2, 7, true}, .lines = {"透明な顔です"}},
      // page 2 lists nothing: the window and the tag kept from page 1 (none)
      {.page = 3, .speaker = &kHeroTag, .lines = {"%s の番だ"}},
  };
  const Dialogue talk{.pages = pages, .closing = 4, .pageWait = 150,
                      .onClose = {SetFlag(5, 7), AddMoney(-30)}, .afterwards = {SetFlag(6, 1)}};
  const Step steps[] = {Say(talk)};
  const std::int32_t money = gs->money;
  player->Until("the window", screens::Window);
  Grab();
  for (int p = 1; p <= 3; ++p) {
    NextPage();
    Grab();
  }
  player->Call([this](Player&) { EXPECT_EQ(gs->storyFlags[5], 0) << "nothing before the closing page"; });
  player->Tap(key::kZ);
  const std::size_t sounds = watch->SoundLog().size();
  EXPECT_EQ(Run(EventOf(steps)), EventEnd::kGoOn);
  ASSERT_TRUE(player->Finished()) << player->Waiting();
  ASSERT_EQ(grabbed.size(), 4u);
  Keep("story_machinery_page", grabbed[0]);

  // Page 0: the tag, the face opaque, three lines.
  const auto& p0 = grabbed[0];
  EXPECT_EQ(CountOther(p0, 110, 762, 1019, 763, kWhite), 0);
  EXPECT_TRUE(SameIn(p0, FaceOnWhite(*gs, 4, 0, false), 5, 663, 110, 763));
  EXPECT_GT(InkInRow(p0, kTagRow), 20);
  for (int y : kLineRows) EXPECT_GT(InkInRow(p0, y), 20) << y;
  EXPECT_TRUE(SameIn(p0, OnWhite(110, 665, "【テスト】", gAssets.fontDefault16), 110, 665, 400, 681));
  // Page 1: no tag, the face drawn with transparency (the shipped faces have no transparent
  // pixel, so it looks as drawn opaque), one line.
  const auto& p1 = grabbed[1];
  EXPECT_TRUE(SameIn(p1, FaceOnWhite(*gs, 2, 7, true), 5, 663, 110, 763));
  EXPECT_EQ(InkInRow(p1, kTagRow), 0);
  EXPECT_GT(InkInRow(p1, kLineRows[0]), 20);
  EXPECT_EQ(InkInRow(p1, kLineRows[1]), 0);
  // Page 2: the empty window.
  EXPECT_EQ(CountOther(grabbed[2], 5, 663, 1019, 763, kWhite), 0);
  // Page 3: the hero's tag and his name in the line.
  EXPECT_TRUE(SameIn(grabbed[3], OnWhite(110, 665, "【もちまる】", gAssets.fontDefault16), 110, 665, 400, 681));
  EXPECT_TRUE(SameIn(grabbed[3], OnWhite(110, 685, "もちまる の番だ", gAssets.fontDefault16), 110, 685, 400, 701));

  EXPECT_EQ(gs->storyFlags[5], 7);
  EXPECT_EQ(gs->money, money - 30);
  EXPECT_EQ(gs->storyFlags[6], 1);
  EXPECT_EQ(Sounds(sounds), std::vector<std::string>{"play poka"});
}

// Closing the window mid-scene: the dialogue and the steps after it end at once, no closing
// action runs (what runs after a dialogue whatever ended it still does), and nothing is written.
TEST_F(Machinery, TheWindowClosedMidSceneRunsNoClosingAction) {
  const Page pages[] = {{.page = 0, .lines = {"一"}}, {.page = 1, .lines = {"二"}}};
  const Dialogue talk{.pages = pages, .closing = 2, .onClose = {SetFlag(5, 1), AddMoney(500)},
                      .afterwards = {SetFlag(6, 1)}};
  const Dialogue next{.pages = pages, .closing = 2, .onClose = {SetFlag(8, 1)}};
  const Step steps[] = {Say(talk), PlayMatch({.opponent = 1}), Say(next)};
  const std::int32_t money = gs->money;
  const int cpuPicture = gs->cpuFirstSquad[0].pictureHandle;
  player->Until("the window", screens::Window);
  NextPage();
  player->Close();
  EXPECT_EQ(Run(EventOf(steps)), EventEnd::kWindowClosed);
  EXPECT_EQ(gs->storyFlags[5], 0);
  EXPECT_EQ(gs->storyFlags[8], 0);
  EXPECT_EQ(gs->storyFlags[6], 1);
  EXPECT_EQ(gs->money, money);
  EXPECT_EQ(gs->cpuFirstSquad[0].pictureHandle, cpuPicture) << "no team was loaded";
  EXPECT_TRUE(std::filesystem::is_empty(save.Path()));
}

// A page that stays on screen for 60 frames adds its player once; a full squad is never
// written past.
TEST_F(Machinery, AOneTimeActionRunsOnceAndOnlyWhereThereIsRoom) {
  PlayerRecord hired{};
  std::snprintf(hired.fullName, sizeof hired.fullName, "ヤトイ");
  std::snprintf(hired.pictureCode, sizeof hired.pictureCode, "shade");
  const Page pages[] = {
      {.page = 0, .lines = {"来てくれ"},
       .actions = {JoinSquad(kSecondSquad, &hired, "./material/ad/adplayer/shade.jpg"), SetFlag(5, 3)}},
  };
  const Dialogue talk{.pages = pages, .closing = 1};
  const Step steps[] = {Say(talk)};
  for (int start : {gs->secondSquadCount, kFarmSquadSlots}) {
    SCOPED_TRACE(start);
    gs->secondSquadCount = start;
    const PlayerRecord last = gs->secondSquad[kFarmSquadSlots - 1];
    player->Until("the window", screens::Window).Idle(60).Tap(key::kZ);
    Run(EventOf(steps));
    ASSERT_TRUE(player->Finished()) << player->Waiting();
    EXPECT_EQ(gs->storyFlags[5], 3);
    if (start < kFarmSquadSlots) {
      EXPECT_EQ(gs->secondSquadCount, start + 1);
      EXPECT_STREQ(gs->secondSquad[start].fullName, "ヤトイ");
      EXPECT_GT(gs->secondSquad[start].pictureHandle, 0);
      EXPECT_STRNE(gs->secondSquad[start + 1].fullName, "ヤトイ");
    } else {
      EXPECT_EQ(gs->secondSquadCount, kFarmSquadSlots);
      EXPECT_EQ(std::memcmp(&gs->secondSquad[kFarmSquadSlots - 1], &last, sizeof last), 0);
    }
    gs->storyFlags[5] = 0;
  }
}

// The menu in the window: Down and Up stop at the first and third rows, Z confirms and also
// turns the page, whose entry for the chosen row is shown.
TEST_F(Machinery, TheChoiceMenuInTheWindow) {
  const Page pages[] = {
      {.page = 0, .lines = {"はい", "いいえ", "やめておく"}, .show = Show::kChoiceMenu},
      {.page = 1, .lines = {"はいだね"}, .actions = {SetFlag(5, 10)}, .rows = Rows(0)},
      {.page = 1, .lines = {"そうか"}, .actions = {SetFlag(5, 11)}, .rows = Rows(1)},
      {.page = 1, .lines = {"やめるのか"}, .actions = {SetFlag(5, 12)}, .rows = Rows(2)},
  };
  const Dialogue talk{.pages = pages, .closing = 2, .pageWait = 150};
  const Step steps[] = {Say(talk)};
  struct Case {
    std::vector<int> keys;
    int row;
  } cases[] = {{{}, 0}, {{key::kDown}, 1}, {{key::kDown, key::kDown, key::kDown}, 2},
               {{key::kDown, key::kDown, key::kDown, key::kUp}, 1}, {{key::kUp}, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row);
    grabbed.clear();
    player->Until("the window", screens::Window).Idle(1);
    for (int k : c.keys) player->Tap(k).Idle(1);
    Grab();
    player->Tap(key::kZ).Idle(2);
    Grab();
    player->Tap(key::kZ);
    Run(EventOf(steps));
    ASSERT_TRUE(player->Finished()) << player->Waiting();
    EXPECT_EQ(gs->storyFlags[5], 10 + c.row);
    // The cursor beside the chosen row, the rows on the tag line and the two lines below.
    for (int r = 0; r < 3; ++r) {
      EXPECT_EQ(CountOther(grabbed[0], 90, 665 + 20 * r, 106, 681 + 20 * r, kWhite) > 0, r == c.row) << r;
      EXPECT_GT(InkInRow(grabbed[0], 665 + 20 * r), 20);
    }
    if (c.row == 0) Keep("story_choice_menu", grabbed[0]);
    EXPECT_GT(InkInRow(grabbed[1], kLineRows[0]), 20);
    gs->storyFlags[5] = 0;
  }
}

// The name entry's page opens the editor in every pass; it turns only when Z or Enter was down
// as the pass began, so Enter that closes the editor opens it again, and held on, turns it.
TEST_F(Machinery, TheNameEntryOpensAgainUntilTheKeyIsDown) {
  const Page pages[] = {
      {.page = 0, .speaker = &kNoTag, .show = Show::kNameInput},
      {.page = 1, .speaker = &kNoTag, .text = {"あなたの名前は %s になりました。", 110, 665, 0xFF0000}},
  };
  const Dialogue talk{.pages = pages, .closing = 2, .pageWait = 100};
  const Step steps[] = {Say(talk)};
  auto editorOpen = [this](const Player&) {
    const auto& log = watch->EditorLog();
    return !log.empty() && log.back().on;
  };
  auto opens = [this] {
    int n = 0;
    for (const auto& e : watch->EditorLog()) n += e.on;
    return n;
  };
  player->Until("the editor", editorOpen).Idle(1);
  player->Call([](Player&) { kit::headless::DumpCanvas(testing_support::FramesFolder() + "/story_name_entry.png"); });
  for (int i = 0; i < 6; ++i) player->Tap(key::kBackspace).Idle(1);
  player->Type(testing_support::U8(u8"たろう")).Idle(1);
  player->Tap(key::kEnter).Idle(2);
  player->Call([&](Player&) {
    EXPECT_EQ(opens(), 2) << "the editor opened again";
    EXPECT_STREQ(gs->heroName, "たろう");
  });
  player->Until("the editor", editorOpen).Idle(1);
  player->Press(key::kEnter).Idle(3);  // closes this one and is down as the next pass begins
  player->Until("the editor", editorOpen).Release(key::kEnter).Idle(1).Tap(key::kEnter).Idle(2);
  Grab();
  player->Tap(key::kZ);
  Run(EventOf(steps, &kNoTag));
  ASSERT_TRUE(player->Finished()) << player->Waiting();
  EXPECT_EQ(opens(), 3);
  EXPECT_STREQ(gs->heroName, "たろう");
  ASSERT_EQ(grabbed.size(), 1u);
  EXPECT_GT(InkInRow(grabbed[0], kTagRow), 40);
}

// The versus page over the map: with the rival's selection neither window nor tag; with a
// speaker's, both stay behind the cut-ins.
TEST_F(Machinery, TheVersusPageWithBothSpeakerSelections) {
  const Page pages[] = {
      {.page = 0, .speaker = &kNoWindow, .show = Show::kVersus, .cutin = 2},
      {.page = 1, .speaker = &kTester, .show = Show::kVersus, .cutin = 7},
  };
  const Dialogue talk{.pages = pages, .closing = 2};
  const Step steps[] = {Say(talk)};
  player->Idle(1);  // page 0, drawn before the first frame
  Grab();
  NextPage();
  Grab();
  player->Tap(key::kZ);
  Run(EventOf(steps));
  ASSERT_EQ(grabbed.size(), 2u);
  Keep("story_versus", grabbed[0]);
  // The cut-ins are drawn whole, opaque; the window only on the second page.
  int w = 0, h = 0;
  ASSERT_TRUE(kit::PictureSize(gs->cutins[0], &w, &h));
  EXPECT_EQ(w, 544);
  EXPECT_GT(CountOther(grabbed[0], 240, 120, 240 + w, 120 + h, kBlack), w * h / 2);
  EXPECT_GT(CountOther(grabbed[0], 240, 504, 240 + w, 504 + h, kBlack), w * h / 2);
  EXPECT_GT(CountOther(grabbed[0], 400, 370, 430, 400, kWhite), 0);  // "ＶＳ"
  EXPECT_LT(Count(grabbed[0], 5, 740, 239, 763, kWhite), 100) << "no window";
  EXPECT_EQ(CountOther(grabbed[1], 5, 755, 1019, 763, kWhite), 0) << "the window";
  EXPECT_GT(InkInRow(grabbed[1], kTagRow), 20);
}

// The world map over map and window, its marker a filled circle of radius 9; the surprise mark
// one tile above and 8 pixels right of the figure of NPC slot 3.
TEST_F(Machinery, TheWorldMapAndTheSurpriseMark) {
  Stand(1, 27, 1, kFacingUp);
  const Page pages[] = {
      {.page = 0, .show = Show::kWorldMap, .markerX = 492, .markerY = 629},
      {.page = 1, .speaker = &kTester, .show = Show::kSurprise},
      {.page = 2, .speaker = &kTester},
  };
  const Dialogue talk{.pages = pages, .closing = 3};
  const Step steps[] = {Say(talk)};
  player->Idle(1);
  Grab();
  NextPage();
  Grab();
  NextPage();
  Grab();
  player->Tap(key::kZ);
  Run(EventOf(steps));
  ASSERT_EQ(grabbed.size(), 3u);
  Keep("story_world_map", grabbed[0]);
  // The world map as the kit draws it, but for the marker.
  const std::vector<std::uint16_t> map = story_test::OnWindow([&] { kit::DrawPicture(0, 0, gs->imgWorldMap, false); });
  int differ = 0, outside = 0;
  for (int y = 0; y < kit::kScreenHeight; ++y) {
    for (int x = 0; x < kit::kScreenWidth; ++x) {
      const std::size_t i = static_cast<std::size_t>(y * kit::kScreenWidth + x);
      if (grabbed[0][i] == map[i]) continue;
      ++differ;
      outside += (x - 492) * (x - 492) + (y - 629) * (y - 629) > 100;  // radius 9, edge pixels in
      EXPECT_EQ(grabbed[0][i], kBlack);
    }
  }
  EXPECT_EQ(outside, 0);
  EXPECT_EQ(Count(grabbed[0], 483, 620, 502, 639, kBlack) >= 200, true);

  // The mark: what differs between the page with it and the page without.
  int mw = 0, mh = 0;
  ASSERT_TRUE(kit::PictureSize(gs->imgSurprise, &mw, &mh));
  const int mx = 16 * (5 - gs->npcOffsetX[3]) + 8, my = 16 * (4 - gs->npcOffsetY[3]);
  EXPECT_EQ(mx, 16 * (26 - 27 + 31) + 8);  // the figure at (26, 0), the hero at (27, 1)
  int changed = 0, away = 0;
  for (int y = 0; y < kit::kScreenHeight; ++y) {
    for (int x = 0; x < kit::kScreenWidth; ++x) {
      const std::size_t i = static_cast<std::size_t>(y * kit::kScreenWidth + x);
      if (grabbed[1][i] == grabbed[2][i]) continue;
      ++changed;
      away += x < mx || x >= mx + mw || y < my || y >= my + mh;
    }
  }
  EXPECT_GT(changed, 20);
  EXPECT_EQ(away, 0);
}

// The full-screen cut-in: the town's music stops and the cut-in's plays once; the picture stays,
// whole and opaque, until an input. Ended by Z held on, the next page does not turn on it; ended
// by a click held on the side menu's place, the button reads as up once the scene is over.
TEST_F(Machinery, TheCutInWithItsMusic) {
  const CutIn cut{&GameState::imgThugsCutin, kBgmThugsCutin};
  const Page pages[] = {{.page = 0, .speaker = &kTester, .lines = {"一"}}};
  const Dialogue talk{.pages = pages, .closing = 1, .onClose = {SetFlag(5, 1)}};
  const Step steps[] = {ShowCutIn(cut), Say(talk)};
  int w = 0, h = 0;
  ASSERT_TRUE(kit::PictureSize(gs->imgThugsCutin, &w, &h));
  const std::vector<std::uint16_t> picture =
      story_test::OnWindow([&] { kit::DrawPicture(0, 0, gs->imgThugsCutin, false); });
  for (bool byClick : {false, true}) {
    SCOPED_TRACE(byClick ? "a click" : "Z");
    gs->storyFlags[5] = 0;
    grabbed.clear();
    player = std::make_unique<Player>(*watch);
    player->Idle(3);
    Grab();
    if (byClick) {
      player->Move(950, 20).Button(kit::kMouseLeft, true).Idle(4);
    } else {
      player->Press(key::kZ).Idle(6);
    }
    Grab();  // the page, not turned by what ended the cut-in
    player->Call([this](Player&) { flagWhileHeld = gs->storyFlags[5]; });
    player->Release(key::kZ).Idle(1);
    player->Tap(key::kZ);
    const std::size_t sounds = watch->SoundLog().size();
    EXPECT_EQ(Run(EventOf(steps)), EventEnd::kGoOn);
    ASSERT_EQ(grabbed.size(), 2u);
    if (!byClick) Keep("story_cutin", grabbed[0]);
    EXPECT_TRUE(SameIn(grabbed[0], picture, 0, 0, w, h)) << "the cut-in, drawn opaque";
    EXPECT_EQ(InkInRow(grabbed[1], kLineRows[0]) > 0, true) << "the page after it";
    EXPECT_EQ(flagWhileHeld, 0);
    EXPECT_EQ(gs->storyFlags[5], 1);
    EXPECT_EQ(Sounds(sounds), (std::vector<std::string>{"play poka", "stop ashitaetudukusora", "play Tarvin1",
                                                        "stop Tarvin1", "loop ashitaetudukusora"}));
    if (byClick) {
      EXPECT_TRUE(kit::MouseButtons() == 0) << "the held click reads as up";
      player->Button(kit::kMouseLeft, false);
    }
  }
}

// Holding Z turns a page on every pass: five pages end after six passes.
TEST_F(Machinery, HoldingZTurnsAPageOnEveryPass) {
  const Page pages[] = {{.page = 0, .lines = {"一"}}, {.page = 1, .lines = {"二"}}, {.page = 2, .lines = {"三"}},
                        {.page = 3, .lines = {"四"}}, {.page = 4, .lines = {"五"}}};
  const Dialogue talk{.pages = pages, .closing = 5, .onClose = {SetFlag(5, 1)}};
  const Step steps[] = {Say(talk)};
  player->Press(key::kZ);
  const int before = watch->Frame();
  Run(EventOf(steps));
  EXPECT_EQ(watch->Frame() - before, 6);
  EXPECT_EQ(gs->storyFlags[5], 1);
  // The key still held when the scene ends reads as up until it is released.
  EXPECT_FALSE(kit::KeyDown(key::kZ));
  for (std::uint8_t k : frame.key) EXPECT_EQ(k, 0);
}

}  // namespace
