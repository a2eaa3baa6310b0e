// The file store and text files: path mapping, save-folder precedence, safe writes, sets of files
// that a kill at any step leaves whole after the next start, the reader. (What the start-up does
// with a save folder it did not write itself is journal_test's.)
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/backend.h"
#include "platform/detail/encoding.h"
#include "platform/detail/store.h"
#include "platform/kit.h"
#include "store_fixture.h"
#include "store_sets.h"
#include "support/test_support.h"

#include "platform/banned.h"

namespace {

using testing_support::FilesUnder;
using testing_support::HeadlessKit;
using testing_support::ReadFixture;
using testing_support::TempDir;
using testing_support::U8;
using testing_support::WriteFixture;
using store_fixture::SetState;
using store_fixture::TempsUnder;
using store_fixture::WholeSet;
using store_fixture::Writer;

TEST(Encoding, Cp932AndUtf8RoundTripIncludingBackslashTrailBytes) {
  const char* cases[] = {"もちまる", "ソ", "表", "ﾍﾞｰｽﾗﾝﾆﾝｸﾞ", "→◆★【】…", "白球オーナー道！", "abc\\def"};
  for (const char* sjis : cases) {
    std::string utf8 = kit::Cp932ToUtf8(sjis);
    bool lossless = false;
    EXPECT_EQ(kit::Utf8ToCp932(utf8, &lossless), sjis);
    EXPECT_TRUE(lossless);
  }
  EXPECT_EQ(kit::Cp932ToUtf8("ソ"), U8(u8"ソ"));
  EXPECT_EQ(std::string("ソ"), "\x83\x5C");
  bool lossless = true;
  EXPECT_EQ(kit::Utf8ToCp932(std::string("a\xF0\x9F\x98\x80" "b"), &lossless), "ab");  // no such character in CP932
  EXPECT_FALSE(lossless);
}

TEST(Store, GamePathsMapToSafeRelativeNames) {
  struct Case {
    const char* game;
    std::string want;
  } cases[] = {
      {"material\\back\\tove.jpg", "material/back/tove.jpg"},
      {"./material/ad/キャラ/$Actor0.png", U8(u8"material/ad/キャラ/$Actor0.png")},
      {"material\\sound\\click.mp3", "material/sound/click.mp3"},
      {"./material/ad/ソ表.txt", U8(u8"material/ad/ソ表.txt")},  // 0x5C trail bytes are not separators
      {"material//ad/./x", "material/ad/x"},
      {"../etc/passwd", ""},
      {"material/../../x", ""},
      {"/etc/passwd", ""},
      {"\\etc\\passwd", ""},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(kit::detail::NormalizePath(c.game), c.want) << c.game;
}

class StoreTest : public ::testing::Test {
 protected:
  TempDir shipped, save;
  HeadlessKit kitOn{shipped.Path(), save.Path()};
};

TEST_F(StoreTest, ReadsPreferTheSaveFolderAndWritesGoThere) {
  WriteFixture(shipped.Path(), U8(u8"material/ad/save/各種データ.txt"), "2024 4 1\r\n");
  std::vector<std::uint8_t> bytes;
  ASSERT_TRUE(kit::ReadFile("./material/ad/save/各種データ.txt", &bytes));
  EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "2024 4 1\r\n");
  kit::TextWriter w;
  w.Printf("%d %d %d\n", 2024, 5, 2);
  ASSERT_TRUE(w.Commit("./material/ad/save/各種データ.txt"));
  EXPECT_EQ(ReadFixture(save.Path() + U8(u8"/material/ad/save/各種データ.txt")), "2024 5 2\r\n");
  EXPECT_EQ(ReadFixture(shipped.Path() + U8(u8"/material/ad/save/各種データ.txt")), "2024 4 1\r\n");
  ASSERT_TRUE(kit::ReadFile("material\\ad\\save\\各種データ.txt", &bytes));
  EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "2024 5 2\r\n");
  EXPECT_FALSE(kit::ReadFile("material/none.txt", &bytes));
  EXPECT_FALSE(kit::WriteFile("../escape.txt", "x", 1));
}

