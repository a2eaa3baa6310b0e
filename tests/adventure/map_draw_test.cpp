// Drawing an adventure frame on the headless canvas: tiles around the hero at a corner and in the
// middle, the sliding ring of cells, empty cells, people with transparency at their tiles and
// their story conditions, the hero's frames, companions, and the redraw after a warp.
#include <gtest/gtest.h>

#include "map_fixtures.h"
#include "platform/headless/headless.h"

namespace {

using map_fixtures::FillTestSprites;
using map_fixtures::FillTestTiles;
using map_fixtures::MakeState;
using map_fixtures::Pixel;
using map_fixtures::SpriteColour;
using map_fixtures::TileColour;
using testing_support::HeadlessKit;
using testing_support::TempDir;

constexpr std::uint16_t kBlack = 0;

class MapDraw : public ::testing::Test {
 protected:
  void SetUp() override {
    gs = MakeState(1);
    FillTestTiles(*gs);
    FillTestSprites(*gs);
  }
  // Tile of cell (x, y) in the pattern the tests lay into the layer.
  static int PatternTile(int x, int y) { return (x * 3 + y * 7) % kTileCount; }
  // Fills the whole layer, also beyond the map, as an earlier map might have left it.
  void LayPattern() {
    for (int y = 0; y < kLayerRows; ++y) {
      for (int x = 0; x < kLayerColumns; ++x) gs->tileLayer[y][x] = PatternTile(x, y);
    }
  }
  // The colour at the centre of screen tile (j, i), optionally shifted.
  static std::uint16_t ScreenTile(int j, int i, int dx = 0, int dy = 0) { return Pixel(16 * j + 8 + dx, 16 * i + 8 + dy); }
  void Dump(const std::string& name) {
    kit::headless::DumpCanvas(testing_support::FramesFolder() + "/" + name + ".png");
  }

