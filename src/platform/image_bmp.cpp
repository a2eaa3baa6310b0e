// BMP reading and writing, and the format sniffing of DecodeImage.
#include "platform/image.h"

namespace kit {
bool DecodeBmp(const std::uint8_t*, std::size_t, Image* out) { *out = Image{}; return false; }
bool EncodeBmp(const Image&, std::vector<std::uint8_t>*) { return false; }
bool DecodeImage(const std::uint8_t* data, std::size_t size, Image* out) {
  if (size >= 8 && data[0] == 0x89 && data[1] == 'P') return DecodePng(data, size, out);
  if (size >= 3 && data[0] == 0xFF && data[1] == 0xD8) return DecodeJpeg(data, size, out);
  if (size >= 2 && data[0] == 'B' && data[1] == 'M') return DecodeBmp(data, size, out);
  *out = Image{};
  return false;
}
}  // namespace kit
