// The tile painters' shared helpers and the registration of each painter family.
#pragma once

#include <map>
#include <string>

#include "tile_art.h"

namespace content::maps {

using PainterTable = std::map<std::string, Painter>;
void RegisterLand(PainterTable& table);       // grounds, roads, water, woods, rock
void RegisterBuildings(PainterTable& table);  // roofs, walls, doors, windows, fences, gates
void RegisterThings(PainterTable& table);     // furniture, machines, props, people

// Whether pixel (x, y) lies inside a material whose missing sides (bits not in mask) are
// pulled in by `inset` pixels, with rounded outer corners and a small wobble along the edges.
bool InsideEdges(int x, int y, int mask, int inset, int radius, bool wobble);
// The ground of a painter: its on= tile, already painted.
Tile Ground(const PaintArgs& a);
// An outline colour that stays visible after the colour key (never near black).
Rgb Ink(Rgb c);
// Scatters n pixels of colour c over the opaque pixels of t.
void Speckle(Tile& t, Rng& rng, int n, Rgb c, int x0 = 0, int y0 = 0, int x1 = kT - 1, int y1 = kT - 1);
// Lays an object (painted on an empty tile) over its ground, outlined and shaded.
void PlaceObject(Tile& out, const PaintArgs& a, Tile object, Rgb outline, bool shadowBelow = true);

}  // namespace content::maps