  TempDir shipped, save;
  HeadlessKit kit{shipped.Path(), save.Path()};
  std::unique_ptr<GameState> gs;
};

// In the middle of map 1 every screen tile shows the cell at the hero's tile + (j - 31, i - 23);
// the hero stands at pixel (496, 368) over his tile.
TEST_F(MapDraw, HeroInTheMiddleOfTheMap) {
  LayPattern();
  gs->heroX = 32;
  gs->heroY = 24;
  PlaceMapNpcs(*gs);
  kit::ClearScreen();
  DrawAdventureMap(*gs, 0, 0);
  Dump("map_draw_middle");
  for (int i = 0; i < 48; ++i) {
    for (int j = 0; j < 64; ++j) {
      int x = 32 - 31 + j, y = 24 - 23 + i;
      bool underPeople = (j >= 31 && j <= 32 && i >= 23 && i <= 24) || (x >= 28 && x <= 29 && y >= 23 && y <= 24) ||
                         (x >= 26 && x <= 27 && y <= 1);
      if (underPeople) continue;
      ASSERT_EQ(ScreenTile(j, i), y < 48 ? TileColour(PatternTile(x, y)) : kBlack) << j << "," << i;
    }
  }
  // Facing down before any step: row 0, column 1. The right half of the frame is transparent.
  EXPECT_EQ(Pixel(496, 368), SpriteColour(0, 1));
  EXPECT_EQ(Pixel(511, 399), SpriteColour(0, 1));
  EXPECT_EQ(Pixel(512, 368), TileColour(PatternTile(33, 24)));
  EXPECT_EQ(Pixel(520, 390), TileColour(PatternTile(33, 25)));
  // The advice giver stands on (28, 23), the rival on (26, 0) while flag 0 is 0.
  EXPECT_EQ(Pixel(16 * (28 - 1) + 2, 16 * (23 - 1) + 2), SpriteColour(4, 3));
  EXPECT_EQ(Pixel(16 * (28 - 1) + 20, 16 * (23 - 1) + 2), TileColour(PatternTile(29, 23)));
  EXPECT_EQ(Pixel(16 * (26 - 1) + 2, 16 * (0 - 1) + 18), SpriteColour(5, 9));  // row -1 of the screen
}

// At the top-left corner of map 4 the cells left of and above the map stay black, and so do the
// columns beyond its 15, whatever the layer holds there; at the bottom the rows below 47.
TEST_F(MapDraw, HeroAtTheCornersOfANarrowMap) {
  gs->currentMap = 4;
  LayPattern();
  gs->heroX = 0;
  gs->heroY = 0;
  PlaceMapNpcs(*gs);
  kit::ClearScreen();
  DrawAdventureMap(*gs, 0, 0);
  Dump("map_draw_corner");
  for (int i = 0; i < 48; ++i) {
    for (int j = 0; j < 64; ++j) {
      int x = j - 31, y = i - 23;
      if (j >= 31 && j <= 32 && i >= 23 && i <= 24) continue;
      bool onMap = x >= 0 && x < 15 && y >= 0 && y < 48;
      ASSERT_EQ(ScreenTile(j, i), onMap ? TileColour(PatternTile(x, y)) : kBlack) << j << "," << i;
    }
  }
  gs->heroX = 14;
  gs->heroY = 47;
  kit::ClearScreen();
  DrawAdventureMap(*gs, 0, 0);
  EXPECT_EQ(ScreenTile(31, 24 + 1), kBlack);      // row 48
  EXPECT_EQ(ScreenTile(33, 20), kBlack);          // column 15
  EXPECT_EQ(ScreenTile(30, 20), TileColour(PatternTile(13, 44)));
  EXPECT_EQ(Pixel(496, 368), SpriteColour(0, 1));  // the hero is drawn even on the edge
}

// Cells holding -1, 480 or more are left black.
TEST_F(MapDraw, TileNumbersOutsideTheSheetDrawNothing) {
  LayPattern();
  gs->heroX = 30;
  gs->heroY = 30;
  gs->tileLayer[30][20] = -1;
  gs->tileLayer[30][21] = 480;
  gs->tileLayer[30][22] = 99999;
  gs->tileLayer[30][23] = 479;
  kit::ClearScreen();
  DrawAdventureMap(*gs, 0, 0);
  EXPECT_EQ(ScreenTile(21, 23), kBlack);
  EXPECT_EQ(ScreenTile(22, 23), kBlack);
  EXPECT_EQ(ScreenTile(23, 23), kBlack);
  EXPECT_EQ(ScreenTile(24, 23), TileColour(479));
}

// A step slides tiles and people by the scroll offsets, never the hero; the ring of cells
// beyond the screen's edges fills the gap the slide opens.
TEST_F(MapDraw, ScrollMovesTheMapAndThePeopleButNotTheHero) {
  LayPattern();
  gs->heroX = 40;
  gs->heroY = 30;  // the screen's top-left cell is (9, 7)
  PlaceMapNpcs(*gs);
  kit::ClearScreen();
  DrawAdventureMap(*gs, 12, 8);
  EXPECT_EQ(Pixel(5, 8 + 16 * 10 + 4), TileColour(PatternTile(8, 17)));    // ring column -1
  EXPECT_EQ(Pixel(100, 3), TileColour(PatternTile(14, 6)));                // ring row -1
  EXPECT_EQ(Pixel(12 + 16 * 10, 8 + 16 * 10), TileColour(PatternTile(19, 17)));
  EXPECT_EQ(Pixel(11 + 16 * 10, 8 + 16 * 10), TileColour(PatternTile(18, 17)));
  EXPECT_EQ(Pixel(496, 368), SpriteColour(0, 1));
  EXPECT_EQ(Pixel(512, 368), TileColour(PatternTile(40, 29)));  // under the hero's transparent half
  // The advice giver on (28, 23) slides with his tile.
  int ax = 12 + 16 * (28 - 9), ay = 8 + 16 * (23 - 7);
  EXPECT_EQ(Pixel(ax, ay), SpriteColour(4, 3));
  EXPECT_EQ(Pixel(ax + 15, ay + 31), SpriteColour(4, 3));
  EXPECT_EQ(Pixel(ax - 1, ay), TileColour(PatternTile(27, 23)));
  EXPECT_EQ(Pixel(ax + 16, ay), TileColour(PatternTile(29, 23)));
}

// A step right or down slides the map up to 12 pixels; the cells past the screen's last column
// and row fill the right and bottom edges, so no strip of black opens there.
TEST_F(MapDraw, AStepRightOrDownLeavesNoGapAtTheEdges) {
  gs->currentMap = 31;  // 80 x 75, no people
  LayPattern();
  gs->heroX = 40;
  gs->heroY = 30;  // the screen's top-left cell is (9, 7); column 64 is cell 73, row 48 cell 55
  for (int scroll : {-4, -8, -12}) {
    SCOPED_TRACE(scroll);
    kit::ClearScreen();
    DrawAdventureMap(*gs, scroll, 0);
    for (int y : {0, 200, 767}) EXPECT_EQ(Pixel(1023, y), TileColour(PatternTile(73, 7 + y / 16))) << y;
    kit::ClearScreen();
    DrawAdventureMap(*gs, 0, scroll);
    for (int x : {0, 300, 1023}) EXPECT_EQ(Pixel(x, 767), TileColour(PatternTile(9 + x / 16, 55))) << x;
  }
}

// The hero's column follows the step counter (2 -> column 0, 1 -> column 2, else column 1) and
// his row the facing.
TEST_F(MapDraw, HeroFramesByFacingAndStep) {
  LayPattern();
  gs->heroX = 10;
  gs->heroY = 10;
  struct Case {
    std::uint8_t facing;
    int stepCount;
    int frame;
  };
  const Case cases[] = {{kFacingDown, 0, 1}, {kFacingDown, 1, 2}, {kFacingDown, 2, 0}, {kFacingDown, 3, 1},
                        {kFacingDown, 4, 2}, {kFacingLeft, 4, 5}, {kFacingRight, 2, 6}, {kFacingUp, 3, 10}};
  for (const Case& c : cases) {
    gs->facing = c.facing;
    gs->stepCount = c.stepCount;
    kit::ClearScreen();
    DrawAdventureMap(*gs, 0, 0);
    EXPECT_EQ(Pixel(500, 380), SpriteColour(0, c.frame)) << int(c.facing) << " " << c.stepCount;
  }
}

// People stand on their tiles with transparency, as their story conditions allow: the thugs
// and the woman leave once flag 2 is set; on map 10 the scene follows flag 4; the anchors of
// maps 2 and 3 change nothing of where the professor and the mother stand.
TEST_F(MapDraw, PeopleAtTheirTilesAsTheStoryAllows) {
  LayPattern();
  auto at = [&](int x, int y, int dx = 2) { return Pixel(16 * (x - gs->heroX + 31) + dx, 16 * (y - gs->heroY + 23) + 20); };
  auto drawOn = [&](int map, int hx, int hy) {
    gs->currentMap = map;
    gs->heroX = hx;
    gs->heroY = hy;
    PlaceMapNpcs(*gs);
    kit::ClearScreen();
    DrawAdventureMap(*gs, 0, 0);
  };

  drawOn(5, 20, 15);
  Dump("map_draw_people_map5");
  EXPECT_EQ(at(26, 5), SpriteColour(7, 1));
  EXPECT_EQ(at(10, 21), SpriteColour(4, 1));
  EXPECT_EQ(at(11, 21), SpriteColour(4, 1));
  EXPECT_EQ(at(13, 20), SpriteColour(4, 1));
  EXPECT_EQ(at(12, 21), SpriteColour(1, 4));
  EXPECT_EQ(at(12, 21, 20), TileColour(PatternTile(13, 22)));  // the transparent half
  gs->storyFlags[2] = 1;
  drawOn(5, 20, 15);
  for (auto [x, y] : {std::pair{10, 21}, {11, 21}, {13, 20}, {12, 21}}) {
    EXPECT_EQ(at(x, y), TileColour(PatternTile(x, y + 1))) << x << "," << y;
  }
  EXPECT_EQ(at(26, 5), SpriteColour(7, 1));

  drawOn(2, 14, 24);
  EXPECT_EQ(at(13, 10), SpriteColour(2, 0));
  drawOn(3, 14, 24);
  EXPECT_EQ(at(9, 10), SpriteColour(3, 0));
  drawOn(7, 6, 12);
  EXPECT_EQ(at(6, 4), SpriteColour(6, 1));
  drawOn(9, 28, 30);
  EXPECT_EQ(at(30, 27), SpriteColour(8, 6));
  EXPECT_EQ(at(32, 27), SpriteColour(9, 4));
  EXPECT_EQ(at(13, 16), SpriteColour(10, 1));
  EXPECT_EQ(at(32, 12), SpriteColour(6, 1));

  struct Scene {
    int flag4;
    bool attackers, victim, rescuers;
  };
  for (Scene s : {Scene{0, true, true, false}, Scene{2, true, true, true}, Scene{3, false, true, true},
                  Scene{1, false, false, false}}) {
    gs->storyFlags[4] = s.flag4;
    drawOn(10, 18, 16);
    // The fight places the rescuers 6 right and 7 down, and 8 right and 9 down, of the hero.
    gs->npcOffsetX[10] = -32;
    gs->npcOffsetY[10] = -25;
    gs->npcOffsetX[21] = -34;
    gs->npcOffsetY[21] = -27;
    kit::ClearScreen();
    DrawAdventureMap(*gs, 0, 0);
    auto shows = [&](int x, int y, int actor, int frame) { return at(x, y) == SpriteColour(actor, frame); };
    EXPECT_EQ(shows(18, 5, 21, 1), s.attackers) << s.flag4;
    EXPECT_EQ(shows(16, 7, 22, 7), s.attackers) << s.flag4;
    EXPECT_EQ(shows(20, 7, 23, 4), s.attackers) << s.flag4;
    EXPECT_EQ(shows(17, 9, 40, 10), s.attackers) << s.flag4;
    EXPECT_EQ(shows(19, 9, 46, 10), s.attackers) << s.flag4;
    EXPECT_EQ(shows(18, 7, 19, 19), s.victim) << s.flag4;
    EXPECT_EQ(shows(18 + 6, 16 + 7, 1, 5), s.rescuers) << s.flag4;
    EXPECT_EQ(shows(18 + 8, 16 + 9, 20, 5), s.rescuers) << s.flag4;
  }
}

// Companions walk one and two tiles behind the hero with his frame.
TEST_F(MapDraw, CompanionsBehindTheHero) {
  LayPattern();
  gs->heroX = 20;
  gs->heroY = 20;
  gs->facing = kFacingLeft;
  gs->stepCount = 4;
  gs->storyFlags[12] = 1;
  kit::ClearScreen();
  DrawAdventureMap(*gs, 0, 0);
  EXPECT_EQ(Pixel(496 + 16 + 2, 380), SpriteColour(1, 5));
  EXPECT_EQ(Pixel(496 + 32 + 2, 380), SpriteColour(15, 5));
  gs->storyFlags[12] = 2;
  gs->facing = kFacingUp;
  kit::ClearScreen();
  DrawAdventureMap(*gs, 0, 0);
  EXPECT_EQ(Pixel(500, 368 + 16 + 12), SpriteColour(5, 11));
  EXPECT_EQ(Pixel(500, 368 + 32 + 20), SpriteColour(16, 11));
  gs->storyFlags[12] = 0;
  gs->storyFlags[8] = 2;
  gs->facing = kFacingRight;
  kit::ClearScreen();
  DrawAdventureMap(*gs, 0, 0);
  EXPECT_EQ(Pixel(496 - 16 + 2, 380), SpriteColour(15, 8));
  gs->storyFlags[8] = 0;
  kit::ClearScreen();
  DrawAdventureMap(*gs, 0, 0);
  EXPECT_EQ(Pixel(496 - 16 + 2, 380), TileColour(PatternTile(19, 20)));
}

// A warp from map 1 to map 4 loads the new sheet and grids and places the new map's people:
// nothing of map 1 is drawn, neither its tiles beyond map 4's columns nor its people.
TEST_F(MapDraw, RedrawAfterAWarp) {
  map_fixtures::WriteSheet(shipped.Path(), "town01_a.png", [](int t) { return TileColour(t); });
  map_fixtures::WriteSheet(shipped.Path(), testing_support::U8(u8"道.png"), [](int t) { return TileColour(479 - t); });
  map_fixtures::WriteGrid(shipped.Path(), 1, "", 65, 48, [](int x, int y) { return std::to_string(PatternTile(x, y)); });
  map_fixtures::WriteGrid(shipped.Path(), 1, "c", 65, 48, [](int, int) { return std::string("0"); });
  map_fixtures::WriteGrid(shipped.Path(), 4, "", 15, 48, [](int x, int) { return std::to_string(400 + x); });
  map_fixtures::WriteGrid(shipped.Path(), 4, "c", 15, 48, [](int, int) { return std::string("0"); });
  gs->currentMap = 1;
  gs->heroX = 27;
  gs->heroY = 1;
  ASSERT_TRUE(LoadMap(*gs));
  PlaceMapNpcs(*gs);
  kit::ClearScreen();
  DrawAdventureMap(*gs, 0, 0);
  EXPECT_EQ(ScreenTile(20, 30), TileColour(PatternTile(27 - 31 + 20, 1 - 23 + 30)));  // cut row by row
  EXPECT_EQ(Pixel(16 * (28 - 27 + 31) + 2, 16 * (23 - 1 + 23) + 2), SpriteColour(4, 3));

  // The warp: new map, landing tile and facing, people placed, grids loaded, then the frame.
  gs->currentMap = 4;
  gs->heroX = 7;
  gs->heroY = 46;
  gs->facing = kFacingUp;
  PlaceMapNpcs(*gs);
  ASSERT_TRUE(LoadMap(*gs));
  kit::ClearScreen();
  DrawAdventureMap(*gs, 0, 0);
  Dump("map_draw_after_warp");
  for (int i = 0; i < 48; ++i) {
    for (int j = 0; j < 64; ++j) {
      int x = 7 - 31 + j, y = 46 - 23 + i;
      if (j >= 31 && j <= 32 && i >= 23 && i <= 24) continue;
      if (x >= 1 && x <= 2 && y >= 35 && y <= 36) continue;  // the road challenger
      bool onMap = x >= 0 && x < 15 && y < 48;
      ASSERT_EQ(ScreenTile(j, i), onMap ? TileColour(479 - (400 + x)) : kBlack) << j << "," << i;
    }
  }
  EXPECT_EQ(Pixel(16 * (1 - 7 + 31) + 2, 16 * (35 - 46 + 23) + 2), SpriteColour(4, 6));
  EXPECT_EQ(Pixel(500, 380), SpriteColour(0, 10));
}

}  // namespace
