// The picture codecs (PNG, JPEG, BMP) on good, cut-off and damaged files, and pictures through
// the kit: loading, tiles, transparency and clipping on the headless canvas.
#include <gtest/gtest.h>
#include <zlib.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <new>
#include <string>
#include <vector>

#include "platform/backend.h"
#include "platform/codecs/image.h"
#include "platform/kit.h"
#include "support/test_support.h"
#include "image_fixtures.h"

// The largest single allocation, so a test can show that a lying header is refused before the
// picture is allocated. Under AddressSanitizer every malloc passes a hook (libpng's and libjpeg's
// too); without it, requests through operator new are what is seen.
namespace {
// Largest single allocation seen since the last reset; atomic, so allocations made from other
// threads also record into it.
std::atomic<std::size_t> gLargest{0};
void Record(std::size_t n) {
  // Compare-and-swap loop: a failed exchange reloads `seen`, and the loop stops once n is not
  // larger; with 100 stored, 300 replaces it and 50 leaves it.
  std::size_t seen = gLargest.load();
  while (n > seen && !gLargest.compare_exchange_weak(seen, n)) {
  }
}
}  // namespace

#if defined(__SANITIZE_ADDRESS__)
// From the sanitizer runtime's allocator interface (GCC ships the runtime but not the header).
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*)(const volatile void*, std::size_t),
                                                         void (*)(const volatile void*));
namespace {
// Records the size of every malloc the runtime sees, including those made inside libpng and
// libjpeg.
void OnMalloc(const volatile void*, std::size_t n) { Record(n); }
// Frees are ignored: only the peak single request matters.
void OnFree(const volatile void*) {}
// Installs the hooks during static initialisation, before any test runs.
const int gHooked = __sanitizer_install_malloc_and_free_hooks(OnMalloc, OnFree);
}  // namespace
#else
// GCC cannot see that these two replacements pair up, and warns when it inlines them.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t n) {
  // Records the request, then allocates; a zero-byte request takes one byte so each call returns a
  // distinct pointer.
  Record(n);
  if (void* p = std::malloc(n ? n : 1)) return p;
  // Failure throws, as every replaced operator new must rather than return null.
  throw std::bad_alloc();
}
// Both deletes free with std::free, matching the malloc in operator new.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#endif

