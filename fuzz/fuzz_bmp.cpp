// libFuzzer target: the BMP reader, and the writer on whatever it reads.
#include "fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  kit::Image img;
  const bool ok = kit::DecodeBmp(data, size, &img);
  fuzz::CheckDecoded(ok, img);
  if (ok && fuzz::Small(img)) {
    std::vector<std::uint8_t> bmp;
    fuzz::Require(kit::EncodeBmp(img, &bmp), "a decoded picture encodes");
    kit::Image back;
    fuzz::Require(kit::DecodeBmp(bmp.data(), bmp.size(), &back), "our own BMP decodes");
    for (std::size_t i = 3; i < img.rgba.size(); i += 4) img.rgba[i] = 255;  // 24-bit keeps no alpha
    fuzz::Require(back.width == img.width && back.height == img.height && back.rgba == img.rgba,
                  "a BMP round trip keeps every pixel");
  }
  return 0;
}
