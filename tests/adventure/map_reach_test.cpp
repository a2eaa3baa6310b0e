// The shipped maps as a player meets them: from every landing the hero reaches every exit, talk
// spot, sign and event trigger of the map; landings and the cells people stand on are as the
// story needs them; borders are closed but for the exits; and no walkable cell is walled off,
// in every state of the story's edits.
#include <gtest/gtest.h>

#include <cstdio>
#include <deque>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "map_fixtures.h"
#include "platform/codecs/image.h"

namespace {

using testing_support::HeadlessKit;
using testing_support::TempDir;

struct Cell {
  int x, y;
  friend bool operator<(Cell a, Cell b) { return a.y != b.y ? a.y < b.y : a.x < b.x; }
  friend bool operator==(Cell a, Cell b) { return a.x == b.x && a.y == b.y; }
};
// Formatted in a buffer: GCC 12 at -O3 takes "(" + std::to_string(...) for an overlapping copy.
std::string Str(Cell c) {
  char text[32];
  std::snprintf(text, sizeof(text), "(%d,%d)", c.x, c.y);
  return text;
}

std::vector<Cell> Row(int x0, int x1, int y) {
  std::vector<Cell> v;
  for (int x = x0; x <= x1; ++x) v.push_back({x, y});
  return v;
}
std::vector<Cell> Column(int x, int y0, int y1) {
  std::vector<Cell> v;
  for (int y = y0; y <= y1; ++y) v.push_back({x, y});
  return v;
}

// The warps of the adventure: where they fire, and where they put the hero.
struct Warp {
  int from;
  std::vector<Cell> cells;
  std::vector<int> to;        // maps 6..8 share the row houses' warps
  std::vector<Cell> landing;  // one per target map
};
const std::vector<Warp>& Warps() {
  static const std::vector<Warp> warps = {
      {1, {{55, 13}}, {2}, {{14, 24}}},
      {2, Row(13, 14, 25), {1}, {{55, 14}}},
      {1, {{55, 38}}, {3}, {{14, 24}}},
      {3, Row(13, 15, 25), {1}, {{55, 39}}},
      {1, Row(26, 28, 0), {4}, {{7, 46}}},
      {4, Row(6, 8, 47), {1}, {{27, 1}}},
      {4, Row(6, 8, -1), {5}, {{32, 46}}},
      {5, Row(30, 34, 47), {4}, {{7, 0}}},
      {5, Row(25, 26, 0), {28}, {{4, 28}}},
      {5, {{55, 31}, {58, 31}, {61, 31}}, {6, 7, 8}, {{6, 12}, {6, 12}, {6, 12}}},
      {6, Row(6, 7, 13), {5}, {{55, 32}}},
      {7, Row(6, 7, 13), {5}, {{58, 32}}},
      {8, Row(6, 7, 13), {5}, {{61, 32}}},
      {5, {{11, 20}}, {9}, {{28, 42}}},
      {9, Row(28, 29, 43), {5}, {{11, 21}}},
      {5, Column(0, 23, 24), {10}, {{37, 46}}},
      {10, Column(38, 46, 48), {5}, {{1, 24}}},
      {14, Column(0, 45, 46), {5}, {{63, 24}}},
      {28, Row(4, 5, 29), {5}, {{25, 1}}},
  };
  return warps;
}

// A person and the sides the hero talks from (0 up, 1 left, 2 down, 3 right: the side's
// facing, so the hero stands below, right of, above or left of the figure).
struct Figure {
  int map;
  Cell at;
  std::vector<int> facings;
  bool solid;  // the figure's cell must be blocked
};
const std::vector<Figure>& Figures() {
  static const std::vector<Figure> figures = {
      {1, {28, 23}, {0, 1, 2, 3}, true},  // the advice giver
      {4, {1, 35}, {1, 2, 0}, true},      // the road challenger
      {3, {9, 10}, {0, 1, 2, 3}, true},   // the mother
      {2, {13, 10}, {0, 1, 2, 3}, true},  // the professor
      {6, {6, 4}, {0, 1, 2, 3}, true},    // the residents
      {7, {6, 4}, {0, 1, 2, 3}, true},
      {8, {6, 4}, {0, 1, 2, 3}, true},
      {5, {26, 6}, {0}, true},            // under the keeper's legs at the end of his counter
      {5, {12, 21}, {1, 0}, false},       // the thugs' group: open once they are beaten
      {9, {13, 16}, {0, 1, 2, 3}, true},  // the bar challenger
      {9, {22, 34}, {0, 1, 2, 3}, true},  // the regular
  };
  return figures;
}
Cell TalkSpot(Cell figure, int facing) {
  switch (facing) {
    case 0: return {figure.x, figure.y + 1};
    case 1: return {figure.x + 1, figure.y};
    case 2: return {figure.x, figure.y - 1};
    default: return {figure.x - 1, figure.y};
  }
}

// Signposts: the reading tiles, and the post (one above, or left for map 38).
struct Sign {
  int map;
  std::vector<Cell> reads;
  Cell post;
};
const std::vector<Sign>& Signs() {
  static const std::vector<Sign> signs = {
      {1, {{57, 14}}, {57, 13}},  {1, {{57, 39}}, {57, 38}},  {1, {{6, 43}}, {6, 42}},
      {4, {{2, 46}}, {2, 45}},    {5, {{1, 44}}, {1, 43}},    {10, {{31, 47}}, {31, 46}},
      {11, {{1, 43}}, {1, 42}},   {12, {{43, 20}, {44, 20}}, {43, 19}}, {13, {{45, 2}}, {45, 1}},
      {14, {{3, 40}}, {3, 39}},   {15, {{1, 9}}, {1, 8}},     {16, {{1, 2}}, {1, 1}},
      {17, {{3, 14}}, {3, 13}},   {18, {{9, 22}}, {9, 21}},   {19, {{48, 17}, {49, 17}}, {48, 16}},
      {20, {{5, 16}}, {5, 15}},   {21, {{33, 35}}, {33, 34}}, {22, {{23, 1}, {24, 1}}, {23, 0}},
      {23, {{8, 24}}, {8, 23}},   {24, {{3, 18}}, {3, 17}},   {25, {{4, 2}}, {4, 1}},
      {26, {{8, 16}}, {8, 15}},   {27, {{1, 1}, {2, 1}}, {1, 0}}, {28, {{1, 3}}, {1, 2}},
      {29, {{8, 27}}, {8, 26}},   {30, {{8, 44}}, {8, 43}},   {31, {{1, 71}}, {1, 70}},
      {32, {{2, 3}, {3, 3}}, {2, 2}}, {33, {{12, 2}, {13, 2}}, {12, 1}}, {34, {{15, 2}}, {15, 1}},
      {35, {{3, 9}, {4, 9}}, {3, 8}}, {36, {{4, 69}}, {4, 68}}, {37, {{1, 46}}, {1, 45}},
      {38, {{3, 4}}, {2, 4}},     {39, {{41, 4}, {42, 4}}, {41, 3}},
  };
  return signs;
}

// Cells the story's automatic events fire on, which the hero must be able to reach.
std::vector<Cell> Triggers(int map) {
  switch (map) {
    case 1: return Row(26, 28, 1);    // the messenger and the rival owner
    case 2: return Row(12, 14, 19);   // the choice of the special player
    case 9: {                         // the ring round the overheard table
      std::vector<Cell> ring = Row(29, 33, 25);
      for (Cell c : Row(29, 33, 29)) ring.push_back(c);
      for (Cell c : Column(28, 25, 29)) ring.push_back(c);
      for (Cell c : Column(34, 25, 29)) ring.push_back(c);
      return ring;
    }
    default: return {};
  }
}

// The values each story flag takes that changes the map's collision edits.
std::vector<std::map<int, int>> FlagStates(int map) {
  auto product = [](std::vector<std::pair<int, std::vector<int>>> axes) {
    std::vector<std::map<int, int>> states = {{}};
    for (auto& [flag, values] : axes) {
      std::vector<std::map<int, int>> next;
      for (auto& s : states) {
        for (int v : values) {
          auto t = s;
          t[flag] = v;
          next.push_back(t);
        }
      }
      states = next;
    }
    return states;
  };
  switch (map) {
    case 5: return product({{2, {0, 1}}});
    case 13: return product({{6, {0, 1, 2, 3}}});
    case 15: return product({{6, {0, 3}}});
    case 18: return product({{8, {0, 1}}});
    case 19: return product({{8, {0, 1, 2}}});
    case 21: return product({{10, {0, 1, 2}}});
    case 24: return product({{9, {0, 1}}});
    case 31: return product({{10, {0, 4}}, {14, {0, 1}}, {15, {0, 2}}});
    case 37: return product({{12, {0, 1}}, {17, {0, 1, 2}}});
    case 40: return product({{10, {0, 3}}, {9, {0, 3}}});
    default: return {{}};
  }
}

// Border cells that stay open without a warp of their own map: the steps onto the rows below
// the laboratory and the house (shared by maps 41, 42 and 44, which have no warps).
std::set<Cell> OpenEdges(int map) {
  std::set<Cell> open;
  if (map == 4) {
    for (Cell c : Row(6, 8, 0)) open.insert(c);
  }
  if (map == 2 || map == 44) {
    for (Cell c : Row(13, 14, 24)) open.insert(c);
  }
  if (map == 3 || map == 41 || map == 42) {
    for (Cell c : Row(13, 15, 24)) open.insert(c);
  }
  return open;
}

class ShippedMaps : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // The grids are text and always shipped; a build without them has failed already.
    ASSERT_TRUE(testing_support::Exists(testing_support::ShippedData() + "/material/ad/map/map1.txt"));
  }
  void Load(int map, const std::map<int, int>& flags) {
    gs = map_fixtures::MakeState(map);
    for (auto [flag, value] : flags) gs->storyFlags[flag] = value;
    ASSERT_TRUE(LoadMap(*gs)) << "map " << map;
    info = FindMap(map);
  }
  bool InMap(Cell c) const { return c.x >= 0 && c.y >= 0 && c.x < info->width && c.y < info->height; }
  bool Open(Cell c) const { return !CellBlocked(*gs, c.x, c.y); }

  // Exit cells of the current map (where its warps fire), in the map or beside it.
  std::set<Cell> Exits(int map) const {
    std::set<Cell> exits;
    for (const Warp& w : Warps()) {
      if (w.from == map) exits.insert(w.cells.begin(), w.cells.end());
    }
    return exits;
  }

  // Breadth-first over passable cells from a start. A warp cell is reached but not left (the
  // hero is carried away there); exit cells beside the map are entered only from inside.
  std::set<Cell> Reach(Cell start, int map) const {
    std::set<Cell> exits = Exits(map);
    std::set<Cell> seen = {start};
    std::deque<Cell> queue = {start};
    while (!queue.empty()) {
      Cell c = queue.front();
      queue.pop_front();
      if (exits.count(c) && !(c == start)) continue;
      for (Cell n : {Cell{c.x + 1, c.y}, Cell{c.x - 1, c.y}, Cell{c.x, c.y + 1}, Cell{c.x, c.y - 1}}) {
        if (seen.count(n) || !(InMap(n) || exits.count(n)) || !Open(n)) continue;
        seen.insert(n);
        queue.push_back(n);
      }
    }
    return seen;
  }

  std::unique_ptr<GameState> gs;
  const MapInfo* info = nullptr;
  TempDir save;
  HeadlessKit kit{testing_support::ShippedData(), save.Path()};
};