namespace {

using image_fixtures::Bytes;
using kit::Image;

bool SamePixels(const Image& a, const Image& b) {
  return a.width == b.width && a.height == b.height && a.rgba == b.rgba;
}

// Decoders and encoders are expected to leave exactly this state after a refusal.
bool IsEmpty(const Image& img) { return img.width == 0 && img.height == 0 && img.rgba.empty(); }

// Largest difference of any channel between two pictures of the same size.
int MaxDifference(const Image& a, const Image& b) {
  int most = 0;
  // The bytes promote to int, so the subtraction can go negative before abs.
  for (std::size_t i = 0; i < a.rgba.size(); ++i) most = std::max(most, std::abs(a.rgba[i] - b.rgba[i]));
  return most;
}

double MeanDifference(const Image& a, const Image& b) {
  double sum = 0;
  for (std::size_t i = 0; i < a.rgba.size(); ++i) sum += std::abs(a.rgba[i] - b.rgba[i]);
  // Averaged over every byte including alpha; an empty picture gives 0 instead of dividing by
  // zero.
  return a.rgba.empty() ? 0 : sum / a.rgba.size();
}

Image Opaque(Image img) {
  // Alpha is every fourth byte, starting at index 3.
  for (std::size_t i = 3; i < img.rgba.size(); i += 4) img.rgba[i] = 255;
  return img;
}

// Resets the peak, runs f, and returns the largest request f made; calls must not overlap, since
// gLargest is shared.
std::size_t LargestAllocationDuring(const std::function<void()>& f) {
  gLargest = 0;
  f();
  return gLargest.load();
}

using Decoder = bool (*)(const std::uint8_t*, std::size_t, Image*);

// One encoded file with the decoder for its format.
struct Sample {
  std::string name;
  Bytes bytes;
  Decoder decode;
};

// One good file of every variant of every format.
std::vector<Sample> AllSamples() {
  // `expected` is required by MakePng and MakeBmp but discarded here.
  std::vector<Sample> all;
  Image expected;
  for (const auto& v : image_fixtures::PngVariants()) {
    // PNGs are 7 x 5, JPEGs a 16 x 16 block picture, BMPs 5 x 3.
    all.push_back({std::string("png_") + v.name, image_fixtures::MakePng(v, 7, 5, &expected), kit::DecodePng});
  }
  for (const auto& v : image_fixtures::JpegVariants()) {
    all.push_back({std::string("jpeg_") + v.name, image_fixtures::MakeJpeg(image_fixtures::Blocks(16, 16, false), v),
                   kit::DecodeJpeg});
  }
  for (const auto& v : image_fixtures::BmpVariants()) {
    all.push_back({std::string("bmp_") + v.name, image_fixtures::MakeBmp(v, 5, 3, &expected), kit::DecodeBmp});
  }
  return all;
}

// ---------------------------------------------------------------- PNG

TEST(PngDecode, EveryColourTypeDepthAndTransparencyGivesItsRgba) {
  for (const auto& v : image_fixtures::PngVariants()) {
    // Sizes include 1 x 1 and widths that leave partial bytes at low depths.
    for (auto [w, h] : {std::pair{13, 7}, std::pair{1, 1}, std::pair{64, 3}}) {
      SCOPED_TRACE(std::string(v.name) + " " + std::to_string(w) + "x" + std::to_string(h));
      Image expected, got;
      Bytes png = image_fixtures::MakePng(v, w, h, &expected);
      ASSERT_TRUE(kit::DecodePng(png.data(), png.size(), &got));
      EXPECT_TRUE(SamePixels(got, expected));
    }
  }
}

TEST(PngEncode, RoundTripsWithAndWithoutAlpha) {
  for (auto [w, h] : {std::pair{1, 1}, std::pair{19, 11}, std::pair{300, 2}}) {
    const Image src = image_fixtures::Pattern(w, h, true);
    Bytes withAlpha, withoutAlpha;
    ASSERT_TRUE(kit::EncodePng(src, true, &withAlpha));
    ASSERT_TRUE(kit::EncodePng(src, false, &withoutAlpha));
    Image a, b;
    ASSERT_TRUE(kit::DecodePng(withAlpha.data(), withAlpha.size(), &a));
    ASSERT_TRUE(kit::DecodePng(withoutAlpha.data(), withoutAlpha.size(), &b));
    EXPECT_TRUE(SamePixels(a, src));
    EXPECT_TRUE(SamePixels(b, Opaque(src)));
    // Byte 25 is IHDR's colour type: 8 bytes of signature, the chunk's length and type, width,
    // height and depth before it.
    EXPECT_EQ(withoutAlpha[25], PNG_COLOR_TYPE_RGB);  // IHDR colour type
    EXPECT_EQ(withAlpha[25], PNG_COLOR_TYPE_RGBA);
  }
}

TEST(PngEncode, SamePixelsGiveSameBytesWithNoTimeChunk) {
  const Image src = image_fixtures::Pattern(40, 30, true);
  Bytes first, second;
  ASSERT_TRUE(kit::EncodePng(src, true, &first));
  ASSERT_TRUE(kit::EncodePng(src, true, &second));
  EXPECT_EQ(first, second);
  const std::string text(first.begin(), first.end());
  // A time chunk would make identical pixels give different bytes.
  EXPECT_EQ(text.find("tIME"), std::string::npos);
}

// ---------------------------------------------------------------- JPEG

TEST(JpegDecode, GreyColourSubsampledProgressiveAndArithmeticFilesDecode) {
  for (const auto& v : image_fixtures::JpegVariants()) {
    SCOPED_TRACE(v.name);
    // Grey variants encode a grey source, so dropping colour loses nothing the comparison would
    // see.
    const bool grey = v.space == JCS_GRAYSCALE;
    const Image src = image_fixtures::Blocks(48, 32, grey);
    const Bytes jpeg = image_fixtures::MakeJpeg(src, v);
    Image got;
    ASSERT_TRUE(kit::DecodeJpeg(jpeg.data(), jpeg.size(), &got));
    ASSERT_EQ(got.width, 48);
    ASSERT_EQ(got.height, 32);
    if (v.subsampled) {
      // Chroma at half resolution smears colour across block edges, but not on average.
      EXPECT_LE(MeanDifference(got, src), 3.0);
    } else {
      EXPECT_LE(MaxDifference(got, src), 6);  // alpha is 255 in both
    }
  }
}

TEST(JpegDecode, CmykIsRefused) {
  const Bytes jpeg = image_fixtures::MakeJpeg(image_fixtures::Blocks(16, 16, false), {"cmyk", JCS_CMYK, false, false, false});
  Image got;
  // A non-empty starting value shows that the decoder clears the picture when it refuses.
  got.width = 3;
  EXPECT_FALSE(kit::DecodeJpeg(jpeg.data(), jpeg.size(), &got));
  EXPECT_TRUE(IsEmpty(got));
}

// The sampling factors of every component in the frame header (0x11 is full resolution).
std::vector<int> SamplingFactors(const Bytes& jpeg) {
  // Scans for the SOF0, SOF1 or SOF2 marker; the component count sits 9 bytes after it (marker,
  // length, precision, height, width).
  for (std::size_t i = 2; i + 10 < jpeg.size(); ++i) {
    if (jpeg[i] == 0xFF && (jpeg[i + 1] == 0xC0 || jpeg[i + 1] == 0xC1 || jpeg[i + 1] == 0xC2)) {
      std::vector<int> out;
      const int components = jpeg[i + 9];
      // Each component takes 3 bytes (id, sampling, table) from marker + 10, so its sampling byte
      // is at marker + 11 + 3c.
      for (int c = 0; c < components; ++c) out.push_back(jpeg[i + 11 + 3 * c]);
      return out;
    }
  }
  // No frame header found gives an empty list.
  return {};
}

TEST(JpegEncode, KeepsFullChromaSoPixelArtStaysCrisp) {
  // A one-pixel checkerboard of red and blue: subsampled chroma would turn it purple.
  Image art = image_fixtures::Pattern(32, 24, false);
  for (int y = 0; y < art.height; ++y) {
    for (int x = 0; x < art.width; ++x) {
      std::uint8_t* p = &art.rgba[4 * (y * art.width + x)];
      const bool red = (x + y) % 2 == 0;
      p[0] = red ? 230 : 20, p[1] = 20, p[2] = red ? 20 : 230;
    }
  }
  Bytes jpeg;
  ASSERT_TRUE(kit::EncodeJpeg(art, 95, &jpeg));
  // 0x11 is one horizontal and one vertical sample for every component.
  EXPECT_EQ(SamplingFactors(jpeg), (std::vector<int>{0x11, 0x11, 0x11}));
  Image got;
  ASSERT_TRUE(kit::DecodeJpeg(jpeg.data(), jpeg.size(), &got));
  EXPECT_LE(MaxDifference(got, art), 48);
  for (int i = 0; i < art.width * art.height; ++i) {
    const bool red = art.rgba[4 * i] > 128;
    // Each pixel must keep its hue: red above blue exactly where the source was red.
    ASSERT_EQ(got.rgba[4 * i] > got.rgba[4 * i + 2], red) << "pixel " << i;
  }
}

TEST(JpegEncode, IsDeterministicAndQualityTradesSizeForFidelity) {
  const Image src = image_fixtures::Pattern(64, 48, false);
  Bytes low, high, again;
  ASSERT_TRUE(kit::EncodeJpeg(src, 20, &low));
  ASSERT_TRUE(kit::EncodeJpeg(src, 95, &high));
  ASSERT_TRUE(kit::EncodeJpeg(src, 95, &again));
  // The same pixels and quality give the same bytes.
  EXPECT_EQ(high, again);
  EXPECT_LT(low.size(), high.size());
  Image lowImg, highImg;
  ASSERT_TRUE(kit::DecodeJpeg(low.data(), low.size(), &lowImg));
  ASSERT_TRUE(kit::DecodeJpeg(high.data(), high.size(), &highImg));
  // Quality 95 must stay closer to the source than quality 20.
  EXPECT_LT(MaxDifference(highImg, src), MaxDifference(lowImg, src));
  // Quality outside 1..100 is clamped rather than refused.
  Bytes clamped;
  EXPECT_TRUE(kit::EncodeJpeg(src, 500, &clamped));
  EXPECT_TRUE(kit::EncodeJpeg(src, -3, &clamped));
}

// ---------------------------------------------------------------- BMP

TEST(BmpDecode, EveryDepthLayoutAndMaskGivesItsRgba) {
  for (const auto& v : image_fixtures::BmpVariants()) {
    for (int w : {1, 2, 3, 5, 9, 33}) {
      SCOPED_TRACE(std::string(v.name) + " width " + std::to_string(w));
      Image expected, got;
      const Bytes bmp = image_fixtures::MakeBmp(v, w, 4, &expected);
      ASSERT_TRUE(kit::DecodeBmp(bmp.data(), bmp.size(), &got));
      EXPECT_TRUE(SamePixels(got, expected));
    }
  }
}

TEST(BmpEncode, WritesPaddedBottomUpRowsThatRoundTrip) {
  for (int w : {1, 2, 3, 4, 5, 17}) {
    SCOPED_TRACE(w);
    const Image src = image_fixtures::Pattern(w, 3, true);
    Bytes bmp;
    ASSERT_TRUE(kit::EncodeBmp(src, &bmp));
    // 24-bit rows padded to 4 bytes; width 5 gives 15, so 16.
    const std::size_t stride = (w * 3 + 3) / 4 * 4;
    // 54 bytes are the 14-byte file header and the 40-byte info header, with no palette.
    EXPECT_EQ(bmp.size(), 54 + stride * 3);
    EXPECT_EQ(bmp[28], 24);  // bits per pixel
    // Byte 22 is the low byte of the height; 3 means positive, so bottom-up.
    EXPECT_EQ(bmp[22], 3);   // positive height: bottom row first
    // The bottom row is y = 2, so the first stored byte is blue (index 2) of pixel (0, 2).
    EXPECT_EQ(bmp[54], src.rgba[4 * (2 * w) + 2]);  // first stored byte: blue of the bottom-left pixel
    Image got;
    ASSERT_TRUE(kit::DecodeBmp(bmp.data(), bmp.size(), &got));
    EXPECT_TRUE(SamePixels(got, Opaque(src)));
  }
}

// Overwrites four bytes little-endian in place; `at` must already lie within the buffer.
void Set32(Bytes* b, std::size_t at, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) (*b)[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
}

TEST(BmpDecode, RefusesHeadersThatDoNotMatchTheBuffer) {
  using namespace image_fixtures;
  // Entries 3, 5 and 10 of the table: pal8, rgb24 and fields32_bgr.
  const BmpVariant pal8 = BmpVariants()[3], rgb24 = BmpVariants()[5], fields = BmpVariants()[10];
  Image ignored;
  const Bytes good8 = MakeBmp(pal8, 6, 4, &ignored), good24 = MakeBmp(rgb24, 6, 4, &ignored),
              goodFields = MakeBmp(fields, 6, 4, &ignored);
  struct Case {
    const char* name;
    const Bytes* base;
    std::function<void(Bytes*)> damage;
  };
  // Each case damages one field of a good file; masks after a 40-byte header start at byte 54, so
  // "mask with a gap" replaces the red mask, and a colours-used count of 3 leaves indices up to
  // the pixels' formula pointing past the palette.
  const std::vector<Case> cases = {
      {"width 0", &good24, [](Bytes* b) { Set32(b, kBmpWidthAt, 0); }},
      {"negative width", &good24, [](Bytes* b) { Set32(b, kBmpWidthAt, static_cast<std::uint32_t>(-6)); }},
      {"height 0", &good24, [](Bytes* b) { Set32(b, kBmpHeightAt, 0); }},
      {"most negative height", &good24, [](Bytes* b) { Set32(b, kBmpHeightAt, 0x80000000u); }},
      {"width past the limit", &good24, [](Bytes* b) { Set32(b, kBmpWidthAt, kit::kMaxImageSide + 1); }},
      {"height past the limit", &good24, [](Bytes* b) { Set32(b, kBmpHeightAt, kit::kMaxImageSide + 1); }},
      {"more rows than data", &good24, [](Bytes* b) { Set32(b, kBmpHeightAt, 5); }},
      {"wider than data", &good24, [](Bytes* b) { Set32(b, kBmpWidthAt, 7); }},
      {"pixel offset past the end", &good24, [](Bytes* b) { Set32(b, kBmpPixelOffsetAt, 0xFFFFFFF0u); }},
      {"pixel offset inside the header", &good24, [](Bytes* b) { Set32(b, kBmpPixelOffsetAt, 20); }},
      {"pixels cut by one byte", &good24, [](Bytes* b) { b->pop_back(); }},
      {"two planes", &good24, [](Bytes* b) { (*b)[kBmpPlanesAt] = 2; }},
      {"16 bits", &good24, [](Bytes* b) { (*b)[kBmpBitsAt] = 16; }},
      {"run-length", &good8, [](Bytes* b) { Set32(b, kBmpCompressionAt, 1); }},
      {"embedded PNG", &good24, [](Bytes* b) { Set32(b, kBmpCompressionAt, 5); }},
      {"bitfields on 24 bits", &good24, [](Bytes* b) { Set32(b, kBmpCompressionAt, 3); }},
      {"core header", &good24, [](Bytes* b) { Set32(b, kBmpHeaderSizeAt, 12); }},
      {"header past the end", &good24, [](Bytes* b) { Set32(b, kBmpHeaderSizeAt, 124); b->resize(100); }},
      {"palette larger than 2^bits", &good8, [](Bytes* b) { Set32(b, kBmpColoursUsedAt, 257); }},
      {"palette past the end", &good8, [](Bytes* b) { Set32(b, kBmpColoursUsedAt, 0x40000000u); }},
      {"palette over the pixels", &good8, [](Bytes* b) { Set32(b, kBmpPixelOffsetAt, 54 + 4 * 255); }},
      {"index past a short palette", &good8, [](Bytes* b) { Set32(b, kBmpColoursUsedAt, 3); }},
      {"mask with a gap", &goodFields, [](Bytes* b) { Set32(b, 54, 0x00F0F000u); }},
      {"masks cut off", &goodFields, [](Bytes* b) { b->resize(60); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Bytes b = *c.base;
    c.damage(&b);
    // Starting from a 2 x 2 picture shows the refusal empties it.
    Image got = image_fixtures::Pattern(2, 2, false);
    std::size_t largest = LargestAllocationDuring([&] { EXPECT_FALSE(kit::DecodeBmp(b.data(), b.size(), &got)); });
    EXPECT_TRUE(IsEmpty(got));
    // Under 1 MiB: no damaged header may lead to allocating its picture.
    EXPECT_LT(largest, 1u << 20);
  }
}

// ---------------------------------------------------------------- every format

TEST(Decoders, EveryCutOffFileIsRefusedAndLeavesNothing) {
  for (const Sample& s : AllSamples()) {
    SCOPED_TRACE(s.name);
    // Every proper prefix, from 0 bytes to one short of the whole file.
    for (std::size_t n = 0; n < s.bytes.size(); ++n) {
      Image got = image_fixtures::Pattern(2, 2, false);
      ASSERT_FALSE(s.decode(s.bytes.data(), n, &got)) << "cut to " << n << " of " << s.bytes.size();
      ASSERT_TRUE(IsEmpty(got));
      // The dispatching decoder must refuse every prefix too.
      ASSERT_FALSE(kit::DecodeImage(s.bytes.data(), n, &got));
    }
    Image whole;
    EXPECT_TRUE(kit::DecodeImage(s.bytes.data(), s.bytes.size(), &whole));
  }
}

TEST(Decoders, DamagedBytesGiveFalseOrAWholePictureNeverACrash) {
  for (const Sample& s : AllSamples()) {
    SCOPED_TRACE(s.name);
    for (std::size_t at = 0; at < s.bytes.size(); ++at) {
      // Three damages per byte: all bits inverted, plus one (255 wraps to 0), and zero.
      for (std::uint8_t value : {std::uint8_t(s.bytes[at] ^ 0xFF), std::uint8_t(s.bytes[at] + 1), std::uint8_t(0)}) {
        Bytes b = s.bytes;
        b[at] = value;
        Image got;
        // Damage may still give a decodable file; then the picture must be consistent with its own
        // size.
        if (s.decode(b.data(), b.size(), &got)) {
          ASSERT_GT(got.width, 0);
          ASSERT_GT(got.height, 0);
          ASSERT_EQ(got.rgba.size(), static_cast<std::size_t>(got.width) * got.height * 4);
        } else {
          ASSERT_TRUE(IsEmpty(got));
        }
      }
    }
  }
}

// Rewrites a PNG chunk's data in place and fixes its CRC, as a careless writer would.
void PatchChunk(Bytes* png, const char* type, std::size_t offset, std::uint32_t value) {
  // Walks chunks after the 8-byte signature; each chunk is 12 bytes of length, type and CRC around
  // its data.
  for (std::size_t i = 8; i + 12 <= png->size();) {
    // Chunk lengths are big-endian.
    const std::uint32_t len = (std::uint32_t((*png)[i]) << 24) | ((*png)[i + 1] << 16) | ((*png)[i + 2] << 8) | (*png)[i + 3];
    if (std::memcmp(&(*png)[i + 4], type, 4) == 0) {
      // The new value is written big-endian at `offset` within the chunk's data.
      for (int k = 0; k < 4; ++k) (*png)[i + 8 + offset + k] = static_cast<std::uint8_t>(value >> (24 - 8 * k));
      // The CRC covers type and data, so the patched chunk still passes the check.
      const std::uint32_t crc = static_cast<std::uint32_t>(crc32(0, &(*png)[i + 4], len + 4));
      for (int k = 0; k < 4; ++k) (*png)[i + 8 + len + k] = static_cast<std::uint8_t>(crc >> (24 - 8 * k));
      return;
    }
    i += 12 + len;
  }
  // FAIL ends only this helper; the calling test goes on with the file unchanged.
  FAIL() << "no chunk " << type;
}

// A whole, well-formed 1-bit grey PNG of w x h blank pixels, its data deflated for real, padded
// with a private chunk to about padTo bytes: small on disk, huge once decoded.
Bytes BlankBitmapPng(std::uint32_t w, std::uint32_t h, std::size_t padTo) {
  Bytes out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  // Appends one chunk: big-endian length, type, data, then CRC over type and data.
  auto chunk = [&](const char* type, const Bytes& data) {
    const auto len = static_cast<std::uint32_t>(data.size());
    for (int k = 0; k < 4; ++k) out.push_back(static_cast<std::uint8_t>(len >> (24 - 8 * k)));
    const std::size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    const auto crc = static_cast<std::uint32_t>(crc32(0, &out[start], static_cast<uInt>(data.size() + 4)));
    for (int k = 0; k < 4; ++k) out.push_back(static_cast<std::uint8_t>(crc >> (24 - 8 * k)));
  };
  Bytes ihdr(13, 0);
  for (int k = 0; k < 4; ++k) {
    ihdr[k] = static_cast<std::uint8_t>(w >> (24 - 8 * k));
    ihdr[4 + k] = static_cast<std::uint8_t>(h >> (24 - 8 * k));
  }
  // Depth 1; colour type, compression, filter and interlace bytes stay 0.
  ihdr[8] = 1;  // depth 1, grey, no interlace
  chunk("IHDR", ihdr);
  // Each row is a filter byte plus (w + 7) / 8 bytes, all zero; 16384 x 16384 gives 16384 * 2049 =
  // 33,570,816 bytes before deflating.
  const Bytes raw(static_cast<std::size_t>(h) * (1 + (w + 7) / 8), 0);
  uLongf packed = compressBound(static_cast<uLong>(raw.size()));
  Bytes idat(packed);
  // Deflated at level 9, so zeros shrink to a small IDAT.
  EXPECT_EQ(compress2(idat.data(), &packed, raw.data(), static_cast<uLong>(raw.size()), 9), Z_OK);
  idat.resize(packed);
  // 36 bytes are the overhead of the padding, IDAT and IEND chunks (12 each), so the file ends at
  // padTo bytes when padding fits.
  if (out.size() + idat.size() + 36 < padTo) chunk("prVt", Bytes(padTo - out.size() - idat.size() - 36, 0));
  chunk("IDAT", idat);
  chunk("IEND", {});
  return out;
}

TEST(Decoders, HeadersPastTheSideLimitOrPromisingMoreThanTheDataAreRefusedBeforeAllocating) {
  Bytes png;
  ASSERT_TRUE(kit::EncodePng(image_fixtures::Pattern(4, 4, true), true, &png));
  Bytes jpeg;
  ASSERT_TRUE(kit::EncodeJpeg(image_fixtures::Pattern(16, 16, false), 90, &jpeg));
  // The frame header's height and width sit 5 and 7 bytes after the SOF0 marker.
  std::size_t sof = 0;
  for (std::size_t i = 2; i + 1 < jpeg.size() && !sof; ++i) {
    if (jpeg[i] == 0xFF && jpeg[i + 1] == 0xC0) sof = i;
  }
  ASSERT_NE(sof, 0u);
  struct Case {
    const char* name;
    Bytes bytes;
  };
  std::vector<Case> cases;
  auto pngWith = [&](std::uint32_t w, std::uint32_t h) {
    Bytes b = png;
    PatchChunk(&b, "IHDR", 0, w);
    PatchChunk(&b, "IHDR", 4, h);
    return b;
  };
  auto jpegWith = [&](int w, int h) {
    Bytes b = jpeg;
    // SOF height and width are big-endian 16-bit values.
    b[sof + 5] = static_cast<std::uint8_t>(h >> 8), b[sof + 6] = static_cast<std::uint8_t>(h);
    b[sof + 7] = static_cast<std::uint8_t>(w >> 8), b[sof + 8] = static_cast<std::uint8_t>(w);
    return b;
  };
  cases.push_back({"png wider than the limit", pngWith(kit::kMaxImageSide + 1, 4)});
  cases.push_back({"png taller than the limit", pngWith(4, kit::kMaxImageSide + 1)});
  // Within the side limit, but the file still holds only the data of a 4 x 4 picture.
  cases.push_back({"png promising the largest picture from a few bytes", pngWith(kit::kMaxImageSide, kit::kMaxImageSide)});
  // Within the deflate bound, but 256 M pixels once decoded (a picture past 16 M pixels).
  cases.push_back({"whole 65 KB png of 16384 x 16384", BlankBitmapPng(16384, 16384, 65 << 10)});
  cases.push_back({"whole 65 KB png of 8192 x 8192", BlankBitmapPng(8192, 8192, 65 << 10)});
  cases.push_back({"whole png one pixel wider than the limit", BlankBitmapPng(kit::kMaxImageSide + 1, 1, 0)});
  {
    // A text chunk after the header claiming 941 MB, cut off after a few bytes.
    Bytes b = png;
    const Bytes chunk = {0x38, 0x22, 0x7D, 0x93, 'z', 'T', 'X', 't', 'a', 0, 0, 'x', 'y'};
    // Offset 33 is right after IHDR: 8 bytes of signature plus 12 + 13 for the chunk.
    b.insert(b.begin() + 33, chunk.begin(), chunk.end());
    cases.push_back({"png chunk longer than the file", b});
  }
  cases.push_back({"jpeg wider than the limit", jpegWith(kit::kMaxImageSide + 1, 16)});
  {
    // Entry 3 is the progressive variant, whose frame marker is SOF2 (0xC2).
    Bytes b = image_fixtures::MakeJpeg(image_fixtures::Blocks(16, 16, false), image_fixtures::JpegVariants()[3]);
    std::size_t at = 0;
    for (std::size_t i = 2; i + 1 < b.size() && !at; ++i) {
      if (b[i] == 0xFF && b[i + 1] == 0xC2) at = i;
    }
    ASSERT_NE(at, 0u);
    // Height and width both become 4096: high byte 16, low byte 0.
    b[at + 5] = b[at + 7] = 4096 >> 8;
    b[at + 6] = b[at + 8] = 0;
    cases.push_back({"progressive jpeg promising 4096 x 4096 from a few bytes", b});
  }
  cases.push_back({"jpeg promising the largest picture from a few bytes", jpegWith(kit::kMaxImageSide, kit::kMaxImageSide)});
  cases.push_back({"jpeg of 8192 x 8192", jpegWith(8192, 8192)});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Image got;
    std::size_t largest = LargestAllocationDuring([&] { EXPECT_FALSE(kit::DecodeImage(c.bytes.data(), c.bytes.size(), &got)); });
    EXPECT_TRUE(IsEmpty(got));
    // Under 1 MiB: refused before the promised picture is allocated.
    EXPECT_LT(largest, 1u << 20);
  }
}

TEST(Decoders, PicturesAtTheSideLimitDecode) {
  const Image wide = image_fixtures::Pattern(kit::kMaxImageSide, 2, false);
  Image tall = image_fixtures::Pattern(2, kit::kMaxImageSide, false);
  Bytes png, jpeg, bmp;
  ASSERT_TRUE(kit::EncodePng(wide, false, &png));
  ASSERT_TRUE(kit::EncodeJpeg(tall, 80, &jpeg));
  ASSERT_TRUE(kit::EncodeBmp(wide, &bmp));
  Image got;
  ASSERT_TRUE(kit::DecodeImage(png.data(), png.size(), &got));
  EXPECT_TRUE(SamePixels(got, wide));
  ASSERT_TRUE(kit::DecodeImage(jpeg.data(), jpeg.size(), &got));
  // JPEG is lossy, so only the size is checked.
  EXPECT_EQ(got.height, kit::kMaxImageSide);
  ASSERT_TRUE(kit::DecodeImage(bmp.data(), bmp.size(), &got));
  EXPECT_TRUE(SamePixels(got, wide));
}

TEST(Decoders, KnownDamageIsRefused) {
  Bytes png;
  ASSERT_TRUE(kit::EncodePng(image_fixtures::Pattern(8, 8, false), false, &png));
  Bytes jpeg;
  ASSERT_TRUE(kit::EncodeJpeg(image_fixtures::Pattern(32, 32, false), 90, &jpeg));
  std::size_t sof = 0, sos = 0;
  // First SOF0 marker and first start-of-scan marker.
  for (std::size_t i = 2; i + 1 < jpeg.size(); ++i) {
    if (jpeg[i] == 0xFF && jpeg[i + 1] == 0xC0 && !sof) sof = i;
    if (jpeg[i] == 0xFF && jpeg[i + 1] == 0xDA && !sos) sos = i;
  }
  ASSERT_TRUE(sof && sos);
  struct Case {
    const char* name;
    Bytes bytes;
    std::function<void(Bytes*)> damage;
  };
  const std::vector<Case> cases = {
      {"png header byte (CRC no longer matches)", png, [](Bytes* b) { (*b)[17] ^= 1; }},
      {"png image data byte", png, [](Bytes* b) { (*b)[45] ^= 0x10; }},
      {"png signature", png, [](Bytes* b) { (*b)[3] = 'X'; }},
      {"jpeg 12-bit precision", jpeg, [=](Bytes* b) { (*b)[sof + 4] = 12; }},
      {"jpeg height 0", jpeg, [=](Bytes* b) { (*b)[sof + 5] = 0, (*b)[sof + 6] = 0; }},
      {"jpeg end marker inside the data", jpeg, [=](Bytes* b) {
         // Puts an end-of-image marker halfway through the entropy-coded data.
         const std::size_t mid = sos + (b->size() - sos) / 2;
         (*b)[mid] = 0xFF, (*b)[mid + 1] = 0xD9;
       }},
      {"jpeg lossless frame", jpeg, [=](Bytes* b) { (*b)[sof + 1] = 0xC3; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Bytes b = c.bytes;
    c.damage(&b);
    Image got;
    EXPECT_FALSE(kit::DecodeImage(b.data(), b.size(), &got));
    EXPECT_TRUE(IsEmpty(got));
  }
}

TEST(DecodeImage, ChoosesTheDecoderBySignature) {
  Image src = image_fixtures::Pattern(5, 4, false), got;
  Bytes png, jpeg, bmp;
  ASSERT_TRUE(kit::EncodePng(src, false, &png));
  ASSERT_TRUE(kit::EncodeJpeg(src, 90, &jpeg));
  ASSERT_TRUE(kit::EncodeBmp(src, &bmp));
  for (const Bytes* b : {&png, &jpeg, &bmp}) {
    // Reset, so each decode starts from an empty picture.
    got = Image{};
    EXPECT_TRUE(kit::DecodeImage(b->data(), b->size(), &got));
    EXPECT_EQ(got.width, 5);
    EXPECT_EQ(got.height, 4);
  }
  const std::string other = "GIF89a not a picture we read";
  got = src;
  EXPECT_FALSE(kit::DecodeImage(reinterpret_cast<const std::uint8_t*>(other.data()), other.size(), &got));
  EXPECT_TRUE(IsEmpty(got));
  got = src;
  // A null buffer of zero bytes must be refused and leave the picture empty.
  EXPECT_FALSE(kit::DecodeImage(nullptr, 0, &got));
  EXPECT_TRUE(IsEmpty(got));
}

TEST(Encoders, RefuseEmptyOrInconsistentPictures) {
  Image bad = image_fixtures::Pattern(4, 4, false);
  // One byte short of w * h * 4, so the pixels disagree with the size.
  bad.rgba.pop_back();
  Image empty;
  Image tooWide;
  tooWide.width = kit::kMaxEncodeSide + 1;
  tooWide.height = 1;
  tooWide.rgba.resize(static_cast<std::size_t>(tooWide.width) * 4);
  for (const Image* img : {&bad, &empty, &tooWide}) {
    // Each output starts non-empty so the refusal must be seen to clear it.
    Bytes out = {1, 2, 3};
    EXPECT_FALSE(kit::EncodePng(*img, true, &out));
    EXPECT_TRUE(out.empty());
    out = {1};
    EXPECT_FALSE(kit::EncodeJpeg(*img, 90, &out));
    EXPECT_TRUE(out.empty());
    out = {1};
    EXPECT_FALSE(kit::EncodeBmp(*img, &out));
    EXPECT_TRUE(out.empty());
  }
}

// ---------------------------------------------------------------- through the kit

class KitPictures : public ::testing::Test {
 protected:
  void Write(const std::string& relative, const Bytes& bytes) {
    // Files are written under the shipped folder, where the kit's loads look.
    testing_support::WriteFixture(shipped_.Path(), relative, std::string(bytes.begin(), bytes.end()));
  }
  static Bytes Png(const Image& img) {
    Bytes b;
    EXPECT_TRUE(kit::EncodePng(img, true, &b));
    return b;
  }
  // The canvas is row-major with kScreenWidth 565 pixels per row.
  static std::uint16_t At(int x, int y) { return kit::Canvas()[y * kit::kScreenWidth + x]; }
  static void Fill(int colour) { kit::FillRect(0, 0, kit::kScreenWidth, kit::kScreenHeight, colour); }

  testing_support::TempDir shipped_, save_;
  // Declared after the two folders, so it is constructed with their paths already made.
  testing_support::HeadlessKit kit_{shipped_.Path(), save_.Path()};
};

// A w x h picture whose pixel (x, y) has the 565 value Code(x, y) (never 0).
std::uint16_t Code(int x, int y) { return static_cast<std::uint16_t>(0x0841 * (1 + x) + 0x20 * 7 * y); }
// Pattern supplies the allocation and alpha 255; From565 then writes colours whose To565 gives
// back Code(x, y) exactly, as the PNG and BMP checks below require.
Image Coded(int w, int h) {
  Image img = image_fixtures::Pattern(w, h, false);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) kit::From565(Code(x, y), &img.rgba[4 * (y * w + x)], &img.rgba[4 * (y * w + x) + 1], &img.rgba[4 * (y * w + x) + 2]);
  }
  return img;
}

TEST_F(KitPictures, LoadsEveryFormatOncePerPathAndRefusesMissingOrBrokenFiles) {
  const Image src = Coded(6, 5);
  Bytes jpeg, bmp;
  ASSERT_TRUE(kit::EncodeJpeg(src, 90, &jpeg));
  ASSERT_TRUE(kit::EncodeBmp(src, &bmp));
  Write("material/a.png", Png(src));
  Write("material/b.jpg", jpeg);
  Write("material/c.bmp", bmp);
  Bytes cut = Png(src);
  cut.resize(cut.size() / 2);
  Write("material/cut.png", cut);
  Write("material/text.png", Bytes{'h', 'e', 'l', 'l', 'o'});

  for (const char* path : {"material/a.png", "material/b.jpg", "material/c.bmp"}) {
    SCOPED_TRACE(path);
    const int h = kit::LoadPicture(path);
    ASSERT_GT(h, 0);
    // A second load of the same path returns the same handle.
    EXPECT_EQ(kit::LoadPicture(path), h);
    int w = 0, ht = 0;
    ASSERT_TRUE(kit::PictureSize(h, &w, &ht));
    EXPECT_EQ(w, 6);
    EXPECT_EQ(ht, 5);
  }
  // A leading "./" and a backslash name the same file, hence the same handle.
  EXPECT_EQ(kit::LoadPicture("./material/a.png"), kit::LoadPicture("material\\a.png"));
  for (const char* path : {"material/none.png", "material/cut.png", "material/text.png"}) {
    SCOPED_TRACE(path);
    // Missing, truncated and non-picture files all give kNoHandle.
    EXPECT_EQ(kit::LoadPicture(path), kit::kNoHandle);
  }

  // The PNG and BMP keep the exact 565 codes.
  for (const char* path : {"material/a.png", "material/c.bmp"}) {
    // JPEG is left out, since lossy coding changes the codes.
    kit::DrawPicture(100, 50, kit::LoadPicture(path), false);
    for (int y = 0; y < 5; ++y) {
      for (int x = 0; x < 6; ++x) ASSERT_EQ(At(100 + x, 50 + y), Code(x, y)) << path << " " << x << "," << y;
    }
  }
}

// The kit decodes straight into 565 pixels: every variant of every format must come out as its
// RGBA decode would (alpha under 128 as 0, the rest the colour's high bits), keyed pixels and all.
TEST_F(KitPictures, EveryVariantOfEveryFormatLoadsAsItsRgbaDecode) {
  for (const Sample& s : AllSamples()) {
    SCOPED_TRACE(s.name);
    const std::string path = "material/" + s.name + ".img";
    Write(path, s.bytes);
    Image rgba;
    ASSERT_TRUE(kit::DecodeImage(s.bytes.data(), s.bytes.size(), &rgba));
    const int h = kit::LoadPicture(path.c_str());
    ASSERT_GT(h, 0);
    int w = 0, ht = 0;
    ASSERT_TRUE(kit::PictureSize(h, &w, &ht));
    ASSERT_EQ(w, rgba.width);
    ASSERT_EQ(ht, rgba.height);
    const std::uint16_t back = 0x1234;
    for (bool transparent : {false, true}) {
      Fill(back);
      kit::DrawPicture(0, 0, h, transparent);
      for (int y = 0; y < ht; ++y) {
        for (int x = 0; x < w; ++x) {
          const std::uint8_t* p = &rgba.rgba[4 * (static_cast<std::size_t>(y) * w + x)];
          // Alpha under 128 decodes to 0; otherwise the RGBA colour packed to 565.
          const std::uint16_t want = p[3] < 128 ? 0 : kit::To565(p[0], p[1], p[2]);
          // Drawn transparent, a 0 pixel leaves the background showing.
          ASSERT_EQ(At(x, y), transparent && want == 0 ? back : want) << x << "," << y << " " << transparent;
        }
      }
    }
  }
}

TEST_F(KitPictures, SheetsAreCutRowMajorUpToColsTimesRows) {
  // A 3 x 2 sheet of 4 x 3 tiles; every pixel's code tells where it came from.
  Write("material/sheet.png", Png(Coded(12, 6)));
  int out[10];
  // Sentinel values show which slots LoadTiles left untouched.
  std::fill(std::begin(out), std::end(out), 777);
  // Room for 10 handles, but only the 3 x 2 tiles of 4 x 3 pixels are filled.
  ASSERT_EQ(kit::LoadTiles("material/sheet.png", 10, 3, 2, 4, 3, out), 0);
  for (int i = 0; i < 6; ++i) {
    SCOPED_TRACE(i);
    ASSERT_GT(out[i], 0);
    int w = 0, h = 0;
    ASSERT_TRUE(kit::PictureSize(out[i], &w, &h));
    EXPECT_EQ(w, 4);
    EXPECT_EQ(h, 3);
    kit::DrawPicture(0, 0, out[i], false);
    // Tile origin in the sheet; tile 4 starts at (4, 3).
    const int tx = (i % 3) * 4, ty = (i / 3) * 3;
    for (int y = 0; y < 3; ++y) {
      for (int x = 0; x < 4; ++x) ASSERT_EQ(At(x, y), Code(tx + x, ty + y));
    }
  }
  for (int i = 6; i < 10; ++i) EXPECT_EQ(out[i], 777);

  // Whether a tile has transparent pixels is its own: the one black pixel, in the second row of
  // tile 4, is skipped there, while tile 1 above it draws whole either way. Drawn clipped at the
  // top-left corner, the rows still come from the right place in the sheet.
  Image keyed = Coded(12, 6);
  // Blackens pixel (5, 4) of the sheet, which is (1, 1) of tile 4.
  std::fill_n(&keyed.rgba[4 * (4 * 12 + 5)], 3, std::uint8_t{0});
  Write("material/keyed.png", Png(keyed));
  ASSERT_EQ(kit::LoadTiles("material/keyed.png", 6, 3, 2, 4, 3, out), 0);
  const std::uint16_t back = 0x1234;
  for (int tile : {1, 4}) {
    SCOPED_TRACE(tile);
    Fill(back);
    // Drawn at (-1, -1), so local (1, 1) lands on screen (0, 0): the black pixel for tile 4.
    kit::DrawPicture(-1, -1, out[tile], true);
    const int tx = (tile % 3) * 4, ty = (tile / 3) * 3;
    for (int y = 0; y < 2; ++y) {
      for (int x = 0; x < 3; ++x) {
        const bool black = tile == 4 && x == 0 && y == 0;
        // Screen (x, y) shows tile pixel (x + 1, y + 1).
        ASSERT_EQ(At(x, y), black ? back : Code(tx + 1 + x, ty + 1 + y)) << x << "," << y;
      }
    }
  }

  // Tiles reaching past the sheet's right or bottom edge are 0 (transparent) there.
  Write("material/short.png", Png(Coded(10, 5)));
  int part[6];
  // A 10 x 5 sheet leaves the right column of tiles two pixels short and the bottom row one short.
  ASSERT_EQ(kit::LoadTiles("material/short.png", 6, 3, 2, 4, 3, part), 0);
  for (int i = 0; i < 6; ++i) {
    SCOPED_TRACE(i);
    Fill(0x1234);
    kit::DrawPicture(0, 0, part[i], false);
    const int tx = (i % 3) * 4, ty = (i / 3) * 3;
    for (int y = 0; y < 3; ++y) {
      for (int x = 0; x < 4; ++x) {
        // Tile pixels past the sheet's edge read 0.
        ASSERT_EQ(At(x, y), tx + x < 10 && ty + y < 5 ? Code(tx + x, ty + y) : 0) << x << "," << y;
      }
    }
  }

  int missing[2] = {5, 5};
  // A missing sheet gives -1 and leaves the output untouched.
  EXPECT_EQ(kit::LoadTiles("material/none.png", 2, 1, 2, 4, 3, missing), -1);
  EXPECT_EQ(missing[0], 5);
}

// Pictures decoded ahead load as they would alone: handles in the order of the loads (not of the
// prefetch), the same pixels, -1 for a missing or broken file, sheets cut alike; a prefetch that
// nobody loads is dropped at shutdown.
TEST_F(KitPictures, PrefetchedPicturesLoadAsIfLoadedAlone) {
  constexpr int kMany = 40;
  // Widths cycle through 6..10, so each handle's size shows which file it came from.
  for (int i = 0; i < kMany; ++i) Write("material/p" + std::to_string(i) + ".png", Png(Coded(6 + i % 5, 5)));
  Write("material/sheet.png", Png(Coded(12, 6)));
  Bytes cut = Png(Coded(6, 5));
  cut.resize(cut.size() / 2);
  Write("material/cut.png", cut);
  // The prefetch list mixes a sheet, a missing file, a truncated file under a backslash path and a
  // "./" path.
  std::vector<std::string> ahead = {"material/sheet.png", "material/none.png", "material\\cut.png", "./material/p3.png"};
  for (int i = 0; i < kMany; ++i) ahead.push_back("material/p" + std::to_string(i) + ".png");
  std::vector<const char*> names;
  for (const std::string& a : ahead) names.push_back(a.c_str());
  kit::PrefetchPictures(names.data(), static_cast<int>(names.size()));

  // Loaded backwards, all but the first.
  int previous = 0;
  // Loaded from p39 down to p1: each new load takes the next handle, whatever order the prefetch
  // used.
  for (int i = kMany - 1; i >= 1; --i) {
    SCOPED_TRACE(i);
    const int h = kit::LoadPicture(("material/p" + std::to_string(i) + ".png").c_str());
    if (previous) {
      EXPECT_EQ(h, previous + 1);
    }
    previous = h;
    int w = 0, ht = 0;
    ASSERT_TRUE(kit::PictureSize(h, &w, &ht));
    EXPECT_EQ(w, 6 + i % 5);
    kit::DrawPicture(0, 0, h, false);
    for (int y = 0; y < 5; ++y) {
      for (int x = 0; x < w; ++x) ASSERT_EQ(At(x, y), Code(x, y));
    }
  }
  EXPECT_EQ(kit::LoadPicture("material/none.png"), kit::kNoHandle);
  EXPECT_EQ(kit::LoadPicture("material/cut.png"), kit::kNoHandle);
  int out[6];
  ASSERT_EQ(kit::LoadTiles("material/sheet.png", 6, 3, 2, 4, 3, out), 0);
  // The sheet's first tile takes the handle after the last picture loaded.
  EXPECT_EQ(out[0], previous + 1);
  // Tile 4 starts at (4, 3) in the sheet.
  kit::DrawPicture(0, 0, out[4], false);
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 4; ++x) ASSERT_EQ(At(x, y), Code(4 + x, 3 + y));
  }
  // A prefetch of what is loaded already changes nothing.
  const char* again[] = {"material/p3.png"};
  kit::PrefetchPictures(again, 1);
  // Both spellings of an already loaded path give one handle.
  EXPECT_EQ(kit::LoadPicture("material/p3.png"), kit::LoadPicture("./material/p3.png"));
}

