// The adventure through the whole program on the shipped data, headless: walking and collision,
// every warp with its sound, landing and music, the side menu and its save, continuing after a
// restart, and the faults at entry, at a warp and at a save.
#include <gtest/gtest.h>

#include <spawn.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <deque>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "adventure/adventure.h"
#include "platform/backend.h"
#include "platform/detail/store.h"
#include "platform/headless/headless.h"
#include "shell/shell.h"
#include "support/adventure_save_bytes.h"
#include "support/test_support.h"
#include "walks.h"

#include "platform/banned.h"

namespace {

using kit::headless::Event;
using kit::headless::HeadlessBackend;
using kit::headless::Script;
using testing_support::AdventureSaveBytes;
using testing_support::AdventureSaveFields;
using testing_support::Exists;
using testing_support::FilesUnder;
using testing_support::LittleEndianAt;
using testing_support::MirrorWithout;
using testing_support::ReadFixture;
using testing_support::TempDir;
using testing_support::U8;
using testing_support::WriteFixture;

namespace key = kit::key;
namespace fs = std::filesystem;

using walks::Cell;
using walks::FindWarp;
using walks::Grids;
using walks::kClick;
using walks::kCutter;
using walks::kDoorClose;
using walks::kDoorOpen;
using walks::kIndoor;
using walks::kMoves;
using walks::kOutdoor;
using walks::kSaveFile;
using walks::kSpecialsFile;
using walks::kTitleMusic;
using walks::Move;
using walks::Music;
using walks::WarpCase;
using walks::Warps;

// Where the hero stands, as an adventure save holds it.
struct Spot {
  int map, x, y, facing;
  friend bool operator==(const Spot&, const Spot&) = default;
};
std::ostream& operator<<(std::ostream& o, const Spot& s) {
  return o << "map " << s.map << " (" << s.x << ", " << s.y << ") facing " << s.facing;
}
Spot SpotOf(const std::string& save) {
  return {LittleEndianAt(save, 9), LittleEndianAt(save, 0), LittleEndianAt(save, 4), static_cast<std::uint8_t>(save.at(8))};
}

// The file's identity: a save replaces the file, so a new one shows as another inode.
ino_t InodeOf(const std::string& path) {
  struct stat st;
  return ::stat(path.c_str(), &st) == 0 ? st.st_ino : 0;
}

// The program's backend, keeping what the tests look at: every adventure save the side menu
// writes (taken away at once, so the next save shows too, unless keepSaves), and the frames
// shown at chosen script frames. The save the test started from is not one of them.
class Watcher : public HeadlessBackend {
 public:
  Watcher(Script script, std::string saveRoot, bool keepSaves)
      : HeadlessBackend(std::move(script)),
        savePath_(saveRoot + "/" + kSaveFile),
        keepSaves_(keepSaves),
        startedFrom_(InodeOf(savePath_)) {}
  bool Present(const std::uint16_t* pixels) override {
    const ino_t now = InodeOf(savePath_);
    if (!keepSaves_ && now != 0 && now != startedFrom_) {
      saves.push_back({Frame(), ReadFixture(savePath_)});
      ::unlink(savePath_.c_str());
      startedFrom_ = 0;  // replaced by the first save: any later file is a save too
    }
    if (keepFrames.count(Frame())) shown[Frame()].assign(pixels, pixels + kit::kScreenWidth * kit::kScreenHeight);
    return HeadlessBackend::Present(pixels);
  }
  struct Save {
    int frame;
    std::string bytes;
  };
  std::vector<Save> saves;
  std::set<int> keepFrames;  // script frames whose adventure frame is kept
  std::map<int, std::vector<std::uint16_t>> shown;

 private:
  std::string savePath_;
  bool keepSaves_;
  ino_t startedFrom_;
};

// A run of the whole program: its result, its backend and what it logged.
struct GameRun {
  int result = 0;
  Watcher* backend = nullptr;