// Where the hero can stand on a map: the landings of the warps into it, the start of a new
// game, and for the maps no warp reaches, the reading tile of their sign (or the entrance).
std::vector<Cell> Landings(int map) {
  std::vector<Cell> landings;
  for (const Warp& w : Warps()) {
    for (std::size_t k = 0; k < w.to.size(); ++k) {
      if (w.to[k] == map) landings.push_back(w.landing[k]);
    }
  }
  if (map == 1) landings.push_back({23, 46});
  if (landings.empty()) {
    for (const Sign& s : Signs()) {
      if (s.map == map) landings.push_back(s.reads[0]);
    }
  }
  if (landings.empty()) landings.push_back(map == 43 ? Cell{3, 14} : Cell{14, 23});
  return landings;
}

// With story flag 2 at 0 the thugs close the west quarter of map 5 by design: the bar's door,
// the landing before it and the west gate are checked again once the thugs are beaten. The
// quarter is what the west landing reaches, and it must keep inside the bounds stated here
// (west of the thugs, between the hedges), so a gap that lets the hero round the thugs shows as
// a failure instead of widening what the check exempts.
constexpr int kQuarterEast = 9, kQuarterTop = 13, kQuarterBottom = 27;
bool ClosedByTheThugs(int map, const std::map<int, int>& flags, Cell c, const std::set<Cell>& quarter) {
  return map == 5 && flags.count(2) && flags.at(2) == 0 &&
         (quarter.count(c) || c == Cell{11, 20} || c == Cell{11, 21});
}

