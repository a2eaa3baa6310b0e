// Pictures built in code for the codec tests and the fuzz seeds: every PNG colour type and
// depth, JPEG variants and hand-assembled BMPs, each with the RGBA a decoder must give.
// Plain C++ (no game strings) so the clang-built seed maker can include it too.
#pragma once

#include <cstdio>  // jpeglib.h needs FILE first
#include <jpeglib.h>
#include <png.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/codecs/image.h"

namespace image_fixtures {

using Bytes = std::vector<std::uint8_t>;

// A picture with a different colour in every pixel; alpha varies when withAlpha.
inline kit::Image Pattern(int w, int h, bool withAlpha) {
  // Every index is computed in size_t, so w * h * 4 does not overflow int for the large sides the
  // decoder tests use.
  kit::Image img;
  img.width = w;
  img.height = h;
  img.rgba.resize(static_cast<std::size_t>(w) * h * 4);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      std::uint8_t* p = &img.rgba[4 * (static_cast<std::size_t>(y) * w + x)];
      // Each channel wraps mod 256 through the cast; for example pixel (1, 0) gets red 37, green
      // 35, blue 236 and, with alpha, alpha 29.
      p[0] = static_cast<std::uint8_t>(x * 37 + y * 11);
      p[1] = static_cast<std::uint8_t>(x * 5 + y * 67 + 30);
      p[2] = static_cast<std::uint8_t>(255 - x * 19 - y * 23);
      // Without alpha every pixel is opaque, which is what the encoders are compared against after
      // Opaque().
      p[3] = withAlpha ? static_cast<std::uint8_t>(x * 29 + y * 13) : 255;
    }
  }
  return img;
}

// Flat 16 x 16 blocks of colour (or grey), which a JPEG keeps nearly exact even with halved chroma.
inline kit::Image Blocks(int w, int h, bool grey) {
  // Pattern is used only to size the pixels and set alpha to 255; every colour channel is
  // overwritten below.
  kit::Image img = Pattern(w, h, false);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      std::uint8_t* p = &img.rgba[4 * (static_cast<std::size_t>(y) * w + x)];
      // The 16 x 16 block a pixel falls in picks its colour; pixel (20, 3) lies in block (1, 0)
      // and gets red 110, green 60, blue 150, and every channel stays within 40..219.
      int bx = x / 16, by = y / 16;
      p[0] = static_cast<std::uint8_t>(40 + (bx * 70 + by * 30) % 180);
      // For grey pictures green and blue copy red, so an encoder in greyscale loses nothing.
      p[1] = grey ? p[0] : static_cast<std::uint8_t>(40 + (bx * 20 + by * 90) % 180);
      p[2] = grey ? p[0] : static_cast<std::uint8_t>(40 + (bx * 110 + by * 50) % 180);
    }
  }
  return img;
}

// ---------------------------------------------------------------- PNG

struct PngVariant {
  // Label used in trace output and sample names.
  const char* name;
  int colourType;  // PNG_COLOR_TYPE_*
  int depth;
  // True writes the file with Adam7 interlacing.
  bool interlaced;
  // For a palette: a tRNS alpha table shorter than the palette; for grey or RGB: a key colour that
  // decodes as alpha 0.
  bool trns;
};

// Built once on first call; the table covers palette, grey, grey-alpha, RGB and RGBA at each depth
// PNG allows for them.
inline const std::vector<PngVariant>& PngVariants() {
  static const std::vector<PngVariant> all = {
      {"palette1", PNG_COLOR_TYPE_PALETTE, 1, false, false}, {"palette2", PNG_COLOR_TYPE_PALETTE, 2, false, false},
      {"palette4", PNG_COLOR_TYPE_PALETTE, 4, false, true},  {"palette8", PNG_COLOR_TYPE_PALETTE, 8, false, false},
      {"palette8_trns", PNG_COLOR_TYPE_PALETTE, 8, true, true},
      {"grey1", PNG_COLOR_TYPE_GRAY, 1, false, false},       {"grey2", PNG_COLOR_TYPE_GRAY, 2, true, false},
      {"grey4", PNG_COLOR_TYPE_GRAY, 4, false, false},       {"grey8", PNG_COLOR_TYPE_GRAY, 8, false, false},
      {"grey8_trns", PNG_COLOR_TYPE_GRAY, 8, false, true},   {"grey16", PNG_COLOR_TYPE_GRAY, 16, false, false},
      {"grey16_trns", PNG_COLOR_TYPE_GRAY, 16, true, true},  {"grey_alpha8", PNG_COLOR_TYPE_GRAY_ALPHA, 8, false, false},
      {"grey_alpha16", PNG_COLOR_TYPE_GRAY_ALPHA, 16, true, false},
      {"rgb8", PNG_COLOR_TYPE_RGB, 8, false, false},         {"rgb8_trns", PNG_COLOR_TYPE_RGB, 8, false, true},
      {"rgb8_interlaced", PNG_COLOR_TYPE_RGB, 8, true, false}, {"rgb16", PNG_COLOR_TYPE_RGB, 16, false, false},
      {"rgb16_trns", PNG_COLOR_TYPE_RGB, 16, false, true},   {"rgba8", PNG_COLOR_TYPE_RGBA, 8, false, false},
      {"rgba8_interlaced", PNG_COLOR_TYPE_RGBA, 8, true, false}, {"rgba16", PNG_COLOR_TYPE_RGBA, 16, false, false},
  };
  return all;
}

