// libFuzzer target: the PNG decoder, and the encoder on whatever it decodes.
#include "fuzz_check.h"

// Only a picture that decodes and that fuzz::Small accepts is re-encoded; the true argument asks
// for RGBA output, as the seed "ours_rgba.png" uses.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  kit::Image img;
  const bool ok = kit::DecodePng(data, size, &img);
  fuzz::CheckDecoded(ok, img);
  if (ok && fuzz::Small(img)) {
    std::vector<std::uint8_t> png;
    fuzz::Require(kit::EncodePng(img, true, &png), "a decoded picture encodes");
    kit::Image back;
    fuzz::Require(kit::DecodePng(png.data(), png.size(), &back), "our own PNG decodes");
    // The round trip must keep the size and every RGBA byte unchanged.
    fuzz::Require(back.width == img.width && back.height == img.height && back.rgba == img.rgba,
                  "a PNG round trip keeps every pixel");
  }
  return 0;
}
