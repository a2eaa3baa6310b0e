// The team hub on the headless kit over the shipped team: what it draws on a game day, its
// buttons and keys, the save (whole or not at all), and the coaches view with its way back.
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "match/screen_fixture.h"
#include "platform/detail/store.h"
#include "team/team.h"

#include "platform/banned.h"

namespace {

using kit::headless::Script;
using screen_test::Count;
using screen_test::Px;
using testing_support::FilesUnder;
using testing_support::ReadFixture;
using testing_support::U8;

const std::string kHubMusic = "aveverumcorpus";

// Where the hub's buttons are.
constexpr int kFirstX = 985, kFirstY = 30;
constexpr int kQuitX = 985, kQuitY = 95;
constexpr int kSaveX = 985, kSaveY = 160;
constexpr int kCoachesX = 985, kCoachesY = 355;
constexpr int kNextDayX = 800, kNextDayY = 715;

class HubTest : public screen_test::ShippedScreen {
 protected:
  // Runs the hub with the music on, as the side menu starts it.
  int RunHub() {
    kit::PlaySound(game->sounds[kBgmTeamHub], kit::Play::Loop);
    return RunTeamHub(*game);
  }
  std::string SaveFile(const std::string& utf8) { return save.Path() + "/" + utf8; }
};

const std::string kTeamFile = U8(u8"material/ad/save/主人公チーム.txt");
const std::string kCalendarFile = U8(u8"material/ad/save/各種データ.txt");
const std::string kStatsFile = U8(u8"material/ad/save/成績.txt");
const std::string kSeenFile = U8(u8"material/save/データ.bin");

TEST_F(HubTest, AGameDayShowsItsGamesAndQuitStopsTheMusic) {
  Script script;
  script.Move(1, 500, 400);
  script.Click(3, kNextDayX, kNextDayY);  // 3/31 -> 4/1, the opening day
  script.Move(4, 500, 400);
  script.Click(8, kQuitX, kQuitY);
  Grab(3);  // drawn on 3/31
  Grab(6);  // drawn on 4/1
  Start(script);
  game->matchMode = kMatchSuperSkip;
  EXPECT_EQ(RunHub(), 0);
  EXPECT_EQ(game->month, 4);
  EXPECT_EQ(game->day, 1);
  EXPECT_EQ(game->firstWins + game->firstLosses + (game->ourRuns == game->oppRuns), 1);
  EXPECT_EQ(Sounds(), (std::vector<std::string>{"loop " + kHubMusic, "play click", "stop " + kHubMusic}));
  EXPECT_EQ(Frames(), 8);

  const auto& before = Grabbed(3);
  const auto& after = Grabbed(6);
  ASSERT_FALSE(after.empty());
  // The games panel (text at 120..400, 5..95) is drawn on game days only; the date changed too.
  EXPECT_GT(screen_test::Differ(before, after, 120, 5, 400, 95), 500);
  EXPECT_GT(screen_test::Differ(before, after, 0, 0, 110, 20), 10);
  // Buttons in their colour; the cursor stays where the pointer last put it, on "一日進める".
  EXPECT_EQ(Px(after, 1010, 100), 0x7FFFD4 & 0xFFFF);
  EXPECT_EQ(Px(after, 620, 725), 0xEEE8AA & 0xFFFF);
  Keep("team_hub_game_day", after);
}

TEST_F(HubTest, KeysMoveTheCursorAndEnterActsOnIt) {
  Script script;
  script.Move(1, 500, 400);
  script.Hold(2, kit::key::kDown, 9);  // one step a frame, up to 7
  script.Hold(12, kit::key::kUp, 6);   // back to 1
  Grab(11);
  script.Press(20, kit::key::kEnter);  // "終了"
  Start(script);
  EXPECT_EQ(RunHub(), 0);
  EXPECT_EQ(Frames(), 20);
  const auto& f = Grabbed(11);
  ASSERT_FALSE(f.empty());
  EXPECT_EQ(Px(f, 620, 725), 0xEEE8AA & 0xFFFF);  // the cursor on "一日進める"
  EXPECT_EQ(Sounds(), (std::vector<std::string>{"loop " + kHubMusic, "play click", "stop " + kHubMusic}));
}

TEST_F(HubTest, HoldingTheNextDayButtonAdvancesADayEachFrameAndTheModeCycles) {
  Script script;
  script.Move(1, kNextDayX, kNextDayY);
  script.Add({3, kit::headless::Event::Type::ButtonDown, kit::kMouseLeft, 0, ""});
  script.Add({9, kit::headless::Event::Type::ButtonUp, kit::kMouseLeft, 0, ""});
  script.Click(12, 200, 10);  // the mode, on a day without games too
  script.Click(14, 200, 10);
  script.Click(16, 200, 10);
  script.Click(20, kQuitX, kQuitY);
  Start(script);
  game->matchMode = kMatchSuperSkip;
  game->month = 4;
  game->day = 16;
  EXPECT_EQ(RunHub(), 0);
  EXPECT_EQ(game->month, 4);
  EXPECT_EQ(game->day, 22);  // frames 3..8
  EXPECT_EQ(game->matchMode, kMatchSuperSkip);  // 2 -> 0 -> 1 -> 2
}

// A calendar file at the largest numbers an int holds loads as it says; the day advance then
// leaves the date there, shown the same, and the hub goes on.
TEST_F(HubTest, TheLastCountableDateLoadsAndStaysThroughTheDayAdvance) {
  const struct {
    const char* file;
    int year, month, day;
  } cases[] = {{"2147483647 12 31\r\n", 2147483647, 12, 31}, {"2024 4 2147483647\r\n", 2024, 4, 2147483647}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    Script script;
    script.Move(1, 500, 400);
    script.Click(3, kNextDayX, kNextDayY);
    script.Click(6, kNextDayX, kNextDayY);
    script.Move(7, 500, 400);
    script.Click(10, kQuitX, kQuitY);
    Grab(2);
    Grab(9);
    Start(script);
    testing_support::WriteFixture(save.Path(), kCalendarFile, c.file);
    ASSERT_TRUE(LoadSaveTexts(*game));
    EXPECT_EQ(game->year, c.year);
    EXPECT_EQ(game->day, c.day);
    game->matchMode = kMatchSuperSkip;
    EXPECT_EQ(RunHub(), 0);
    EXPECT_EQ(Frames(), 10);
    EXPECT_EQ(game->year, c.year);
    EXPECT_EQ(game->month, c.month);
    EXPECT_EQ(game->day, c.day);
    EXPECT_EQ(game->firstWins + game->firstLosses, 0);
    const auto& before = Grabbed(2);
    const auto& after = Grabbed(9);
    ASSERT_FALSE(after.empty());
    EXPECT_GT(Count(after, 0, 0, 200, 20, 0xDC143C & 0xFFFF), 100);  // the date, drawn
    EXPECT_EQ(screen_test::Differ(before, after, 0, 0, 200, 20), 0);
    if (c.year == 2147483647) Keep("team_hub_last_year", after);
  }
}

TEST_F(HubTest, TheSaveRoundTripsThroughTheLoader) {
  Script script;
  script.Click(3, kSaveX, kSaveY);
  script.Click(6, kQuitX, kQuitY);
  Start(script);
  game->year = 2025;
  game->month = 7;
  game->day = 11;
  game->seasonStats[3] = StatsRecord{412, 130, 71, 22, 3, 19, 88, 40, 0, 0, 0, 0, 9, 4, 0.0};
  game->seasonStats[9].runsAllowed = 61;
  game->seasonStats[9].inningsPitched = 147.3;
  game->firstSquad[0].contactRight += 5;
  game->secondSquad[2].practice = kPracticeRunning;
  EXPECT_EQ(RunHub(), 0);
  EXPECT_EQ(Messages(), (std::vector<std::string>{U8(u8"セーブ完了しました|セーブ完了")}));
  EXPECT_EQ(Sounds(), (std::vector<std::string>{"loop " + kHubMusic, "play click", "play click", "stop " + kHubMusic}));

  auto loaded = std::make_unique<GameState>();
  ASSERT_TRUE(LoadSaveTexts(*loaded));
  EXPECT_EQ(loaded->year, 2025);
  EXPECT_EQ(loaded->month, 7);
  EXPECT_EQ(loaded->day, 11);
  EXPECT_STREQ(loaded->teamHeader1, game->teamHeader1);
  EXPECT_STREQ(loaded->teamHeader2, game->teamHeader2);
  const struct {
    const PlayerRecord* a;
    const PlayerRecord* b;
    int count, loadedCount;
  } squads[] = {{game->firstSquad, loaded->firstSquad, game->firstSquadCount, loaded->firstSquadCount},
                {game->secondSquad, loaded->secondSquad, game->secondSquadCount, loaded->secondSquadCount},
                {game->thirdSquad, loaded->thirdSquad, game->thirdSquadCount, loaded->thirdSquadCount}};
  for (const auto& s : squads) {
    ASSERT_EQ(s.count, s.loadedCount);
    for (int i = 0; i < s.count; ++i) {
      PlayerRecord a = s.a[i], b = s.b[i];
      a.pictureHandle = b.pictureHandle = 0;  // loaded again, never saved
      EXPECT_EQ(std::memcmp(&a, &b, sizeof a), 0) << a.fullName;
    }
  }
  for (int k = 0; k < kStatsRecords; ++k) {
    const StatsRecord& a = game->seasonStats[k];
    const StatsRecord& b = loaded->seasonStats[k];
    EXPECT_EQ(std::memcmp(&a, &b, offsetof(StatsRecord, stolenBases)), 0) << k;
    EXPECT_NEAR(a.inningsPitched, b.inningsPitched, 1e-6) << k;
  }
}

TEST_F(HubTest, EnterSavesTheTeamTextsAloneAndAClickAlsoTheEventFlags) {
  testing_support::WriteFixture(save.Path(), kSeenFile, std::string(15, '\7'));
  Script script;
  script.Move(1, 500, 400);
  script.Hold(2, kit::key::kDown, 2);  // the cursor on "セーブ"
  script.Press(5, kit::key::kEnter);
  script.Click(8, kSaveX, kSaveY);
  script.Click(11, kQuitX, kQuitY);
  bool seenAfterEnter = false;
  std::string seenBytes;
  Start(script);
  watch->onPump = [&](int frame, kit::InputState&) {
    if (frame == 7) {
      seenAfterEnter = testing_support::Exists(SaveFile(kTeamFile));
      seenBytes = ReadFixture(SaveFile(kSeenFile));
    }
  };
  game->eventSeen[0] = 1;
  game->eventSeen[14] = 1;
  EXPECT_EQ(RunHub(), 0);
  EXPECT_TRUE(seenAfterEnter);
  EXPECT_EQ(seenBytes, std::string(15, '\7'));  // Enter left the event-seen file as it was
  std::string expected(15, '\0');
  expected[0] = expected[14] = 1;
  EXPECT_EQ(ReadFixture(SaveFile(kSeenFile)), expected);
  EXPECT_EQ(Messages().size(), 2u);
}

// The old set of files, then a save that fails at one file of the set: every old file stays
// byte for byte, no temp is left, the message names the file, and the hub ends with -1.
TEST_F(HubTest, ASaveRefusedPartwayKeepsEveryOldFile) {
  Start();
  ASSERT_TRUE(SaveTeamFiles(*game, true));
  const std::vector<std::string> files = {kTeamFile, kCalendarFile, kStatsFile, kSeenFile};
  std::vector<std::string> old;
  for (const std::string& f : files) old.push_back(ReadFixture(SaveFile(f)));
  const std::vector<std::string> before = FilesUnder(save.Path());
  game->day = 20;
  game->firstSquad[1].power += 9;
  game->eventSeen[3] = 1;

  struct Case {
    const char* what;
    std::function<void()> refuse, allow;
    std::string message;
  } cases[] = {
      {"the disk is full (file size limit)",
       [] {
         struct rlimit limit;
         getrlimit(RLIMIT_FSIZE, &limit);
         limit.rlim_cur = 2000;  // the team file is several times larger
         setrlimit(RLIMIT_FSIZE, &limit);
       },
       [] {
         struct rlimit limit;
         getrlimit(RLIMIT_FSIZE, &limit);
         limit.rlim_cur = limit.rlim_max;
         setrlimit(RLIMIT_FSIZE, &limit);
       },
       U8(u8"失敗だー|セーブデータの書き込み(主人公チーム.txt)に失敗しました")},
      // The event-seen file's folder cannot take a file (a file stands where the folder was,
      // which refuses even root); the three texts written before it are not put in place either.
      {"the event-seen folder refuses the file",
       [this] {
         std::filesystem::rename(save.Path() + "/material/save", save.Path() + "/material/save-away");
         testing_support::WriteFixture(save.Path(), "material/save", "");
       },
       [this] {
         std::filesystem::remove(save.Path() + "/material/save");
         std::filesystem::rename(save.Path() + "/material/save-away", save.Path() + "/material/save");
       },
       U8(u8"失敗|データ.binの書き込みができませんでした")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Start(Script().Click(3, kSaveX, kSaveY));
    game->day = 20;
    kit::PlaySound(game->sounds[kBgmTeamHub], kit::Play::Loop);
    c.refuse();
    const int result = RunTeamHub(*game);
    c.allow();
    EXPECT_EQ(result, -1);
    EXPECT_EQ(Messages(), (std::vector<std::string>{c.message}));
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"loop " + kHubMusic}));  // no click, the music plays on
    for (std::size_t i = 0; i < files.size(); ++i) EXPECT_EQ(ReadFixture(SaveFile(files[i])), old[i]) << files[i];
    EXPECT_EQ(FilesUnder(save.Path()), before);
  }
  // A folder that refuses writes by its mode (not for root, whom modes do not stop).
  const std::string folder = save.Path() + "/material/ad/save";
  chmod(folder.c_str(), 0555);
  if (access(folder.c_str(), W_OK) != 0) {
    EXPECT_FALSE(SaveTeamFiles(*game, true));
    for (std::size_t i = 0; i < files.size(); ++i) EXPECT_EQ(ReadFixture(SaveFile(files[i])), old[i]) << files[i];
    EXPECT_EQ(FilesUnder(save.Path()), before);
  }
  chmod(folder.c_str(), 0755);
}