namespace detail {
// libpng write callback: png_get_io_ptr returns the Bytes registered with png_set_write_fn, and
// each block libpng produces is appended to it.
inline void AppendToBytes(png_structp png, png_bytep src, png_size_t n) {
  auto* out = static_cast<Bytes*>(png_get_io_ptr(png));
  out->insert(out->end(), src, src + n);
}
// Output goes to memory, so there is nothing to flush.
inline void NoFlush(png_structp) {}

// Sample s of pixel (x, y) in a depth-bit channel, varied so that neighbours differ.
inline unsigned Sample(int x, int y, int channel, int depth) {
  // Mixes position and channel so neighbouring pixels differ; the unsigned value then wraps rather
  // than overflowing.
  unsigned v = static_cast<unsigned>(x * 2731 + y * 977 + channel * 15013 + x * y * 7);
  // Keeps the value within the depth: all 16 bits, or mod 2^depth; Sample(1, 0, 0, 1) is 2731 mod
  // 2, which is 1.
  return depth == 16 ? (v & 0xFFFF) : (v % (1u << depth));
}
inline std::uint8_t To8(unsigned v, int depth) {
  // A 16-bit sample becomes its high byte.
  if (depth == 16) return static_cast<std::uint8_t>(v >> 8);
  // Smaller depths scale so the top value maps to 255; at depth 2, value 2 gives 2 * 255 / 3 =
  // 170.
  return static_cast<std::uint8_t>(v * 255 / ((1u << depth) - 1));
}
}  // namespace detail

