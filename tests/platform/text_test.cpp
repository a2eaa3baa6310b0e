// Fonts and text: cell layout, printf columns, glyph coverage and fallback, weight, colour, blend.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/backend.h"
#include "platform/detail/encoding.h"
#include "platform/detail/font.h"
#include "platform/kit.h"
#include "support/test_support.h"
#include "font_cases.h"

namespace {

using testing_support::HeadlessKit;

using font_cases::FontCase;
using font_cases::kGameFonts;
using font_cases::kSymbols;

struct Box {
  int left = 1 << 30, right = -1, top = 1 << 30, bottom = -1;
  long ink = 0;  // summed channel values of the inked pixels
  bool Empty() const { return right < 0; }
};

int Channels(std::uint16_t c) { return (c >> 11) + ((c >> 5) & 63) + (c & 31); }

// Pixels that differ from the background within [x0, x1) x [y0, y1).
Box InkIn(int x0, int y0, int x1, int y1, std::uint16_t background = 0) {
  Box b;
  const std::uint16_t* px = kit::Canvas();
  for (int y = std::max(y0, 0); y < std::min(y1, kit::kScreenHeight); ++y) {
    for (int x = std::max(x0, 0); x < std::min(x1, kit::kScreenWidth); ++x) {
      std::uint16_t c = px[y * kit::kScreenWidth + x];
      if (c == background) continue;
      b.left = std::min(b.left, x);
      b.right = std::max(b.right, x);
      b.top = std::min(b.top, y);
      b.bottom = std::max(b.bottom, y);
      b.ink += std::abs(Channels(c) - Channels(background));
    }
  }
  return b;
}
Box InkAll() { return InkIn(0, 0, kit::kScreenWidth, kit::kScreenHeight); }

std::vector<std::uint16_t> Snapshot() { return {kit::Canvas(), kit::Canvas() + kit::kScreenWidth * kit::kScreenHeight}; }

class TextTest : public ::testing::Test {
 protected:
  void SetUp() override { kit::ClearScreen(); }
  int Make(const FontCase& f) {
    int h = kit::MakeFont(f.face, f.size, f.thickness);
    EXPECT_GT(h, 0) << f.label;
    return h;
  }
  testing_support::TempDir save_;
  HeadlessKit kit_{testing_support::ShippedData(), save_.Path()};
};

TEST_F(TextTest, FacesResolve) {
  int byNull = kit::MakeFont(nullptr, 16, kit::kDefaultThickness);
  int byEmpty = kit::MakeFont("", 16, kit::kDefaultThickness);
  int byName = kit::MakeFont("ＭＳ ゴシック", 16, kit::kDefaultThickness);
  int unknown = kit::MakeFont("存在しない書体", 16, kit::kDefaultThickness);
  int pop = kit::MakeFont("HG創英角ﾎﾟｯﾌﾟ体", 30, kit::kDefaultThickness);
  for (int h : {byNull, byEmpty, byName, unknown, pop}) EXPECT_GT(h, 0);
  EXPECT_NE(byNull, byEmpty);  // every creation is its own handle
  const std::string ipa = "IPAGothic";
  EXPECT_EQ(kit::detail::FontFamily(byNull), ipa);
  EXPECT_EQ(kit::detail::FontFamily(byEmpty), ipa);
  EXPECT_EQ(kit::detail::FontFamily(byName), ipa);
  EXPECT_EQ(kit::detail::FontFamily(unknown), ipa);
  EXPECT_NE(kit::detail::FontFamily(pop), ipa);  // a heavy rounded face is installed here
  EXPECT_EQ(kit::detail::FontFamily(kit::MakeFont("DejaVu Sans", 16, 2)), "DejaVu Sans");

  EXPECT_EQ(kit::MakeFont(nullptr, 0, kit::kDefaultThickness), kit::kNoHandle);
  EXPECT_EQ(kit::MakeFont(nullptr, -5, kit::kDefaultThickness), kit::kNoHandle);
}

// A prefix moves the next glyph by its cells, whatever the face's own advances (the
// proportional face has a narrow space).
TEST_F(TextTest, CellsAdvanceByBytes) {
  struct Case {
    const char* face;
    int size;
    const char* prefix;
    int halves;
  };
  const Case cases[] = {
      {nullptr, 16, " ", 1},          {nullptr, 16, "　", 2},       {nullptr, 16, "  　 ", 5},
      {nullptr, 20, "\xFF", 1},       {nullptr, 20, "\x85\x40", 2}, {nullptr, 12, " ", 1},
      {"HG創英角ﾎﾟｯﾌﾟ体", 30, " ", 1}, {"HG創英角ﾎﾟｯﾌﾟ体", 30, "　", 2},
      {"M PLUS 1", 20, " ", 1},       {"M PLUS 1", 20, "　 ", 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.prefix) + " size " + std::to_string(c.size));
    int f = kit::MakeFont(c.face, c.size, kit::kDefaultThickness);
    for (const char* glyph : {"あ", "i", "W"}) {
      kit::ClearScreen();
      kit::DrawText(100, 100, glyph, 0xFFFF, f);
      Box alone = InkAll();
      kit::ClearScreen();
      std::string text = std::string(c.prefix) + glyph;
      kit::DrawText(100, 100, text.c_str(), 0xFFFF, f);
      Box after = InkAll();
      ASSERT_FALSE(alone.Empty());
      EXPECT_EQ(after.left - alone.left, c.halves * c.size / 2) << glyph;
      EXPECT_EQ(after.top, alone.top);
      EXPECT_EQ(kit::TextWidth(text.c_str(), f) - kit::TextWidth(glyph, f), c.halves * c.size / 2);
    }
  }
  // Glyphs of a proportional face still keep to the grid: the second "i" is half a cell on.
  int mplus = kit::MakeFont("M PLUS 1", 20, kit::kDefaultThickness);
  kit::ClearScreen();
  kit::DrawText(100, 100, "i", 0xFFFF, mplus);
  Box first = InkAll();
  kit::ClearScreen();
  kit::DrawText(100, 100, "ii", 0xFFFF, mplus);
  Box second = InkIn(first.right + 2, 0, kit::kScreenWidth, kit::kScreenHeight);
  EXPECT_EQ(second.left - first.left, 10);
}

