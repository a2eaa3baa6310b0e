// Writes the fuzz targets' seed corpus: a small good file of every picture variant the codec
// tests build, and a few texts in the shape of the game's save files.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

#include "image_fixtures.h"

namespace {

bool Save(const std::filesystem::path& folder, const std::string& name, const std::vector<std::uint8_t>& bytes) {
  std::filesystem::create_directories(folder);
  std::ofstream out(folder / name, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_seeds <folder>\n");
    return 2;
  }
  const std::filesystem::path root = argv[1];
  bool ok = true;
  kit::Image expected;
  for (const auto& v : image_fixtures::PngVariants()) {
    ok &= Save(root / "png", std::string(v.name) + ".png", image_fixtures::MakePng(v, 9, 5, &expected));
  }
  for (const auto& v : image_fixtures::JpegVariants()) {
    ok &= Save(root / "jpeg", std::string(v.name) + ".jpg",
               image_fixtures::MakeJpeg(image_fixtures::Blocks(24, 16, v.space == JCS_GRAYSCALE), v, 80));
  }
  for (const auto& v : image_fixtures::BmpVariants()) {
    ok &= Save(root / "bmp", std::string(v.name) + ".bmp", image_fixtures::MakeBmp(v, 5, 3, &expected));
  }
  const kit::Image pattern = image_fixtures::Pattern(6, 4, true);
  std::vector<std::uint8_t> bytes;
  ok &= kit::EncodePng(pattern, true, &bytes) && Save(root / "png", "ours_rgba.png", bytes);
  ok &= kit::EncodePng(pattern, false, &bytes) && Save(root / "png", "ours_rgb.png", bytes);
  ok &= kit::EncodeJpeg(pattern, 90, &bytes) && Save(root / "jpeg", "ours.jpg", bytes);
  ok &= kit::EncodeBmp(pattern, &bytes) && Save(root / "bmp", "ours.bmp", bytes);

  // The first two bytes steer the target (call order, buffer sizes); the rest is the text.
  using namespace std::literals;
  const std::string_view texts[] = {
      "\x00\x21" "12 -3 4000000000 3.141593 \x82\xe0\x82\xbf\x82\xdc\x82\xe9\r\n7 8 9 1.5 name\r\n"sv,
      "\xe4\x5b" "-2147483648 2147483647 65535 -65536 1e308 1e309 abc\tdef\n\n  \r\n"sv,
      "\x1b\x07" "x 1.2.3 +5 - 00012 4294967296 -0 .5 5. e5\r\r\n last line without end"sv,
      "\xff\x90" "\r\n\r\n  \n"sv,
  };
  for (std::size_t i = 0; i < std::size(texts); ++i) {
    const auto* p = reinterpret_cast<const std::uint8_t*>(texts[i].data());
    ok &= Save(root / "text_scan", "text" + std::to_string(i), std::vector<std::uint8_t>(p, p + texts[i].size()));
  }
  if (!ok) std::fprintf(stderr, "make_seeds: could not write every seed under %s\n", argv[1]);
  return ok ? 0 : 1;
}
