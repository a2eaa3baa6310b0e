// The whole program from start-up through the title loop, headless: what it shows, plays and
// reports, and how it ends.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "platform/backend.h"
#include "platform/detail/store.h"
#include "platform/headless/headless.h"
#include "shell/shell.h"
#include "shell/shell_fixtures.h"
#include "support/test_support.h"

#include "platform/banned.h"

namespace {

using kit::headless::HeadlessBackend;
using kit::headless::Script;
using shell_fixtures::Sound;
using testing_support::TempDir;
using testing_support::U8;

std::uint16_t Px(int x, int y) { return kit::Canvas()[y * 1024 + x]; }

struct GameRun {
  int result = 0;
  HeadlessBackend* backend = nullptr;

  std::vector<std::string> Messages() const { return testing_support::Messages(*backend); }
  std::vector<std::string> Sounds() const {
    std::vector<std::string> out;
    for (const auto& s : backend->SoundLog()) out.push_back(s.action + " " + s.file);
    return out;
  }
};

// RunGame as main runs it, on a headless backend over the shipped root.
GameRun RunOn(const std::string& shipped, const std::string& save, Script script) {
  GameRun r;
  r.backend = kit::headless::InstallHeadless(std::move(script));
  r.backend->SetFrameLimit(2000);
  r.backend->SetDumpFolder(testing_support::FramesFolder());
  kit::SetStoreRoots(shipped, save);
  r.result = RunGame();
  return r;
}

class TitleScenario : public ::testing::Test {
 protected:
  TempDir shipped, save;
  void SetUp() override {
    ASSERT_FALSE(shell_fixtures::Picture(".png", 1, 1, 0, 0, 0).empty()) << "picture codecs not built";
    shell_fixtures::WriteShellData(shipped.Path());
  }
};

const std::string kTitleMusic = "loop " + Sound("opening");

TEST_F(TitleScenario, StartUpReachesTheTitleWithItsMusicAndNoMessage) {
  Script script;
  script.Add({2, kit::headless::Event::Type::Dump, 0, 0, "title_start"});
  script.Close(30);
  GameRun r = RunOn(shipped.Path(), save.Path(), script);
  EXPECT_EQ(r.result, 0);
  EXPECT_EQ(r.Messages(), std::vector<std::string>{});
  EXPECT_EQ(r.Sounds(), (std::vector<std::string>{kTitleMusic}));
  EXPECT_EQ(r.backend->Config().captionUtf8, U8(u8"白球オーナー道！"));
  EXPECT_EQ(r.backend->Config().width, 1024);
  EXPECT_EQ(r.backend->Config().height, 768);
  EXPECT_EQ(r.backend->Config().colourBits, 16);
  EXPECT_TRUE(r.backend->Config().windowed);
  EXPECT_EQ(r.backend->Dumps().size(), 1u);
  // The title: "はじめから" highlighted over the menu picture.
  EXPECT_EQ(Px(52, 52), 0x00FF);
  EXPECT_EQ(Px(52, 127), 0x1970);
  std::uint8_t rgb[3];
  kit::From565(Px(600, 600), &rgb[0], &rgb[1], &rgb[2]);
  for (int c = 0; c < 3; ++c) EXPECT_NEAR(rgb[c], shell_fixtures::kMenuBack[c], 12) << c;  // JPEG is lossy
}

// Down twice and Enter open the catalogue; its back button returns to a title that starts
// over: music from the beginning and "はじめから" selected.
TEST_F(TitleScenario, TheCatalogueRoundTripRestartsTheTitle) {
  Script script;
  script.Move(1, 600, 600);
  script.Hold(2, kit::key::kDown, 2);
  script.Press(5, kit::key::kEnter);
  script.Click(12, 30, 30);  // the back button, left of the title's boxes
  script.Close(24);
  GameRun r = RunOn(shipped.Path(), save.Path(), script);
  EXPECT_EQ(r.result, 0);
  EXPECT_EQ(r.Sounds(), (std::vector<std::string>{kTitleMusic, "stop " + Sound("opening"), "play " + Sound("click"),
                                                  "loop " + Sound("harugakita"), "stop " + Sound("harugakita"),
                                                  "play " + Sound("click"), kTitleMusic}));
  EXPECT_EQ(Px(52, 52), 0x00FF);
  EXPECT_EQ(Px(52, 202), 0x1970);
}

// These fixtures hold no save texts: both ways into the adventure report the missing team file
// and come back to the title, which starts over each time.
TEST_F(TitleScenario, WithoutTheTeamFilesNewGameAndContinueComeBackToTheTitle) {
  Script script;
  script.Move(1, 600, 600);
  script.Press(3, kit::key::kEnter);  // "はじめから"
  script.Press(8, kit::key::kDown);
  script.Press(10, kit::key::kEnter);  // "つづきから"
  script.Close(16);
  GameRun r = RunOn(shipped.Path(), save.Path(), script);
  EXPECT_EQ(r.result, 0);
  std::vector<std::string> loops;
  for (const std::string& s : r.Sounds()) {
    if (s == kTitleMusic) loops.push_back(s);
  }
  EXPECT_EQ(loops.size(), 3u);
  const std::string noTeam = U8(u8"失敗だー|セーブデータ(save/主人公チーム.txt)の読み込みに失敗しました");
  const std::string noEntry = U8(u8"失敗だー2|画像の読み込みに失敗しました2");
  EXPECT_EQ(r.Messages(), (std::vector<std::string>{noTeam, noEntry, noTeam, noEntry}));
}

TEST_F(TitleScenario, WithoutSavesStartUpAndNewGameReportThemAndGoOn) {
  TempDir bare;
  shell_fixtures::WriteShellData(bare.Path(), {.missing = "", .bootCount = true, .saves = false});
  Script script;
  script.Press(3, kit::key::kEnter);
  script.Close(10);
  GameRun r = RunOn(bare.Path(), save.Path(), script);
  EXPECT_EQ(r.result, 0);
  const std::string noSave = U8(u8"失敗|data.binをオープンできませんでした");
  const std::vector<std::string> messages = r.Messages();
  ASSERT_GE(messages.size(), 3u);
  EXPECT_EQ(std::vector<std::string>(messages.begin(), messages.begin() + 3),
            (std::vector<std::string>{noSave, U8(u8"失敗|データ.binをオープンできませんでした"), noSave}));
}

// The catalogue's "戻る" lies over the title's "はじめから", and both act while the button or Enter
// is held: what closed the catalogue must not start a new game on the title that follows. (These
// fixtures hold no team files, so an adventure that started would report them.)
TEST_F(TitleScenario, TheKeyOrClickThatClosedTheCatalogueChoosesNothing) {
  struct Case {
    const char* what;
    void (*input)(Script&);
  } cases[] = {
      {"a click held on 戻る", [](Script& s) {
         s.Click(3, 210, 225);  // "イベント集"
         s.Move(8, 60, 75);
         s.Add({10, kit::headless::Event::Type::ButtonDown, kit::kMouseLeft, 0, ""});
         s.Add({30, kit::headless::Event::Type::ButtonUp, kit::kMouseLeft, 0, ""});
       }},
      {"Enter held on イベント集", [](Script& s) {
         s.Move(1, 20, 20);  // over the catalogue's "戻る", beside the title's boxes
         s.Press(2, kit::key::kDown);
         s.Press(4, kit::key::kDown);
         s.Hold(6, kit::key::kEnter, 30);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Script script;
    c.input(script);
    script.Close(45);
    GameRun r = RunOn(shipped.Path(), save.Path(), script);
    EXPECT_EQ(r.result, 0);
    EXPECT_TRUE(r.Messages().empty());
    int titles = 0, catalogues = 0;
    for (const std::string& s : r.Sounds()) {
      titles += s == kTitleMusic;
      catalogues += s == "loop " + Sound("harugakita");
    }
    EXPECT_EQ(catalogues, 1);
    EXPECT_EQ(titles, 2);  // the title came back and stayed
  }
}

TEST_F(TitleScenario, EveryWayOutEndsWithZero) {
  struct Case {
    const char* what;
    void (*input)(Script&);
  } cases[] = {
      {"the window closed at the title", [](Script& s) { s.Close(5); }},
      {"the window closed in the catalogue", [](Script& s) {
         s.Click(3, 210, 225);
         s.Close(9);
       }},
      {"終了", [](Script& s) { s.Click(4, 100, 300); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Script script;
    c.input(script);
    GameRun r = RunOn(shipped.Path(), save.Path(), script);
    EXPECT_EQ(r.result, 0);
    EXPECT_LT(r.backend->Frame(), 20);
  }
}

TEST_F(TitleScenario, AMissingOrBrokenGlobalPictureEndsWithMinusOneBeforeTheTitle) {
  // Missing (no bytes), or there but broken: its decode fails after its handle was given.
  const std::string jpegStart = "\xFF\xD8\xFF\xE0 and no picture", pngStart = "\x89PNG\r\n\x1A\n and no picture";
  const struct {
    std::string path, bytes;
  } cases[] = {{"material/back/tove.jpg", ""},
               {"material/fightGazou/base2.bmp", ""},
               {"material/back/Pram.jpg", ""},
               {"material/back/menu.jpg", jpegStart},
               {"material/fightGazou/ball.png", pngStart}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    TempDir root;
    shell_fixtures::WriteShellData(root.Path(), {.missing = c.path, .bootCount = true, .saves = true});
    if (!c.bytes.empty()) testing_support::WriteFixture(root.Path(), c.path, c.bytes);
    GameRun r = RunOn(root.Path(), save.Path(), Script{});
    EXPECT_EQ(r.result, -1);
    EXPECT_EQ(r.Messages(), (std::vector<std::string>{U8(u8"失敗だー|画像の読み込みに失敗しました")}));
    EXPECT_EQ(r.backend->Frame(), 0);
    EXPECT_TRUE(r.Sounds().empty());
  }
}

TEST_F(TitleScenario, AMissingSoundOrBootCountStillReachesTheTitle) {
  TempDir root;
  shell_fixtures::WriteShellData(root.Path(), {.missing = Sound("click"), .bootCount = false, .saves = true});
  Script script;
  script.Click(4, 100, 300);  // "終了": its click is silent
  GameRun r = RunOn(root.Path(), save.Path(), script);
  EXPECT_EQ(r.result, 0);
  EXPECT_EQ(r.Messages(), (std::vector<std::string>{U8(u8"失敗だー|セーブデータ(csv1)の読み込みに失敗しました")}));
  EXPECT_EQ(r.Sounds(), (std::vector<std::string>{kTitleMusic, "stop " + Sound("opening")}));
}

// A backend whose window never opens.
class NoWindow : public HeadlessBackend {
 public:
  bool Open(const kit::WindowConfig&) override { return false; }
};

// The number of threads this process runs now.
int ThreadsNow() {
  const std::string status = testing_support::ReadFixture("/proc/self/status");
  const std::size_t at = status.find("Threads:");
  return at == std::string::npos ? -1 : std::atoi(status.c_str() + at + 8);
}

// A backend that ends the process as its window opens: 0 when the process then runs one thread.
// The process ends without unwinding, so it first removes the folders it was given (its own
// copy of the fixture's).
class ThreadsAtOpen : public HeadlessBackend {
 public:
  explicit ThreadsAtOpen(std::vector<std::string> folders) : folders_(std::move(folders)) {}
  bool Open(const kit::WindowConfig&) override {
    const int code = ThreadsNow() == 1 ? 0 : 3;
    std::error_code ignored;
    for (const std::string& folder : folders_) std::filesystem::remove_all(folder, ignored);
    _exit(code);
  }

 private:
  std::vector<std::string> folders_;
};

// Opening the window may fork the process (the display library starts its helpers that way), and
// a copy forked while another thread holds a lock (a picture decoding on a worker) waits for that
// lock for ever: no thread of the game may run before the window is open. Run in a fresh process,
// where no earlier test has started any.
TEST_F(TitleScenario, TheWindowOpensBeforeAnyOtherThreadStarts) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        kit::InstallBackend(std::make_unique<ThreadsAtOpen>(std::vector<std::string>{shipped.Path(), save.Path()}));
        kit::SetStoreRoots(shipped.Path(), save.Path());
        RunGame();
      },
      ::testing::ExitedWithCode(0), "");
}

TEST_F(TitleScenario, AKitThatCannotStartEndsWithMinusOne) {
  auto owned = std::make_unique<NoWindow>();
  NoWindow* backend = owned.get();
  kit::InstallBackend(std::move(owned));
  kit::SetStoreRoots(shipped.Path(), save.Path());
  EXPECT_EQ(RunGame(), -1);
  ASSERT_EQ(backend->MessageLog().size(), 1u);
  EXPECT_EQ(backend->MessageLog()[0].text, U8(u8"起動失敗"));
  EXPECT_EQ(backend->MessageLog()[0].caption, U8(u8"大失敗"));
}

// A save folder that the start could not settle (another game kept writing to it past the wait;
// a journal there could not be read) is left as it was: the game reads nothing of it, says why
// and ends before the title.
TEST_F(TitleScenario, ASaveFolderTheStartCouldNotSettleIsLeftAloneAndTheGameSaysWhy) {
  testing_support::WriteFixture(save.Path(), "material/ad/save/.a.txt.tmp1_1", "a temp of a set");
  testing_support::WriteFixture(save.Path(), ".journal", "a journal");
  const std::vector<std::string> before = testing_support::FilesUnder(save.Path());
  struct Case {
    const char* what;
    std::string message;
  } cases[] = {
      {"busy", U8(u8"失敗|ほかのゲームがセーブ中のまま終わりません。しばらくしてから起動し直してください")},
      {"unreadable", U8(u8"失敗|前回のセーブを仕上げられませんでした。セーブフォルダはそのままにしてあります。もう一度起動してください")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const int other = open(save.Path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);  // another game's write
    if (c.what == std::string("busy")) {
      ASSERT_EQ(flock(other, LOCK_EX), 0);
      kit::detail::SetLockWait(50);
    } else {
      kit::detail::SetStoreFaultHook(
          [](kit::detail::StoreFault call) { return call == kit::detail::StoreFault::kJournalRead ? EIO : 0; });
    }
    GameRun r = RunOn(shipped.Path(), save.Path(), Script{});
    close(other);
    kit::detail::SetStoreFaultHook(nullptr);
    kit::detail::SetLockWait(5000);
    EXPECT_EQ(r.result, -1);
    EXPECT_EQ(r.Messages(), std::vector<std::string>{c.message});
    EXPECT_EQ(r.backend->Frame(), 0);
    EXPECT_TRUE(r.Sounds().empty());
    EXPECT_EQ(testing_support::FilesUnder(save.Path()), before);
  }
}

TEST_F(TitleScenario, TheShippedDataStartsCleanly) {
  ASSERT_TRUE(testing_support::Exists(testing_support::ShippedData() + "/material/back/menu.jpg") &&
              testing_support::Exists(testing_support::ShippedData() + "/material/sound/opening.mp3"))
      << "no shipped data generated";
  Script script;
  script.Add({2, kit::headless::Event::Type::Dump, 0, 0, "title_shipped"});
  script.Close(5);
  GameRun r = RunOn(testing_support::ShippedData(), save.Path(), script);
  EXPECT_EQ(r.result, 0);
  EXPECT_EQ(r.Messages(), std::vector<std::string>{});
  EXPECT_EQ(r.Sounds(), (std::vector<std::string>{kTitleMusic}));
}

}  // namespace