  std::vector<std::string> Messages() const { return testing_support::Messages(*backend); }
  std::vector<Spot> Spots() const {
    std::vector<Spot> out;
    for (const auto& s : backend->saves) out.push_back(SpotOf(s.bytes));
    return out;
  }
  // The pieces of music looping once the frame that pumped at `frame` is over.
  std::set<std::string> MusicAt(int frame) const {
    std::set<std::string> playing;
    for (const auto& s : backend->SoundLog()) {
      if (s.frame > frame) break;
      if (s.action == "loop") playing.insert(s.file);
      if (s.action == "stop") playing.erase(s.file);
    }
    return playing;
  }
  // The effects played in frames from..to.
  std::vector<std::string> EffectsIn(int from, int to) const {
    std::vector<std::string> out;
    for (const auto& s : backend->SoundLog()) {
      if (s.frame >= from && s.frame <= to && s.action == "play") out.push_back(s.file);
    }
    return out;
  }
  int Count(const std::string& action, const std::string& file) const {
    int n = 0;
    for (const auto& s : backend->SoundLog()) n += s.action == action && s.file == file;
    return n;
  }
};

GameRun RunProgram(const std::string& shipped, const std::string& save, Script script, bool keepSaves = false,
               std::set<int> keepFrames = {}) {
  auto owned = std::make_unique<Watcher>(std::move(script), save, keepSaves);
  GameRun r;
  r.backend = owned.get();
  r.backend->keepFrames = std::move(keepFrames);
  r.backend->SetFrameLimit(30000);
  r.backend->SetDumpFolder(testing_support::FramesFolder());
  kit::InstallBackend(std::move(owned));
  kit::SetStoreRoots(shipped, save);
  r.result = RunGame();
  return r;
}

// ------------------------------------------------------------------ planning a walk

// The script of a walk: one frame of the program per script frame once the adventure runs, each
// step held for exactly its four frames.
class Plan {
 public:
  // The title's "つづきから" (Down, then Enter), the adventure's first frames left alone.
  Plan() {
    script.Move(1, 600, 600);
    script.Press(2, key::kDown);
    script.Press(4, key::kEnter);
    at_ = 7;
  }
  int Now() const { return at_; }
  void Idle(int frames) { at_ += frames; }
  void Steps(int code, int tiles) {
    script.Hold(at_, code, 4 * tiles);
    at_ += 4 * tiles;
  }
  // One frame of the key: a turn where the step is refused, else a whole step.
  void Turn(int code) {
    script.Hold(at_, code, 1);
    at_ += 4;
  }
  // "セーブ" clicked in one frame, the pointer then back over the map; returns that frame.
  int Save() {
    script.Click(at_, 950, 20);
    script.Move(at_ + 1, 600, 600);
    at_ += 2;
    return at_ - 2;
  }
  void Dump(const std::string& name) { script.Add({at_ + 1, Event::Type::Dump, 0, 0, name}); }
  // Escape, then the title's "つづきから" again.
  void LeaveAndContinue() {
    script.Press(at_, key::kEscape);
    script.Press(at_ + 3, key::kDown);
    script.Press(at_ + 5, key::kEnter);
    at_ += 8;
  }
  // The shortest walk on `map` from `from` to any of `to`, around the other warps' cells; the
  // walk ends on the cell reached.
  Cell Walk(int map, Cell from, const std::vector<Cell>& to) {
    const walks::Route route = walks::RouteTo(map, from, to);
    if (!route.legs.empty()) lastFacing = FacingOf(route.legs.back().key);
    for (const walks::Leg& leg : route.legs) Steps(leg.key, leg.tiles);
    return route.reached;
  }

  static int FacingOf(int code) {
    return code == key::kLeft ? kFacingLeft : code == key::kRight ? kFacingRight : code == key::kUp ? kFacingUp : kFacingDown;
  }

  Script script;
  int lastFacing = -1;

 private:
  int at_ = 0;
};

// ------------------------------------------------------------------ fixtures

class Adventure : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // The shipped data is part of the build; without it the build has failed already.
    ASSERT_TRUE(Exists(testing_support::ShippedData() + "/material/ad/map/map1.txt"));
  }
  // An adventure save in the save folder, written byte by byte.
  void SaveAt(Spot s, AdventureSaveFields f = {}) {
    f.map = s.map;
    f.x = s.x;
    f.y = s.y;
    f.facing = static_cast<std::uint8_t>(s.facing);
    f.flags[kFlagThugsBeaten] = 1;  // past the thugs, so the whole second town is open
    WriteFixture(save.Path(), kSaveFile, AdventureSaveBytes(f));
  }
  GameRun Play(const Plan& plan, bool keepSaves = false, std::set<int> keepFrames = {}) {
    return RunProgram(shipped, save.Path(), plan.script, keepSaves, std::move(keepFrames));
  }
  // The walk from `at` to the cells of warp w, then a save; `at` becomes its landing.
  Spot Through(Plan& plan, Cell& at, const WarpCase& w) {
    plan.Walk(w.map, at, w.cells);
    saveFrames.push_back(plan.Save());
    warps.push_back(&w);
    at = {w.x, w.y};
    return {w.to, w.x, w.y, w.facing};
  }

  std::string shipped = testing_support::ShippedData();
  TempDir save;
  std::vector<int> saveFrames;
  std::vector<const WarpCase*> warps;
};

// ------------------------------------------------------------------ walking and the warps

