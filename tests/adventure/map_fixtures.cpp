// Fixtures shared by the map tests.
#include "map_fixtures.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <vector>

#include "platform/backend.h"
#include "platform/codecs/image.h"
#include "platform/detail/pictures.h"

namespace map_fixtures {

// The record starts value-initialized, and the "%s" copies cut each name to its field's size while
// keeping it terminated.
PlayerRecord TestPlayer(const char* name, int practice) {
  PlayerRecord r{};
  std::snprintf(r.fullName, sizeof r.fullName, "%s", name);
  std::snprintf(r.shortName, sizeof r.shortName, "%s", name);
  std::snprintf(r.pictureCode, sizeof r.pictureCode, "P0");
  r.squad = kFirstSquad;
  r.practice = practice;
  return r;
}

// Every field the map and drawing tests read is set here; tile handles start as kNoHandle, so no
// tile draws until FillTestTiles or LoadMap fills them.
std::unique_ptr<GameState> MakeState(int map) {
  auto gs = std::make_unique<GameState>();
  gs->currentMap = map;
  for (std::int32_t& f : gs->storyFlags) f = 0;
  gs->heroX = gs->heroY = 0;
  gs->isMoving = 0;
  gs->stepCount = 0;
  gs->stepDx = gs->stepDy = 0;
  gs->facing = kFacingDown;
  for (int s = 0; s < kNpcSlots; ++s) gs->npcOffsetX[s] = gs->npcOffsetY[s] = 0;
  for (int& h : gs->tileHandles) h = kit::kNoHandle;
  return gs;
}

// Numbers are joined by single blanks, e.g. width 3, one row, all "0" gives "0 0 0\r\n".
void WriteGrid(const std::string& root, int file, const char* suffix, int width, int rows,
               const std::function<std::string(int x, int y)>& value) {
  std::string text;
  for (int y = 0; y < rows; ++y) {
    for (int x = 0; x < width; ++x) {
      if (x > 0) text += ' ';
      text += value(x, y);
    }
    text += "\r\n";
  }
  testing_support::WriteFixture(root, "material/ad/map/map" + std::to_string(file) + suffix + ".txt", text);
}

void WriteOpenMap(const std::string& root, int file, int width, int height, int tile) {
  WriteGrid(root, file, "", width, height, [&](int, int) { return std::to_string(tile); });
  WriteGrid(root, file, "c", width, height, [](int, int) { return std::string("0"); });
}

// The sheet is 30 tiles across and 16 down, so pixel (40, 20) lies in tile (20 / 16) * 30 + 40 /
// 16 = 32; alpha 255 keeps every tile opaque.
void WriteSheet(const std::string& root, const std::string& name, const std::function<std::uint16_t(int t)>& colour) {
  kit::Image img;
  img.width = 480;
  img.height = 256;
  img.rgba.resize(480 * 256 * 4);
  for (int y = 0; y < 256; ++y) {
    for (int x = 0; x < 480; ++x) {
      std::uint8_t* p = &img.rgba[(y * 480 + x) * 4];
      kit::From565(colour((y / 16) * 30 + x / 16), &p[0], &p[1], &p[2]);
      p[3] = 255;
    }
  }
  std::vector<std::uint8_t> png;
  ASSERT_TRUE(kit::EncodePng(img, false, &png));
  testing_support::WriteFixture(root, "material/ad/map/" + name, std::string(png.begin(), png.end()));
}

// For t in 0..479 this stays below 0x8000, so a tile colour never equals a sprite colour or black.
std::uint16_t TileColour(int t) { return static_cast<std::uint16_t>(0x1000 + t); }
// Frame sits in the low five bits and actor above, e.g. actor 4, frame 3 gives 0x8083.
std::uint16_t SpriteColour(int actor, int frame) {
  return static_cast<std::uint16_t>(0x8000 | (actor << 5) | frame);
}

void FillTestTiles(GameState& gs) {
  for (int t = 0; t < kTileCount; ++t) {
    std::vector<std::uint16_t> px(kTileSize * kTileSize, TileColour(t));
    gs.tileHandles[t] = kit::detail::PictureFromPixels(kTileSize, kTileSize, px.data());
  }
}

void FillTestSprites(GameState& gs) {
  const int actors[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 14, 15, 16, 17, 19, 20, 21, 22, 23, 38, 40, 46, 50};
  for (int actor : actors) {
    int count = 0;
    // The handles are written straight into the array WalkFrames returns; actors not listed get no
    // frames.
    int* frames = const_cast<int*>(WalkFrames(gs, actor, &count));
    for (int f = 0; f < count; ++f) {
      // Columns 16 to 31 stay 0, the transparent half the drawing tests look through.
      std::vector<std::uint16_t> px(32 * 32, 0);
      for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 16; ++x) px[y * 32 + x] = SpriteColour(actor, f);
      }
      frames[f] = kit::detail::PictureFromPixels(32, 32, px.data());
    }
  }
}

// The canvas is row-major, kScreenWidth pixels a row.
std::uint16_t Pixel(int x, int y) { return kit::Canvas()[y * kit::kScreenWidth + x]; }

}  // namespace map_fixtures
