// PNG decoding and encoding with libpng.
#include "platform/image.h"

namespace kit {
bool DecodePng(const std::uint8_t*, std::size_t, Image* out) { *out = Image{}; return false; }
bool EncodePng(const Image&, bool, std::vector<std::uint8_t>*) { return false; }
}  // namespace kit