// From the new game's tile through the home town, the laboratory and the house, the road, the
// second town, its three houses, the bar, the western road and the landslide, and back down the
// road: after each warp the hero stands on its landing facing its way, its sound has played
// and the map's music loops alone.
TEST_F(Adventure, AWalkThroughTheWarps) {
  AdventureSaveFields past;  // past the opening: nobody stops the hero on his way north
  past.flags[kFlagSpecialChosen] = 1;
  past.flags[kFlagRivalMet] = 1;
  SaveAt({1, 23, 46, kFacingDown}, past);
  Plan plan;
  // The home town with the side menu under the pointer.
  plan.script.Move(plan.Now(), 950, 250);
  plan.Dump("adventure_town_menu");
  plan.script.Move(plan.Now() + 2, 600, 600);
  plan.Idle(3);
  const int start = plan.Now();
  Cell at{23, 46};
  std::vector<Spot> expected;
  // (warp, from map, to map); 0 where the warp has one way only.
  const int route[][3] = {{1, 0, 0},  {2, 0, 0},  {3, 0, 0},  {4, 0, 0},  {5, 0, 0},  {6, 0, 0},  {5, 0, 0},
                          {7, 0, 0},  {10, 0, 6}, {11, 6, 0}, {10, 0, 7}, {11, 7, 0}, {10, 0, 8}, {11, 8, 0},
                          {12, 0, 0}, {13, 0, 0}, {14, 0, 0}, {15, 0, 0}, {9, 0, 0},  {17, 0, 0}, {8, 0, 0}};
  for (const auto& leg : route) {
    expected.push_back(Through(plan, at, FindWarp(leg[0], leg[1], leg[2])));
    if (leg[0] == 1) plan.Dump("adventure_laboratory");
  }
  plan.script.Press(plan.Now(), key::kEscape);
  plan.script.Close(plan.Now() + 10);

  GameRun r = Play(plan);
  EXPECT_EQ(r.result, 0);
  EXPECT_TRUE(r.Messages().empty());
  ASSERT_EQ(r.Spots(), expected);
  int previous = start;
  for (std::size_t i = 0; i < warps.size(); ++i) {
    const WarpCase& w = *warps[i];
    SCOPED_TRACE("warp " + std::to_string(w.number) + " to map " + std::to_string(w.to));
    const int frame = r.backend->saves[i].frame;
    EXPECT_EQ(r.MusicAt(frame), std::set<std::string>{w.music});
    std::vector<std::string> effects = r.EffectsIn(previous + 1, frame);
    std::vector<std::string> sound = w.sound.empty() ? std::vector<std::string>{} : std::vector<std::string>{w.sound};
    sound.push_back(kClick);  // the save's click
    EXPECT_EQ(effects, sound);
    previous = frame;
  }
  // Leaving stops every sound of the adventure; the title's music comes back alone.
  EXPECT_EQ(r.MusicAt(r.backend->Frame()), std::set<std::string>{kTitleMusic});
}

// Two warps need a facing: the hero who reaches their tiles facing another way stays, and goes
// as soon as he turns.
TEST_F(Adventure, FacingGatedWarps) {
  {
    // Map 14: up from (0, 46) onto (0, 45) faces up, and nothing happens; Left carries him off.
    SaveAt({14, 0, 46, kFacingDown});
    Plan plan;
    int first = plan.Save();
    plan.Steps(key::kUp, 1);
    plan.Save();
    plan.script.Hold(plan.Now(), key::kLeft, 1);
    plan.Save();
    plan.script.Close(plan.Now() + 6);
    GameRun r = Play(plan);
    EXPECT_EQ(r.Spots(), (std::vector<Spot>{{14, 0, 46, kFacingDown}, {14, 0, 45, kFacingUp}, {5, 63, 24, kFacingLeft}}));
    EXPECT_EQ(r.EffectsIn(first, r.backend->saves[1].frame), (std::vector<std::string>{kClick, kClick}));
    EXPECT_EQ(r.EffectsIn(r.backend->saves[2].frame, r.backend->saves[2].frame),
              (std::vector<std::string>{kCutter, kClick}));
  }
  {
    // Map 28: on (4, 29) facing up, then right onto (5, 29), then Down against the map's end turns
    // him to face down, and the landslide's warp fires.
    SaveAt({28, 4, 29, kFacingUp});
    Plan plan;
    plan.Save();
    plan.Steps(key::kRight, 1);
    plan.Save();
    plan.Turn(key::kDown);
    plan.Save();
    plan.script.Close(plan.Now() + 6);
    GameRun r = Play(plan);
    EXPECT_EQ(r.Spots(), (std::vector<Spot>{{28, 4, 29, kFacingUp}, {28, 5, 29, kFacingRight}, {5, 25, 1, kFacingDown}}));
  }
}