// Writes a w x h PNG of the variant with libpng; *expected gets the RGBA it must decode to.
inline Bytes MakePng(const PngVariant& v, int w, int h, kit::Image* expected) {
  using detail::Sample;
  using detail::To8;
  // Samples per pixel: 4 RGBA, 3 RGB, 2 grey-alpha, 1 for grey and for a palette index.
  const int channels = v.colourType == PNG_COLOR_TYPE_RGBA ? 4 : v.colourType == PNG_COLOR_TYPE_RGB ? 3
                       : v.colourType == PNG_COLOR_TYPE_GRAY_ALPHA                                     ? 2
                                                                                                        : 1;
  expected->width = w;
  expected->height = h;
  // Zeroed first; every pixel is written in the loop below.
  expected->rgba.assign(static_cast<std::size_t>(w) * h * 4, 0);

  // Palette size 2^depth, and 0 for other types, so `entries` doubles as the is-palette test
  // throughout.
  const int entries = v.colourType == PNG_COLOR_TYPE_PALETTE ? (1 << v.depth) : 0;
  std::vector<png_color> palette(entries);
  std::vector<png_byte> paletteAlpha;
  for (int i = 0; i < entries; ++i) {
    // The same colour formulas MakeBmp writes, wrapping through png_byte.
    palette[i] = {static_cast<png_byte>(i * 37 + 11), static_cast<png_byte>(i * 91 + 5), static_cast<png_byte>(255 - i * 53)};
  }
  if (v.trns && entries) {
    paletteAlpha.resize(entries / 2 + 1);  // shorter than the palette: the rest stay opaque
    // Alphas step by 70 and wrap mod 256 past index 3.
    for (std::size_t i = 0; i < paletteAlpha.size(); ++i) paletteAlpha[i] = static_cast<png_byte>(i * 70);
  }
  // The colour (grey or RGB) made transparent by tRNS: the one of pixel (1, 0).
  png_color_16 key{};
  // The key is the sample of pixel (1, 0): grey and red both take channel 0, so one key serves
  // either colour type.
  if (v.trns && !entries) {
    key.gray = static_cast<png_uint_16>(Sample(1, 0, 0, v.depth));
    key.red = static_cast<png_uint_16>(Sample(1, 0, 0, v.depth));
    key.green = static_cast<png_uint_16>(Sample(1, 0, 1, v.depth));
    key.blue = static_cast<png_uint_16>(Sample(1, 0, 2, v.depth));
  }

  // Bytes per row rounded up from bits; 13 pixels of 1-bit grey need 13 bits, so 2 bytes.
  const std::size_t rowBytes = (static_cast<std::size_t>(w) * channels * v.depth + 7) / 8;
  std::vector<Bytes> rows(h, Bytes(rowBytes, 0));
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      unsigned s[4];
      for (int c = 0; c < channels; ++c) {
        // A palette pixel stores the index (x*3 + y*5) mod entries; other types store a Sample per
        // channel.
        s[c] = entries ? static_cast<unsigned>((x * 3 + y * 5) % entries) : Sample(x, y, c, v.depth);
      }
      for (int c = 0; c < channels; ++c) {
        // Bit offset of this sample in the row, with samples packed back to back.
        std::size_t bit = (static_cast<std::size_t>(x) * channels + c) * v.depth;
        if (v.depth == 16) {
          // 16-bit samples are written big-endian, as PNG stores them.
          rows[y][bit / 8] = static_cast<std::uint8_t>(s[c] >> 8);
          rows[y][bit / 8 + 1] = static_cast<std::uint8_t>(s[c]);
        } else {
          // Sub-byte samples are packed from the most significant bit; at depth 2, pixel 1 has bit
          // 2, so its sample shifts left by 8 - 2 - 2 = 4 and is ORed into the zeroed byte.
          rows[y][bit / 8] |= static_cast<std::uint8_t>(s[c] << (8 - v.depth - bit % 8));
        }
      }
      std::uint8_t* e = &expected->rgba[4 * (static_cast<std::size_t>(y) * w + x)];
      if (entries) {
        e[0] = palette[s[0]].red, e[1] = palette[s[0]].green, e[2] = palette[s[0]].blue;
        // Indices past the short alpha table are opaque, as PNG defines.
        e[3] = s[0] < paletteAlpha.size() ? paletteAlpha[s[0]] : 255;
      } else if (channels <= 2) {
        e[0] = e[1] = e[2] = To8(s[0], v.depth);
        // Grey-alpha takes its alpha from the second sample; plain grey is transparent only when
        // tRNS is on and the sample equals the key.
        e[3] = channels == 2 ? To8(s[1], v.depth) : (v.trns && s[0] == key.gray) ? 0 : 255;
      } else {
        e[0] = To8(s[0], v.depth), e[1] = To8(s[1], v.depth), e[2] = To8(s[2], v.depth);
        // An RGB pixel is keyed only when all three samples match the key.
        bool keyed = v.trns && s[0] == key.red && s[1] == key.green && s[2] == key.blue;
        e[3] = channels == 4 ? To8(s[3], v.depth) : keyed ? 0 : 255;
      }
    }
  }

  Bytes out;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  // Output is collected in `out` through the two callbacks instead of a file.
  png_set_write_fn(png, &out, detail::AppendToBytes, detail::NoFlush);
  png_set_IHDR(png, info, w, h, v.depth, v.colourType, v.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  if (entries) png_set_PLTE(png, info, palette.data(), entries);
  if (v.trns) {
    // A palette gets the alpha table and no key; grey and RGB get the key with an empty table,
    // passed as null with count 0.
    png_set_tRNS(png, info, paletteAlpha.empty() ? nullptr : paletteAlpha.data(),
                 static_cast<int>(paletteAlpha.size()), entries ? nullptr : &key);
  }
  png_write_info(png, info);
  // libpng takes one pointer per row; the rows vector owns the memory until after the write.
  std::vector<png_bytep> pointers(h);
  for (int y = 0; y < h; ++y) pointers[y] = rows[y].data();
  png_write_image(png, pointers.data());
  png_write_end(png, nullptr);
  // Frees libpng's state only; the bytes already sit in `out`.
  png_destroy_write_struct(&png, &info);
  return out;
}

// ---------------------------------------------------------------- JPEG