TEST_F(TextTest, TextWidthCountsCells) {
  int f16 = Make(kGameFonts[0]);
  int pop = Make(kGameFonts[1]);
  struct Case {
    const char* text;
    int font;
    int width;
  };
  const Case cases[] = {
      {"", f16, 0},           {"abc", f16, 24},         {"あいう", f16, 48},    {"ﾍﾞｰｽﾗﾝﾆﾝｸﾞ", f16, 80},
      {"　　　 名前", f16, 88}, {"%d番", f16, 32},        {"ＯＫ", pop, 60},      {"→", pop, 30},
      {"\x81", f16, 8},       {"\xFF\xFE", f16, 16},    {"a\x85\x40z", pop, 60},
  };
  for (const Case& c : cases) EXPECT_EQ(kit::TextWidth(c.text, c.font), c.width) << c.text;
  EXPECT_EQ(kit::TextWidth("abc", kit::kNoHandle), 0);
  EXPECT_EQ(kit::TextWidth(nullptr, f16), 0);
}

// The substitution screens print columns with "%6s" and "%6d" under a full-width header; each
// column's ink starts where its cells do.
TEST_F(TextTest, PrintfColumnsLineUp) {
  int f20 = Make(kGameFonts[2]);
  kit::DrawText(70, 10, "　　　 名前　　 右巧打　左巧打　パワー　リスト", 0xFFFF, f20);
  kit::DrawTextF(70, 50, 0xFFFF, f20, "現打者　　 %6s %6d %6d %6d %6d", "山田", 55, 123, 7, 1000);
  kit::DrawTextF(70, 90, 0xFFFF, f20, "　　　　　 %6s %5d %5d %5d %5d %5d", "ｲﾁﾛｰ", 1, 22, 333, 4444, 55555);
  struct Column {
    int y, blankFrom, halves;  // ink starts in cell 70 + halves * 10, none from blankFrom before it
    const char* first;         // the column's first character
  };
  const Column columns[] = {
      {10, 70, 7, "名"},   {10, 180, 16, "右"},  // header: after "　　　 " and "名前　　 "
      {50, 130, 13, "山"}, {50, 240, 22, "5"},  {50, 310, 28, "1"}, {50, 380, 37, "7"}, {50, 450, 41, "1"},
      {90, 70, 13, "ｲ"},   {90, 240, 22, "1"},  {90, 420, 37, "4"},
  };
  for (const Column& c : columns) {
    SCOPED_TRACE(std::to_string(c.y) + " " + std::to_string(c.halves));
    // Where the first character's ink starts in a cell of its own.
    kit::FillRect(0, 600, kit::kScreenWidth, 700, 0);
    kit::DrawText(500, 620, c.first, 0xFFFF, f20);
    int bearing = InkIn(0, 600, kit::kScreenWidth, 700).left - 500;
    kit::FillRect(0, 600, kit::kScreenWidth, 700, 0);
    int cell = 70 + c.halves * 10;
    Box b = InkIn(c.blankFrom, c.y - 4, cell + 10, c.y + 24);
    ASSERT_FALSE(b.Empty());
    EXPECT_EQ(b.left, cell + bearing);
  }
}