// Left with Up held starts a step up, Right with Down a step down (the last arrow tested wins);
// an arrow toward a wall turns the hero, and the map does not move.
TEST_F(Adventure, ArrowsWallsAndTurning) {
  // (23, 46) of the home town: find a blocked side and an open one from the grid.
  const Cell start{23, 46};
  int wall = 0;
  for (const Move& m : kMoves) {
    if (m.code != key::kUp && Grids::Blocked(1, {start.x + m.dx, start.y + m.dy})) wall = m.code;
  }
  ASSERT_NE(wall, 0) << "the new game's tile has no wall beside it";
  ASSERT_FALSE(Grids::Blocked(1, {start.x, start.y - 1}));
  SaveAt({1, start.x, start.y, kFacingUp});
  Plan plan;
  const int before = plan.Now() - 1, after = plan.Now() + 1;
  plan.Turn(wall);
  plan.Save();
  plan.script.Hold(plan.Now(), key::kLeft, 4);
  plan.Steps(key::kUp, 1);  // Left and Up together
  plan.Save();
  plan.script.Hold(plan.Now(), key::kRight, 4);
  plan.Steps(key::kDown, 1);  // Right and Down together
  plan.Save();
  plan.script.Close(plan.Now() + 4);
  GameRun r = Play(plan, false, {before, after});

  EXPECT_EQ(r.Spots(), (std::vector<Spot>{{1, 23, 46, Plan::FacingOf(wall)}, {1, 23, 45, kFacingUp}, {1, 23, 46, kFacingDown}}));
  // Turning redraws the hero's picture only.
  const auto& a = r.backend->shown.at(before);
  const auto& b = r.backend->shown.at(after);
  int changed = 0, outside = 0;
  for (int y = 0; y < kit::kScreenHeight; ++y) {
    for (int x = 0; x < kit::kScreenWidth; ++x) {
      const std::size_t i = static_cast<std::size_t>(y * kit::kScreenWidth + x);
      if (a[i] == b[i]) continue;
      ++changed;
      outside += !(x >= 496 && x < 528 && y >= 368 && y < 400);
    }
  }
  EXPECT_GT(changed, 0);
  EXPECT_EQ(outside, 0);
}

// Escape in the middle of a step leaves at once; the next entry stands on the tile the step
// started from and does not finish the step.
TEST_F(Adventure, EscapeMidStepAndTheNextEntry) {
  SaveAt({1, 23, 45, kFacingDown});
  Plan plan;
  plan.script.Hold(plan.Now(), key::kUp, 2);
  plan.Idle(2);
  const int escape = plan.Now();
  plan.LeaveAndContinue();
  plan.Save();
  plan.Idle(6);
  plan.Save();
  plan.script.Close(plan.Now() + 4);
  GameRun r = Play(plan);
  EXPECT_EQ(r.Spots(), (std::vector<Spot>{{1, 23, 45, kFacingUp}, {1, 23, 45, kFacingUp}}));
  // The adventure's music stopped in the frame Escape was read.
  int stopped = -1;
  for (const auto& s : r.backend->SoundLog()) {
    if (s.action == "stop" && s.file == kOutdoor && stopped < 0) stopped = s.frame;
  }
  EXPECT_EQ(stopped, escape);
}

// Leaving on another map and coming back from the title: the hero stands where he left.
TEST_F(Adventure, ReentryContinuesWhereTheHeroLeft) {
  SaveAt({1, 55, 15, kFacingUp});
  Plan plan;
  plan.Steps(key::kUp, 2);  // onto the laboratory's door
  const Cell inside = plan.Walk(2, {14, 24}, {{14, 20}, {12, 22}, {16, 22}, {11, 24}, {17, 24}});
  plan.LeaveAndContinue();
  const int saved = plan.Save();
  plan.script.Close(plan.Now() + 4);
  GameRun r = Play(plan);
  EXPECT_EQ(r.Spots(), (std::vector<Spot>{{2, inside.x, inside.y, plan.lastFacing}}));
  EXPECT_EQ(r.MusicAt(saved), std::set<std::string>{kIndoor});
  EXPECT_TRUE(r.Messages().empty());
}

// ------------------------------------------------------------------ the save and continuing

// A save on map 5 facing left, "終了", the title's "終了"; the program again, "つづきから": the same
// map, tile, facing, money, story flags, name and line-up codes, saved again byte for byte.
TEST_F(Adventure, SaveQuitAndContinueAfterARestart) {
  AdventureSaveFields f;
  f.money = -4321;
  for (int i = 0; i < 19; ++i) f.flags[i] = (i * 7) % 5;
  f.name = "\x83\x5c\x83\x6c";  // ソネ: both with 0x5C / 0x6C trail bytes
  const std::int32_t lineup[10] = {1, 10, 9, 8, 7, 6, 5, 4, 3, 2};
  std::memcpy(f.lineup, lineup, sizeof lineup);
  SaveAt({4, 7, 1, kFacingUp}, f);
  f.flags[kFlagThugsBeaten] = 1;

  Plan plan;
  plan.Steps(key::kUp, 2);  // row 0, then row -1: map 5
  plan.Turn(key::kLeft);    // a step, unless the road is closed there
  plan.Save();
  plan.script.Click(plan.Now(), 950, 740);  // "終了"
  plan.script.Move(plan.Now() + 1, 600, 600);
  for (int i = 0; i < 3; ++i) plan.script.Press(plan.Now() + 3 + 2 * i, key::kDown);
  plan.script.Press(plan.Now() + 9, key::kEnter);  // the title's "終了"
  GameRun first = Play(plan, true);
  EXPECT_EQ(first.result, 0);
  EXPECT_TRUE(first.Messages().empty());
  const std::string saved = ReadFixture(save.Path() + "/" + kSaveFile);
  ASSERT_EQ(saved.size(), 141u);
  AdventureSaveFields want = f;
  want.map = 5;
  want.x = Grids::Blocked(5, {31, 46}) ? 32 : 31;
  want.y = 46;
  want.facing = kFacingLeft;
  EXPECT_EQ(saved, AdventureSaveBytes(want));
  EXPECT_LT(first.backend->Frame(), plan.Now() + 30);  // the program ended at the title

  Plan again;
  again.Dump("adventure_continued");
  again.Save();
  again.script.Close(again.Now() + 4);
  GameRun second = Play(again, true);
  EXPECT_TRUE(second.Messages().empty());
  EXPECT_EQ(ReadFixture(save.Path() + "/" + kSaveFile), saved);
  EXPECT_EQ(second.MusicAt(again.Now() - 3), std::set<std::string>{kOutdoor});
}