TEST_F(ShippedMaps, EveryLandingReachesEveryPlaceOfItsMap) {
  for (int map = 1; map <= kMapCount; ++map) {
    for (const auto& flags : FlagStates(map)) {
      Load(map, flags);
      std::string state = "map " + std::to_string(map);
      for (auto [f, v] : flags) state += " flag" + std::to_string(f) + "=" + std::to_string(v);

      // The west quarter of map 5, behind the thugs while they stand.
      std::set<Cell> quarter;
      if (map == 5 && flags.at(2) == 0) {
        quarter = Reach({1, 24}, map);
        ASSERT_TRUE(quarter.count({0, 23}) && quarter.count({0, 24})) << "the west gate lies in the west quarter";
        for (Cell c : quarter) {
          ASSERT_TRUE(c.x <= kQuarterEast && c.y >= kQuarterTop && c.y <= kQuarterBottom)
              << "past the thugs the west quarter reaches " << Str(c);
        }
        ASSERT_FALSE(quarter.count({32, 46})) << "the west quarter reaches the south gate";
        // The thugs stand in the hero's way, not out of his reach: both sides he talks to them
        // from lie open to the south gate.
        std::set<Cell> south = Reach({32, 46}, map);
        for (Cell c : {Cell{13, 21}, Cell{12, 22}}) {
          EXPECT_TRUE(south.count(c)) << "the thugs' talk spot " << Str(c) << " cannot be reached from the south gate";
        }
      }

      const std::set<Cell> exits = Exits(map);
      std::vector<Cell> targets(exits.begin(), exits.end());
      for (const Figure& f : Figures()) {
        if (f.map != map) continue;
        for (int facing : f.facings) targets.push_back(TalkSpot(f.at, facing));
      }
      for (const Sign& s : Signs()) {
        if (s.map == map) targets.insert(targets.end(), s.reads.begin(), s.reads.end());
      }
      for (Cell c : Triggers(map)) targets.push_back(c);

      std::set<Cell> walkable;
      for (int y = 0; y < info->height; ++y) {
        for (int x = 0; x < info->width; ++x) {
          if (Open({x, y})) walkable.insert({x, y});
        }
      }
      for (Cell start : Landings(map)) {
        if (ClosedByTheThugs(map, flags, start, quarter)) continue;
        ASSERT_TRUE(Open(start)) << state << ": the landing " << Str(start) << " is blocked";
        std::set<Cell> reached = Reach(start, map);
        for (Cell t : targets) {
          if (ClosedByTheThugs(map, flags, t, quarter)) continue;
          EXPECT_TRUE(reached.count(t)) << state << ": from " << Str(start) << " the hero cannot reach " << Str(t);
        }
        // Nothing walkable is walled off (the hero could be saved there and never leave).
        for (Cell c : walkable) {
          if (ClosedByTheThugs(map, flags, c, quarter) || exits.count(c)) continue;
          ASSERT_TRUE(reached.count(c)) << state << ": " << Str(c) << " is walkable but cannot be reached from "
                                        << Str(start);
        }
      }
      if (map == 10) {
        // Somewhere on row 15 the faction fight begins, a few rows south of the scene.
        bool fight = false;
        std::set<Cell> reached = Reach(Landings(10)[0], 10);
        for (int x = 0; x <= 31; ++x) fight = fight || reached.count({x, 15});
        EXPECT_TRUE(fight) << "map 10: the hero never reaches row 15";
      }
    }
  }
}