// The disk refuses the save's second rename after its commit, and then every sync: the undoing's
// own journal cannot be written, so the set's stands. The hub says that the next start finishes
// the save, not that it failed, and goes on; the next start puts the whole new set in place.
TEST_F(HubTest, ASaveThatTheNextStartFinishesSaysSoAndTheHubGoesOn) {
  Start();
  ASSERT_TRUE(SaveTeamFiles(*game, true));
  Script script;
  script.Click(3, kSaveX, kSaveY);
  script.Click(6, kQuitX, kQuitY);
  Start(script);
  game->day = 20;
  int renames = 0;
  kit::detail::SetStoreFaultHook([&renames](kit::detail::StoreFault call) {
    if (call == kit::detail::StoreFault::kRename) return ++renames == 2 ? EIO : 0;
    return call == kit::detail::StoreFault::kSync && renames >= 2 ? EIO : 0;
  });
  const int result = RunHub();
  kit::detail::SetStoreFaultHook(nullptr);
  EXPECT_EQ(result, 0);
  EXPECT_EQ(Messages(), (std::vector<std::string>{U8(u8"セーブ|セーブは記録されました。ファイルの入れ替えは次の起動時に仕上がります")}));
  EXPECT_EQ(kit::SetStoreRoots(testing_support::ShippedData(), save.Path()), kit::SaveFolderState::kReady);
  EXPECT_EQ(ReadFixture(SaveFile(kCalendarFile)), "2024 3 20\r\n");
}