// Holding the button on "セーブ" saves in every frame. "特別選手" and "スタメン" open their screens,
// whose "戻る" lies over "セーブ": held through the return, it saves nothing. "終了" stops the
// adventure's sounds first, then clicks.
TEST_F(Adventure, SideMenuEntries) {
  SaveAt({1, 23, 46, kFacingDown});
  Plan plan;
  plan.script.Move(plan.Now(), 950, 30);
  plan.script.Add({plan.Now(), Event::Type::ButtonDown, 1, 0, ""});
  plan.script.Add({plan.Now() + 3, Event::Type::ButtonUp, 1, 0, ""});
  plan.Idle(5);
  const int inert = plan.Now();
  for (int y : {140, 200}) {
    plan.script.Click(plan.Now(), 950, y);
    plan.Idle(4);
    plan.script.Move(plan.Now(), 985, 30);
    plan.script.Add({plan.Now(), Event::Type::ButtonDown, 1, 0, ""});
    plan.script.Add({plan.Now() + 6, Event::Type::ButtonUp, 1, 0, ""});
    plan.Idle(8);
  }
  plan.script.Move(plan.Now(), 950, 400);  // no entry
  plan.script.Add({plan.Now(), Event::Type::ButtonDown, 1, 0, ""});
  plan.script.Add({plan.Now() + 1, Event::Type::ButtonUp, 1, 0, ""});
  plan.Idle(3);
  const int quit = plan.Now();
  plan.script.Click(quit, 950, 740);
  plan.script.Close(quit + 10);
  GameRun r = Play(plan);
  EXPECT_EQ(r.backend->saves.size(), 3u);
  EXPECT_EQ(r.EffectsIn(inert, quit - 1), std::vector<std::string>(4, kClick));  // each entry and its "戻る"
  std::vector<std::string> atQuit;
  for (const auto& s : r.backend->SoundLog()) {
    if (s.frame == quit) atQuit.push_back(s.action + " " + s.file);
  }
  ASSERT_EQ(atQuit.size(), 21u);
  EXPECT_EQ(atQuit.front(), "stop " + Music("poka"));
  EXPECT_EQ(atQuit[11], "stop " + kOutdoor);
  EXPECT_EQ(atQuit.back(), "play " + kClick);
  EXPECT_EQ(r.MusicAt(quit + 3), std::set<std::string>{kTitleMusic});
}

// "編成" opens the team hub with its music alone. The click that opened it, held, does not close
// it (the hub's "終了" lies under "編成"); the hub's "終了" held through the return does not open
// it again; and the adventure stays silent until a warp plays music.
TEST_F(Adventure, TheTeamHubOpensAndComesBack) {
  SaveAt({1, 23, 46, kFacingDown});
  const std::string hubMusic = Music("aveverumcorpus");
  Plan plan;
  const int open = plan.Now();
  plan.script.Move(open, 950, 80);
  plan.script.Add({open, Event::Type::ButtonDown, 1, 0, ""});
  plan.script.Add({open + 15, Event::Type::ButtonUp, 1, 0, ""});
  plan.script.Move(open + 20, 960, 95);
  plan.script.Add({open + 22, Event::Type::ButtonDown, 1, 0, ""});
  plan.script.Add({open + 42, Event::Type::ButtonUp, 1, 0, ""});
  plan.script.Move(open + 44, 600, 600);
  plan.Idle(50);
  const int saved = plan.Save();
  plan.script.Press(plan.Now(), key::kEscape);
  plan.script.Close(plan.Now() + 8);
  GameRun r = Play(plan);
  EXPECT_TRUE(r.Messages().empty());
  EXPECT_EQ(r.MusicAt(open), std::set<std::string>{hubMusic});
  EXPECT_EQ(r.Count("loop", hubMusic), 1);
  EXPECT_EQ(r.MusicAt(open + 40), std::set<std::string>{});
  EXPECT_EQ(r.Spots(), (std::vector<Spot>{{1, 23, 46, kFacingDown}}));
  EXPECT_EQ(r.MusicAt(saved), std::set<std::string>{});
}

// ------------------------------------------------------------------ the status view

