// JPEG decoding and encoding with libjpeg.
#include "platform/image.h"

namespace kit {
bool DecodeJpeg(const std::uint8_t*, std::size_t, Image* out) { *out = Image{}; return false; }
bool EncodeJpeg(const Image&, int, std::vector<std::uint8_t>*) { return false; }
}  // namespace kit
