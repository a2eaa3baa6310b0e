// Legends and text art: parsing, painting the sheet, and turning art into grid numbers.
#include "map_text.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <sstream>

namespace content::maps {

namespace {

// The sheet is a grid of 30 by 16 tiles, so it holds at most 480 tiles. Tile index n sits at
// column n % 30 and row n / 30, and BuildSheet refuses any legend that needs more tiles.
constexpr int kSheetColumns = 30;
constexpr int kSheetRows = 16;
constexpr int kSheetTiles = kSheetColumns * kSheetRows;

// Splits text into lines and drops a trailing CR from each, so files saved with CR LF parse the
// same as LF files. A final newline does not produce an extra empty line, because getline stops
// there.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::string line;
  std::istringstream in(text);
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

// Splits on whitespace by stream extraction, so any run of blanks or tabs counts as a single
// separator and no empty words appear.
std::vector<std::string> Words(const std::string& line) {
  std::vector<std::string> words;
  std::istringstream in(line);
  std::string w;
  while (in >> w) words.push_back(w);
  return words;
}

bool Fail(std::string* error, const std::string& file, std::size_t line, const std::string& what) {
  *error = file + ":" + std::to_string(line + 1) + ": " + what;
  return false;
}

// Succeeds only when stoi used up the whole string: "12" gives 12, but "12x" fails because only 2
// of its 3 characters were used. An empty or out-of-range string throws, and the catch turns that
// into false.
bool ToInt(const std::string& s, int* out) {
  try {
    std::size_t used = 0;
    *out = std::stoi(s, &used);
    return used == s.size();
  } catch (...) {
    return false;
  }
}

// The value of on=: the character of the tile beneath, with an optional neighbour mask
// ("X" or "X/m", m from 0 to 15).
bool OnArgument(const std::string& value, int* mask = nullptr) {
  // For example, "g" is accepted and the mask is left as the caller set it, and "g/5" sets the
  // mask to 5. "g5", "g/" and "g/16" all fail. With a null mask pointer, only the form of the
  // value is checked.
  if (value.empty()) return false;
  if (value.size() == 1) return true;
  int m = 0;
  if (value[1] != '/' || !ToInt(value.substr(2), &m) || m < 0 || m > 15) return false;
  if (mask) *mask = m;
  return true;
}

// A line is skipped when it has no words or its first word starts with '#'. Because the test looks
// at the first word, blanks before the '#' are allowed.
bool IsSkippable(const std::string& line) {
  auto words = Words(line);
  return words.empty() || words[0][0] == '#';
}

}  // namespace

// Builds a local Legend and moves it into out only after every check has passed, so out is left
// untouched on failure. Each directive must have exactly the word count its branch tests for. A
// line such as "sheet a b" falls through to the last branch and is reported as unreadable.
bool ParseLegend(const std::string& name, const std::string& text, Legend* out, std::string* error) {
  Legend legend;
  legend.name = name;
  auto lines = Lines(text);
  std::map<char, std::size_t> lineOf;  // where each entry was defined, for the checks below
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (IsSkippable(lines[i])) continue;
    auto w = Words(lines[i]);
    if (w[0] == "sheet" && w.size() == 2) {
      legend.sheet = w[1];
    } else if (w[0] == "ground" && w.size() == 2 && w[1].size() == 1) {
      legend.ground = w[1][0];
    } else if (w[0] == "colour" && w.size() == 3) {
      Rgb c;
      if (!ParseColour(w[2], &c)) return Fail(error, name, i, "a colour is written #RRGGBB, not " + w[2]);
      legend.colours[w[1]] = c;
    } else if (w[0] == "tile" && w.size() >= 3 && w[1].size() == 1) {
      LegendEntry e;
      e.ch = w[1][0];
      // A repeated character is an error rather than an overwrite, which keeps order free of
      // duplicates. BuildSheet relies on that, since it numbers tiles by walking order.
      if (legend.entries.count(e.ch)) return Fail(error, name, i, std::string("character defined twice: ") + e.ch);
      if (w[2] == "void") {
        e.isVoid = true;
      } else if (w[2] == "walk" || w[2] == "block") {
        e.walk = w[2] == "walk";
        if (w.size() < 4) return Fail(error, name, i, "a tile needs a painter or 'like'");
        // A "like" entry copies another character's look but keeps its own walk or block flag.
        // BuildGrids takes the collision from the entry itself and the tile from the entry it
        // resolves to.
        if (w[3] == "like") {
          if (w.size() != 5 || w[4].size() != 1) return Fail(error, name, i, "like takes one character");
          e.like = w[4][0];
        } else {
          e.painter = w[3];
          if (!FindPainter(e.painter)) return Fail(error, name, i, "unknown painter " + e.painter);
          // joins= is kept apart in e.joins. on= is checked here for its form only, since its
          // target may be defined further down. Any other value starting with '#' must be a valid
          // colour. Everything else goes into args without checks, for the painter to read.
          for (std::size_t k = 4; k < w.size(); ++k) {
            auto eq = w[k].find('=');
            if (eq == std::string::npos) return Fail(error, name, i, "argument without '=': " + w[k]);
            std::string key = w[k].substr(0, eq), value = w[k].substr(eq + 1);
            Rgb colour;
            if (key == "joins") {
              e.joins = value;
            } else if (key == "on" && !OnArgument(value)) {
              return Fail(error, name, i, "on= takes a character and an optional /mask of 0 to 15, not " + value);
            } else if (key != "on" && !value.empty() && value[0] == '#' && !ParseColour(value, &colour)) {
              return Fail(error, name, i, "a colour is written #RRGGBB, not " + w[k]);
            } else {
              e.args[key] = value;
            }
          }
        }
      } else {
        return Fail(error, name, i, "expected walk, block or void");
      }
      // order records the file's order, and BuildSheet hands out tile numbers in it. Moving a line
      // in a legend file therefore renumbers the sheet and every grid built with it.
      legend.entries[e.ch] = e;
      legend.order.push_back(e.ch);
      lineOf[e.ch] = i;
    } else {
      return Fail(error, name, i, "cannot read: " + lines[i]);
    }
  }
  // The missing-sheet error is reported at lines.size(), which the message shows as one past the
  // last line.
  if (legend.sheet.empty()) return Fail(error, name, lines.size(), "no sheet named");
  // These checks run after the whole file is read, so like and on= may name characters defined
  // later. For on=, only the first character of the value is looked up.
  for (auto& [ch, e] : legend.entries) {
    if (e.like && !legend.entries.count(e.like)) {
      return Fail(error, name, lineOf[ch], std::string("like names an unknown character: ") + e.like);
    }
    auto on = e.args.find("on");
    if (on != e.args.end() && !legend.entries.count(on->second[0])) {
      return Fail(error, name, lineOf[ch], std::string("on= names an unknown character: ") + on->second[0]);
    }
  }
  if (!legend.entries.count(legend.ground)) return Fail(error, name, 0, "the ground character has no entry");
  *out = std::move(legend);
  return true;
}

