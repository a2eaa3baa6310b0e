// Choosing a decoder by the file's signature, and decoding into a plain RGBA Image.
#include <algorithm>
#include <cstring>
#include <new>

#include "platform/codecs/image.h"

namespace kit {
namespace {

// Fills an Image, growing it only as rows arrive (up to the picture's size), so a header that
// promises more rows than the data holds costs only the rows really decoded.
class RgbaSink final : public ImageSink {
 public:
  explicit RgbaSink(Image* out) : out_(out) {}

  bool Start(int width, int height) override {
    out_->width = width;
    out_->height = height;
    rowBytes_ = static_cast<std::size_t>(width) * 4;
    return true;
  }

  void Row(int y, const std::uint8_t* s, int channels) override {
    const std::size_t needed = (static_cast<std::size_t>(y) + 1) * rowBytes_;
    if (out_->rgba.size() < needed) {
      const std::size_t whole = static_cast<std::size_t>(out_->height) * rowBytes_;
      if (out_->rgba.capacity() < needed) out_->rgba.reserve(std::min(whole, std::max(needed, 2 * out_->rgba.capacity())));
      out_->rgba.resize(needed);
    }
    std::uint8_t* d = out_->rgba.data() + static_cast<std::size_t>(y) * rowBytes_;
    const int width = out_->width;
    if (channels == 4) {
      std::memcpy(d, s, rowBytes_);
    } else if (channels == 3) {
      for (int x = 0; x < width; ++x, d += 4, s += 3) d[0] = s[0], d[1] = s[1], d[2] = s[2], d[3] = 255;
    } else {
      for (int x = 0; x < width; ++x, d += 4, ++s) d[0] = d[1] = d[2] = *s, d[3] = 255;
    }
  }

 private:
  Image* out_;
  std::size_t rowBytes_ = 0;
};

using DecodeTo = bool (*)(const std::uint8_t*, std::size_t, ImageSink*);

// Every row arrives or the decode fails; on failure out is left empty.
bool DecodeWith(DecodeTo decode, const std::uint8_t* data, std::size_t size, Image* out) {
  *out = Image{};
  bool ok = false;
  try {
    RgbaSink sink(out);
    ok = decode(data, size, &sink);
  } catch (const std::bad_alloc&) {
    ok = false;
  }
  if (!ok) *out = Image{};
  return ok;
}

}  // namespace

bool DecodePng(const std::uint8_t* data, std::size_t size, Image* out) { return DecodeWith(DecodePngTo, data, size, out); }
bool DecodeJpeg(const std::uint8_t* data, std::size_t size, Image* out) {
  return DecodeWith(DecodeJpegTo, data, size, out);
}
bool DecodeBmp(const std::uint8_t* data, std::size_t size, Image* out) { return DecodeWith(DecodeBmpTo, data, size, out); }

bool DecodeImageTo(const std::uint8_t* data, std::size_t size, ImageSink* sink) {
  static constexpr std::uint8_t kPng[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  if (data && size >= 8 && std::memcmp(data, kPng, 8) == 0) return DecodePngTo(data, size, sink);
  if (data && size >= 3 && data[0] == 0xFF && data[1] == 0xD8 && data[2] == 0xFF) return DecodeJpegTo(data, size, sink);
  if (data && size >= 2 && data[0] == 'B' && data[1] == 'M') return DecodeBmpTo(data, size, sink);
  return false;
}

bool DecodeImage(const std::uint8_t* data, std::size_t size, Image* out) {
  return DecodeWith(DecodeImageTo, data, size, out);
}

}  // namespace kit