// Exits lead to landings that exist and stand open, people stand where the story needs them,
// and the border is closed except at the exits.
TEST_F(ShippedMaps, LandingsPeopleSignsAndBorders) {
  for (const Warp& w : Warps()) {
    for (std::size_t k = 0; k < w.to.size(); ++k) {
      Load(w.to[k], {{2, 1}});
      EXPECT_TRUE(InMap(w.landing[k]) && Open(w.landing[k]))
          << "the warp from map " << w.from << " lands on " << Str(w.landing[k]) << " of map " << w.to[k];
    }
  }
  for (const Figure& f : Figures()) {
    Load(f.map, f.solid ? std::map<int, int>{} : std::map<int, int>{{2, 1}});
    EXPECT_EQ(!Open(f.at), f.solid) << "map " << f.map << ": the figure on " << Str(f.at);
    for (int facing : f.facings) {
      Cell spot = TalkSpot(f.at, facing);
      EXPECT_TRUE(Open(spot)) << "map " << f.map << ": the talk spot " << Str(spot) << " is blocked";
    }
  }
  for (const Sign& s : Signs()) {
    Load(s.map, {});
    EXPECT_FALSE(Open(s.post)) << "map " << s.map << ": the sign " << Str(s.post) << " can be walked through";
  }

  // The cells people stand on that the story opens or walks through.
  Load(1, {});
  EXPECT_TRUE(Open({26, 0}));  // the rival stands on the exit
  for (Cell c : {Cell{25, 0}, Cell{25, 1}, Cell{29, 0}, Cell{29, 1}}) {
    EXPECT_FALSE(Open(c)) << "the corridor north is three wide: " << Str(c);
  }
  for (Cell c : Row(26, 28, 2)) EXPECT_TRUE(Open(c)) << "the messenger pushes back onto " << Str(c);
  Load(2, {});
  for (Cell c : Row(12, 14, 18)) EXPECT_FALSE(Open(c)) << "the table of the candidates " << Str(c);
  Load(4, {});
  EXPECT_FALSE(Open({0, 35}));
  for (Cell c : Row(2, 8, 46)) EXPECT_TRUE(Open(c));
  Load(5, {{2, 1}});
  for (Cell c : {Cell{10, 21}, Cell{11, 21}, Cell{12, 21}, Cell{13, 20}}) EXPECT_TRUE(Open(c)) << Str(c);
  EXPECT_FALSE(Open({26, 5}));
  EXPECT_FALSE(Open({64, 24}));
  Load(9, {});
  EXPECT_FALSE(Open({32, 12}));
  for (int y = 26; y <= 28; ++y) {
    for (int x = 29; x <= 33; ++x) EXPECT_FALSE(Open({x, y})) << "the overheard table " << Str({x, y});
  }
  Load(10, {});
  for (Cell c : {Cell{18, 7}, Cell{18, 5}, Cell{16, 7}, Cell{20, 7}, Cell{17, 9}, Cell{19, 9}}) {
    EXPECT_TRUE(Open(c)) << "map 10: the scene's figures stand on open road " << Str(c);
  }
  // Wherever the hero steps onto row 15, the rescuers the fight places behind him stand on
  // open ground of the map.
  std::set<Cell> reached = Reach(Landings(10)[0], 10);
  for (Cell c : reached) {
    if (c.y != 15 || !reached.count({c.x, 16})) continue;
    for (Cell r : {Cell{c.x + 6, c.y + 7}, Cell{c.x + 8, c.y + 9}}) {
      EXPECT_TRUE(InMap(r) && Open(r)) << "map 10: entering row 15 at " << Str(c) << " puts a rescuer on " << Str(r);
    }
  }

  for (int map = 1; map <= kMapCount; ++map) {
    Load(map, {{2, 1}});
    std::set<Cell> allowed = Exits(map);
    for (Cell c : OpenEdges(map)) allowed.insert(c);
    for (int y = 0; y < info->height; ++y) {
      for (int x = 0; x < info->width; ++x) {
        bool edge = x == 0 || y == 0 || x == info->width - 1 || y == info->height - 1;
        if (!edge || allowed.count({x, y})) continue;
        EXPECT_FALSE(Open({x, y})) << "map " << map << ": the border cell " << Str({x, y}) << " is open";
      }
    }
    // Below the maps that lead off their last row, the row after the way out is closed.
    if (map == 2 || map == 3 || (map >= 41 && map != 43)) {
      for (int x = 0; x < info->width; ++x) EXPECT_FALSE(Open({x, 26})) << "map " << map << " row 26";
    }
  }
}