// "ステータス" shows the hero's face, name and money; holding the click of its "戻る" (which lies
// over the menu's "終了") through the return does not end the adventure.
TEST_F(Adventure, TheStatusViewReturnsWithoutPassingItsClickOn) {
  AdventureSaveFields f;
  f.money = 777;
  SaveAt({1, 23, 46, kFacingDown}, f);
  Plan plan;
  plan.script.Click(plan.Now(), 950, 250);  // "ステータス"
  plan.script.Move(plan.Now() + 2, 950, 716);
  plan.Idle(4);
  plan.Dump("adventure_status");
  const int back = plan.Now() + 1;
  plan.script.Add({back, Event::Type::ButtonDown, 1, 0, ""});
  plan.script.Add({back + 20, Event::Type::ButtonUp, 1, 0, ""});
  plan.script.Move(back + 22, 600, 600);
  plan.Idle(25);
  plan.Save();
  plan.script.Press(plan.Now(), key::kEscape);
  plan.script.Close(plan.Now() + 8);
  GameRun r = Play(plan, false, {back});
  EXPECT_EQ(r.Spots(), (std::vector<Spot>{{1, 23, 46, kFacingDown}}));  // still walking after the return
  EXPECT_EQ(r.Count("stop", kOutdoor), 1);                              // only at Escape
  // The status view as it was shown: the white panel, the hovered "戻る", the money in text.
  const auto& px = r.backend->shown.at(back);
  auto at = [&](int x, int y) { return px[static_cast<std::size_t>(y * kit::kScreenWidth + x)]; };
  EXPECT_EQ(at(500, 600), 0xFFFF);
  EXPECT_EQ(at(10, 10), 0x0000);
  EXPECT_EQ(at(880, 685), 0xE8AA);
  int ink = 0;
  for (int y = 160; y < 180; ++y) {
    for (int x = 60; x < 260; ++x) ink += at(x, y) != 0xFFFF;
  }
  EXPECT_GT(ink, 50);  // "所持金 777万円"
}

// ------------------------------------------------------------------ faults at entry and at warps

// "つづきから" without a usable save starts where a new game does; a save naming a tile off its
// map is refused at entry with the map's message.
TEST_F(Adventure, ContinueWithoutAUsableSave) {
  const std::string noSave = U8(u8"失敗|data.binをオープンできませんでした");
  struct Case {
    const char* what;
    std::string bytes;  // "" for no save at all
    std::vector<std::string> messages;
  };
  AdventureSaveFields badMap, farTile, offMap;
  badMap.map = 99;
  farTile.x = -2000000000;
  offMap.map = 4;  // 15 columns
  offMap.x = 70;
  const Case cases[] = {
      {"no save", "", {noSave}},
      {"a map outside the table", AdventureSaveBytes(badMap), {noSave}},
      {"a tile far outside any map", AdventureSaveBytes(farTile), {noSave}},
  };
  TempDir bare;
  MirrorWithout(bare.Path(), {kSaveFile});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir folder;
    if (!c.bytes.empty()) WriteFixture(folder.Path(), kSaveFile, c.bytes);
    Plan plan;
    plan.Save();
    plan.script.Close(plan.Now() + 4);
    GameRun r = RunProgram(bare.Path(), folder.Path(), plan.script);
    EXPECT_EQ(r.Messages(), c.messages);
    EXPECT_EQ(r.Spots(), (std::vector<Spot>{{1, 23, 46, kFacingDown}}));
  }
  {
    SCOPED_TRACE("a tile off its map");
    WriteFixture(save.Path(), kSaveFile, AdventureSaveBytes(offMap));
    Plan plan;
    plan.script.Close(plan.Now() + 10);
    GameRun r = Play(plan);
    EXPECT_EQ(r.Messages(), (std::vector<std::string>{U8(u8"失敗だー3|画像の読み込みに失敗しました3")}));
    EXPECT_EQ(r.Count("loop", kTitleMusic), 2);  // straight back to the title
    EXPECT_EQ(r.Count("loop", kOutdoor), 0);
  }
}

// A warp onto a map whose collision grid is missing ends the adventure with the map's message,
// its sounds stopped first, instead of leaving the hero on a half-loaded map.
TEST_F(Adventure, AWarpToAMapThatCannotBeLoaded) {
  TempDir broken;
  MirrorWithout(broken.Path(), {"material/ad/map/map2c.txt"});
  SaveAt({1, 55, 14, kFacingDown});
  Plan plan;
  const int door = plan.Now() + 3;
  plan.Steps(key::kUp, 1);
  plan.script.Close(plan.Now() + 10);
  GameRun r = RunProgram(broken.Path(), save.Path(), plan.script);
  EXPECT_EQ(r.result, 0);
  ASSERT_EQ(r.backend->MessageLog().size(), 1u);
  EXPECT_EQ(r.Messages()[0], U8(u8"失敗だー3|画像の読み込みに失敗しました3"));
  EXPECT_EQ(r.backend->MessageLog()[0].frame, door);
  EXPECT_EQ(r.MusicAt(door), std::set<std::string>{});
  EXPECT_EQ(r.Count("loop", kTitleMusic), 2);
  EXPECT_EQ(r.Count("loop", kIndoor), 0);
}