TEST_F(TextTest, FormattingMatchesPlainText) {
  int f = Make(kGameFonts[0]);
  auto format = [&](auto... args) {
    kit::ClearScreen();
    kit::DrawTextF(10, 10, 0xFFFF, f, args...);
    return Snapshot();
  };
  auto plain = [&](const std::string& s) {
    kit::ClearScreen();
    kit::DrawText(10, 10, s.c_str(), 0xFFFF, f);
    return Snapshot();
  };
  EXPECT_EQ(format("%d回表", 3), plain("3回表"));
  EXPECT_EQ(format("%5d|%6d", 42, -7), plain("   42|    -7"));
  EXPECT_EQ(format("%6s|%s", "山田", "もちまる"), plain("  山田|もちまる"));
  EXPECT_EQ(format("%.1f %.2f %.3f", 1.25, 0.5, 0.3456), plain("1.2 0.50 0.346"));
  std::string longText(700, 'x');
  longText += "終";
  EXPECT_EQ(format("%s", longText.c_str()), plain(longText));  // longer than the stack buffer
}

// Every symbol and half-width kana renders ink inside its cell in every game font and in a face that
// lacks many of them (taken glyph by glyph from the default face).
TEST_F(TextTest, SymbolsAndKanaHaveInk) {
  std::vector<FontCase> fonts(std::begin(kGameFonts), std::end(kGameFonts));
  fonts.push_back({"mplus-black20", "M PLUS 1 Black", 20, kit::kDefaultThickness});
  for (const FontCase& fontCase : fonts) {
    int f = Make(fontCase);
    for (const char* s : kSymbols) {
      kit::ClearScreen();
      kit::DrawText(200, 200, s, 0xFFFF, f);
      int w = kit::TextWidth(s, f);
      Box b = InkAll();
      ASSERT_FALSE(b.Empty()) << fontCase.label << " " << kit::Cp932ToUtf8(s);
      int slack = fontCase.size / 4;
      EXPECT_GE(b.left, 200 - slack) << fontCase.label << " " << kit::Cp932ToUtf8(s);
      EXPECT_LE(b.right, 200 + w + slack) << fontCase.label << " " << kit::Cp932ToUtf8(s);
      EXPECT_GE(b.top, 200 - slack) << fontCase.label << " " << kit::Cp932ToUtf8(s);
      EXPECT_LE(b.bottom, 200 + fontCase.size + slack) << fontCase.label << " " << kit::Cp932ToUtf8(s);
    }
  }
}

