// BMP reading and writing (our own code, no library).
#include <new>
#include <vector>

#include "platform/codecs/image.h"

namespace kit {
namespace {

constexpr std::uint32_t kBiRgb = 0, kBiBitfields = 3;
constexpr std::size_t kFileHeaderBytes = 14;

std::uint16_t U16(const std::uint8_t* p) { return static_cast<std::uint16_t>(p[0] | (p[1] << 8)); }
std::uint32_t U32(const std::uint8_t* p) {
  return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
         (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

// One colour channel of a BI_BITFIELDS pixel: a contiguous run of bits, scaled to 0..255.
struct Channel {
  std::uint32_t mask = 0;
  int shift = 0;
  std::uint64_t max = 0;  // largest value of the field; 0 for an empty mask

  bool Set(std::uint32_t m) {
    mask = m;
    shift = 0;
    max = 0;
    if (m == 0) return true;
    while (((m >> shift) & 1u) == 0) ++shift;
    max = m >> shift;
    return (max & (max + 1)) == 0;  // the bits must be contiguous
  }
  std::uint8_t Read(std::uint32_t pixel, std::uint8_t ifEmpty) const {
    if (max == 0) return ifEmpty;
    std::uint64_t v = (pixel & mask) >> shift;
    return static_cast<std::uint8_t>((v * 255 + max / 2) / max);
  }
};

struct Layout {
  int width = 0, height = 0;  // height is the absolute value
  bool topDown = false;
  int bits = 0;
  bool bitfields = false;
  Channel r, g, b, a;
  const std::uint8_t* palette = nullptr;  // BGRx entries
  std::uint32_t paletteCount = 0;
  const std::uint8_t* pixels = nullptr;
  std::size_t stride = 0;  // bytes per stored row, padded to 4
};

// Reads and checks every header field against the buffer; nothing is allocated here.
bool ReadLayout(const std::uint8_t* data, std::size_t size, Layout* l) {
  if (size < kFileHeaderBytes + 40 || data[0] != 'B' || data[1] != 'M') return false;
  const std::uint32_t pixelOffset = U32(data + 10);
  const std::uint8_t* info = data + kFileHeaderBytes;
  const std::uint32_t headerBytes = U32(info);
  // BITMAPINFOHEADER and its V2, V3, V4 and V5 extensions, which share its first 40 bytes.
  if (headerBytes != 40 && headerBytes != 52 && headerBytes != 56 && headerBytes != 108 && headerBytes != 124) {
    return false;
  }
  if (headerBytes > size - kFileHeaderBytes) return false;
  const std::int64_t width = static_cast<std::int32_t>(U32(info + 4));
  const std::int64_t height = static_cast<std::int32_t>(U32(info + 8));
  const std::uint16_t planes = U16(info + 12);
  const std::uint16_t bits = U16(info + 14);
  const std::uint32_t compression = U32(info + 16);
  const std::uint32_t coloursUsed = U32(info + 32);
  if (planes != 1) return false;
  if (width <= 0 || width > kMaxImageSide || height == 0 || height < -kMaxImageSide || height > kMaxImageSide) {
    return false;
  }
  l->width = static_cast<int>(width);
  l->height = static_cast<int>(height < 0 ? -height : height);
  l->topDown = height < 0;
  l->bits = bits;

  std::size_t tableAt = kFileHeaderBytes + headerBytes;  // masks (if outside the header), then palette
  if (compression == kBiBitfields) {
    if (bits != 32) return false;
    l->bitfields = true;
    const std::uint8_t* masks = info + 40;
    if (headerBytes == 40) {
      // The three masks follow a plain BITMAPINFOHEADER.
      if (size - tableAt < 12) return false;
      tableAt += 12;
    }
    if (!l->r.Set(U32(masks)) || !l->g.Set(U32(masks + 4)) || !l->b.Set(U32(masks + 8))) return false;
    if (!l->a.Set(headerBytes >= 56 ? U32(info + 52) : 0)) return false;
  } else if (compression != kBiRgb) {
    return false;  // run-length and embedded JPEG/PNG are not read
  } else if (bits != 1 && bits != 4 && bits != 8 && bits != 24 && bits != 32) {
    return false;
  }

  if (bits <= 8) {
    const std::uint32_t most = 1u << bits;
    l->paletteCount = coloursUsed == 0 ? most : coloursUsed;
    if (l->paletteCount > most) return false;
    const std::size_t paletteBytes = static_cast<std::size_t>(l->paletteCount) * 4;
    if (paletteBytes > size - tableAt) return false;
    l->palette = data + tableAt;
    tableAt += paletteBytes;
  }
  if (pixelOffset < tableAt || pixelOffset > size) return false;

  l->stride = (static_cast<std::size_t>(l->width) * bits + 31) / 32 * 4;
  if (l->stride * static_cast<std::size_t>(l->height) > size - pixelOffset) return false;
  l->pixels = data + pixelOffset;
  return true;
}

// Converts the stored rows to RGBA; false when a palette index points past the palette.
// Sends the rows top to bottom as RGBA; false at a palette index past the palette.
bool ReadPixels(const Layout& l, std::uint8_t* rgba, ImageSink* sink) {
  const std::size_t width = static_cast<std::size_t>(l.width);
  for (int y = 0; y < l.height; ++y) {
    const int row = l.topDown ? y : l.height - 1 - y;
    const std::uint8_t* s = l.pixels + static_cast<std::size_t>(row) * l.stride;
    std::uint8_t* d = rgba;
    for (std::size_t x = 0; x < width; ++x, d += 4) {
      if (l.bits <= 8) {
        const std::size_t bitAt = x * l.bits;
        const int shift = 8 - l.bits - static_cast<int>(bitAt % 8);  // leftmost pixel in the high bits
        const std::uint32_t index = (s[bitAt / 8] >> shift) & ((1u << l.bits) - 1);
        if (index >= l.paletteCount) return false;
        const std::uint8_t* e = l.palette + 4 * index;
        d[0] = e[2], d[1] = e[1], d[2] = e[0], d[3] = 255;
      } else if (l.bits == 24) {
        const std::uint8_t* p = s + 3 * x;
        d[0] = p[2], d[1] = p[1], d[2] = p[0], d[3] = 255;
      } else if (l.bitfields) {
        const std::uint32_t p = U32(s + 4 * x);
        d[0] = l.r.Read(p, 0), d[1] = l.g.Read(p, 0), d[2] = l.b.Read(p, 0), d[3] = l.a.Read(p, 255);
      } else {
        const std::uint8_t* p = s + 4 * x;
        d[0] = p[2], d[1] = p[1], d[2] = p[0], d[3] = 255;
      }
    }
    sink->Row(y, rgba, 4);
  }
  return true;
}

void Put16(std::vector<std::uint8_t>* v, std::uint32_t x) {
  v->push_back(static_cast<std::uint8_t>(x));
  v->push_back(static_cast<std::uint8_t>(x >> 8));
}
void Put32(std::vector<std::uint8_t>* v, std::uint32_t x) {
  Put16(v, x & 0xFFFF);
  Put16(v, x >> 16);
}

}  // namespace

bool DecodeBmpTo(const std::uint8_t* data, std::size_t size, ImageSink* sink) {
  Layout l;
  if (!data || !ReadLayout(data, size, &l)) return false;
  if (!sink->Start(l.width, l.height)) return false;
  std::vector<std::uint8_t> row(static_cast<std::size_t>(l.width) * 4);
  return ReadPixels(l, row.data(), sink);
}

bool EncodeBmp(const Image& image, std::vector<std::uint8_t>* out) {
  out->clear();
  if (image.width <= 0 || image.height <= 0 || image.width > kMaxEncodeSide || image.height > kMaxEncodeSide ||
      image.rgba.size() != static_cast<std::size_t>(image.width) * image.height * 4) {
    return false;
  }
  const std::size_t width = static_cast<std::size_t>(image.width);
  const std::size_t stride = (width * 3 + 3) / 4 * 4;
  const std::size_t pixelBytes = stride * static_cast<std::size_t>(image.height);
  const std::uint32_t headers = kFileHeaderBytes + 40;
  try {
    out->reserve(headers + pixelBytes);
    out->push_back('B');
    out->push_back('M');
    Put32(out, static_cast<std::uint32_t>(headers + pixelBytes));
    Put32(out, 0);
    Put32(out, headers);
    Put32(out, 40);
    Put32(out, static_cast<std::uint32_t>(image.width));
    Put32(out, static_cast<std::uint32_t>(image.height));  // positive: bottom row first
    Put16(out, 1);
    Put16(out, 24);
    Put32(out, kBiRgb);
    Put32(out, static_cast<std::uint32_t>(pixelBytes));
    Put32(out, 2835);  // 72 dpi
    Put32(out, 2835);
    Put32(out, 0);
    Put32(out, 0);
    for (int y = image.height - 1; y >= 0; --y) {
      const std::uint8_t* s = image.rgba.data() + static_cast<std::size_t>(y) * width * 4;
      for (std::size_t x = 0; x < width; ++x, s += 4) {
        out->push_back(s[2]);
        out->push_back(s[1]);
        out->push_back(s[0]);
      }
      out->resize(out->size() + (stride - width * 3), 0);
    }
  } catch (const std::bad_alloc&) {
    out->clear();
    return false;
  }
  return true;
}

}  // namespace kit