// The save folder's copy is read only when it is a regular file reached without a link: a link
// (at the top, deeper down, or the file itself), a FIFO or a folder under the file's name reads
// as no copy there, so the shipped file is read, without blocking. A write through such a link
// fails and changes nothing outside the folder.
TEST_F(StoreTest, AReadOrWriteReachesOnlyTheSaveFolderOwnFiles) {
  TempDir outside;
  WriteFixture(outside.Path(), "material/ad/x.txt", "outside");
  WriteFixture(outside.Path(), "x.txt", "outside");
  mkfifo((outside.Path() + "/fifo").c_str(), 0644);
  WriteFixture(shipped.Path(), "material/ad/x.txt", "shipped");
  struct Case {
    const char* what;
    const char* link;  // in the save folder; "" for none
    std::string target;
  } cases[] = {
      {"a link at the top", "material", outside.Path() + "/material"},
      {"a link deeper down", "material/ad", outside.Path() + "/material/ad"},
      {"the file a link", "material/ad/x.txt", outside.Path() + "/x.txt"},
      {"the file a link to a FIFO", "material/ad/x.txt", outside.Path() + "/fifo"},
      {"the file a FIFO", "", ""},
      {"the file a folder", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove_all(save.Path() + "/material");
    std::filesystem::create_directories(save.Path() + "/material/ad");
    const std::string at = save.Path() + "/" + c.link;
    if (c.link[0] != 0) {
      std::filesystem::remove_all(at);
      std::filesystem::create_symlink(c.target, at);
    } else if (std::string(c.what).ends_with("FIFO")) {
      mkfifo((save.Path() + "/material/ad/x.txt").c_str(), 0644);
    } else {
      std::filesystem::create_directories(save.Path() + "/material/ad/x.txt");
    }
    std::vector<std::uint8_t> bytes;
    ASSERT_TRUE(kit::ReadFile("material/ad/x.txt", &bytes));
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "shipped");
    const int text = kit::OpenText("material/ad/x.txt");
    EXPECT_NE(text, 0);
    kit::CloseText(text);
    EXPECT_TRUE(kit::CanReadFile("material/ad/x.txt"));
    if (c.link == std::string("material") || c.link == std::string("material/ad")) {
      EXPECT_FALSE(kit::WriteFile("material/ad/x.txt", "saved", 5));
      EXPECT_FALSE(kit::WriteFile("material/ad/y.txt", "saved", 5));
    }
    EXPECT_EQ(ReadFixture(outside.Path() + "/material/ad/x.txt"), "outside");
    EXPECT_EQ(ReadFixture(outside.Path() + "/x.txt"), "outside");
    EXPECT_FALSE(std::filesystem::exists(outside.Path() + "/material/ad/y.txt"));
  }
  std::filesystem::remove_all(save.Path() + "/material");
}

TEST_F(StoreTest, AFailingWriteKeepsThePreviousFileWhole) {
  ASSERT_TRUE(kit::WriteFile("material/ad/data.bin", "previous content", 16));
  // Let the kernel refuse a large write partway: the file size limit, whose signal the kit's
  // start set aside.
  struct rlimit old;
  getrlimit(RLIMIT_FSIZE, &old);
  struct rlimit small = {8, old.rlim_max};
  setrlimit(RLIMIT_FSIZE, &small);
  std::string big(4096, 'x');
  bool ok = kit::WriteFile("material/ad/data.bin", big.data(), big.size());
  setrlimit(RLIMIT_FSIZE, &old);
  EXPECT_FALSE(ok);
  EXPECT_EQ(ReadFixture(save.Path() + "/material/ad/data.bin"), "previous content");
  // A folder that cannot be made (a file stands in its place) fails cleanly too.
  WriteFixture(save.Path(), "material/save", "not a folder");
  EXPECT_FALSE(kit::WriteFile("material/save/x.bin", "x", 1));
}

