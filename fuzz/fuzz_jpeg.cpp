// libFuzzer target: the JPEG decoder, and the encoder on whatever it decodes.
#include "fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  kit::Image img;
  const bool ok = kit::DecodeJpeg(data, size, &img);
  fuzz::CheckDecoded(ok, img);
  if (ok) {
    // A successful JPEG decode must report every pixel fully opaque.
    for (std::size_t i = 3; i < img.rgba.size(); i += 4) fuzz::Require(img.rgba[i] == 255, "a JPEG is opaque");
  }
  if (ok && fuzz::Small(img)) {
    std::vector<std::uint8_t> jpeg;
    // The image is re-encoded at quality 90. Because the encoding is lossy, only the size is
    // compared after decoding it back.
    fuzz::Require(kit::EncodeJpeg(img, 90, &jpeg), "a decoded picture encodes");
    kit::Image back;
    fuzz::Require(kit::DecodeJpeg(jpeg.data(), jpeg.size(), &back), "our own JPEG decodes");
    fuzz::Require(back.width == img.width && back.height == img.height, "a JPEG round trip keeps the size");
  }
  return 0;
}
