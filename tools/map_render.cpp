// The map tool: writes every whole map as one PNG as the game loads it, and the maps the story
// reaches (1 to 10 and 28) once more with their people standing on their tiles, and as the
// game's frame shows them to the hero arriving there.
//   map_render [--data DIR] [--out DIR]
// Defaults: the build's shipped data, and build/review/maps.
#include <sys/stat.h>

#include <cstdio>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "adventure/adventure.h"
#include "platform/backend.h"
#include "platform/headless/headless.h"
#include "platform/codecs/image.h"
#include "platform/kit.h"
#include "review_pictures.h"

namespace {

void MakeFolders(const std::string& path) {
  for (std::size_t pos = path.find('/', 1); pos != std::string::npos; pos = path.find('/', pos + 1)) {
    ::mkdir(path.substr(0, pos).c_str(), 0755);
  }
  ::mkdir(path.c_str(), 0755);
}

// A picture of the shipped data, decoded, reduced to the game's 565 colours; empty when missing.
kit::Image LoadImage(const std::string& path) {
  std::vector<std::uint8_t> bytes;
  if (!kit::ReadFile(path.c_str(), &bytes)) return kit::Image{};
  return review::Shown565(bytes, true);
}

// Copies a w x h block of src at (sx, sy) onto dst at (dx, dy); keyed skips the colour key.
void Blit(kit::Image& dst, const kit::Image& src, int sx, int sy, int w, int h, int dx, int dy, bool keyed) {
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      int px = sx + x, py = sy + y, qx = dx + x, qy = dy + y;
      if (px < 0 || py < 0 || px >= src.width || py >= src.height) continue;
      if (qx < 0 || qy < 0 || qx >= dst.width || qy >= dst.height) continue;
      const std::uint8_t* s = &src.rgba[(static_cast<std::size_t>(py) * src.width + px) * 4];
      if (keyed && s[3] == 0) continue;
      std::uint8_t* d = &dst.rgba[(static_cast<std::size_t>(qy) * dst.width + qx) * 4];
      d[0] = s[0];
      d[1] = s[1];
      d[2] = s[2];
      d[3] = 255;
    }
  }
}

