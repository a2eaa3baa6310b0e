// The story's opening through the whole program on the shipped data, played as a player would:
// a new game, the mother's send-off and the name typed in, the professor, the messenger at the
// north gate, the choice of a special player, the professor's farewell, the rival owner with her
// match skipped through the tactics menu and its result, a save; then the program again,
// "つづきから", and the story where it was left.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/backend.h"
#include "platform/headless/headless.h"
#include "shell/shell.h"
#include "state/state.h"
#include "support/adventure_save_bytes.h"
#include "support/player.h"
#include "support/test_support.h"
#include "walks.h"

#include "platform/banned.h"

namespace {

using testing_support::LittleEndianAt;
using testing_support::Player;
using testing_support::ReadFixture;
using testing_support::TempDir;
using walks::Cell;
using walks::Grids;
using walks::Music;
using walks::RouteTo;
namespace key = kit::key;
namespace screens = testing_support::screens;

constexpr std::uint16_t kWhite = 0xFFFF;
const std::string kTalk = Music("poka"), kNotice = Music("notice"), kRivalMusic = Music("tw052");

// The program's backend: the seed the game takes from the clock, and what the test keeps.
class Seeded : public testing_support::WatchingBackend {
 public:
  explicit Seeded(std::uint32_t seed) : seed_(seed) {}
  std::uint32_t WallSeconds() override { return seed_; }

 private:
  std::uint32_t seed_;
};

struct GameRun {
  int result = 0;
  Seeded* backend = nullptr;
  std::unique_ptr<Player> player;
  std::map<std::string, std::vector<std::uint16_t>> kept;  // frames by name
  std::vector<std::string> checks;                         // what the player found wrong
};

std::unique_ptr<GameRun> NewRun(std::uint32_t seed) {
  auto run = std::make_unique<GameRun>();
  auto backend = std::make_unique<Seeded>(seed);
  run->backend = backend.get();
  run->backend->SetFrameLimit(60000);
  run->backend->SetDumpFolder(testing_support::FramesFolder());
  run->player = std::make_unique<Player>(*run->backend);
  kit::InstallBackend(std::move(backend));
  return run;
}

void Play(GameRun& run, const std::string& saveRoot) {
  kit::SetStoreRoots(testing_support::ShippedData(), saveRoot);
  run.result = RunGame();
}

std::vector<std::uint16_t> CanvasCopy() { return {kit::Canvas(), kit::Canvas() + kit::kScreenWidth * kit::kScreenHeight}; }

// Whether the canvas shows `text` at (x, y) as the kit draws it on the white window.
bool ShowsOnWindow(int x, int y, const char* text, int colour, int font) {
  const std::vector<std::uint16_t> was = CanvasCopy();
  kit::FillRect(0, 0, kit::kScreenWidth, kit::kScreenHeight, 0xE0FFFF);
  kit::DrawText(x, y, text, colour, font);
  const std::vector<std::uint16_t> want = CanvasCopy();
  std::copy(was.begin(), was.end(), kit::MutableCanvas());
  const int width = kit::TextWidth(text, font) + 4;
  for (int yy = y; yy < y + 20; ++yy) {
    for (int xx = x; xx < std::min(1019, x + width); ++xx) {
      const std::size_t i = static_cast<std::size_t>(yy * kit::kScreenWidth + xx);
      if (was[i] != want[i]) return false;
    }
  }
  return true;
}

// The steps of a player, built on the scripted player.
class Script {
 public:
  explicit Script(GameRun& run) : run_(run), p_(*run.player) {}
  // The shortest walk on a map, each arrow held four frames a tile; `at` ends where it led.
  void Walk(int map, Cell& at, const std::vector<Cell>& to) {
    const walks::Route r = RouteTo(map, at, to);
    for (const walks::Leg& leg : r.legs) p_.Press(leg.key).Idle(4 * leg.tiles).Release(leg.key);
    at = r.reached;
  }
  // A turn toward a blocked cell: the hero faces it and stays.
  void Turn(int code) { p_.Press(code).Idle(1).Release(code).Idle(3); }
  void Talk() { p_.Tap(key::kZ).Idle(1); }
  // The dialogue's first page once shown, kept under a name.
  void FirstPage(const std::string& name) {
    p_.Until(name, screens::Window).Call([this, name](Player&) { Keep(name); });
  }
  // Pages turned one by one; then the page that follows is on screen.
  void Pages(int n) {
    for (int i = 0; i < n; ++i) p_.Tap(key::kZ).Idle(1);
  }
  // Pages turned until the window has gone.
  void ToTheEnd(const std::string& what) {
    p_.TapUntil(key::kZ, what, [](const Player& pl) { return !screens::Window(pl); });
  }
  void Keep(const std::string& name) {
    run_.kept[name] = CanvasCopy();
    kit::headless::DumpCanvas(testing_support::FramesFolder() + "/opening_" + name + ".png");
  }
  void Check(const std::string& what, std::function<bool()> f) {
    p_.Call([this, what, f](Player&) {
      if (!f()) run_.checks.push_back(what);
    });
  }
  Player& P() { return p_; }