TEST_F(StoreTest, AFileSetIsReplacedWholeOrNotAtAll) {
  const char* paths[] = {"material/ad/save/a.txt", "material/ad/save/b.txt", "material/save/c.bin"};
  std::string first[] = {"old a", "old b", "old c"};
  std::vector<kit::FileWrite> set;
  for (int i = 0; i < 3; ++i) set.push_back({paths[i], first[i].data(), first[i].size()});
  ASSERT_EQ(kit::WriteFileSet(set), -1);
  const std::vector<std::string> before = FilesUnder(save.Path());
  ASSERT_EQ(before.size(), 3u);

  // The second file is refused partway by the size limit: nothing of the set is replaced.
  std::string big(4096, 'x');
  std::string small = "new";
  std::vector<kit::FileWrite> next = {{paths[0], small.data(), small.size()},
                                      {paths[1], big.data(), big.size()},
                                      {paths[2], small.data(), small.size()}};
  struct rlimit old;
  getrlimit(RLIMIT_FSIZE, &old);
  struct rlimit limit = {64, old.rlim_max};
  setrlimit(RLIMIT_FSIZE, &limit);
  int failed = kit::WriteFileSet(next);
  setrlimit(RLIMIT_FSIZE, &old);
  EXPECT_EQ(failed, 1);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(ReadFixture(save.Path() + "/" + paths[i]), first[i]);
  EXPECT_EQ(FilesUnder(save.Path()), before);  // no temp left behind

  // A folder of the set that refuses writes: the same, reported at its file.
  const std::string ro = save.Path() + "/material/save";
  chmod(ro.c_str(), 0555);
  bool rootCanWrite = access(ro.c_str(), W_OK) == 0;  // root ignores the mode
  if (!rootCanWrite) {
    std::vector<kit::FileWrite> fine = {{paths[0], small.data(), small.size()},
                                        {paths[1], small.data(), small.size()},
                                        {paths[2], small.data(), small.size()}};
    EXPECT_EQ(kit::WriteFileSet(fine), 2);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(ReadFixture(save.Path() + "/" + paths[i]), first[i]);
    EXPECT_EQ(FilesUnder(save.Path()), before);
  }
  chmod(ro.c_str(), 0755);

  // And a set that succeeds replaces every file, including one that did not exist.
  std::vector<kit::FileWrite> grow = next;
  grow[1] = {paths[1], small.data(), small.size()};
  std::string extra = "fresh";
  grow.push_back({"material/ad/save/d.txt", extra.data(), extra.size()});
  EXPECT_EQ(kit::WriteFileSet(grow), -1);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(ReadFixture(save.Path() + "/" + paths[i]), "new");
  EXPECT_EQ(ReadFixture(save.Path() + "/material/ad/save/d.txt"), "fresh");
  EXPECT_EQ(FilesUnder(save.Path()).size(), 4u);
}

// True when the file is one whole version as the killed writer wrote them: kVersionBytes
// copies of one byte.
constexpr std::size_t kVersionBytes = 64 << 10;
bool WholeVersion(const std::string& bytes) {
  return bytes.size() == kVersionBytes && bytes == std::string(kVersionBytes, bytes[0]);
}