// The hub's save killed after each step of its write in turn (the folder copied as the kill
// would leave it), then a start on what it left: the four files are the whole old set or the
// whole new one, never a mix of the two days.
TEST_F(HubTest, ASaveKilledAtAnyStepLeavesTheSetWholeAfterTheStart) {
  Script script;
  script.Click(3, kSaveX, kSaveY);
  script.Click(6, kQuitX, kQuitY);
  Start(script);
  ASSERT_TRUE(SaveTeamFiles(*game, true));
  const std::vector<std::string> files = {kTeamFile, kCalendarFile, kStatsFile, kSeenFile};
  const std::vector<std::string> oldSet = testing_support::ContentsIn(save.Path(), files);
  game->day += 1;
  game->firstSquad[1].power += 9;
  game->seasonStats[2].hits += 1;
  game->eventSeen[3] = 1;
  testing_support::FolderAtEachStep kills(save.Path());
  EXPECT_EQ(RunHub(), 0);
  const auto copies = kills.Stop();
  // Four temps, the links, the commit, four renames and the sync.
  ASSERT_EQ(copies.size(), 11u);
  const int mixed =
      testing_support::ExpectEachStartLeavesOneSet(copies, testing_support::ShippedData(), files, oldSet, save.Path());
  EXPECT_EQ(mixed, 3);  // killed after the first, second and third rename
}