 private:
  GameRun& run_;
  Player& p_;
};

class Opening : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    ASSERT_TRUE(testing_support::Exists(testing_support::ShippedData() + "/material/ad/map/map1.txt"));
    // What the walks below take for granted about the shipped maps.
    ASSERT_TRUE(Grids::Blocked(3, {9, 10})) << "the mother stands on a blocked cell";
    ASSERT_TRUE(Grids::Blocked(2, {13, 10})) << "the professor stands on a blocked cell";
    ASSERT_TRUE(Grids::Blocked(2, {13, 18})) << "the candidates' table is blocked";
  }

  // Title: "はじめから".
  static void NewGame(Script& s) { s.P().Move(600, 600).Idle(3).Tap(key::kEnter).Idle(10); }
  // The side menu's "セーブ", then "終了", then the title's "終了".
  static void SaveAndQuit(Script& s) {
    s.P().Click(950, 20).Move(600, 600).Idle(2).Click(950, 740).Move(600, 600).Idle(4);
    for (int i = 0; i < 3; ++i) s.P().Tap(key::kDown).Idle(1);
    s.P().Press(key::kEnter);  // the program ends on it
  }

  // The opening from a new game to the rival's result, choosing candidate `row`.
  void PlayTheOpening(Script& s, int row, bool* rivalWon, const std::string& resultName) {
    NewGame(s);
    // Home: to the house, to the mother.
    Cell at{23, 46};
    s.Walk(1, at, {{55, 38}});
    at = {14, 24};
    s.Walk(3, at, {{9, 11}});
    s.Turn(key::kUp);
    s.P().Mark("send-off");
    s.Talk();
    s.FirstPage("send_off");
    s.Pages(5);  // four pages, "野球チームを手に入れた！", and on into the name entry
    s.FirstPage("name_entry");
    s.Pages(2);  // the mother asks his name; the prompt
    s.P().Call([&s](Player&) { s.Keep("name_prompt"); });
    s.P().Tap(key::kZ);
    s.P().Until("the name entry's editor", [this](const Player&) { return EditorOpen(); });
    s.P().Idle(1).Call([&s](Player&) { s.Keep("name_editor"); });
    for (int i = 0; i < 5; ++i) s.P().Tap(key::kBackspace).Idle(1);
    s.P().Type(testing_support::U8(u8"ハルト")).Idle(1);
    // Enter twice: the first closes the editor and, held on, opens it again; the second ends it.
    s.P().Press(key::kEnter).Idle(3);
    s.P().Until("the editor again", [this](const Player&) { return EditorOpen(); });
    s.P().Release(key::kEnter).Idle(1).Tap(key::kEnter).Idle(2);
    s.Check("the name announced", [] {
      return ShowsOnWindow(110, 665, "あなたの名前は ハルト になりました。", 0xFF0000, gAssets.fontDefault16);
    });
    s.P().Call([&s](Player&) { s.Keep("name_announced"); });
    s.ToTheEnd("the end of the name entry");

    // Out, to the laboratory, to the professor.
    s.Walk(3, at, {{13, 25}, {14, 25}, {15, 25}});
    at = {55, 39};
    s.Walk(1, at, {{55, 13}});
    at = {14, 24};
    s.Walk(2, at, {{13, 11}});
    s.Turn(key::kUp);
    s.Talk();
    s.FirstPage("professor");
    s.ToTheEnd("the end of the explanation");

    // Out and north: the messenger sends the hero back to row 2.
    s.Walk(2, at, {{13, 25}, {14, 25}});
    at = {55, 14};
    s.Walk(1, at, {{26, 1}, {27, 1}, {28, 1}});
    s.FirstPage("messenger");
    s.Check("the messenger calls the hero by his name", [] {
      return ShowsOnWindow(110, 685, "おーい、ハルト！　博士がお前を呼んでたぞ！", 0, gAssets.fontDefault16);
    });
    s.ToTheEnd("the end of the messenger's call");
    at.y = 2;

    // Back to the laboratory's table: the choice.
    s.Walk(1, at, {{55, 13}});
    at = {14, 24};
    s.Walk(2, at, {{13, 19}});
    s.Turn(key::kUp);
    s.Talk();
    s.P().Idle(1).Call([&s](Player&) { s.Keep("choice_box"); });
    for (int i = 0; i < row; ++i) s.P().Tap(key::kDown).Idle(1);
    s.P().Tap(key::kZ).Idle(2).Call([&s](Player&) { s.Keep("choice_made"); });
    s.P().Tap(key::kZ).Idle(2);

    // The professor's farewell.
    s.Walk(2, at, {{13, 11}});
    s.Turn(key::kUp);
    s.Talk();
    s.FirstPage("farewell");
    s.ToTheEnd("the end of the farewell");

    // North again: the rival owner.
    s.Walk(2, at, {{13, 25}, {14, 25}});
    at = {55, 14};
    s.Walk(1, at, {{26, 1}, {27, 1}, {28, 1}});
    s.P().Mark("rival");
    s.FirstPage("rival");
    s.Pages(4);
    s.P().Call([&s](Player&) { s.Keep("versus"); });
    s.P().Tap(key::kZ);
    s.P().Until("the comparison", screens::Matchup).Call([&s](Player&) { s.Keep("matchup_ours"); });
    s.P().Tap(key::kZ).Idle(1).Call([&s](Player&) { s.Keep("matchup_theirs"); }).Tap(key::kZ);
    // The match: the tactics menu's fifth row plays the rest without waiting.
    s.P().Until("the match", screens::Match).Mark("match");
    s.P().Click(300, 300, true).Idle(2).Click(350, 435).Move(600, 600);
    s.P().Until("the result screen", screens::Result, 30000).Mark("result");
    s.P().Call([&s](Player&) { s.Keep("result"); });
    s.P().Click(950, 680).Move(600, 600);
    s.FirstPage(resultName);
    s.Check("the won or the lost dialogue", [rivalWon] {
      const bool won = ShowsOnWindow(110, 685, "うう、負けちゃった……。", 0, gAssets.fontDefault16);
      const bool lost = ShowsOnWindow(110, 685, "やったあ、私の勝ち！", 0, gAssets.fontDefault16);
      *rivalWon = won;
      return won != lost;
    });
    s.ToTheEnd("the end of the rival's words");
  }

  bool EditorOpen() const {
    const auto& log = current->backend->EditorLog();
    return !log.empty() && log.back().on;
  }

  // The sound log of the run as "play|loop|stop file" from frame `from` to frame `to`.
  std::vector<std::string> SoundsIn(int from, int to) const {
    std::vector<std::string> out;
    for (const auto& e : current->backend->SoundLog()) {
      if (e.frame >= from && e.frame <= to) out.push_back(e.action + " " + e.file);
    }
    return out;
  }

  TempDir save;
  GameRun* current = nullptr;
};