TEST_F(KitPictures, TransparentDrawingSkipsBlackInFiveSixFiveAndHalfTransparentPixels) {
  // Pixels: black, a colour that rounds to 565 zero, the darkest red that does not, then white
  // at alpha 127 and at alpha 128.
  Image img;
  img.width = 5;
  img.height = 1;
  // Five RGBA pixels: (0,0,0) opaque, (7,3,7) opaque, (8,0,0) opaque, white at alpha 127, white at
  // alpha 128.
  img.rgba = {0, 0, 0, 255, 7, 3, 7, 255, 8, 0, 0, 255, 255, 255, 255, 127, 255, 255, 255, 128};
  Write("material/keys.png", Png(img));
  const int h = kit::LoadPicture("material/keys.png");
  ASSERT_GT(h, 0);
  const std::uint16_t back = 0x1234;
  Fill(back);
  kit::DrawPicture(10, 10, h, true);
  EXPECT_EQ(At(10, 10), back);
  EXPECT_EQ(At(11, 10), back);
  // 8 is the smallest red whose top five bits are non-zero, giving 0x0800.
  EXPECT_EQ(At(12, 10), 0x0800);
  // Alpha 127 counts as transparent; 128 draws.
  EXPECT_EQ(At(13, 10), back);
  EXPECT_EQ(At(14, 10), 0xFFFF);
  // Drawn without transparency the keyed pixels are black.
  kit::DrawPicture(10, 10, h, false);
  EXPECT_EQ(At(10, 10), 0);
  EXPECT_EQ(At(11, 10), 0);
  EXPECT_EQ(At(13, 10), 0);
  EXPECT_EQ(At(14, 10), 0xFFFF);
}