struct JpegVariant {
  const char* name;
  // The colour space of the rows given to libjpeg; MakeJpeg feeds 1, 3 or 4 samples per pixel to
  // match.
  J_COLOR_SPACE space;  // JCS_GRAYSCALE, JCS_RGB (stored as YCbCr) or JCS_CMYK
  bool progressive;
  bool arithmetic;
  // When false every component is forced to full resolution (4:4:4).
  bool subsampled;  // 4:2:0 chroma
};

inline const std::vector<JpegVariant>& JpegVariants() {
  static const std::vector<JpegVariant> all = {
      {"grey", JCS_GRAYSCALE, false, false, false},       {"colour444", JCS_RGB, false, false, false},
      {"colour420", JCS_RGB, false, false, true},          {"progressive", JCS_RGB, true, false, false},
      {"grey_progressive", JCS_GRAYSCALE, true, false, false}, {"arithmetic", JCS_RGB, false, true, false},
  };
  return all;
}

// Encodes img with libjpeg directly (the kit's encoder only makes one kind). CMYK takes the
// RGB as C, M, Y with K = 0.
inline Bytes MakeJpeg(const kit::Image& img, const JpegVariant& v, int quality = 95) {
  // Errors go to libjpeg's standard error manager; no recovery point is set here.
  jpeg_compress_struct c;
  jpeg_error_mgr err;
  c.err = jpeg_std_error(&err);
  jpeg_create_compress(&c);
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  // libjpeg allocates the output buffer and sets buffer and size when compression finishes.
  jpeg_mem_dest(&c, &buffer, &size);
  c.image_width = img.width;
  c.image_height = img.height;
  // Samples per input pixel for the colour space: 1 grey, 4 CMYK, 3 RGB.
  c.input_components = v.space == JCS_GRAYSCALE ? 1 : v.space == JCS_CMYK ? 4 : 3;
  c.in_color_space = v.space;
  // jpeg_set_defaults reads in_color_space, so the colour space must be set before this call.
  jpeg_set_defaults(&c);
  // The TRUE limits quantisation tables to baseline values.
  jpeg_set_quality(&c, quality, TRUE);
  if (!v.subsampled) {
    // Sampling factors of 1 everywhere keep chroma at full resolution; otherwise the defaults'
    // halved chroma stays, which is the 4:2:0 variant.
    for (int i = 0; i < c.num_components; ++i) c.comp_info[i].h_samp_factor = c.comp_info[i].v_samp_factor = 1;
  }
  if (v.progressive) jpeg_simple_progression(&c);
  c.arith_code = v.arithmetic ? TRUE : FALSE;
  jpeg_start_compress(&c, TRUE);
  Bytes row(static_cast<std::size_t>(img.width) * c.input_components);
  // One scanline at a time: next_scanline advances with each jpeg_write_scanlines call.
  while (c.next_scanline < c.image_height) {
    const std::uint8_t* s = &img.rgba[static_cast<std::size_t>(c.next_scanline) * img.width * 4];
    for (int x = 0; x < img.width; ++x) {
      // Copies R, G, B from the RGBA row and drops alpha; a fourth (K) sample is written as 0.
      for (int k = 0; k < c.input_components; ++k) row[x * c.input_components + k] = k < 3 ? s[4 * x + k] : 0;
    }
    JSAMPROW r = row.data();
    jpeg_write_scanlines(&c, &r, 1);
  }
  jpeg_finish_compress(&c);
  // The bytes are copied out before jpeg_destroy_compress, then the libjpeg buffer is released
  // with free.
  Bytes out(buffer, buffer + size);
  jpeg_destroy_compress(&c);
  std::free(buffer);
  return out;
}

// ---------------------------------------------------------------- BMP

struct BmpVariant {
  const char* name;
  // Bits per pixel; 8 and under mean palette indices.
  int bits;             // 1, 4, 8, 24 or 32
  // Written as a negative height, with the top row stored first.
  bool topDown;         // negative height
  int headerBytes;      // 40 or 124 (V5)
  // When true the compression field is 3 (BI_BITFIELDS) and the masks below are written.
  bool bitfields;       // 32-bit BI_BITFIELDS; masks after a 40-byte header or inside a V5 one
  std::uint32_t masks[4];  // R, G, B, A (A only inside a V5 header)
  // A non-zero count is also written as the header's colours-used field and shortens the palette.
  int paletteCount;     // 0: 2^bits entries
};

