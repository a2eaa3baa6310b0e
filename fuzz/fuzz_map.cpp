// libFuzzer target: a map's two grids through LoadMap. The first byte picks the map, the next two
// set one story flag (index, then value as a signed byte); the rest is the tile grid and the
// collision grid, cut at the first NUL. Columns beyond the map's width always stay empty and
// blocked, whatever the files hold.
#include <cstdio>

#include "adventure/adventure.h"
#include "fuzz_loaders.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 3) return 0;
  static GameState* s = new GameState(fuzz::Pristine());
  *s = fuzz::Pristine();
  s->currentMap = data[0] % (kMapCount + 2);  // 0 and kMapCount + 1 are no map
  s->storyFlags[data[1] % kStoryFlags] = static_cast<std::int8_t>(data[2]);
  const MapInfo* map = FindMap(s->currentMap);
  if (map != nullptr) {
    char tiles[64], collisions[64];
    std::snprintf(tiles, sizeof(tiles), "./material/ad/map/map%d.txt", map->tileGrid);
    std::snprintf(collisions, sizeof(collisions), "./material/ad/map/map%dc.txt", map->collisionGrid);
    const char* const paths[] = {tiles, collisions};
    fuzz::PutParts(fuzz::Parts(data + 3, size - 3, 2), paths);
  }
  const bool loaded = LoadMap(*s);
  if (map == nullptr) {
    fuzz::Require(!loaded, "a number that is no map loads nothing and says so");
    return 0;
  }
  if (!loaded) return 0;
  for (int y = 0; y < kLayerRows; ++y) {
    for (int x = 0; x < kLayerColumns; ++x) {
      if (x < map->width) continue;
      fuzz::Require(s->tileLayer[y][x] == -1, "a cell beyond the map's width holds no tile");
      fuzz::Require(s->collisionLayer[y][x] == 1, "a cell beyond the map's width is blocked");
    }
  }
  return 0;
}
