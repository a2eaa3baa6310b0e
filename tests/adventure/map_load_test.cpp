// The map table and the loader on small fixture grids: alignment, short and long files, bad
// values, stale layers, missing files, and every story edit of the collision grid.
#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

#include "map_fixtures.h"

namespace {

using map_fixtures::MakeState;
using map_fixtures::WriteGrid;
using map_fixtures::WriteOpenMap;
using testing_support::HeadlessKit;
using testing_support::TempDir;

class MapLoad : public ::testing::Test {
 protected:
  TempDir shipped, save;
  HeadlessKit kit{shipped.Path(), save.Path()};
};

TEST(MapTable, RowsOfTheTable) {
  struct Row {
    int map;
    const char* sheet;
    int tileGrid, collisionGrid, width, height;
  };
  const Row rows[] = {
      {1, "town01_a.png", 1, 1, 65, 48},  {2, "town01_e.png", 2, 2, 30, 25}, {4, "道.png", 4, 4, 15, 48},
      {8, "town01_a.png", 6, 6, 15, 15},  {9, "酒場.png", 7, 7, 60, 45},     {10, "道.png", 8, 8, 40, 50},
      {11, "おあしす.png", 9, 9, 60, 50}, {31, "castle01_a.png", 29, 29, 80, 75},
      {39, "作りかけ.png", 37, 37, 60, 60}, {40, "town01_e.png", 3, 38, 30, 25},
      {42, "town01_e.png", 3, 3, 30, 25}, {43, "town5_a.png", 39, 39, 40, 40}, {44, "town01_e.png", 2, 2, 30, 25},
  };
  for (const Row& r : rows) {
    const MapInfo* m = FindMap(r.map);
    ASSERT_NE(m, nullptr) << r.map;
    EXPECT_STREQ(m->sheet, r.sheet) << r.map;
    EXPECT_EQ(m->tileGrid, r.tileGrid) << r.map;
    EXPECT_EQ(m->collisionGrid, r.collisionGrid) << r.map;
    EXPECT_EQ(m->width, r.width) << r.map;
    EXPECT_EQ(m->height, r.height) << r.map;
  }
  for (int map = 1; map <= kMapCount; ++map) {
    const MapInfo* m = FindMap(map);
    ASSERT_NE(m, nullptr);
    EXPECT_LE(m->width, kLayerColumns);
    EXPECT_LE(m->height, kLayerRows);
    if (map >= 11 && map <= 39) {
      EXPECT_EQ(m->tileGrid, map - 2);
    }
  }
  EXPECT_EQ(FindMap(0), nullptr);
  EXPECT_EQ(FindMap(45), nullptr);
}

// Rows are kept aligned by the count of W numbers alone: map 9 reads 60 a row from file 7,
// whatever the line breaks.
TEST_F(MapLoad, RowsAlignByWidthNotByLineBreaks) {
  std::string tiles, walls;
  for (int y = 0; y < 45; ++y) {
    for (int x = 0; x < 60; ++x) {
      tiles += std::to_string((y * 7 + x) % 480) + ((x % 13 == 12) ? "\n" : "  ");
      walls += (x + y) % 2 ? "1 " : "0\r\n";
    }
  }
  testing_support::WriteFixture(shipped.Path(), "material/ad/map/map7.txt", tiles + "\r\n\r\n   ");
  testing_support::WriteFixture(shipped.Path(), "material/ad/map/map7c.txt", walls);
  auto gs = MakeState(9);
  ASSERT_TRUE(LoadMap(*gs));
  for (int y = 0; y < 45; ++y) {
    for (int x = 0; x < 60; ++x) {
      ASSERT_EQ(gs->tileLayer[y][x], (y * 7 + x) % 480) << x << "," << y;
      ASSERT_EQ(gs->collisionLayer[y][x], (x + y) % 2) << x << "," << y;
    }
  }
  EXPECT_EQ(gs->tileLayer[0][60], -1);
  EXPECT_EQ(gs->collisionLayer[0][60], 1);
  EXPECT_EQ(gs->tileLayer[45][0], -1);
  EXPECT_EQ(gs->collisionLayer[45][0], 1);
}

// The cells an earlier, larger map wrote are cleared: beyond map 4's 15 columns every cell is
// empty and blocked, so where the hero may walk never depends on the map shown before.
TEST_F(MapLoad, EveryLoadClearsTheRestOfBothLayers) {
  WriteOpenMap(shipped.Path(), 1, 65, 48, 7);
  WriteOpenMap(shipped.Path(), 4, 15, 48, 9);
  auto gs = MakeState(1);
  ASSERT_TRUE(LoadMap(*gs));
  EXPECT_EQ(gs->collisionLayer[10][40], 0);
  gs->currentMap = 4;
  ASSERT_TRUE(LoadMap(*gs));
  for (int y = 0; y < kLayerRows; ++y) {
    for (int x = 0; x < kLayerColumns; ++x) {
      bool inside = x < 15 && y < 48;
      ASSERT_EQ(gs->tileLayer[y][x], inside ? 9 : -1) << x << "," << y;
      ASSERT_EQ(gs->collisionLayer[y][x], inside ? 0 : 1) << x << "," << y;
    }
  }
}

// A file shorter than the map, a short last row, and tokens that are not numbers leave their
// cells empty and blocked; the load still succeeds, and the numbers after a bad token keep
// their places.
TEST_F(MapLoad, ShortFilesAndBadValuesLeaveCellsEmptyAndBlocked) {
  // Map 6 is 15 x 15: two whole rows and four numbers of the third. Row 1 holds bad tokens:
  // a word, a fraction, a number beyond 32 bits, a sign alone.
  std::vector<std::string> t(34), w(34, "0");
  for (int i = 0; i < 34; ++i) t[i] = std::to_string(i);
  t[15] = "x";
  t[16] = "3.5";
  t[17] = "99999999999";
  w[18] = "-";
  w[19] = "open";
  std::string tiles, walls;
  for (int i = 0; i < 34; ++i) {
    tiles += t[i] + (i % 15 == 14 ? "\r\n" : " ");
    walls += w[i] + (i % 15 == 14 ? "\r\n" : " ");
  }
  testing_support::WriteFixture(shipped.Path(), "material/ad/map/map6.txt", tiles);
  testing_support::WriteFixture(shipped.Path(), "material/ad/map/map6c.txt", walls);
  auto gs = MakeState(7);
  ASSERT_TRUE(LoadMap(*gs));
  for (int i = 0; i < 15 * 15; ++i) {
    int x = i % 15, y = i / 15;
    bool read = i < 34;
    bool badTile = i >= 15 && i <= 17;
    bool badWall = i == 18 || i == 19;
    ASSERT_EQ(gs->tileLayer[y][x], read && !badTile ? i : -1) << i;
    ASSERT_EQ(gs->collisionLayer[y][x], read && !badWall ? 0 : 1) << i;
  }
}

// Rows beyond the map's height are loaded (the exits of maps 2 and 3 lie on row 25) but never
// more than the layers hold.
TEST_F(MapLoad, ExtraRowsAreLoadedUpToTheLayersSize) {
  WriteGrid(shipped.Path(), 2, "", 30, 27, [](int, int y) { return std::to_string(y); });
  WriteGrid(shipped.Path(), 2, "c", 30, 27, [](int x, int y) { return y == 25 && x >= 13 && x <= 14 ? "0" : y == 26 ? "1" : "0"; });
  auto gs = MakeState(2);
  ASSERT_TRUE(LoadMap(*gs));
  EXPECT_EQ(gs->tileLayer[25][0], 25);
  EXPECT_EQ(gs->tileLayer[26][0], 26);
  EXPECT_EQ(gs->tileLayer[27][0], -1);
  EXPECT_EQ(gs->collisionLayer[25][13], 0);
  EXPECT_EQ(gs->collisionLayer[26][13], 1);
  EXPECT_EQ(gs->collisionLayer[27][13], 1);

  // 90 rows of map 14 (40 wide): the first 80 are kept, the rest ignored.
  WriteGrid(shipped.Path(), 12, "", 40, 90, [](int, int y) { return std::to_string(y); });
  WriteGrid(shipped.Path(), 12, "c", 40, 90, [](int, int) { return std::string("0"); });
  gs->currentMap = 14;
  ASSERT_TRUE(LoadMap(*gs));
  EXPECT_EQ(gs->tileLayer[79][39], 79);
  EXPECT_EQ(gs->collisionLayer[79][39], 0);
}

// Tile numbers outside 0..479 are kept as read (the drawing leaves such cells black); any
// collision value but 1 is passable.
TEST_F(MapLoad, TileNumbersAndCollisionValuesAreKeptAsRead) {
  WriteGrid(shipped.Path(), 6, "", 15, 15, [](int x, int) {
    const char* v[] = {"-1", "480", "479", "0", "100000"};
    return std::string(v[x % 5]);
  });
  WriteGrid(shipped.Path(), 6, "c", 15, 15, [](int x, int) {
    const char* v[] = {"0", "1", "2", "-1", "1"};
    return std::string(v[x % 5]);
  });
  auto gs = MakeState(6);
  ASSERT_TRUE(LoadMap(*gs));
  EXPECT_EQ(gs->tileLayer[3][0], -1);
  EXPECT_EQ(gs->tileLayer[3][1], 480);
  EXPECT_EQ(gs->tileLayer[3][2], 479);
  EXPECT_EQ(gs->tileLayer[3][4], 100000);
  EXPECT_FALSE(CellBlocked(*gs, 0, 3));
  EXPECT_TRUE(CellBlocked(*gs, 1, 3));
  EXPECT_FALSE(CellBlocked(*gs, 2, 3));
  EXPECT_FALSE(CellBlocked(*gs, 3, 3));
}

TEST_F(MapLoad, CellsOutsideTheLayersArePassable) {
  auto gs = MakeState(4);
  for (auto& row : gs->collisionLayer) {
    for (std::int32_t& c : row) c = 1;
  }
  EXPECT_FALSE(CellBlocked(*gs, 7, -1));
  EXPECT_FALSE(CellBlocked(*gs, -1, 10));
  EXPECT_FALSE(CellBlocked(*gs, kLayerColumns, 0));
  EXPECT_FALSE(CellBlocked(*gs, 0, kLayerRows));
  EXPECT_TRUE(CellBlocked(*gs, 0, 0));
  EXPECT_TRUE(CellBlocked(*gs, kLayerColumns - 1, kLayerRows - 1));
}

TEST_F(MapLoad, MissingFilesAndUnknownMaps) {
  auto gs = MakeState(3);
  EXPECT_FALSE(LoadMap(*gs));  // no grid at all

  WriteGrid(shipped.Path(), 3, "", 30, 25, [](int, int) { return std::string("5"); });
  EXPECT_FALSE(LoadMap(*gs));  // the tile grid alone
  EXPECT_EQ(gs->tileLayer[0][0], 5);

  // A missing sheet is not an error, but no handle of an earlier sheet stays in use.
  WriteGrid(shipped.Path(), 3, "c", 30, 25, [](int, int) { return std::string("0"); });
  for (int& h : gs->tileHandles) h = 77;
  EXPECT_TRUE(LoadMap(*gs));
  for (int h : gs->tileHandles) ASSERT_EQ(h, kit::kNoHandle);

  // Map numbers outside the table load nothing and report failure.
  gs->collisionLayer[0][0] = 42;
  for (int map : {0, 45, -3}) {
    gs->currentMap = map;
    EXPECT_FALSE(LoadMap(*gs));
  }
  EXPECT_EQ(gs->collisionLayer[0][0], 42);
}

// Every story edit, applied over an all-open grid, changes exactly its cells, and only in its
// flag state. Maps 41 and 42 share map 3's files, where the mother's cell is blocked.
TEST_F(MapLoad, StoryEditsOfEveryMap) {
  using Cells = std::vector<std::pair<int, int>>;
  struct Case {
    int map;
    std::vector<std::pair<int, int>> flags;  // (index, value)
    Cells blocked;                           // cells the edit sets to 1
    Cells opened;                            // cells the edit sets to 0
  };
  Cells thugs = {{10, 21}, {11, 21}, {12, 21}, {13, 20}};
  Cells shimane = {{21, 45}, {18, 43}, {21, 39}, {23, 29}, {24, 43}, {19, 29}, {21, 26}};
  Cells nagoya = {{5, 13}, {3, 15}, {7, 15}, {5, 18}};
  Cells ishikawa = {{16, 40}, {18, 40}, {17, 37}, {15, 35}, {17, 35}, {19, 35}};
  Cells hokkai12 = {{19, 35}, {21, 35}, {23, 35}, {25, 35}, {20, 30}, {24, 30}, {22, 5}};
  Cells hokkai17 = {{21, 45}, {25, 45}, {17, 35}, {19, 35}, {21, 35}, {25, 35}, {27, 35}, {20, 30}, {24, 30}, {22, 5}};
  for (int y = 2; y <= 5; ++y) {
    for (int x = 18; x <= 20; ++x) hokkai17.push_back({x, y});
  }
  const std::vector<Case> cases = {
      {5, {}, thugs, {}},
      {5, {{2, 1}}, {}, {}},
      {13, {}, {{12, 16}, {12, 19}, {42, 24}}, {}},
      {13, {{6, 1}}, {{12, 16}, {12, 19}}, {}},
      {13, {{6, 2}}, {}, {}},
      {15, {}, {}, {}},
      {15, {{6, 3}}, shimane, {}},
      {18, {}, {}, {}},
      {18, {{8, 1}}, {{19, 3}}, {}},
      {19, {}, {{24, 37}}, {}},
      {19, {{8, 1}}, {}, {}},
      {19, {{8, 2}}, {{54, 22}, {56, 22}}, {}},
      {21, {{10, 1}}, nagoya, {}},
      {21, {{10, 2}}, nagoya, {}},
      {21, {{10, 3}}, {}, {}},
      {24, {{9, 1}}, ishikawa, {}},
      {24, {{9, 2}}, {}, {}},
      {31, {{10, 4}}, {{36, 29}, {38, 29}, {40, 29}, {42, 29}}, {}},
      {31, {{14, 1}}, {{44, 28}}, {}},
      {31, {{15, 2}}, {{3, 67}, {3, 65}, {5, 64}, {7, 64}, {9, 66}}, {}},
      {31, {}, {}, {}},
      {35, {}, {{25, 5}}, {}},
      {37, {}, {}, {}},
      {37, {{12, 1}}, hokkai12, {}},
      {37, {{17, 1}}, hokkai17, {}},
      {37, {{17, 2}}, hokkai17, {}},
      {40, {{10, 3}}, {{13, 12}, {16, 12}, {13, 15}}, {}},
      {40, {{9, 3}}, {{12, 12}, {12, 15}}, {}},
      {40, {}, {}, {}},
      {41, {}, {{14, 16}}, {{9, 10}}},
      {42, {{9, 1}}, {{14, 16}}, {{9, 10}}},
      {3, {}, {}, {}},
  };
  for (const Case& c : cases) {
    const MapInfo* m = FindMap(c.map);
    ASSERT_NE(m, nullptr);
    WriteGrid(shipped.Path(), m->tileGrid, "", m->width, m->height, [](int, int) { return std::string("0"); });
    WriteGrid(shipped.Path(), m->collisionGrid, "c", m->width, m->height,
              [&](int x, int y) { return std::string(m->collisionGrid == 3 && x == 9 && y == 10 ? "1" : "0"); });
    auto gs = MakeState(c.map);
    for (auto [index, value] : c.flags) gs->storyFlags[index] = value;
    ASSERT_TRUE(LoadMap(*gs));
    std::set<std::pair<int, int>> blocked(c.blocked.begin(), c.blocked.end());
    std::set<std::pair<int, int>> opened(c.opened.begin(), c.opened.end());
    for (int y = 0; y < m->height; ++y) {
      for (int x = 0; x < m->width; ++x) {
        int expected = m->collisionGrid == 3 && x == 9 && y == 10 ? 1 : 0;
        if (blocked.count({x, y})) expected = 1;
        if (opened.count({x, y})) expected = 0;
        ASSERT_EQ(gs->collisionLayer[y][x], expected) << "map " << c.map << " cell " << x << "," << y;
      }
    }
  }
}

}  // namespace