// ------------------------------------------------------------------ a save that fails

// One special player's line: three names, then 47 numbers (squad 1, practice 255 among them),
// written with doubled blanks, so the game's own writing of it differs byte for byte.
std::string OldSpecials() {
  std::string line = "特別　選手  S0  特別";
  for (int field = 4; field <= 50; ++field) {
    const int value = field == 45 ? 1 : field == 46 ? 255 : field >= 30 && field <= 43 ? 0 : 300;
    line += "  " + std::to_string(value);
  }
  return line + "\r\n";
}

// A save refused partway (the file size limit stops the special players' file; a file stands
// where the save folder's team folder should be; a folder without write permission) keeps both
// old files byte for byte, reports the file that failed and ends the adventure.
TEST_F(Adventure, ASaveRefusedPartwayKeepsBothOldFiles) {
  const std::string oldSpecials = OldSpecials();
  struct Case {
    const char* what;
    std::string message;
    void (*before)(const std::string& save);
    void (*after)(const std::string& save);
  } cases[] = {
      {"the size limit", U8(u8"失敗|特別選手.txtをオープンできませんでした"),
       [](const std::string&) {
         struct rlimit limit = {146, RLIM_INFINITY};
         setrlimit(RLIMIT_FSIZE, &limit);
       },
       [](const std::string&) {
         struct rlimit none = {RLIM_INFINITY, RLIM_INFINITY};
         setrlimit(RLIMIT_FSIZE, &none);
       }},
      {"a file in the way of the folder", U8(u8"失敗|data.binをオープンできませんでした"),
       [](const std::string& s) {
         fs::remove_all(s + "/material/ad");
         WriteFixture(s, "material/ad", "not a folder");
       },
       [](const std::string&) {}},
  };
  std::vector<Case> all(std::begin(cases), std::end(cases));
  // A folder's mode does not stop root, who runs this in the build containers.
  if (geteuid() != 0) {
    all.push_back({"a folder without write permission", U8(u8"失敗|特別選手.txtをオープンできませんでした"),
                   [](const std::string& s) { chmod((s + "/material/ad/save").c_str(), 0555); },
                   [](const std::string& s) { chmod((s + "/material/ad/save").c_str(), 0755); }});
  }
  for (const Case& c : all) {
    SCOPED_TRACE(c.what);
    TempDir folder;
    AdventureSaveFields f;
    f.flags[kFlagThugsBeaten] = 1;
    const std::string oldSave = AdventureSaveBytes(f);
    WriteFixture(folder.Path(), kSaveFile, oldSave);
    WriteFixture(folder.Path(), kSpecialsFile, oldSpecials);
    c.before(folder.Path());
    const bool inTheWay = std::string(c.what) == "a file in the way of the folder";
    Plan plan;
    plan.Steps(key::kUp, 1);
    const int saved = plan.Save();
    plan.script.Close(plan.Now() + 8);
    GameRun r = RunProgram(shipped, folder.Path(), plan.script, true);
    c.after(folder.Path());
    EXPECT_EQ(r.Messages(), (std::vector<std::string>{c.message}));
    EXPECT_EQ(r.backend->MessageLog().at(0).frame, saved);
    EXPECT_EQ(r.MusicAt(saved), std::set<std::string>{});  // silent before the message
    EXPECT_EQ(r.Count("loop", kTitleMusic), 2);            // back at the title
    if (inTheWay) {
      EXPECT_EQ(ReadFixture(folder.Path() + "/material/ad"), "not a folder");
    } else {
      EXPECT_EQ(ReadFixture(folder.Path() + "/" + kSaveFile), oldSave);
      EXPECT_EQ(ReadFixture(folder.Path() + "/" + kSpecialsFile), oldSpecials);
    }
  }
}

// The disk refuses the side menu's second rename after the commit, and every sync after it: the
// undoing's own journal cannot be written, so the save says that the next start finishes it and
// the adventure goes on, as after a save that stands; the next start puts both new files in
// place.
TEST_F(Adventure, ASaveThatTheNextStartFinishesSaysSoAndTheAdventureGoesOn) {
  AdventureSaveFields f;
  f.flags[kFlagThugsBeaten] = 1;
  const std::string oldSave = AdventureSaveBytes(f), oldSpecials = OldSpecials();
  WriteFixture(save.Path(), kSaveFile, oldSave);
  WriteFixture(save.Path(), kSpecialsFile, oldSpecials);
  Plan plan;
  plan.Steps(key::kUp, 1);
  plan.Save();
  plan.script.Close(plan.Now() + 8);
  int renames = 0;
  kit::detail::SetStoreFaultHook([&renames](kit::detail::StoreFault call) {
    if (call == kit::detail::StoreFault::kRename) return ++renames == 2 ? EIO : 0;
    return call == kit::detail::StoreFault::kSync && renames >= 2 ? EIO : 0;
  });
  GameRun r = RunProgram(shipped, save.Path(), plan.script, true);
  kit::detail::SetStoreFaultHook(nullptr);
  EXPECT_EQ(r.Messages(), (std::vector<std::string>{U8(u8"セーブ|セーブは記録されました。ファイルの入れ替えは次の起動時に仕上がります")}));
  EXPECT_EQ(r.Count("loop", kTitleMusic), 1);  // never back at the title
  EXPECT_EQ(kit::SetStoreRoots(shipped, save.Path()), kit::SaveFolderState::kReady);
  EXPECT_NE(ReadFixture(save.Path() + "/" + kSaveFile), oldSave);
  EXPECT_NE(ReadFixture(save.Path() + "/" + kSpecialsFile), oldSpecials);
}