// No character CP932 can encode is missing from the default or the title face.
TEST_F(TextTest, EveryCp932CharacterHasAGlyph) {
  int fonts[] = {Make(kGameFonts[0]), Make(kGameFonts[1])};
  std::vector<std::uint32_t> missing;
  auto check = [&](const char* bytes, std::size_t n) {
    int len = 0;
    std::uint32_t cp = kit::Cp932CodePoint(bytes, n, &len);
    // Blanks have no ink; the user-defined area (private use) has glyphs in no face.
    if (cp == 0xFFFD || cp <= 0x20 || cp == 0x7F || cp == 0x3000 || (cp >= 0xE000 && cp <= 0xF8FF)) return;
    for (int f : fonts) {
      const auto& g = kit::detail::GetGlyph(f, cp);
      bool ink = std::any_of(g.coverage.begin(), g.coverage.end(), [](std::uint8_t v) { return v > 0; });
      if (!ink) missing.push_back(cp);
    }
  };
  for (int c = 0x21; c < 0xE0; ++c) {
    char b[2] = {static_cast<char>(c), 0};
    if (!kit::IsCp932Lead(static_cast<unsigned char>(c))) check(b, 1);
  }
  for (int lead = 0x81; lead <= 0xFC; ++lead) {
    if (!kit::IsCp932Lead(static_cast<unsigned char>(lead))) continue;
    for (int trail = 0x40; trail <= 0xFC; ++trail) {
      char b[3] = {static_cast<char>(lead), static_cast<char>(trail), 0};
      check(b, 2);
    }
  }
  EXPECT_TRUE(missing.empty()) << missing.size() << " missing, first U+" << std::hex << missing.front();
}

// A character no chain face has is found by its character set among the installed faces.
TEST_F(TextTest, FallsBackToAnyFaceWithTheCharacter) {
  int f = Make(kGameFonts[0]);
  const auto& armenian = kit::detail::GetGlyph(f, 0x0531);
  EXPECT_GT(armenian.width * armenian.height, 0);
  const auto& none = kit::detail::GetGlyph(f, 0x10FFFD);  // private use: nobody has it
  EXPECT_TRUE(none.coverage.empty());
}

TEST_F(TextTest, ThicknessTwoIsBolder) {
  int normal = Make(kGameFonts[0]);
  int thick = Make(kGameFonts[4]);
  kit::DrawText(10, 10, "投手交代　はじめから ABC", 0xFFFF, normal);
  kit::DrawText(10, 40, "投手交代　はじめから ABC", 0xFFFF, thick);
  Box a = InkIn(0, 0, kit::kScreenWidth, 35);
  Box b = InkIn(0, 35, kit::kScreenWidth, 70);
  EXPECT_GT(b.ink, a.ink * 5 / 4) << a.ink << " vs " << b.ink;
}

// Colours are read as RGB565 from their low 16 bits; fully covered pixels get exactly that value.
TEST_F(TextTest, ColourIsRgb565) {
  int f = Make(kGameFonts[2]);
  struct Case {
    int colour;
    std::uint16_t background;
  };
  const Case cases[] = {{0xFFFF00, 0}, {0xEEE8AA, 0}, {0xFF0000, 0xFFFF}, {0x1e90ff, 0}, {0x7FFFD4, 0}};
  for (const Case& c : cases) {
    kit::FillRect(0, 0, kit::kScreenWidth, kit::kScreenHeight, c.background);
    kit::DrawText(300, 300, "■", c.colour, f);
    const std::uint16_t want = static_cast<std::uint16_t>(c.colour & 0xFFFF);
    EXPECT_EQ(kit::Canvas()[310 * kit::kScreenWidth + 310], want) << std::hex << c.colour;
    int exact = 0;
    for (std::uint16_t px : Snapshot()) exact += px == want;
    EXPECT_GT(exact, 100) << std::hex << c.colour;
  }
}