namespace {

// `chain` holds the files whose art-from led here, so a file that takes its art from itself,
// directly or round a cycle, is reported instead of read for ever.
bool ParseMapArtFrom(const std::string& file, const std::string& text, const std::string& folder,
                     std::vector<std::string>& chain, MapArt* out, std::string* error) {
  MapArt art;
  art.file = file;
  auto lines = Lines(text);
  std::vector<std::size_t> overrideLines;  // the line of each override, checked at the end
  // Reads count lines that follow line i as raw art rows, moving i onto the last one so the main
  // loop resumes after the art. Blank or '#' lines inside the art count as rows too, and every row
  // must be exactly width characters long.
  auto readRows = [&](std::size_t& i, int count, std::vector<std::string>& rows) {
    for (int r = 0; r < count; ++r) {
      if (i + 1 >= lines.size()) return Fail(error, file, i, "the art ends early");
      const std::string& row = lines[++i];
      if (static_cast<int>(row.size()) != art.width) {
        return Fail(error, file, i, "row of " + std::to_string(row.size()) + " characters, expected " + std::to_string(art.width));
      }
      rows.push_back(row);
    }
    return true;
  };
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (IsSkippable(lines[i])) continue;
    auto w = Words(lines[i]);
    int a = 0, b = 0;
    // Directives may come in any order, with one rule: size must precede art, and also precede
    // art-from, whose width is compared with it. "below N" appends N more rows of the same width.
    // These rows enter rows but not height.
    if (w[0] == "legend" && w.size() == 2) {
      art.legend = w[1];
    } else if (w[0] == "tiles" && w.size() == 2 && ToInt(w[1], &a)) {
      art.tileGrid = a;
    } else if (w[0] == "collision" && w.size() == 2 && ToInt(w[1], &a)) {
      art.collisionGrid = a;
    } else if (w[0] == "size" && w.size() == 3 && ToInt(w[1], &a) && ToInt(w[2], &b)) {
      art.width = a;
      art.height = b;
    } else if (w[0] == "art" && w.size() == 1) {
      if (art.width <= 0 || art.height <= 0) return Fail(error, file, i, "size must come before the art");
      if (!readRows(i, art.height, art.rows)) return false;
    } else if (w[0] == "below" && w.size() == 2 && ToInt(w[1], &a)) {
      if (!readRows(i, a, art.rows)) return false;
    } else if (w[0] == "art-from" && w.size() == 2) {
      // The current file is pushed onto the chain before the check, so a file naming itself is
      // caught. For a -> b -> a: parsing b gives the chain [a, b], finds a in it, and reports "a
      // -> b -> a". The chain is popped only on success, because failures return at once.
      chain.push_back(file);
      if (std::find(chain.begin(), chain.end(), w[1]) != chain.end()) {
        std::string cycle;
        for (const std::string& f : chain) cycle += f + " -> ";
        return Fail(error, file, i, "art-from goes round in a circle: " + cycle + w[1]);
      }
      // The named source is read from the same folder as the grid files.
      std::ifstream in(folder + "/" + w[1], std::ios::binary);
      if (!in) return Fail(error, file, i, "cannot read " + w[1]);
      std::string other((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
      MapArt base;
      if (!ParseMapArtFrom(w[1], other, folder, chain, &base, error)) return false;
      chain.pop_back();
      if (base.width != art.width) return Fail(error, file, i, "art-from of another width");
      // Replaces any rows read earlier in this file with the base's first base.height rows, so the
      // base's own below rows are not carried over. A later below in this file still appends after
      // them.
      art.rows.assign(base.rows.begin(), base.rows.begin() + base.height);
    } else if ((w[0] == "block" || w[0] == "open") && w.size() == 3 && ToInt(w[1], &a) && ToInt(w[2], &b)) {
      // block writes collision 1 and open writes 0 at (x, y). BuildGrids applies these overrides
      // after the art, so they win over the legend's walk flags.
      art.overrides.push_back({a, b, w[0] == "block" ? 1 : 0});
      overrideLines.push_back(i);
    } else {
      return Fail(error, file, i, "cannot read: " + lines[i]);
    }
  }
  if (art.legend.empty() || art.rows.empty()) return Fail(error, file, lines.size(), "a map needs a legend and its art");
  for (std::size_t k = 0; k < art.overrides.size(); ++k) {
    const auto& o = art.overrides[k];
    // Bounds are checked only after all lines are read, against every row including the below
    // rows, so an override may name a row that a later below adds.
    if (o.x < 0 || o.y < 0 || o.x >= art.width || o.y >= static_cast<int>(art.rows.size())) {
      return Fail(error, file, overrideLines[k], "the cell lies outside the art");
    }
  }
  *out = std::move(art);
  return true;
}

}  // namespace

bool ParseMapArt(const std::string& file, const std::string& text, const std::string& folder, MapArt* out,
                 std::string* error) {
  std::vector<std::string> chain;
  return ParseMapArtFrom(file, text, folder, chain, out, error);
}

namespace {

// Follows like links for at most 8 steps, so even a like cycle ends on an entry. at() is safe to
// use here because ParseLegend has checked that every like target exists.
const LegendEntry& Resolve(const Legend& legend, char ch) {
  const LegendEntry* e = &legend.entries.at(ch);
  for (int guard = 0; e->like && guard < 8; ++guard) e = &legend.entries.at(e->like);
  return *e;
}

// Paints one tile of an entry; its ground is the on= entry or the legend's ground.
bool PaintEntry(const Legend& legend, const LegendEntry& e, int variant, int mask, int depth, Tile* out,
                std::string* error) {
  // depth counts nested on= grounds. BuildSheet starts at 0, so a tile may rest on up to four
  // grounds, and a fifth is refused.
  if (depth > 4) {
    *error = legend.name + ": on= chains too deep at " + std::string(1, e.ch);
    return false;
  }
  PaintArgs a;
  a.colours = &legend.colours;
  a.args = e.args;
  a.mask = mask;
  a.variant = variant;
  char base = 0;
  // Without a mask in on=, the base is painted as joined east and west only. "X/m" gives the base
  // mask m instead.
  int baseMask = kE | kW;
  auto on = e.args.find("on");
  if (on != e.args.end()) {
    base = on->second[0];
    if (!OnArgument(on->second, &baseMask)) {
      *error = legend.name + ": the entry of " + std::string(1, e.ch) + " has a bad on=" + on->second;
      return false;
    }
    const Painter* bp = FindPainter(Resolve(legend, base).painter);
    // When both painters are autotiles and on= names a bare character, the base reuses this tile's
    // own mask. For example, a thing at mask N|S on a counter gets the counter's N|S piece beneath
    // it.
    if (on->second.size() == 1 && bp && bp->layout == Layout::kAuto &&
        FindPainter(e.painter)->layout == Layout::kAuto) {
      // A thing joined to its neighbours (a mug on a counter) lies on the same piece of its base.
      baseMask = mask;
    }
  } else if (e.ch != legend.ground) {
    base = legend.ground;
  }
  if (base) {
    const LegendEntry& g = Resolve(legend, base);
    // A void base gives a flat dark tile instead of a painted one.
    if (g.isVoid) {
      a.ground = Tile(Hex(0x202028));
    } else if (!PaintEntry(legend, g, 0, baseMask, depth + 1, &a.ground, error)) {
      return false;
    }
  }
  Tile t;
  // Looks the painter up again by name, which ParseLegend has already checked. The tile is copied
  // to out only after painting succeeds.
  FindPainter(e.painter)->paint(t, a);
  *out = t;
  return true;
}

}  // namespace

// The first pass numbers tiles in legend order. An autotile takes 16 (one per mask 0..15), a
// variants painter takes its variant count, and any other layout takes 1. Void and like entries
// get no tiles and keep firstTile -1. Example: a 4-variant ground and then a roof give the ground
// 0..3 and the roof 4..19.
bool BuildSheet(Legend& legend, kit::Image* sheet, std::string* error) {
  int next = 0;
  for (char ch : legend.order) {
    LegendEntry& e = legend.entries[ch];
    if (e.isVoid || e.like) continue;
    const Painter* p = FindPainter(e.painter);
    e.tileCount = p->layout == Layout::kAuto ? 16 : p->layout == Layout::kVariants ? p->variants : 1;
    e.firstTile = next;
    next += e.tileCount;
  }
  if (next > kSheetTiles) {
    *error = legend.name + ": " + std::to_string(next) + " tiles, more than a sheet holds";
    return false;
  }
  sheet->width = kSheetColumns * kT;
  sheet->height = kSheetRows * kT;
  // Every byte starts at zero, and then each fourth byte (alpha) is set to 255. Unused tiles
  // therefore stay opaque black.
  sheet->rgba.assign(static_cast<std::size_t>(sheet->width) * sheet->height * 4, 0);
  for (std::size_t i = 3; i < sheet->rgba.size(); i += 4) sheet->rgba[i] = 255;
  for (char ch : legend.order) {
    const LegendEntry& e = legend.entries[ch];
    if (e.firstTile < 0) continue;
    const bool autotile = FindPainter(e.painter)->layout == Layout::kAuto;
    for (int k = 0; k < e.tileCount; ++k) {
      Tile t;
      // An autotile is painted once per mask k, always as variant 0. Other layouts are painted
      // once per variant k, with all four neighbours set.
      if (!PaintEntry(legend, e, autotile ? 0 : k, autotile ? k : (kN | kE | kS | kW), 0, &t, error)) return false;
      int index = e.firstTile + k;
      int ox = (index % kSheetColumns) * kT, oy = (index / kSheetColumns) * kT;
      for (int y = 0; y < kT; ++y) {
        for (int x = 0; x < kT; ++x) {
          // Every pixel must be opaque, since the sheet keeps no transparency.
          if (!t.Opaque(x, y)) {
            *error = legend.name + ": the tile of '" + std::string(1, ch) + "' leaves pixels unpainted";
            return false;
          }
          Rgb c = t.Get(x, y);
          // Tiles are drawn with the colour key: no pixel may turn into the key colour.
          if ((c.r >> 3) == 0 && (c.g >> 2) == 0 && (c.b >> 3) == 0) c = Rgb{24, 24, 24};
          std::size_t p = (static_cast<std::size_t>(oy + y) * sheet->width + ox + x) * 4;
          sheet->rgba[p] = static_cast<std::uint8_t>(c.r);
          sheet->rgba[p + 1] = static_cast<std::uint8_t>(c.g);
          sheet->rgba[p + 2] = static_cast<std::uint8_t>(c.b);
        }
      }
    }
  }
  return true;
}

// Every character is checked before any grid is touched, so an unknown character fails before out
// is filled. material() resolves like links, so a like cell joins with its target's material.
bool BuildGrids(const Legend& legend, const MapArt& art, Grids* out, std::string* error) {
  const int rows = static_cast<int>(art.rows.size());
  for (int y = 0; y < rows; ++y) {
    for (int x = 0; x < art.width; ++x) {
      char ch = art.rows[y][x];
      if (!legend.entries.count(ch)) {
        *error = art.file + ": character '" + std::string(1, ch) + "' at " + std::to_string(x) + "," + std::to_string(y) +
                 " is not in the legend " + legend.name;
        return false;
      }
    }
  }
  auto material = [&](int x, int y) -> char {
    return Resolve(legend, art.rows[y][x]).ch;
  };
  // Tiles start at -1 and stay -1 for void cells. Collision starts at 1.
  out->tiles.assign(rows, std::vector<int>(art.width, -1));
  out->collision.assign(rows, std::vector<int>(art.width, 1));
  for (int y = 0; y < rows; ++y) {
    for (int x = 0; x < art.width; ++x) {
      const LegendEntry& own = legend.entries.at(art.rows[y][x]);
      const LegendEntry& e = Resolve(legend, own.ch);
      // Collision follows the cell's own entry, not the entry it resolves to, so a like cell can
      // be walkable while showing a blocking tile. Void cells are always blocked.
      out->collision[y][x] = (own.walk && !own.isVoid) ? 0 : 1;
      if (e.isVoid) continue;
      const Painter* p = FindPainter(e.painter);
      if (p->layout == Layout::kAuto) {
        // The material group is the entry's character plus its joins. Cells beyond the map edge
        // count as the same material, so an autotile reaching the border shows no edge there. A
        // cell matching only above and to the right gets firstTile + (kN | kE).
        std::string group = std::string(1, e.ch) + e.joins;
        auto same = [&](int nx, int ny) {
          if (nx < 0 || ny < 0 || nx >= art.width || ny >= rows) return true;
          return group.find(material(nx, ny)) != std::string::npos;
        };
        int mask = (same(x, y - 1) ? kN : 0) | (same(x + 1, y) ? kE : 0) | (same(x, y + 1) ? kS : 0) |
                   (same(x - 1, y) ? kW : 0);
        out->tiles[y][x] = e.firstTile + mask;
      } else if (p->layout == Layout::kVariants) {
        // The hash mixes x, y and the sum of the grid numbers, so the choice is the same on every
        // run and can differ between maps. When h % 8 is below 4, the cell takes variant 0;
        // otherwise it takes 1 .. tileCount-1. With tileCount 1, v comes out as 1 and min clamps
        // it to 0.
        std::uint32_t h = static_cast<std::uint32_t>(x) * 73856093u ^ static_cast<std::uint32_t>(y) * 19349663u ^
                          static_cast<std::uint32_t>(art.tileGrid + art.collisionGrid) * 83492791u;
        h ^= h >> 13;
        h *= 0x5bd1e995u;
        h ^= h >> 15;
        // Most cells take the plain first look; the others are sprinkled in.
        int v = (h % 8u) < 4u ? 0 : 1 + static_cast<int>((h >> 8) % static_cast<std::uint32_t>(e.tileCount - 1 > 0 ? e.tileCount - 1 : 1));
        out->tiles[y][x] = e.firstTile + std::min(v, e.tileCount - 1);
      } else {
        out->tiles[y][x] = e.firstTile;
      }
    }
  }
  // Overrides are applied last, over the walk flags. Their bounds were checked when the art was
  // parsed.
  for (const auto& o : art.overrides) out->collision[o.y][o.x] = o.value;
  return true;
}

// Joins the numbers of each row with single spaces and ends the row with CR LF. For example, {{3,
// -1}, {0, 1}} becomes "3 -1\r\n0 1\r\n".
std::string GridText(const std::vector<std::vector<int>>& grid) {
  std::string text;
  for (const auto& row : grid) {
    for (std::size_t x = 0; x < row.size(); ++x) {
      if (x > 0) text += ' ';
      text += std::to_string(row[x]);
    }
    text += "\r\n";
  }
  return text;
}

}  // namespace content::maps