// The side menu's save killed after each step of its write in turn (the folder copied as the
// kill would leave it), then a start on what it left: data.bin and 特別選手.txt are both the old
// save or both the new one.
TEST_F(Adventure, ASaveKilledAtAnyStepLeavesBothFilesOfOneSaveAfterTheStart) {
  AdventureSaveFields f;
  f.flags[kFlagThugsBeaten] = 1;
  const std::vector<std::string> files = {kSaveFile, kSpecialsFile};
  const std::vector<std::string> oldSet = {AdventureSaveBytes(f), OldSpecials()};
  WriteFixture(save.Path(), kSaveFile, oldSet[0]);
  WriteFixture(save.Path(), kSpecialsFile, oldSet[1]);
  Plan plan;
  plan.Steps(key::kUp, 1);
  plan.Save();
  plan.script.Close(plan.Now() + 8);
  testing_support::FolderAtEachStep kills(save.Path());
  GameRun r = Play(plan, true);
  const auto copies = kills.Stop();
  EXPECT_EQ(r.Messages(), std::vector<std::string>{});
  // Two temps, the links, the commit, two renames and the sync.
  ASSERT_EQ(copies.size(), 7u);
  const int mixed = testing_support::ExpectEachStartLeavesOneSet(copies, shipped, files, oldSet, save.Path());
  EXPECT_EQ(mixed, 1);  // killed after the first rename
}

// The real program under a file-size limit of 4 KB (ulimit -f 8: /bin/sh counts in 512-byte
// blocks): the hub's save cannot write the team file (about 10 KB). The runner's own log is
// written under the same limit, and stays below it. The write fails instead of the signal ending the program: the
// save says so, every old file of the set stays byte for byte with no temp beside it, and the
// program plays on to a normal end.
TEST_F(Adventure, TheFileSizeLimitFailsTheSaveAndTheProgramPlaysOn) {
  const std::vector<std::string> set = {U8(u8"material/ad/save/主人公チーム.txt"), U8(u8"material/ad/save/成績.txt"),
                                        U8(u8"material/save/データ.bin")};
  for (const std::string& f : set) WriteFixture(save.Path(), f, ReadFixture(shipped + "/" + f));
  // Written with doubled blanks: the game's own writing of the same date differs.
  WriteFixture(save.Path(), U8(u8"material/ad/save/各種データ.txt"), "2024  3  31\r\n");
  std::vector<std::string> before;
  const std::vector<std::string> files = FilesUnder(save.Path());
  for (const std::string& f : files) before.push_back(ReadFixture(save.Path() + "/" + f));

  // つづきから, the side menu's "編成", the hub's "セーブ", then the window closes.
  TempDir out;
  WriteFixture(out.Path(), "script", "1 mouse 600 600\n2 press 208\n4 press 28\n10 click 950 80\n11 mouse 600 600\n"
                                     "20 click 985 160\n40 close\n");
  std::vector<std::string> args = {"/bin/sh", "-c", "ulimit -f 8 && exec \"$@\"", "sh", HAKKYU_RUNNER,
                                   "--data", shipped, "--save", save.Path(), "--out", out.Path(),
                                   "--script", out.Path() + "/script", "--frames", "600"};
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  pid_t runner = 0;
  ASSERT_EQ(posix_spawn(&runner, argv[0], nullptr, nullptr, argv.data(), environ), 0);
  int status = 0;
  ASSERT_EQ(waitpid(runner, &status, 0), runner);
  ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
  EXPECT_EQ(WEXITSTATUS(status), 0);
  const std::string log = ReadFixture(out.Path() + "/log.txt");
  EXPECT_NE(log.find(U8(u8"20 message 失敗だー | セーブデータの書き込み(主人公チーム.txt)に失敗しました\n")), std::string::npos)
      << log;
  EXPECT_NE(log.find("frames 40\nexit 0\n"), std::string::npos) << log;
  ASSERT_EQ(FilesUnder(save.Path()), files);
  for (std::size_t i = 0; i < files.size(); ++i) EXPECT_EQ(ReadFixture(save.Path() + "/" + files[i]), before[i]) << files[i];
}

}  // namespace