// No invisible walls where the hero walks: a blocked cell beside a cell he can reach never
// looks like ground he walks on (some walkable cell of the map has its tile), unless a person
// stands there (a figure drawn against its frame's left edge covers its cell and the one below;
// the cell right of it shows mostly ground).
TEST_F(ShippedMaps, BlockedCellsBesideThePathLookBlocked) {
  for (int map : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 28}) {
    for (const std::map<int, int>& flags : {std::map<int, int>{}, std::map<int, int>{{2, 1}}}) {
      Load(map, flags);
      std::set<int> groundTiles;
      for (int y = 0; y < info->height; ++y)
        for (int x = 0; x < info->width; ++x)
          if (Open({x, y})) groundTiles.insert(gs->tileLayer[y][x]);
      std::set<Cell> people;
      for (const MapNpc& npc : MapNpcs()) {
        if (map < npc.firstMap || map > npc.lastMap || npc.x < 0 || !NpcShownNow(*gs, npc)) continue;
        for (int dy = 0; dy < 2; ++dy) people.insert({npc.x, npc.y + dy});
      }
      std::set<Cell> reached;
      for (Cell start : Landings(map))
        if (Open(start)) {
          std::set<Cell> r = Reach(start, map);
          reached.insert(r.begin(), r.end());
        }
      for (Cell c : reached)
        for (Cell n : {Cell{c.x + 1, c.y}, Cell{c.x - 1, c.y}, Cell{c.x, c.y + 1}, Cell{c.x, c.y - 1}}) {
          if (!InMap(n) || Open(n) || people.count(n)) continue;
          EXPECT_FALSE(groundTiles.count(gs->tileLayer[n.y][n.x]))
              << "map " << map << ": " << Str(n) << " blocks but is drawn as ground (beside " << Str(c) << ")";
        }
    }
  }
}

