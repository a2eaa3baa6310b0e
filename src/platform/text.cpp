// Fonts and text drawing in cells: the layout walks CP932 text cell by cell, the font layer
// supplies glyphs, the canvas blends their coverage.
#include <cstdarg>
#include <cstring>
#include <string>

#include "platform/detail/canvas.h"
#include "platform/detail/encoding.h"
#include "platform/detail/font.h"
#include "platform/detail/format.h"
#include "platform/kit.h"

namespace kit {
namespace {

constexpr std::uint32_t kReplacement = 0xFFFD;

// Calls visit(codePoint, firstHalfCell, halfCells) for every character: a one-byte character
// (or a byte that is no character) takes one half cell, a two-byte character two.
template <class Visit>
int WalkCells(const char* text, Visit&& visit) {
  std::size_t n = std::strlen(text);
  std::size_t i = 0;
  int half = 0;
  while (i < n) {
    int length = 1;
    std::uint32_t cp = Cp932CodePoint(text + i, n - i, &length);
    visit(cp, half, length);
    half += length;
    i += static_cast<std::size_t>(length);
  }
  return half;
}

// Pixel offset of a half-cell boundary; exact for odd sizes too, so columns never drift.
inline int HalfCells(int halves, int size) { return halves * size / 2; }

}  // namespace

int MakeFont(const char* face, int size, int thickness) {
  std::string name = face ? Cp932ToUtf8(face) : std::string();
  int id = detail::OpenFont(name, size, thickness);
  return id > 0 ? id : kNoHandle;
}

void DrawText(int x, int y, const char* text, int colour, int font) {
  if (text == nullptr) return;
  const int size = detail::FontSize(font);
  if (size <= 0) return;
  const auto c565 = static_cast<std::uint16_t>(colour & 0xFFFF);
  WalkCells(text, [&](std::uint32_t cp, int half, int halves) {
    if (cp == kReplacement || cp < 0x20) return;
    const detail::Glyph& g = detail::GetGlyph(font, cp);
    if (g.coverage.empty()) return;
    // Cells past the right edge draw nothing (and positions near INT_MAX do not overflow).
    if (static_cast<long long>(x) + HalfCells(half, size) >= 1024) return;
    int cellX = x + HalfCells(half, size);
    int cellW = x + HalfCells(half + halves, size) - cellX;
    // The glyph's own advance is centred in its cell, so proportional faces keep to the grid.
    int gx = cellX + (cellW - g.advance) / 2 + g.left;
    detail::BlitCoverage(gx, y + g.top, g.width, g.height, g.coverage.data(), g.width, c565);
  });
}

void DrawTextF(int x, int y, int colour, int font, const char* format, ...) {
  if (format == nullptr) return;
  char small[512];
  std::string big;
  va_list args;
  va_start(args, format);
  std::string_view text = detail::FormatV(small, sizeof(small), big, format, args);
  va_end(args);
  if (!text.empty()) DrawText(x, y, text.data(), colour, font);
}

int TextWidth(const char* text, int font) {
  if (text == nullptr) return 0;
  const int size = detail::FontSize(font);
  if (size <= 0) return 0;
  return HalfCells(WalkCells(text, [](std::uint32_t, int, int) {}), size);
}

}  // namespace kit
