// The shipped tree against the inventory every content module declares: each file is there,
// in its format, at its size, keyed sprites keep their colour key clean, sounds play as long
// as stated.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "generator.h"
#include "platform/codecs/image.h"
#include "platform/codecs/mp3_info.h"
#include "support/test_support.h"

namespace {

using content::InventoryItem;
using testing_support::ReadFixture;
using testing_support::ShippedData;

// Copies the characters from ReadFixture into unsigned bytes, so the signature checks can compare
// against values like 0x89 and the decoders get a plain byte buffer.
std::vector<std::uint8_t> Bytes(const std::string& path) {
  std::string s = ReadFixture(path);
  return std::vector<std::uint8_t>(s.begin(), s.end());
}

// What the picture's first bytes say it is.
std::string Signature(const std::vector<std::uint8_t>& b) {
  // A PNG needs at least 8 bytes although only 4 are compared, so a 7-byte file starting 0x89 'P'
  // 'N' 'G' yields "?".
  if (b.size() >= 8 && b[0] == 0x89 && b[1] == 'P' && b[2] == 'N' && b[3] == 'G') return ".png";
  if (b.size() >= 3 && b[0] == 0xFF && b[1] == 0xD8 && b[2] == 0xFF) return ".jpg";
  if (b.size() >= 2 && b[0] == 'B' && b[1] == 'M') return ".bmp";
  // "?" never equals an extension cut at a dot, so an unrecognised format always fails the
  // comparison.
  return "?";
}

// A pixel that the reduction to 565 turns into the colour key although it is not black.
bool NearBlack(const std::uint8_t* p) {
  bool black = p[0] == 0 && p[1] == 0 && p[2] == 0;
  // Truncated to 5 bits, red and blue below 8 become 0, and truncated to 6 bits, green below 4
  // becomes 0: (7,3,7) collapses to the key while (8,0,0) keeps red 1.
  return !black && p[0] < 8 && p[1] < 4 && p[2] < 8;
}

class ShippedTree : public ::testing::Test {
 protected:
  // A failed ASSERT here skips the test body, so an ungenerated tree shows as one failure instead
  // of one per item.
  void SetUp() override {
    // The build generates the data before this test: its absence is a failure.
    ASSERT_TRUE(std::filesystem::exists(ShippedData() + "/material")) << "no shipped data generated";
  }
};

// A plain TEST, not the fixture, so the declarations are checked even when no data was generated.
TEST(Inventory, PathsAreUniquePlainAndRelative) {
  std::set<std::string> seen;
  for (const InventoryItem& item : content::Inventory()) {
    SCOPED_TRACE(item.path);
    EXPECT_TRUE(seen.insert(item.path).second) << "declared twice";
    EXPECT_FALSE(item.path.empty());
    EXPECT_NE(item.path.front(), '/');
    EXPECT_EQ(item.path.find('\\'), std::string::npos);
    EXPECT_EQ(item.path.find(".."), std::string::npos);
    // rfind with position 0 only matches at the start, making this a prefix check.
    EXPECT_EQ(item.path.rfind("material/", 0), 0u);
  }
}

TEST_F(ShippedTree, EveryDeclaredFileIsThereAsDeclared) {
  std::uintmax_t total = 0;
  for (const InventoryItem& item : content::Inventory()) {
    SCOPED_TRACE(item.path);
    std::string path = ShippedData() + "/" + item.path;
    ASSERT_TRUE(std::filesystem::is_regular_file(path)) << "missing";
    // Sums only the declared files; undeclared files in the tree are not counted.
    total += std::filesystem::file_size(path);
    std::vector<std::uint8_t> bytes = Bytes(path);
    switch (item.kind) {
      case InventoryItem::Kind::Picture: {
        // Takes the text from the last dot, so "material/a.b/c.png" gives ".png".
        std::string ext = item.path.substr(item.path.rfind('.'));
        EXPECT_EQ(Signature(bytes), ext) << "format does not match the extension";
        kit::Image img;
        ASSERT_TRUE(kit::DecodeImage(bytes.data(), bytes.size(), &img)) << "does not decode";
        // A zero width or height means that dimension is not checked.
        if (item.width > 0) {
          EXPECT_EQ(img.width, item.width);
        }
        if (item.height > 0) {
          EXPECT_EQ(img.height, item.height);
        }
        int nearBlack = 0, black = 0;
        // Steps a whole RGBA pixel at a time; alpha is never looked at.
        for (std::size_t i = 0; i + 3 < img.rgba.size(); i += 4) {
          const std::uint8_t* p = &img.rgba[i];
          nearBlack += NearBlack(p) ? 1 : 0;
          black += (p[0] == 0 && p[1] == 0 && p[2] == 0) ? 1 : 0;
        }
        if (item.transparent) {
          EXPECT_GT(black, 0) << "a keyed sprite needs its pure black background";
          const std::uint8_t* corner = &img.rgba[0];
          EXPECT_TRUE(corner[0] == 0 && corner[1] == 0 && corner[2] == 0) << "corner is not the colour key";
        }
        // noNearBlack is stricter than transparent: it also forbids pure black.
        if (item.transparent || item.noNearBlack) {
          EXPECT_EQ(nearBlack, 0) << "pixels that would turn into holes when drawn keyed";
        }
        if (item.noNearBlack) {
          EXPECT_EQ(black, 0) << "pure black would be a hole when drawn keyed";
        }
        break;
      }
      case InventoryItem::Kind::Sound: {
        kit::Mp3Info info;
        ASSERT_TRUE(kit::ReadMp3Info(bytes.data(), bytes.size(), &info)) << "not an MP3";
        // The length range is checked only when maxSeconds is positive; a minSeconds on its own is
        // ignored.
        if (item.maxSeconds > 0) {
          EXPECT_GE(info.seconds, item.minSeconds);
          EXPECT_LE(info.seconds, item.maxSeconds);
        }
        break;
      }
      case InventoryItem::Kind::Binary:
        if (item.size > 0) {
          EXPECT_EQ(bytes.size(), item.size);
        }
        break;
      case InventoryItem::Kind::Text:
        break;
    }
  }
  // 80 MB here is 83,886,080 bytes.
  EXPECT_LT(total, 80u * 1024 * 1024) << "the shipped tree must stay under 80 MB";
}

}  // namespace
