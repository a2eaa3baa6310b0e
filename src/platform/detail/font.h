// Faces and glyphs: FreeType rendering of fontconfig-matched faces, with a glyph cache and
// fallback to the default face for characters a face lacks. Internal to the kit.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Like all of the kit's drawing, this layer is used from one thread.
namespace kit::detail {

struct Glyph {
  int width = 0, height = 0;   // coverage bitmap size
  int left = 0, top = 0;       // bitmap offset from the pen: left of the cell's left edge, top of its top
  int advance = 0;             // the face's own advance in pixels (the layout centres it in its cell)
  std::vector<std::uint8_t> coverage;  // width * height, 0..255
};

// Starts reading the font configuration (fontconfig's files and font list) on a thread of its
// own, so that the first OpenFont finds it read; without it, the first OpenFont reads it.
void PrepareFonts();
// Waits for that thread, when one runs: a message box may fork the process, and a copy forked
// while the thread holds a lock would wait for it for ever.
void FinishPreparingFonts();
// Opens a font of the face named in UTF-8 ("" for the default face), size in pixels (the cell
// height), thickness (-1 default, 2 or more bolder). Returns an id > 0 (the kit's font handle),
// or -1 when no face at all can be found or the size is not 1..768. Fonts of equal face, size
// and thickness share one glyph cache. Needs no started backend.
int OpenFont(const std::string& faceUtf8, int size, int thickness);
// The font's size in pixels, or 0 for an id that is no open font.
int FontSize(int id);
// The rendered glyph of a code point (cached after the first call); never null: a character
// that no face has, or an id that is no open font, comes back as an empty glyph.
const Glyph& GetGlyph(int id, std::uint32_t codePoint);
// Drops every font and cached glyph. Ids are never reused, so an id kept from before draws
// nothing rather than in some other font.
void CloseFonts();

// The family name of the font's main face (for tests and diagnostics), "" for an unknown id.
std::string FontFamily(int id);

}  // namespace kit::detail