TEST_F(KitPictures, DrawingClipsAtEveryEdge) {
  Write("material/tile.png", Png(Coded(4, 4)));
  const int h = kit::LoadPicture("material/tile.png");
  ASSERT_GT(h, 0);
  const int W = kit::kScreenWidth, H = kit::kScreenHeight;
  struct Case {
    int x, y;
  };
  // Positions cut by each corner and edge, just fully off each edge, and far off.
  const Case cases[] = {{-2, -2}, {W - 2, -2}, {-2, H - 2}, {W - 2, H - 2}, {-3, 100}, {W - 1, 100},
                        {100, -3}, {100, H - 1}, {-4, 0}, {W, 0}, {0, -4}, {0, H}, {-100000, 5}, {5, 100000}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
    const std::uint16_t back = 0x5555;
    Fill(back);
    kit::DrawPicture(c.x, c.y, h, false);
    for (int y = 0; y < H; ++y) {
      for (int x = 0; x < W; ++x) {
        // Pixel position relative to the picture's top-left corner.
        const int px = x - c.x, py = y - c.y;
        const bool inside = px >= 0 && px < 4 && py >= 0 && py < 4;
        ASSERT_EQ(At(x, y), inside ? Code(px, py) : back) << x << "," << y;
      }
    }
  }
  // A frame to look at: a larger picture cut by each corner, and whole in the middle.
  Write("material/big.png", Png(image_fixtures::Pattern(160, 120, false)));
  const int big = kit::LoadPicture("material/big.png");
  Fill(0x39E7);
  for (auto [x, y] : {std::pair{-80, -60}, std::pair{W - 80, -60}, std::pair{-80, H - 60}, std::pair{W - 80, H - 60},
                      std::pair{W / 2 - 80, H / 2 - 60}}) {
    kit::DrawPicture(x, y, big, false);
  }
  // Saves the frame for a person to look at; only the dump's success is checked.
  EXPECT_TRUE(kit::headless::DumpCanvas(testing_support::FramesFolder() + "/image_clipped_corners.png"));
}

