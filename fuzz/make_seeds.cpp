// Writes the fuzz targets' seed corpus: a small good file of every picture variant the codec
// tests build, a few texts in the shape of the game's save files, and for the loaders the
// shipped adventure save, the save texts as one NUL-separated set (whole, and without the
// opponents' files), the grids of a few maps and the trade's candidate file.
//   make_seeds <seed folder> <shipped data folder>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

#include "image_fixtures.h"

namespace {

namespace fs = std::filesystem;

bool Save(const fs::path& folder, const std::string& name, std::string_view bytes) {
  fs::create_directories(folder);
  std::ofstream out(folder / name, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(out);
}
bool Save(const fs::path& folder, const std::string& name, const std::vector<std::uint8_t>& bytes) {
  return Save(folder, name, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

bool Read(const fs::path& p, std::string* out) {
  std::ifstream in(p, std::ios::binary);
  if (!in) return false;
  out->assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: make_seeds <seed folder> <shipped data folder>\n");
    return 2;
  }
  const fs::path root = argv[1], data = argv[2];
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
  for (std::size_t i = 0; i < std::size(texts); ++i) ok &= Save(root / "text_scan", "text" + std::to_string(i), texts[i]);
  // The loaders, from the shipped data.
  std::string text;
  ok &= Read(data / "material/ad/data.bin", &text) && Save(root / "adventure_save", "shipped.bin", text);

  // In the order the save-text target reads its parts.
  const char* const saveTexts[] = {"主人公チーム.txt", "各種データ.txt", "特別選手.txt",
                                   "成績.txt",         "首脳陣.txt",     "一軍敵.txt",
                                   "二軍敵.txt",       "三軍敵.txt",     "ヒイラギチーム.txt"};
  std::string set;
  for (std::size_t k = 0; k < std::size(saveTexts); ++k) {
    if (!Read(data / "material/ad/save" / saveTexts[k], &text)) {
      std::fprintf(stderr, "make_seeds: no %s\n", saveTexts[k]);
      ok = false;
    }
    if (k > 0) set += '\0';
    set += text;
    if (k == 4) ok &= Save(root / "save_texts", "without_opponents", set);
  }
  ok &= Save(root / "save_texts", "shipped", set);

  // Map number, story flag index and value, then the two grids the map reads.
  struct Grid {
    int map, tiles, collisions, flag, value;
  };
  const Grid grids[] = {{1, 1, 1, 0, 0},   {2, 2, 2, 1, 1},    {5, 5, 5, 2, 0},    {9, 7, 7, 3, 0},
                        {10, 8, 8, 4, 2},  {31, 29, 29, 15, 2}, {37, 35, 35, 17, 1}, {40, 3, 38, 10, 3}};
  for (const Grid& g : grids) {
    std::string seed = {static_cast<char>(g.map), static_cast<char>(g.flag), static_cast<char>(g.value)};
    std::string grid;
    ok &= Read(data / "material/ad/map" / ("map" + std::to_string(g.tiles) + ".txt"), &grid);
    seed += grid;
    seed += '\0';
    ok &= Read(data / "material/ad/map" / ("map" + std::to_string(g.collisions) + "c.txt"), &grid);
    seed += grid;
    ok &= Save(root / "map", "map" + std::to_string(g.map), seed);
  }
  ok &= Read(data / "material/ad/adplayer/トレード/トレード候補.txt", &text) &&
        Save(root / "trade_candidates", "shipped", text);
  if (!ok) std::fprintf(stderr, "make_seeds: could not write every seed under %s\n", argv[1]);
  return ok ? 0 : 1;
}
