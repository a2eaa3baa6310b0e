// Pictures for the review tools: the 565 view of a shipped picture and PNG writing.
#include "review_pictures.h"

#include <fstream>

namespace review {

// With keyed, any pixel whose alpha is below 128 becomes 565 value 0. An opaque pixel whose colour
// rounds to 0 also comes out transparent. Every other pixel is rounded through 565 and made
// opaque.
kit::Image Shown565(const std::vector<std::uint8_t>& bytes, bool keyed) {
  kit::Image img;
  if (bytes.empty() || !kit::DecodeImage(bytes.data(), bytes.size(), &img)) return kit::Image{};
  for (std::size_t i = 0; i < img.rgba.size(); i += 4) {
    std::uint16_t c = keyed && img.rgba[i + 3] < 128 ? 0 : kit::To565(img.rgba[i], img.rgba[i + 1], img.rgba[i + 2]);
    kit::From565(c, &img.rgba[i], &img.rgba[i + 1], &img.rgba[i + 2]);
    img.rgba[i + 3] = keyed && c == 0 ? 0 : 255;
  }
  return img;
}

bool SavePng(const std::string& path, const kit::Image& img) {
  std::vector<std::uint8_t> png;
  // The PNG is encoded with no alpha channel, and any existing file is replaced. Success is read
  // from the stream's state after the write.
  if (!kit::EncodePng(img, false, &png)) return false;
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
  return static_cast<bool>(out);
}

}  // namespace review