TEST_F(TextTest, BlendHalvesTheInk) {
  int f = Make(kGameFonts[2]);
  kit::DrawText(100, 100, "■あ", 0xFFFF, f);
  Box full = InkAll();
  kit::ClearScreen();
  kit::SetBlend(kit::Blend::Alpha, 128);
  kit::DrawText(100, 100, "■あ", 0xFFFF, f);
  kit::SetBlend(kit::Blend::None, 255);
  Box half = InkAll();
  std::uint16_t centre = kit::Canvas()[110 * kit::kScreenWidth + 110];
  EXPECT_NEAR(centre >> 11, 16, 1);
  EXPECT_NEAR((centre >> 5) & 63, 32, 1);
  EXPECT_NEAR(centre & 31, 16, 1);
  EXPECT_NEAR(static_cast<double>(half.ink) / full.ink, 0.5, 0.05);
}

TEST_F(TextTest, BadHandlesAndBytesAreHarmless) {
  int f = Make(kGameFonts[0]);
  kit::DrawText(10, 10, "x", 0xFFFF, f);
  const auto before = Snapshot();
  for (int bad : {kit::kNoHandle, 0, f + 1000, -99}) {
    kit::DrawText(10, 10, "あいう", 0xFFFF, bad);
    kit::DrawTextF(10, 10, 0xFFFF, bad, "%d", 5);
  }
  kit::DrawText(10, 10, nullptr, 0xFFFF, f);
  kit::DrawTextF(10, 10, 0xFFFF, f, nullptr);
  kit::DrawText(10, 10, "\xFF\xFE\x80\xA0\xFD", 0xFFFF, f);  // bytes that are no character
  kit::DrawText(10, 10, "\x85\x40\x81", 0xFFFF, f);          // an unassigned pair, a lone lead
  EXPECT_EQ(Snapshot(), before);
  kit::DrawText(-5000, -5000, "あいう", 0xFFFF, f);  // far off screen: clipped away
  kit::DrawText(1020, 760, "あいう", 0xFFFF, f);     // partly off screen
  EXPECT_EQ(kit::MakeFont(nullptr, 100000, kit::kDefaultThickness), kit::kNoHandle);
}

// A font kept from before the kit was shut down draws nothing rather than in another font.
TEST(TextSessions, OldHandlesDrawNothingAfterShutdown) {
  testing_support::TempDir save;
  int old;
  {
    HeadlessKit kit(testing_support::ShippedData(), save.Path());
    old = kit::MakeFont(nullptr, 16, kit::kDefaultThickness);
    ASSERT_GT(old, 0);
  }
  HeadlessKit kit(testing_support::ShippedData(), save.Path());
  int fresh = kit::MakeFont(nullptr, 16, kit::kDefaultThickness);
  EXPECT_NE(fresh, old);
  kit::ClearScreen();
  kit::DrawText(10, 10, "あ", 0xFFFF, old);
  EXPECT_TRUE(InkAll().Empty());
  kit::DrawText(10, 10, "あ", 0xFFFF, fresh);
  EXPECT_FALSE(InkAll().Empty());
}

// The content generator draws captions without opening a window.
TEST(TextNoBackend, DrawsWithoutAStartedKit) {
  int f = kit::MakeFont("HG創英角ﾎﾟｯﾌﾟ体", 30, kit::kDefaultThickness);
  ASSERT_GT(f, 0);
  kit::ClearScreen();
  kit::DrawText(5, 5, "白球オーナー道！", 0xFFFF, f);
  Box b = InkAll();
  EXPECT_FALSE(b.Empty());
  EXPECT_LE(b.right, 5 + kit::TextWidth("白球オーナー道！", f) + 2);
}

}  // namespace