// Tiles are drawn with the colour key over black: every tile a map uses is a whole picture,
// with no pixel that the key would drop, and every map draws all its cells.
TEST_F(ShippedMaps, EveryTileAMapDrawsIsOpaque) {
  for (int map = 1; map <= kMapCount; ++map) {
    Load(map, {});
    std::vector<std::uint8_t> bytes;
    std::string path = std::string("./material/ad/map/") + info->sheet;
    kit::Image sheet;
    ASSERT_TRUE(kit::ReadFile(path.c_str(), &bytes) && kit::DecodeImage(bytes.data(), bytes.size(), &sheet)) << path;
    ASSERT_EQ(sheet.width, 480);
    ASSERT_EQ(sheet.height, 256);
    std::set<int> used;
    for (int y = 0; y < info->height; ++y) {
      for (int x = 0; x < info->width; ++x) used.insert(gs->tileLayer[y][x]);
    }
    for (int t : used) {
      ASSERT_TRUE(t >= 0 && t < kTileCount) << "map " << map << " uses tile " << t;
      for (int py = 0; py < kTileSize; ++py) {
        for (int px = 0; px < kTileSize; ++px) {
          const std::uint8_t* p = &sheet.rgba[((t / 30 * kTileSize + py) * 480 + t % 30 * kTileSize + px) * 4];
          ASSERT_TRUE(p[3] == 255 && kit::To565(p[0], p[1], p[2]) != 0)
              << "map " << map << ": tile " << t << " is keyed at " << px << "," << py;
        }
      }
    }
  }
}

}  // namespace
