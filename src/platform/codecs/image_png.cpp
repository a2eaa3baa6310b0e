// PNG decoding and encoding with libpng, from and to memory.
#include <png.h>
#include <zlib.h>

#include <csetjmp>
#include <cstring>
#include <new>

#include "platform/codecs/image.h"

// libpng reports errors by longjmp. Every function below that calls setjmp holds only plain
// locals and owns nothing with a destructor, so a jump never skips a C++ destructor: the
// vectors live in the callers, which are never jumped over.

namespace kit {
namespace {

struct MemoryReader {
  const std::uint8_t* data;
  std::size_t size;
  std::size_t pos;
};

[[noreturn]] void ErrorToJump(png_structp png, png_const_charp) { png_longjmp(png, 1); }
void IgnoreWarning(png_structp, png_const_charp) {}

void ReadFromMemory(png_structp png, png_bytep dst, png_size_t length) {
  auto* r = static_cast<MemoryReader*>(png_get_io_ptr(png));
  if (length > r->size - r->pos) png_error(png, "truncated");
  std::memcpy(dst, r->data + r->pos, length);
  r->pos += length;
}

struct Header {
  png_uint_32 width, height;
  std::size_t rawBytes;  // the decompressed image data, filter bytes included (not interlaced)
  int channels;          // of the rows as read: 3 (RGB) or 4 (RGBA)
  int passes;            // 1, or 7 for an interlaced file
};

// Reads the chunks up to the image data and sets the transforms that make every colour type,
// depth and transparency come out as 8-bit RGB, or RGBA where the file has alpha or tRNS. False
// on any error.
bool ReadHeader(png_structp png, png_infop info, Header* h) {
  if (setjmp(png_jmpbuf(png))) return false;
  png_read_info(png, info);
  int depth = 0, colourType = 0, interlace = 0;
  png_get_IHDR(png, info, &h->width, &h->height, &depth, &colourType, &interlace, nullptr, nullptr);
  if (h->width == 0 || h->height == 0 || h->width > static_cast<png_uint_32>(kMaxImageSide) ||
      h->height > static_cast<png_uint_32>(kMaxImageSide)) {
    return false;
  }
  h->rawBytes = static_cast<std::size_t>(h->height) * (png_get_rowbytes(png, info) + 1);

  if (colourType == PNG_COLOR_TYPE_PALETTE) png_set_palette_to_rgb(png);
  if (colourType == PNG_COLOR_TYPE_GRAY && depth < 8) png_set_expand_gray_1_2_4_to_8(png);
  bool hasTrns = png_get_valid(png, info, PNG_INFO_tRNS) != 0;
  if (hasTrns) png_set_tRNS_to_alpha(png);
  if (depth == 16) png_set_strip_16(png);
  if (colourType == PNG_COLOR_TYPE_GRAY || colourType == PNG_COLOR_TYPE_GRAY_ALPHA) png_set_gray_to_rgb(png);
  h->passes = png_set_interlace_handling(png);
  png_read_update_info(png, info);
  h->channels = png_get_channels(png, info);
  return (h->channels == 3 || h->channels == 4) && png_get_bit_depth(png, info) == 8 &&
         png_get_rowbytes(png, info) == static_cast<std::size_t>(h->width) * h->channels;
}

// Reads the rows of a file that is not interlaced one by one into row, handing each to the
// sink, then the chunks after the image (so a cut-off file is an error).
bool ReadRows(png_structp png, const Header& h, png_bytep row, ImageSink* sink) {
  if (setjmp(png_jmpbuf(png))) return false;
  for (png_uint_32 y = 0; y < h.height; ++y) {
    png_read_row(png, row, nullptr);
    sink->Row(static_cast<int>(y), row, h.channels);
  }
  png_read_end(png, nullptr);
  return true;
}

// Reads every pass of an interlaced image into rows (the whole picture) and the chunks after it.
bool ReadPixels(png_structp png, png_bytepp rows) {
  if (setjmp(png_jmpbuf(png))) return false;
  png_read_image(png, rows);
  png_read_end(png, nullptr);
  return true;
}

// Deflate packs at most 1032 bytes into one, so image data larger than that many times the
// rest of the file cannot be there: such a header is refused before anything is allocated.
constexpr std::size_t kMaxDeflateRatio = 1032;

bool DecodeInto(const std::uint8_t* data, std::size_t size, ImageSink* sink) {
  if (!data || size < 8 || png_sig_cmp(data, 0, 8) != 0) return false;
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, ErrorToJump, IgnoreWarning);
  if (!png) return false;
  png_infop info = png_create_info_struct(png);
  if (!info) {
    png_destroy_read_struct(&png, nullptr, nullptr);
    return false;
  }
  MemoryReader reader{data, size, 0};
  png_set_read_fn(png, &reader, ReadFromMemory);
  png_set_user_limits(png, kMaxImageSide, kMaxImageSide);
  // Only IHDR, PLTE, tRNS, IDAT and IEND make pixels; every other chunk (text, profiles,
  // gamma) is skipped unread, so none can allocate what its length claims or refuse a picture.
  png_set_keep_unknown_chunks(png, PNG_HANDLE_CHUNK_NEVER, nullptr, -1);
#ifdef FUZZING_BUILD_MODE_UNSAFE_FOR_PRODUCTION
  // Only in the fuzz build: checksums would stop nearly every mutated input at its first chunk.
  png_set_crc_action(png, PNG_CRC_QUIET_USE, PNG_CRC_QUIET_USE);
  png_set_option(png, PNG_IGNORE_ADLER32, PNG_OPTION_ON);
#endif

