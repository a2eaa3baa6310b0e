// Faces and glyphs: FreeType rendering of fontconfig-matched faces, with a glyph cache and
// fallback to the default face for characters a face lacks. Internal to the kit.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace kit::detail {

struct Glyph {
  int width = 0, height = 0;   // coverage bitmap size
  int left = 0, top = 0;       // bitmap offset from the cell's top-left corner
  std::vector<std::uint8_t> coverage;  // width * height, 0..255
};

// Opens a font of the face named in UTF-8 ("" for the default face), size in pixels (the cell
// height), thickness (-1 default, 2 or more bolder). Returns an id >= 0, or -1 when no face at
// all can be found.
int OpenFont(const std::string& faceUtf8, int size, int thickness);
int FontSize(int id);
// The rendered glyph of a code point (cached after the first call); never null: a character
// that no face has comes back as an empty glyph.
const Glyph& GetGlyph(int id, std::uint32_t codePoint);
// Drops every font and cached glyph.
void CloseFonts();

}  // namespace kit::detail