// A dumped frame reads back as the canvas, pixel for pixel, every row in its place.
TEST_F(KitPictures, ADumpedFrameReadsBackAsTheCanvas) {
  Write("material/big.png", Png(image_fixtures::Pattern(300, 200, false)));
  Fill(0x39E7);
  // Placed so the left and bottom edges cut it.
  kit::DrawPicture(-50, 700, kit::LoadPicture("material/big.png"), false);
  kit::FillRect(900, 0, 1024, 768, 0xF81F);
  const std::string path = shipped_.Path() + "/dump.png";
  ASSERT_TRUE(kit::headless::DumpCanvas(path));
  std::vector<std::uint8_t> bytes;
  // ReadFile takes a path relative to the shipped folder, where the dump was written.
  ASSERT_TRUE(kit::ReadFile("dump.png", &bytes));
  Image back;
  ASSERT_TRUE(kit::DecodePng(bytes.data(), bytes.size(), &back));
  ASSERT_EQ(back.width, kit::kScreenWidth);
  ASSERT_EQ(back.height, kit::kScreenHeight);
  for (int y = 0; y < back.height; ++y) {
    for (int x = 0; x < back.width; ++x) {
      const std::uint8_t* p = &back.rgba[4 * (static_cast<std::size_t>(y) * back.width + x)];
      // Each decoded pixel packed back to 565 must equal the canvas pixel at the same place.
      ASSERT_EQ(kit::To565(p[0], p[1], p[2]), At(x, y)) << x << "," << y;
    }
  }
}

}  // namespace