struct Case {
  int row;
  std::uint32_t seed;
  bool won;
  const char* full;
  const char* code;
};

TEST_F(Opening, ANewGameThroughTheRivalAndBackAfterARestart) {
  const Case cases[] = {
      // The seed the game draws from decides the match: 3 is a win, 1 a loss (a tie counts as one).
      {0, 3, true, "アサギリ隆太", "S0"},
      {1, 1, false, "キリュウ春友", "S1"},
      {2, 7, true, "サクラバ団太", "S2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    TempDir folder;
    auto run = NewRun(c.seed);
    current = run.get();
    Script s(*run);
    bool won = false;
    PlayTheOpening(s, c.row, &won, c.won ? "rival_won" : "rival_lost");
    SaveAndQuit(s);
    Play(*run, folder.Path());
    EXPECT_EQ(run->result, 0);
    EXPECT_TRUE(run->player->Finished()) << run->player->Waiting();
    EXPECT_EQ(run->checks, std::vector<std::string>{});
    EXPECT_TRUE(testing_support::Messages(*run->backend).empty());
    EXPECT_EQ(won, c.won) << "the rival's match with seed " << c.seed;

    // The adventure save: the story's flags, the money untouched, the typed name, the tile.
    const std::string data = ReadFixture(folder.Path() + "/" + walks::kSaveFile);
    ASSERT_EQ(data.size(), 137u + 6u);
    for (int f = 0; f < kStoryFlags; ++f) {
      const int want = (f == kFlagRivalMet || f == kFlagSpecialChosen || f == kFlagSentOff) ? 1 : 0;
      EXPECT_EQ(LittleEndianAt(data, 17 + 4 * static_cast<std::size_t>(f)), want) << "flag " << f;
    }
    EXPECT_EQ(LittleEndianAt(data, 13), 100000) << "money";
    EXPECT_EQ(LittleEndianAt(data, 9), 1) << "map";
    EXPECT_EQ(LittleEndianAt(data, 4), 1) << "row";
    EXPECT_EQ(data.substr(97, 6), "ハルト");
    // The chosen special player, in the special players' file with his picture code.
    const std::string specials = ReadFixture(folder.Path() + "/" + walks::kSpecialsFile);
    EXPECT_EQ(specials.rfind(std::string(c.full) + " ", 0), 0u) << specials;
    EXPECT_NE(specials.find(std::string(" ") + c.code + " "), std::string::npos);
    EXPECT_EQ(std::count(specials.begin(), specials.end(), '\n'), 1);

    // What was played: the talk's sound at the send-off, the notice before the rival's words,
    // her music through the match only, and the town's music after it.
    const int sendOff = run->player->marks["send-off"];
    EXPECT_EQ(SoundsIn(sendOff, sendOff + 1), std::vector<std::string>{"play " + kTalk});
    const std::vector<std::string> rival = SoundsIn(run->player->marks["rival"] - 1, run->player->marks["rival"] + 1);
    EXPECT_NE(std::find(rival.begin(), rival.end(), "play " + kNotice), rival.end());
    const std::vector<std::string> match = SoundsIn(run->player->marks["rival"], run->player->marks["match"]);
    EXPECT_EQ(std::count(match.begin(), match.end(), "stop " + walks::kOutdoor), 1);
    EXPECT_EQ(std::count(match.begin(), match.end(), "loop " + kRivalMusic), 1);
    const std::vector<std::string> after = SoundsIn(run->player->marks["result"], run->backend->Frame());
    EXPECT_NE(std::find(after.begin(), after.end(), "stop " + kRivalMusic), after.end());
    EXPECT_NE(std::find(after.begin(), after.end(), "loop " + walks::kOutdoor), after.end());

    // The program again, "つづきから": the hero where he saved, the rival met and the special
    // player chosen, so nobody stops him at the gate; north onto the road, and a save there.
    if (c.row == 0) {
      auto again = NewRun(c.seed);
      current = again.get();
      Script t(*again);
      t.P().Move(600, 600).Idle(3).Tap(key::kDown).Idle(1).Tap(key::kEnter).Idle(10);
      Cell gate{LittleEndianAt(data, 0), 1};
      t.Walk(1, gate, {{26, 0}, {27, 0}, {28, 0}});
      t.P().Idle(4).Call([&t](Player&) { t.Keep("continued_on_the_road"); });
      SaveAndQuit(t);
      Play(*again, folder.Path());
      EXPECT_TRUE(again->player->Finished()) << again->player->Waiting();
      const std::string second = ReadFixture(folder.Path() + "/" + walks::kSaveFile);
      ASSERT_EQ(second.size(), data.size());
      EXPECT_EQ(LittleEndianAt(second, 9), 4) << "on the road";
      EXPECT_EQ(second.substr(13), data.substr(13)) << "money, flags, name and line-up kept";
      EXPECT_EQ(ReadFixture(folder.Path() + "/" + walks::kSpecialsFile), specials);
      int cues = 0;
      for (const auto& e : again->backend->SoundLog()) cues += e.action == "play" && (e.file == kTalk || e.file == kNotice);
      EXPECT_EQ(cues, 0) << "no event on the way";
    }
  }
}

}  // namespace
