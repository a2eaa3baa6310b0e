// The file store and text files: path mapping, save-folder precedence, safe writes, the reader.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>

#include <string>
#include <vector>

#include "platform/detail/encoding.h"
#include "platform/kit.h"
#include "platform/detail/store.h"
#include "support/test_support.h"

#include "platform/banned.h"

namespace {

using testing_support::HeadlessKit;
using testing_support::ReadFixture;
using testing_support::TempDir;
using testing_support::U8;
using testing_support::WriteFixture;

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

TEST_F(StoreTest, AFailingWriteKeepsThePreviousFileWhole) {
  ASSERT_TRUE(kit::WriteFile("material/ad/data.bin", "previous content", 16));
  // Let the kernel refuse a large write partway: the file size limit (its signal ignored).
  struct rlimit old;
  getrlimit(RLIMIT_FSIZE, &old);
  signal(SIGXFSZ, SIG_IGN);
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

// Names of every file in a folder tree (relative), for spotting temp files left behind.
std::vector<std::string> FilesUnder(const std::string& root) {
  std::vector<std::string> out;
  std::error_code ec;
  for (auto it = std::filesystem::recursive_directory_iterator(root, ec);
       it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
    if (it->is_regular_file()) out.push_back(std::filesystem::relative(it->path(), root).string());
  }
  std::sort(out.begin(), out.end());
  return out;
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
  signal(SIGXFSZ, SIG_IGN);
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