// The store_writer program killed at random moments, a few hundred times, while it writes a
// single file and a set of two: each file is always one whole version, the start after it turns
// the set into one version, and no temp or backup link it left outlives the next write of its
// file.
TEST_F(StoreTest, AKilledWriterLeavesWholeFilesAndNoTempOutlivesTheNextWrite) {
  // In memory where the machine has it: the renames are the same, the syncs cost nothing.
  TempDir folder(access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp");
  kit::SetStoreRoots(shipped.Path(), folder.Path());
  const std::string& root = folder.Path();
  const char* single = "material/ad/data.bin";
  const char* pair[] = {"material/ad/save/a.txt", "material/ad/save/b.txt"};

  std::uint32_t chance = 12345;
  auto next = [&chance] { return (chance = chance * 1103515245u + 12345u) >> 8; };
  int killsLeavingTemps = 0, killsLeavingAMix = 0;
  const int kKills = 300;
  for (int round = 0; round < kKills; ++round) {
    SCOPED_TRACE(round);
    {
      Writer writer({root});
      ASSERT_GT(writer.pid, 0);
      ASSERT_EQ(writer.ReadLine(), "r\n");
      usleep(next() % 3000);
      kill(writer.pid, SIGKILL);
      ASSERT_TRUE(WIFSIGNALED(writer.Wait()));
    }

    ASSERT_TRUE(WholeVersion(ReadFixture(root + "/" + single)));
    for (const char* p : pair) ASSERT_TRUE(WholeVersion(ReadFixture(root + "/" + p)));
    if (!TempsUnder(root).empty()) ++killsLeavingTemps;
    killsLeavingAMix += ReadFixture(root + "/" + pair[0]) != ReadFixture(root + "/" + pair[1]);
    // The start settles the set: one version for both.
    kit::SetStoreRoots(shipped.Path(), root);
    ASSERT_EQ(ReadFixture(root + "/" + pair[0]), ReadFixture(root + "/" + pair[1]));
    ASSERT_EQ(TempsUnder(root), std::vector<std::string>{});

    // The next write of each file clears what the killed writer left beside it.
    const std::string bytes(kVersionBytes, static_cast<char>('a' + round % 20));
    ASSERT_TRUE(kit::WriteFile(single, bytes.data(), bytes.size()));
    std::vector<kit::FileWrite> both = {{pair[0], bytes.data(), bytes.size()}, {pair[1], bytes.data(), bytes.size()}};
    ASSERT_EQ(kit::WriteFileSet(both), -1);
    ASSERT_EQ(TempsUnder(root), std::vector<std::string>{});
  }
  // Killed mid-write often enough, or the test shows nothing.
  EXPECT_GT(killsLeavingTemps, kKills / 4);
  std::printf("%d of %d kills left a temp or backup behind, %d a set half replaced; none outlived the start\n",
              killsLeavingTemps, kKills, killsLeavingAMix);
}

// The set of three written by store_writer, killed after each step in turn, then a start: the
// set is all old when the kill came before the journal's commit, all new after it, and no temp
// or journal is left. The kills after a rename leave a journal whose temps are partly gone.
// Then the same where the disk refuses the last rename and the writer undoes the first two by a
// journal of its own: a kill after that journal leaves the old set. A writer that runs to its end
// leaves only its result.
TEST_F(StoreTest, AWriterKilledAfterEachStepLeavesTheSetAllOldOrAllNew) {
  const std::string& root = save.Path();
  const std::vector<std::string> oldSet = WholeSet(store_sets::OldContent), newSet = WholeSet(store_sets::NewContent);
  struct Case {
    const char* what;
    bool refused;
    std::vector<std::string> before, committed, undone;
  } cases[] = {
      {"every rename done", false, oldSet, newSet, {}},
      // The second and third files are new; the third cannot be put in place.
      {"the last rename refused", true, {oldSet[0], "-", "-"}, newSet, {oldSet[0], "-", "-"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    int kills = 0;
    for (int step = 1;; ++step) {
      SCOPED_TRACE(step);
      std::filesystem::remove_all(root + "/material");
      for (std::size_t i = 0; i < 3; ++i) {
        if (c.before[i] != "-") WriteFixture(root, store_sets::kStepSet[i], c.before[i]);
      }
      std::vector<std::string> args = {root, std::to_string(step), "kill"};
      if (c.refused) args.push_back("refuse");
      Writer writer(args);
      ASSERT_GT(writer.pid, 0);
      const std::string steps = writer.ReadAll();
      const int status = writer.Wait();
      if (WIFEXITED(status)) {
        // Ran to its end: the new set, or (refused) the old one and its result.
        EXPECT_EQ(WEXITSTATUS(status), c.refused ? 3 : 0) << steps;
        EXPECT_EQ(SetState(root), c.refused ? c.undone : c.committed) << steps;
        EXPECT_EQ(TempsUnder(root), std::vector<std::string>{}) << steps;
        break;
      }
      ASSERT_TRUE(WIFSIGNALED(status));
      ++kills;
      std::size_t commits = 0;
      for (std::size_t at = steps.find("commit"); at != std::string::npos; at = steps.find("commit", at + 1)) ++commits;
      EXPECT_EQ(kit::SetStoreRoots(shipped.Path(), root), kit::SaveFolderState::kReady);
      const std::vector<std::string>& want = commits == 0 ? c.before : commits == 1 ? c.committed : c.undone;
      EXPECT_EQ(SetState(root), want) << steps;
      EXPECT_EQ(TempsUnder(root), std::vector<std::string>{}) << steps;
    }
    // Three temps, the links, the commit, the renames and the sync (and the undoing's own).
    EXPECT_EQ(kills, c.refused ? 11 : 9);
  }
}

// At start-up, with no game writing, the save folder loses every temp and backup link in every
// folder, whatever process id its name carries (a live one may be another program's); names
// that are no temps stay.
TEST_F(StoreTest, StartUpSweepsEveryTemp) {
  const std::string me = std::to_string(getpid()), init = "1", gone = "999999999";
  const std::vector<std::string> stale = {
      "material/ad/.data.bin.tmp" + gone + "_1", "material/ad/save/.a.txt.tmp" + me + "_12",
      "material/ad/.data.bin.tmp" + init + "_2", ".top.tmp" + gone + "_4",
      "material/ad/save/.a.txt.tmp" + init + "_3",
  };
  const std::vector<std::string> kept = {
      "material/ad/data.bin", "material/ad/.data.bin.tmp",         "material/ad/.data.bin.tmpx_1",
      "material/ad/data.bin.tmp" + gone + "_1", "material/ad/.tmp" + gone + "_1",
  };
  for (const std::string& f : stale) WriteFixture(save.Path(), f, "left over");
  for (const std::string& f : kept) WriteFixture(save.Path(), f, "keep");
  kit::SetStoreRoots(shipped.Path(), save.Path());
  std::vector<std::string> want = kept;
  std::sort(want.begin(), want.end());
  EXPECT_EQ(FilesUnder(save.Path()), want);
}

// A whole-file read takes at most 64 MB: a larger file (here sparse, 3 GB) reads as unreadable
// at once, without its bytes being read; the game can still see that it is there.
TEST_F(StoreTest, WholeFileReadsStopAt64Megabytes) {
  const std::string big = save.Path() + "/material/big.bin", edge = save.Path() + "/material/edge.bin";
  WriteFixture(save.Path(), "material/big.bin", "");
  WriteFixture(save.Path(), "material/edge.bin", "");
  ASSERT_EQ(truncate(big.c_str(), 3LL << 30), 0);
  ASSERT_EQ(truncate(edge.c_str(), 64LL << 20), 0);
  std::vector<std::uint8_t> bytes = {1};
  EXPECT_FALSE(kit::ReadFile("material/big.bin", &bytes));
  EXPECT_TRUE(bytes.empty());
  EXPECT_EQ(kit::OpenText("material/big.bin"), 0);
  EXPECT_EQ(kit::LoadPicture("material/big.bin"), kit::kNoHandle);
  EXPECT_TRUE(kit::CanReadFile("material/big.bin"));
  EXPECT_FALSE(kit::CanReadFile("material/none.bin"));
  EXPECT_TRUE(kit::ReadFile("material/edge.bin", &bytes));
  EXPECT_EQ(bytes.size(), 64u << 20);
  ASSERT_EQ(truncate(edge.c_str(), (64LL << 20) + 1), 0);
  EXPECT_FALSE(kit::ReadFile("material/edge.bin", &bytes));
}

TEST_F(StoreTest, ReaderSplitsOnBlanksAndLineEndsButNotTabs) {
  WriteFixture(shipped.Path(), "t.txt", "  12 -7\r\n\r\nname\tx 3.25  999999999999 abc 5\n");
  int f = kit::OpenText("t.txt");
  ASSERT_NE(f, 0);
  std::int32_t a = 0, b = 0, c = 0, d = 1;
  double real = 0;
  char name[16];
  EXPECT_EQ(kit::ReadFields(f, {kit::F(a), kit::F(b)}), 2);
  EXPECT_EQ(a, 12);
  EXPECT_EQ(b, -7);
  EXPECT_EQ(kit::ReadFields(f, {kit::F(name), kit::F(real)}), 2);
  EXPECT_STREQ(name, "name\tx");  // the tab belongs to the token
  EXPECT_DOUBLE_EQ(real, 3.25);
  // An out-of-range number and a word where a number belongs are consumed and not counted.
  EXPECT_EQ(kit::ReadFields(f, {kit::F(c), kit::F(d), kit::F(a)}), 1);
  EXPECT_EQ(c, 0);
  EXPECT_EQ(d, 1);
  EXPECT_EQ(a, 5);
  EXPECT_TRUE(kit::AtEnd(f));
  EXPECT_EQ(kit::ReadFields(f, {kit::F(a)}), kit::kEndOfFile);
  kit::CloseText(f);
  EXPECT_EQ(kit::OpenText("missing.txt"), 0);
  EXPECT_EQ(kit::ReadFields(12345, {kit::F(a)}), kit::kEndOfFile);
}

TEST_F(StoreTest, LongStringsAreCutAndUnsignedAndShortFieldsStore) {
  std::string longName(40, 'A');
  WriteFixture(shipped.Path(), "s.txt", longName + " 4294967295 -1 40000 7.300000\n");
  int f = kit::OpenText("s.txt");
  char field[8];
  std::uint32_t u = 0;
  std::uint32_t neg = 0;
  std::int16_t s16 = 0;
  double ip = 0;
  EXPECT_EQ(kit::ReadFields(f, {kit::F(field), kit::F(u), kit::F(neg), kit::F(s16), kit::F(ip)}), 5);
  EXPECT_EQ(std::string(field), "AAAAAAA");
  EXPECT_EQ(u, 4294967295u);
  EXPECT_EQ(neg, 4294967295u);
  EXPECT_EQ(s16, static_cast<std::int16_t>(40000 - 65536));
  EXPECT_DOUBLE_EQ(ip, 7.3);
  kit::CloseText(f);
}

TEST_F(StoreTest, ReaderNeverLoopsOnABadFile) {
  WriteFixture(shipped.Path(), "bad.txt", "x y z\n");
  int f = kit::OpenText("bad.txt");
  std::int32_t v = 0;
  int reads = 0;
  while (!kit::AtEnd(f) && reads < 100) {
    kit::ReadFields(f, {kit::F(v)});
    ++reads;
  }
  EXPECT_EQ(reads, 3);
  kit::CloseText(f);
}

TEST_F(StoreTest, ReadLineTakesTheFirstLineBounded) {
  WriteFixture(shipped.Path(), "c.csv", "17,abc\r\nsecond\n");
  int f = kit::OpenText("c.csv");
  char buf[4];
  EXPECT_TRUE(kit::ReadLine(f, buf, sizeof(buf)));
  EXPECT_STREQ(buf, "17,");
  char line[200];
  EXPECT_TRUE(kit::ReadLine(f, line, sizeof(line)));
  EXPECT_STREQ(line, "second");
  EXPECT_FALSE(kit::ReadLine(f, line, sizeof(line)));
  kit::CloseText(f);
}

}  // namespace
