// Picture decoders (PNG, JPEG, BMP) and encoders, on plain RGBA pixels. No kit state here, so
// the fuzz targets and the content generator can use them alone.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace kit {

// 8-bit RGBA, row-major, top row first: pixel (x, y) is rgba[4 * (y * width + x) + 0..3].
struct Image {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;
};

// Largest picture the decoders accept: 4096 on each side, so at most 16 M pixels (the largest
// the game draws is 1024 x 768). Anything larger is refused before its pixels are allocated.
constexpr int kMaxImageSide = 4096;
constexpr long long kMaxImagePixels = 16LL << 20;
static_assert(static_cast<long long>(kMaxImageSide) * kMaxImageSide <= kMaxImagePixels);
// Largest side the encoders write (the generator's review sheets are larger than any picture
// the game loads).
constexpr int kMaxEncodeSide = 8192;

// Decodes a PNG, JPEG or BMP (8-bit paletted, 24- or 32-bit, bottom-up or top-down), chosen by
// its signature. False, with out emptied, on anything truncated, corrupt or unsupported.
//   PNG: every colour type and depth, tRNS and interlacing; 16-bit samples keep their high byte;
//        no gamma or colour profile is applied (the stored values are the picture).
//   JPEG: grey and colour (baseline, progressive, arithmetic), alpha 255; CMYK is refused.
//   BMP: 1-, 4- and 8-bit paletted, 24-bit, 32-bit BI_RGB (its fourth byte is not alpha) and
//        32-bit BI_BITFIELDS (alpha only from the alpha mask of a V3 or later header).
bool DecodeImage(const std::uint8_t* data, std::size_t size, Image* out);
bool DecodePng(const std::uint8_t* data, std::size_t size, Image* out);
bool DecodeJpeg(const std::uint8_t* data, std::size_t size, Image* out);
bool DecodeBmp(const std::uint8_t* data, std::size_t size, Image* out);

// Where a decoder puts the pixels, when not into an Image: Start is told the size once, after
// the header has passed every check and before any row (false: the sink cannot hold a picture
// that large, and the decode fails); then Row comes once for every row, in any order, with 8-bit
// samples, channels of them a pixel: 1 (grey), 3 (RGB) or 4 (RGBA). The samples are valid only
// during the call. A decode that fails after Start may have sent some rows: the sink's picture is
// then to be dropped.
class ImageSink {
 public:
  virtual bool Start(int width, int height) = 0;
  virtual void Row(int y, const std::uint8_t* samples, int channels) = 0;

 protected:
  ~ImageSink() = default;
};

// The decoders above, into a sink: the same files decode and are refused, with the same pixels
// (grey g reads as RGB g, g, g; no alpha reads as 255). Memory running out shows as false.
bool DecodeImageTo(const std::uint8_t* data, std::size_t size, ImageSink* sink);
bool DecodePngTo(const std::uint8_t* data, std::size_t size, ImageSink* sink);
bool DecodeJpegTo(const std::uint8_t* data, std::size_t size, ImageSink* sink);
bool DecodeBmpTo(const std::uint8_t* data, std::size_t size, ImageSink* sink);

// Encoders for the content generator and frame dumps; each gives the same bytes for the same
// pixels, and false (out emptied) for an empty picture, a side past kMaxEncodeSide or rgba of the
// wrong size. PNG keeps alpha when withAlpha. JPEG: quality 1..100 (clamped), baseline 4:4:4.
bool EncodePng(const Image& image, bool withAlpha, std::vector<std::uint8_t>* out);
bool EncodeJpeg(const Image& image, int quality, std::vector<std::uint8_t>* out);
// The PNG encoder over rows made as it goes: row(context, y) gives row y's width * 4 RGBA bytes,
// valid until the next call; rows are asked for once each, top first. The same bytes as
// EncodePng of the same pixels, without the whole picture held at once.
using PngRowSource = const std::uint8_t* (*)(void* context, int y);
bool EncodePngRows(int width, int height, bool withAlpha, PngRowSource row, void* context,
                   std::vector<std::uint8_t>* out);
// 24-bit bottom-up BMP.
bool EncodeBmp(const Image& image, std::vector<std::uint8_t>* out);

// RGB565 helpers: the canvas' pixel format.
inline std::uint16_t To565(int r, int g, int b) {
  return static_cast<std::uint16_t>(((r >> 3) << 11) | ((g >> 2) << 5) | (b >> 3));
}
// Expands a 565 value to 8-bit channels (bit replication).
inline void From565(std::uint16_t c, std::uint8_t* r, std::uint8_t* g, std::uint8_t* b) {
  int r5 = c >> 11, g6 = (c >> 5) & 63, b5 = c & 31;
  *r = static_cast<std::uint8_t>((r5 << 3) | (r5 >> 2));
  *g = static_cast<std::uint8_t>((g6 << 2) | (g6 >> 4));
  *b = static_cast<std::uint8_t>((b5 << 3) | (b5 >> 2));
}

}  // namespace kit