// Built once; covers palette depths with full and short palettes, 24 and 32 bits in both row
// orders, V5 headers and several mask layouts.
inline const std::vector<BmpVariant>& BmpVariants() {
  static const std::vector<BmpVariant> all = {
      {"pal1", 1, false, 40, false, {}, 0},
      {"pal4", 4, false, 40, false, {}, 0},
      {"pal4_short", 4, true, 40, false, {}, 9},
      {"pal8", 8, false, 40, false, {}, 0},
      {"pal8_short_topdown", 8, true, 40, false, {}, 20},
      {"rgb24", 24, false, 40, false, {}, 0},
      {"rgb24_topdown", 24, true, 40, false, {}, 0},
      {"rgb24_v5", 24, false, 124, false, {}, 0},
      {"rgb32", 32, false, 40, false, {}, 0},
      {"rgb32_topdown", 32, true, 40, false, {}, 0},
      {"fields32_bgr", 32, false, 40, true, {0x00FF0000, 0x0000FF00, 0x000000FF, 0}, 0},
      {"fields32_rgb_topdown", 32, true, 40, true, {0x000000FF, 0x0000FF00, 0x00FF0000, 0}, 0},
      {"fields32_v5_alpha", 32, false, 124, true, {0x00FF0000, 0x0000FF00, 0x000000FF, 0xFF000000}, 0},
      {"fields32_10bit", 32, true, 124, true, {0x3FF00000, 0x000FFC00, 0x000003FF, 0xC0000000}, 0},
  };
  return all;
}

namespace detail {
// Little-endian, low byte first, as every BMP field is stored.
inline void Put16(Bytes* b, unsigned v) {
  b->push_back(static_cast<std::uint8_t>(v));
  b->push_back(static_cast<std::uint8_t>(v >> 8));
}
inline void Put32(Bytes* b, std::uint32_t v) {
  // A 32-bit value as two little-endian halves, low half first.
  Put16(b, v & 0xFFFF);
  Put16(b, v >> 16);
}
// Number of zero bits below a mask's lowest set bit; 0x3FF00000 gives 20, and an empty mask gives
// 0.
inline int Shift(std::uint32_t m) {
  int s = 0;
  while (m && !((m >> s) & 1)) ++s;
  return s;
}
}  // namespace detail

// Offsets of fields in a BMP made by MakeBmp, for tests that damage them.
constexpr std::size_t kBmpPixelOffsetAt = 10, kBmpHeaderSizeAt = 14, kBmpWidthAt = 18, kBmpHeightAt = 22,
                      kBmpPlanesAt = 26, kBmpBitsAt = 28, kBmpCompressionAt = 30, kBmpColoursUsedAt = 46;

