// Content module: maps. Paints every tile sheet from its legend and turns the text art of every
// map into the tile and collision grids the game reads.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>

#include "generator.h"
#include "map_text.h"

namespace content {

namespace {

// Turns a u8 literal (char8_t in C++20) into a std::string with the same bytes, so non-ASCII file
// names keep their UTF-8 encoding.
std::string U8(const char8_t* s) { return std::string(reinterpret_cast<const char*>(s)); }

const std::string kMapFolder = "material/ad/map/";

// The sheets of the map table, as file names on disk (UTF-8).
std::vector<std::string> SheetNames() {
  // GenerateMaps requires some legend to paint each of these names, and MapInventory declares each
  // one as a 480 x 256 picture.
  return {"town01_a.png",   "town01_e.png",   U8(u8"道.png"),     "map5.png",        U8(u8"酒場.png"),
          U8(u8"おあしす.png"), "road03_b.png",   "town03_a.png",     "town01_ab.png",   "town5_a.png",
          "ship01_a.png",   "town04_b.png",   "dang02_a.png",     "castle01_b.png",  "castle01_a.png",
          "dang01_a.png",   "town07_aa.png",  "road01_b.png",     U8(u8"北海道.png"), U8(u8"作りかけ.png")};
}

// Tile grids 1..37 and 39 (no map reads a tile grid 38), collision grids 1..39.
std::vector<std::string> GridNames() {
  std::vector<std::string> names;
  // Pushes the tile name and then the collision name for each f, skipping tile grid 38, which
  // gives 77 names in all.
  for (int f = 1; f <= 39; ++f) {
    if (f != 38) names.push_back("map" + std::to_string(f) + ".txt");
    names.push_back("map" + std::to_string(f) + "c.txt");
  }
  return names;
}

std::vector<std::filesystem::path> SourcesIn(const std::filesystem::path& folder) {
  std::vector<std::filesystem::path> files;
  std::error_code ec;
  // Because the error_code overload is used, a missing folder gives an empty list instead of
  // throwing. Directory order is unspecified, so the list is sorted to fix the processing order
  // and with it the order of failure reports.
  for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
    if (entry.is_regular_file() && entry.path().extension() == ".txt") files.push_back(entry.path());
  }
  std::sort(files.begin(), files.end());
  return files;
}

std::string ReadAll(const std::filesystem::path& path) {
  // A file that cannot be opened yields an empty string, which both parsers reject: the legend
  // parser with "no sheet named", the art parser for lacking a legend and art.
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The sheet at twice its size, tile by tile, for people to look at.
kit::Image Zoomed(const kit::Image& sheet, int factor) {
  // Nearest-neighbour scaling: each output pixel copies all four bytes of source pixel (x /
  // factor, y / factor).
  kit::Image z;
  z.width = sheet.width * factor;
  z.height = sheet.height * factor;
  z.rgba.resize(static_cast<std::size_t>(z.width) * z.height * 4);
  for (int y = 0; y < z.height; ++y) {
    for (int x = 0; x < z.width; ++x) {
      const std::uint8_t* s = &sheet.rgba[(static_cast<std::size_t>(y / factor) * sheet.width + x / factor) * 4];
      std::copy(s, s + 4, &z.rgba[(static_cast<std::size_t>(y) * z.width + x) * 4]);
    }
  }
  return z;
}

}  // namespace

void GenerateMaps(Output& out) {
  const std::filesystem::path data = std::filesystem::path(out.SourceRoot()) / "maps" / "data";
  std::map<std::string, maps::Legend> legends;
  std::set<std::string> written;

  // Legends are read before grids because each grid names its legend by file stem, the key under
  // which the legend is stored below.
  for (const auto& file : SourcesIn(data / "legends")) {
    maps::Legend legend;
    std::string error;
    // A bad source is reported through out.Fail and skipped, so the remaining files are still
    // generated.
    if (!maps::ParseLegend(file.filename().string(), ReadAll(file), &legend, &error)) {
      out.Fail(error);
      continue;
    }
    kit::Image sheet;
    if (!maps::BuildSheet(legend, &sheet, &error)) {
      out.Fail(error);
      continue;
    }
    // written collects every sheet and grid file actually written. It is used to catch a grid
    // written twice and, at the end, any required name that was never written.
    if (out.WritePicture(kMapFolder + legend.sheet, sheet)) written.insert(legend.sheet);
    out.WriteReview("maps/sheet_" + file.stem().string() + ".png", Zoomed(sheet, 2));
    legends[file.stem().string()] = std::move(legend);
  }

  for (const auto& file : SourcesIn(data / "grids")) {
    maps::MapArt art;
    std::string error;
    // The grids folder is passed on so that art-from names resolve next to the grid files.
    if (!maps::ParseMapArt(file.filename().string(), ReadAll(file), (data / "grids").string(), &art, &error)) {
      out.Fail(error);
      continue;
    }
    auto legend = legends.find(art.legend);
    if (legend == legends.end()) {
      out.Fail(art.file + ": no legend " + art.legend);
      continue;
    }
    maps::Grids grids;
    if (!maps::BuildGrids(legend->second, art, &grids, &error)) {
      out.Fail(error);
      continue;
    }
    if (art.tileGrid > 0) {
      std::string name = "map" + std::to_string(art.tileGrid) + ".txt";
      // A duplicate is reported as a failure but still written, so the later source in sorted
      // order ends up on disk.
      if (written.count(name)) out.Fail(art.file + ": " + name + " is written twice");
      if (out.WriteText(kMapFolder + name, maps::GridText(grids.tiles))) written.insert(name);
    }
    if (art.collisionGrid > 0) {
      std::string name = "map" + std::to_string(art.collisionGrid) + "c.txt";
      if (written.count(name)) out.Fail(art.file + ": " + name + " is written twice");
      if (out.WriteText(kMapFolder + name, maps::GridText(grids.collision))) written.insert(name);
    }
  }

  // Only the listed names are required. A legend painting a sheet not in the list is written
  // without complaint.
  for (const auto& name : SheetNames()) {
    if (!written.count(name)) out.Fail("maps: no legend paints " + name);
  }
  for (const auto& name : GridNames()) {
    if (!written.count(name)) out.Fail("maps: no art writes " + name);
  }
}

std::vector<InventoryItem> MapInventory() {
  std::vector<InventoryItem> items;
  for (const auto& sheet : SheetNames()) {
    InventoryItem item{InventoryItem::Kind::Picture, kMapFolder + sheet};
    item.width = 480;
    item.height = 256;
    items.push_back(item);
  }
  for (const auto& grid : GridNames()) items.push_back({InventoryItem::Kind::Text, kMapFolder + grid});
  return items;
}

}  // namespace content
