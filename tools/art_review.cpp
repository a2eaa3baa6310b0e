// The art review tool: draws every screen's texts over the shipped pictures as the game writes
// them (its fonts, positions and colour ints), reports the weakest contrast of each picture
// (OUT/contrast.txt; the art tests hold them to their needs), and writes shipped pictures at full
// size as the 565 screen shows them.
//   art_review [--data DIR] [--out DIR] [--zoom N] [--full TEXT]... [--grid TEXT]
// Mock-ups go to OUT/screens, pictures whose path contains a --full text to OUT/full, at their
// size or N times it, and the first 40 pictures whose path contains the --grid text side by
// side in OUT/grid.png (a squad's faces as a list shows them, say).
#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "art/text_spots.h"
#include "generator.h"
#include "platform/detail/encoding.h"
#include "platform/backend.h"
#include "platform/headless/headless.h"
#include "platform/codecs/image.h"
#include "platform/kit.h"
#include "review_pictures.h"

namespace {

void MakeFolders(const std::string& path) { std::filesystem::create_directories(path); }

std::string Flat(std::string path) {
  for (char& c : path)
    if (c == '/') c = '_';
  return path;
}

// A shipped picture as the screen shows it (opaque); empty when missing.
kit::Image Shown(const std::string& root, const std::string& relative) {
  std::ifstream in(root + "/" + relative, std::ios::binary);
  std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return review::Shown565(bytes, false);
}

kit::Image Zoomed(const kit::Image& src, int n) {
  if (n == 1) return src;
  kit::Image out;
  out.width = src.width * n;
  out.height = src.height * n;
  out.rgba.resize(static_cast<std::size_t>(out.width) * out.height * 4);
  for (int y = 0; y < out.height; ++y)
    for (int x = 0; x < out.width; ++x)
      for (int c = 0; c < 4; ++c)
        out.rgba[(static_cast<std::size_t>(y) * out.width + x) * 4 + c] =
            src.rgba[(static_cast<std::size_t>(y / n) * src.width + x / n) * 4 + c];
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  std::string data = HAKKYU_DATA_DIR_DEFAULT, out = HAKKYU_REVIEW_DIR_DEFAULT;
  std::vector<std::string> full;
  std::string grid;
  int zoom = 1;
  for (int i = 1; i + 1 < argc; i += 2) {
    std::string arg = argv[i];
    if (arg == "--data") {
      data = argv[i + 1];
    } else if (arg == "--out") {
      out = argv[i + 1];
    } else if (arg == "--zoom") {
      zoom = std::max(1, std::min(8, std::atoi(argv[i + 1])));
    } else if (arg == "--grid") {
      grid = argv[i + 1];
    } else if (arg == "--full") {
      full.push_back(argv[i + 1]);
    } else {
      std::fprintf(stderr, "usage: %s [--data DIR] [--out DIR] [--zoom N] [--full TEXT]... [--grid TEXT]\n", argv[0]);
      return 2;
    }
  }
  MakeFolders(out + "/screens");
  kit::headless::InstallHeadless();
  kit::SetStoreRoots(data, out + "/.save");
  if (kit::Start() != 0) {
    std::fprintf(stderr, "art_review: the kit does not start\n");
    return 1;
  }
  std::map<std::string, bool> keyed;
  for (const content::InventoryItem& item : content::Inventory()) keyed[item.path] = item.transparent;

  int failures = 0;
  // One mock-up per screen: its pictures at their places, then every sample text, the rows of
  // a spot cycling through the colours it can take.
  std::vector<std::string> screens;
  for (const content::art::TextSpot& s : content::art::TextSpots())
    if (std::find(screens.begin(), screens.end(), s.screen) == screens.end()) screens.push_back(s.screen);
  std::map<std::tuple<int, bool, int>, int> fonts;
  for (const std::string& screen : screens) {
    kit::SetBlend(kit::Blend::None, 255);
    kit::FillRect(0, 0, kit::kScreenWidth, kit::kScreenHeight, 0x8410);  // mid grey
    std::vector<std::string> drawn;
    int index = 0;
    for (const content::art::TextSpot& s : content::art::TextSpots()) {
      if (s.screen != screen) continue;
      if (std::find(drawn.begin(), drawn.end(), s.picture) == drawn.end()) {
        drawn.push_back(s.picture);
        int handle = kit::LoadPicture(kit::Utf8ToCp932(s.picture).c_str());
        if (handle == kit::kNoHandle) {
          std::fprintf(stderr, "art_review: %s does not load\n", s.picture.c_str());
          ++failures;
        }
        kit::DrawPicture(s.pictureX, s.pictureY, handle, keyed[s.picture]);
      }
      auto key = std::make_tuple(s.size, s.pop, s.thickness);
      if (!fonts.count(key)) fonts[key] = kit::MakeFont(s.pop ? "HG創英角ﾎﾟｯﾌﾟ体" : nullptr, s.size, s.thickness);
      for (int r = 0; r < s.rows; ++r) {
        int colour = s.colours[static_cast<std::size_t>(index + r) % s.colours.size()];
        kit::DrawText(s.x, s.y + r * s.stepY, s.sample.c_str(), colour, fonts[key]);
      }
      ++index;
    }
    std::string name = screen;
    for (char& c : name)
      if (c == ' ') c = '_';
    if (!kit::headless::DumpCanvas(out + "/screens/" + name + ".png")) ++failures;
  }

  // The weakest reading of every picture, into OUT/contrast.txt.
  std::string report;
  auto line = [&report](const char* format, auto... args) {
    char buf[512];
    std::snprintf(buf, sizeof buf, format, args...);
    report += buf;
  };
  std::vector<std::string> pictures;
  for (const content::art::TextSpot& s : content::art::TextSpots())
    if (std::find(pictures.begin(), pictures.end(), s.picture) == pictures.end()) pictures.push_back(s.picture);
  for (const std::string& picture : pictures) {
    kit::Image shown = Shown(data, picture);
    if (shown.width == 0) {
      ++failures;
      continue;
    }
    std::vector<content::art::SpotReading> readings = content::art::MeasureTextSpots(picture, shown);
    const content::art::SpotReading* worst = nullptr;
    int below = 0;
    for (const content::art::SpotReading& r : readings) {
      if (r.Margin() < 1) ++below;
      if (!worst || r.Margin() < worst->Margin()) worst = &r;
    }
    if (!worst) continue;
    line("%-40s weakest %.2f:1 (needs %.2f) %s, colour 0x%06X at (%d, %d); %d below\n", picture.c_str(),
         worst->contrast, worst->needed, worst->spot->screen.c_str(), worst->colour, worst->x, worst->y, below);
    for (const content::art::SpotReading& r : readings)
      line("    %s %.2f:1 (needs %.2f)  %s text at (%d, %d), colour 0x%06X, worst at (%d, %d)\n",
           r.Margin() < 1 ? "LOW" : "ok ", r.contrast, r.needed, r.spot->screen.c_str(), r.spot->x, r.spot->y, r.colour,
           r.x, r.y);
  }

  if (!(std::ofstream(out + "/contrast.txt", std::ios::binary | std::ios::trunc) << report)) ++failures;

  // Full-size pictures.
  if (!full.empty()) MakeFolders(out + "/full");
  for (const content::InventoryItem& item : content::Inventory()) {
    if (item.kind != content::InventoryItem::Kind::Picture) continue;
    bool wanted = false;
    for (const std::string& f : full) wanted = wanted || item.path.find(f) != std::string::npos;
    if (!wanted) continue;
    kit::Image img = Zoomed(Shown(data, item.path), zoom);
    std::string name = Flat(item.path);
    name = name.substr(0, name.rfind('.')) + ".png";
    if (img.width == 0 || !review::SavePng(out + "/full/" + name, img)) ++failures;
  }
  // The grid: ten a row, each picture in a cell of the largest one's size.
  if (!grid.empty()) {
    std::vector<kit::Image> cells;
    for (const content::InventoryItem& item : content::Inventory())
      if (item.kind == content::InventoryItem::Kind::Picture && item.path.find(grid) != std::string::npos && cells.size() < 40)
        cells.push_back(Zoomed(Shown(data, item.path), zoom));
    int cw = 0, ch = 0;
    for (const kit::Image& c : cells) cw = std::max(cw, c.width), ch = std::max(ch, c.height);
    if (!cells.empty()) {
      kit::Image sheet;
      const int cols = std::min<int>(10, static_cast<int>(cells.size()));
      const int rows = (static_cast<int>(cells.size()) + cols - 1) / cols;
      sheet.width = cols * (cw + 4);
      sheet.height = rows * (ch + 4);
      sheet.rgba.assign(static_cast<std::size_t>(sheet.width) * sheet.height * 4, 60);
      for (std::size_t k = 0; k < cells.size(); ++k) {
        int ox = static_cast<int>(k % cols) * (cw + 4) + 2, oy = static_cast<int>(k / cols) * (ch + 4) + 2;
        for (int y = 0; y < cells[k].height; ++y)
          for (int x = 0; x < cells[k].width; ++x)
            for (int c = 0; c < 4; ++c)
              sheet.rgba[(static_cast<std::size_t>(oy + y) * sheet.width + ox + x) * 4 + c] =
                  cells[k].rgba[(static_cast<std::size_t>(y) * cells[k].width + x) * 4 + c];
      }
      if (!review::SavePng(out + "/grid.png", sheet)) ++failures;
    }
  }
  kit::Shutdown();
  return failures == 0 ? 0 : 1;
}
