// Faces and glyphs with FreeType and fontconfig.
#include "platform/font.h"

namespace kit::detail {
namespace {
Glyph gEmpty;
}
int OpenFont(const std::string&, int, int) { return -1; }
int FontSize(int) { return 16; }
const Glyph& GetGlyph(int, std::uint32_t) { return gEmpty; }
void CloseFonts() {}
}  // namespace kit::detail