  bool ok = false;
  Header h{};
  if (ReadHeader(png, info, &h) && h.rawBytes / kMaxDeflateRatio <= size - reader.pos) {
    try {
      const std::size_t rowBytes = static_cast<std::size_t>(h.width) * h.channels;
      if (sink->Start(static_cast<int>(h.width), static_cast<int>(h.height))) {
        if (h.passes == 1) {
          std::vector<png_byte> row(rowBytes);
          ok = ReadRows(png, h, row.data(), sink);
        } else {
          // Each pass adds pixels to rows that earlier passes began: the whole picture is kept.
          std::vector<png_byte> pixels(rowBytes * h.height);
          std::vector<png_bytep> rows(h.height);
          for (png_uint_32 y = 0; y < h.height; ++y) rows[y] = pixels.data() + y * rowBytes;
          ok = ReadPixels(png, rows.data());
          for (png_uint_32 y = 0; ok && y < h.height; ++y) sink->Row(static_cast<int>(y), rows[y], h.channels);
        }
      }
    } catch (const std::bad_alloc&) {
      ok = false;
    }
  }
  png_destroy_read_struct(&png, &info, nullptr);
  return ok;
}

void WriteToVector(png_structp png, png_bytep src, png_size_t length) {
  auto* v = static_cast<std::vector<std::uint8_t>*>(png_get_io_ptr(png));
  try {
    v->insert(v->end(), src, src + length);
  } catch (const std::bad_alloc&) {
    png_error(png, "out of memory");
  }
}
void FlushNothing(png_structp) {}

// Writes the header and the rows (RGBA, asked for one at a time, top first); fixed settings so
// the same pixels always give the same bytes.
bool WriteAll(png_structp png, png_infop info, int width, int height, bool withAlpha, PngRowSource row,
              void* context) {
  if (setjmp(png_jmpbuf(png))) return false;
  png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
               withAlpha ? PNG_COLOR_TYPE_RGBA : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  png_set_compression_level(png, 6);
  png_set_compression_mem_level(png, 8);
  png_set_compression_window_bits(png, 15);
  png_set_compression_strategy(png, Z_DEFAULT_STRATEGY);
  // No row filter: the game's pictures are flat-coloured art, which deflate packs better left
  // unfiltered (a quarter smaller than with libpng's choice of filter per row), and a picture
  // without filters decodes in about half the time.
  png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
  png_write_info(png, info);
  // The source rows are RGBA; without alpha the fourth byte of each pixel is dropped.
  if (!withAlpha) png_set_filler(png, 0, PNG_FILLER_AFTER);
  for (int y = 0; y < height; ++y) {
    // libpng only reads the row; its API takes it as non-const.
    png_write_row(png, const_cast<png_bytep>(row(context, y)));
  }
  png_write_end(png, nullptr);
  return true;
}

bool ValidForEncoding(const Image& image) {
  return image.width > 0 && image.height > 0 && image.width <= kMaxEncodeSide && image.height <= kMaxEncodeSide &&
         image.rgba.size() == static_cast<std::size_t>(image.width) * image.height * 4;
}

}  // namespace

bool DecodePngTo(const std::uint8_t* data, std::size_t size, ImageSink* sink) { return DecodeInto(data, size, sink); }

bool EncodePngRows(int width, int height, bool withAlpha, PngRowSource row, void* context,
                   std::vector<std::uint8_t>* out) {
  out->clear();
  if (width <= 0 || height <= 0 || width > kMaxEncodeSide || height > kMaxEncodeSide) return false;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, ErrorToJump, IgnoreWarning);
  if (!png) return false;
  png_infop info = png_create_info_struct(png);
  if (!info) {
    png_destroy_write_struct(&png, nullptr);
    return false;
  }
  png_set_write_fn(png, out, WriteToVector, FlushNothing);
  const bool ok = WriteAll(png, info, width, height, withAlpha, row, context);
  png_destroy_write_struct(&png, &info);
  if (!ok) out->clear();
  return ok;
}

bool EncodePng(const Image& image, bool withAlpha, std::vector<std::uint8_t>* out) {
  if (!ValidForEncoding(image)) {
    out->clear();
    return false;
  }
  auto row = [](void* context, int y) -> const std::uint8_t* {
    const Image& img = *static_cast<const Image*>(context);
    return img.rgba.data() + static_cast<std::size_t>(y) * img.width * 4;
  };
  return EncodePngRows(image.width, image.height, withAlpha, row, const_cast<Image*>(&image), out);
}

}  // namespace kit