// Assembles a w x h BMP of the variant byte by byte; *expected gets its RGBA.
inline Bytes MakeBmp(const BmpVariant& v, int w, int h, kit::Image* expected) {
  using detail::Put16;
  using detail::Put32;
  expected->width = w;
  expected->height = h;
  expected->rgba.assign(static_cast<std::size_t>(w) * h * 4, 0);
  // Palette entries: the short count if set, else 2^bits; none above 8 bits.
  const int entries = v.bits <= 8 ? (v.paletteCount ? v.paletteCount : 1 << v.bits) : 0;
  // A 40-byte header with bitfields is followed by three 4-byte masks; a V5 header holds them
  // inside.
  const std::size_t masksAfter = v.bitfields && v.headerBytes == 40 ? 12 : 0;
  // Rows are padded to whole 4-byte words; 5 pixels at 24 bits are 120 bits, so 16 bytes.
  const std::size_t stride = (static_cast<std::size_t>(w) * v.bits + 31) / 32 * 4;
  // Pixel offset: 14-byte file header, info header, masks, then 4 bytes per palette entry; pal8
  // with 40 bytes gives 14 + 40 + 1024 = 1078.
  const std::uint32_t offset = static_cast<std::uint32_t>(14 + v.headerBytes + masksAfter + 4 * entries);
  Bytes b;
  b.push_back('B');
  b.push_back('M');
  // File size: offset plus the rows.
  Put32(&b, static_cast<std::uint32_t>(offset + stride * h));
  Put32(&b, 0);
  Put32(&b, offset);
  Put32(&b, v.headerBytes);
  Put32(&b, w);
  // Two's complement of -h for a top-down file.
  Put32(&b, static_cast<std::uint32_t>(v.topDown ? -h : h));
  Put16(&b, 1);
  Put16(&b, v.bits);
  // Compression 3 for bitfields, 0 for plain rows.
  Put32(&b, v.bitfields ? 3 : 0);
  Put32(&b, static_cast<std::uint32_t>(stride * h));
  Put32(&b, 2835);
  Put32(&b, 2835);
  // 0 means a full palette of 2^bits entries.
  Put32(&b, v.paletteCount);
  Put32(&b, 0);
  if (v.headerBytes > 40) {
    // Inside a V5 header the R, G, B and A masks follow the first 40 bytes, zero when there are no
    // bitfields.
    for (int i = 0; i < 4; ++i) Put32(&b, v.bitfields ? v.masks[i] : 0);
    // Pads the rest of the V5 header with zeros up to its full size.
    b.resize(14 + v.headerBytes, 0);  // colour space, end points, gamma, intent, profile: zero
  } else if (v.bitfields) {
    for (int i = 0; i < 3; ++i) Put32(&b, v.masks[i]);
  }
  // The same colours as MakePng's palette, stored as blue, green, red and a zero byte.
  for (int i = 0; i < entries; ++i) {  // BGRx
    b.push_back(static_cast<std::uint8_t>(255 - i * 53));
    b.push_back(static_cast<std::uint8_t>(i * 91 + 5));
    b.push_back(static_cast<std::uint8_t>(i * 37 + 11));
    b.push_back(0);
  }
  // With alpha, so a 32-bit reserved byte carries values that differ from 255.
  const kit::Image colours = Pattern(w, h, true);
  for (int row = 0; row < h; ++row) {
    // Bottom-up files store the bottom row first, so stored row 0 is picture row h - 1.
    const int y = v.topDown ? row : h - 1 - row;
    Bytes line(stride, 0);
    for (int x = 0; x < w; ++x) {
      const std::uint8_t* c = &colours.rgba[4 * (static_cast<std::size_t>(y) * w + x)];
      std::uint8_t* e = &expected->rgba[4 * (static_cast<std::size_t>(y) * w + x)];
      if (v.bits <= 8) {
        // Indices follow MakePng's formula and stay below a short palette's count.
        const int index = (x * 3 + y * 5) % entries;
        const std::size_t bit = static_cast<std::size_t>(x) * v.bits;
        // Packed from the most significant bit, as in MakePng.
        line[bit / 8] |= static_cast<std::uint8_t>(index << (8 - v.bits - bit % 8));
        // The expected colour is recomputed from the palette formula; index 1 gives (48, 96, 202),
        // always opaque.
        e[0] = static_cast<std::uint8_t>(index * 37 + 11);
        e[1] = static_cast<std::uint8_t>(index * 91 + 5);
        e[2] = static_cast<std::uint8_t>(255 - index * 53);
        e[3] = 255;
      } else if (!v.bitfields) {
        std::uint8_t* p = &line[static_cast<std::size_t>(x) * (v.bits / 8)];
        // Stored blue, green, red.
        p[0] = c[2], p[1] = c[1], p[2] = c[0];
        if (v.bits == 32) p[3] = c[3];  // the reserved byte, holding junk a reader must ignore
        // Plain 24- and 32-bit pixels are expected opaque, whatever the fourth byte holds.
        e[0] = c[0], e[1] = c[1], e[2] = c[2], e[3] = 255;
      } else {
        std::uint32_t px = 0;
        for (int k = 0; k < 4; ++k) {
          const std::uint32_t m = v.masks[k];
          if (!m) {
            // A channel with no mask decodes as 0, or 255 for alpha.
            e[k] = k == 3 ? 255 : 0;
            continue;
          }
          const int s = detail::Shift(m);
          // `max` is the largest value the field holds: 255 for a byte mask, 1023 for a 10-bit
          // one.
          const std::uint64_t max = m >> s;
          // Scales the 8-bit value to the field width with rounding; with a 10-bit mask, 128
          // becomes (128 * 1023 + 127) / 255 = 514.
          const std::uint64_t field = (static_cast<std::uint64_t>(c[k]) * max + 127) / 255;
          px |= static_cast<std::uint32_t>(field << s);
          // The expected byte scales the field back with rounding: (514 * 255 + 511) / 1023 = 128;
          // byte-wide masks give back the value unchanged.
          e[k] = static_cast<std::uint8_t>((field * 255 + max / 2) / max);
        }
        std::uint8_t* p = &line[static_cast<std::size_t>(x) * 4];
        // The 32-bit pixel is stored little-endian.
        p[0] = static_cast<std::uint8_t>(px), p[1] = static_cast<std::uint8_t>(px >> 8);
        p[2] = static_cast<std::uint8_t>(px >> 16), p[3] = static_cast<std::uint8_t>(px >> 24);
      }
    }
    b.insert(b.end(), line.begin(), line.end());
  }
  return b;
}

}  // namespace image_fixtures