// A framed box where a person stands whose sheet is missing, so the place still shows.
void Marker(kit::Image& dst, int x, int y) {
  for (int j = 0; j < 16; ++j) {
    for (int i = 0; i < 16; ++i) {
      bool edge = i < 2 || j < 2 || i > 13 || j > 13;
      int qx = x + i, qy = y + j;
      if (qx < 0 || qy < 0 || qx >= dst.width || qy >= dst.height) continue;
      std::uint8_t* d = &dst.rgba[(static_cast<std::size_t>(qy) * dst.width + qx) * 4];
      if (edge) {
        d[0] = 255, d[1] = 0, d[2] = 255;
      } else if ((i + j) % 4 == 0) {
        d[0] = 255, d[1] = 255, d[2] = 255;
      }
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  std::string data = HAKKYU_DATA_DIR_DEFAULT, out = HAKKYU_REVIEW_DIR_DEFAULT;
  for (int i = 1; i + 1 < argc; i += 2) {
    std::string arg = argv[i];
    if (arg == "--data") {
      data = argv[i + 1];
    } else if (arg == "--out") {
      out = argv[i + 1];
    } else {
      std::fprintf(stderr, "usage: %s [--data DIR] [--out DIR]\n", argv[0]);
      return 2;
    }
  }
  MakeFolders(out);
  kit::headless::InstallHeadless();
  kit::SetStoreRoots(data, out + "/.save");
  kit::Start();

  auto gs = std::make_unique<GameState>();
  // The walking sheets as the game cuts them (missing sheets leave their frames undrawn).
  for (int actor : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 19, 20, 21, 22, 23, 40, 46}) {
    int count = 0;
    int* frames = const_cast<int*>(WalkFrames(*gs, actor, &count));
    for (int f = 0; f < count; ++f) frames[f] = kit::kNoHandle;
    const int rows = (actor == 0 || actor == 1 || actor == 5 || actor == 19) ? 7 : 4;
    char path[64];
    std::snprintf(path, sizeof path, "./material/ad/キャラ/$Actor%d.png", actor);
    kit::LoadTiles(path, rows * 3, 3, rows, 32, 32, frames);
  }
  std::map<std::string, kit::Image> sheets;
  std::map<int, kit::Image> actors;
  int failures = 0;
  for (int map = 1; map <= kMapCount; ++map) {
    const MapInfo* info = FindMap(map);
    gs->currentMap = map;
    for (std::int32_t& f : gs->storyFlags) f = 0;
    if (!LoadMap(*gs)) {
      std::fprintf(stderr, "map %d: a grid file cannot be opened\n", map);
      ++failures;
      continue;
    }
    std::string sheetPath = std::string("./material/ad/map/") + info->sheet;
    if (!sheets.count(sheetPath)) sheets[sheetPath] = LoadImage(sheetPath);
    const kit::Image& sheet = sheets[sheetPath];
    if (sheet.width == 0) std::fprintf(stderr, "map %d: the sheet %s cannot be loaded\n", map, info->sheet);

    kit::Image img;
    img.width = info->width * kTileSize;
    img.height = info->height * kTileSize;
    img.rgba.assign(static_cast<std::size_t>(img.width) * img.height * 4, 0);
    for (std::size_t i = 3; i < img.rgba.size(); i += 4) img.rgba[i] = 255;
    for (int y = 0; y < info->height; ++y) {
      for (int x = 0; x < info->width; ++x) {
        int t = gs->tileLayer[y][x];
        if (t < 0 || t >= kTileCount) continue;
        Blit(img, sheet, (t % 30) * kTileSize, (t / 30) * kTileSize, kTileSize, kTileSize, x * kTileSize, y * kTileSize, true);
      }
    }
    char name[64];
    std::snprintf(name, sizeof name, "/map%02d.png", map);
    if (!review::SavePng(out + name, img)) {
      std::fprintf(stderr, "map %d: cannot write %s\n", map, name);
      ++failures;
    }

    if (map > 10 && map != 28) continue;
    // The people of the map as the story first shows them; map 10's rescuers stand where the
    // fight puts them when the hero reaches row 15 at column 18.
    for (const MapNpc& npc : MapNpcs()) {
      if (map < npc.firstMap || map > npc.lastMap) continue;
      int x = npc.x, y = npc.y;
      if (x < 0) {
        x = 18 + (npc.slot == 10 ? 6 : 8);
        y = 15 + (npc.slot == 10 ? 7 : 9);
      }
      if (!actors.count(npc.actor)) {
        char path[64];
        std::snprintf(path, sizeof path, "./material/ad/キャラ/$Actor%d.png", npc.actor);
        actors[npc.actor] = LoadImage(path);
      }
      const kit::Image& walk = actors[npc.actor];
      if (walk.width == 0) {
        Marker(img, x * kTileSize, y * kTileSize);
      } else {
        Blit(img, walk, (npc.frame % 3) * 32, (npc.frame / 3) * 32, 32, 32, x * kTileSize, y * kTileSize, true);
      }
    }
    std::snprintf(name, sizeof name, "/map%02d_people.png", map);
    if (!review::SavePng(out + name, img)) ++failures;

    // The frame the game draws for the hero arriving on the map, facing as his warp turns him
    // (a new game starts on map 1 facing down).
    struct Arrival {
      int map, x, y;
      FacingCode facing;
    };
    const Arrival arrivals[] = {{1, 23, 46, kFacingDown}, {2, 14, 24, kFacingUp},   {3, 14, 24, kFacingUp},
                                {4, 7, 46, kFacingUp},    {5, 32, 46, kFacingUp},   {6, 6, 12, kFacingUp},
                                {7, 6, 12, kFacingUp},    {8, 6, 12, kFacingUp},    {9, 28, 42, kFacingUp},
                                {10, 37, 46, kFacingLeft}, {28, 4, 28, kFacingUp}};
    for (const Arrival& l : arrivals) {
      if (l.map != map) continue;
      gs->heroX = l.x;
      gs->heroY = l.y;
      gs->facing = l.facing;
      gs->stepCount = 0;
      PlaceMapNpcs(*gs);
      kit::ClearScreen();
      DrawAdventureMap(*gs, 0, 0);
      std::snprintf(name, sizeof name, "/frame%02d.png", map);
      if (!kit::headless::DumpCanvas(out + name)) ++failures;
    }
  }
  kit::Shutdown();
  std::printf("map_render: %d maps written to %s\n", kMapCount, out.c_str());
  return failures == 0 ? 0 : 1;
}