TEST_F(HubTest, TheCoachesViewAndItsWayBackDoNotClickThroughTheHub) {
  Script script;
  script.Click(3, kCoachesX, kCoachesY);
  script.Move(6, 10, 85);  // the first squad's pitching coach
  Grab(8);
  // "戻る" shares its box with the hub's "一軍": held through the return, it must not open it.
  script.Move(9, kFirstX, kFirstY);
  script.Add({9, kit::headless::Event::Type::ButtonDown, kit::kMouseLeft, 0, ""});
  script.Add({20, kit::headless::Event::Type::ButtonUp, kit::kMouseLeft, 0, ""});
  script.Press(22, kit::key::kEnter);  // the cursor followed the pointer to "一軍": its screen opens
  // The first squad's "戻る" lies over "一軍" too: held through its return, it opens nothing.
  script.Add({28, kit::headless::Event::Type::ButtonDown, kit::kMouseLeft, 0, ""});
  script.Add({40, kit::headless::Event::Type::ButtonUp, kit::kMouseLeft, 0, ""});
  script.Click(44, kQuitX, kQuitY);
  Start(script);
  EXPECT_EQ(RunHub(), 0);
  EXPECT_EQ(Sounds(), (std::vector<std::string>{"loop " + kHubMusic, "play click", "play click", "play click",
                                                "play click", "play click", "stop " + kHubMusic}));
  const auto& f = Grabbed(8);
  ASSERT_FALSE(f.empty());
  // The details of the hovered coach at x 400 (black text) and the back box in its colour.
  EXPECT_GT(Count(f, 400, 100, 600, 270, 0), 100);
  EXPECT_EQ(Px(f, 1010, 50), 0x7FFFD4 & 0xFFFF);
  Keep("coaches_view", f);
}

TEST_F(HubTest, AClosedWindowEndsTheHubWithoutSaving) {
  Start(Script().Close(5));
  EXPECT_EQ(RunHub(), 0);
  EXPECT_FALSE(testing_support::Exists(SaveFile(kTeamFile)));
  EXPECT_EQ(Sounds(), (std::vector<std::string>{"loop " + kHubMusic}));
}

}  // namespace
