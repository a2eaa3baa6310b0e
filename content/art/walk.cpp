// Walking frames: chibi figures two tiles tall, painted as material maps, then shaded from the
// upper left and outlined in ink. Every figure stands against the frame's left edge (x 1..18)
// with its feet in the lower tile, so neighbours on adjacent tiles do not overlap.
#include <algorithm>
#include <array>
#include <cmath>

#include "palette.h"
#include "people.h"

namespace content::art {
namespace {

// Material of one pixel. Render gives each a base, shade and light colour, and kNone pixels stay
// unpainted. A later draw call overwrites an earlier one, so the order of calls decides what shows
// where parts overlap.
enum M : std::uint8_t {
  kNone, kSkin, kHair, kShine, kTop, kSleeve, kAcc, kBottom, kShoes, kEye, kWhiteM, kMouth, kCapM,
  kBrim, kBlush, kGlass, kLeg, kBelt, kBackLeg
};

// Side of a frame in pixels: one tile wide and two tiles tall, so a tile is 16 pixels and the
// lower tile is rows 16..31.
constexpr int kS = 32;

// Material map of kS × kS bytes, row-major. The array is value-initialised, so a new grid is all
// kNone. Set drops writes outside the grid and Get returns kNone there, so drawing code can reach
// past the edges, as the tufts at y0 - 1 or the pointing hand at x 20..21 do.
struct Grid {
  std::array<std::uint8_t, kS * kS> m{};
  void Set(int x, int y, M v) {
    if (x >= 0 && y >= 0 && x < kS && y < kS) m[y * kS + x] = v;
  }
  M Get(int x, int y) const { return (x >= 0 && y >= 0 && x < kS && y < kS) ? static_cast<M>(m[y * kS + x]) : kNone; }
  // Inclusive box.
  void Box(int x0, int y0, int x1, int y1, M v) {
    for (int y = y0; y <= y1; ++y)
      for (int x = x0; x <= x1; ++x) Set(x, y, v);
  }
  // Scans the whole grid and tests each pixel centre (x + 0.5, y + 0.5) against the normalised
  // ellipse. For example, with cx 9.5 and rx 7.5, pixel x 2 has its centre at 2.5, giving fx = -7
  // / 7.5 ≈ -0.93, so it is inside on the centre row.
  void Ellipse(double cx, double cy, double rx, double ry, M v) {
    for (int y = 0; y < kS; ++y)
      for (int x = 0; x < kS; ++x) {
        double fx = (x + 0.5 - cx) / rx, fy = (y + 0.5 - cy) / ry;
        if (fx * fx + fy * fy <= 1.0) Set(x, y, v);
      }
  }
  // Changes only pixels already set to `from`.
  void Where(M from, M to, int x0, int y0, int x1, int y1) {
    for (int y = y0; y <= y1; ++y)
      for (int x = x0; x <= x1; ++x)
        if (Get(x, y) == from) Set(x, y, to);
  }
  // Same centre test as Ellipse, but for one pixel. The head code uses it to limit its fills to
  // the head outline.
  bool InEllipse(double cx, double cy, double rx, double ry, int x, int y) const {
    double fx = (x + 0.5 - cx) / rx, fy = (y + 0.5 - cy) / ry;
    return fx * fx + fy * fy <= 1.0;
  }
  void Shift(int dx, int dy) {
    Grid g;
    for (int y = 0; y < kS; ++y)
      for (int x = 0; x < kS; ++x) g.Set(x + dx, y + dy, Get(x, y));
    *this = g;
  }
  // Swaps columns 0↔19, 1↔18 and so on, and copies columns 20..31 unchanged. The side view's nose
  // at x 1 therefore lands at x 18.
  void MirrorFigure() {  // mirrors x 0..19 so the figure stays against the left edge
    Grid g;
    for (int y = 0; y < kS; ++y)
      for (int x = 0; x < kS; ++x) {
        if (x < 20) g.Set(19 - x, y, Get(x, y));
        else g.Set(x, y, Get(x, y));
      }
    *this = g;
  }
};

// True only for HairStyle::Long; Bob's shorter back hair is drawn separately.
bool LongHair(HairStyle h) { return h == HairStyle::Long; }

// ----------------------------------------------------------------- heads

// Head seen from the front (back = false) or from behind; top row at y0.
void HeadFront(Grid& g, const Look& l, int y0, bool back) {
  // Head ellipse. Its pixel centres span about x 2..17 and rows y0..y0+13; every later fill is
  // clipped to it with InEllipse.
  const double cx = 9.5, cy = y0 + 7.0, rx = 7.5, ry = 7.0;
  // Hair that hangs behind the head and shoulders comes first, so the body covers it.
  if (!back) {
    // These side locks sit outside the head ellipse from row y0+7 down, so the face fill below
    // overwrites only their inner edge.
    if (l.hairStyle == HairStyle::Long) {
      g.Box(2, y0 + 7, 4, y0 + 19, kHair);
      g.Box(15, y0 + 7, 17, y0 + 19, kHair);
    } else if (l.hairStyle == HairStyle::Bob) {
      g.Box(2, y0 + 7, 4, y0 + 13, kHair);
      g.Box(15, y0 + 7, 17, y0 + 13, kHair);
    }
  }
  if (l.hairStyle == HairStyle::TwinTails) {
    g.Ellipse(1.6, y0 + 13.0, 2.0, 6.0, kHair);
    g.Ellipse(17.4, y0 + 13.0, 2.0, 6.0, kHair);
    g.Box(2, y0 + 5, 3, y0 + 7, kHair);
    g.Box(16, y0 + 5, 17, y0 + 7, kHair);
  }
  if (l.hairStyle == HairStyle::Bun) g.Ellipse(9.5, y0 + 1.0, 3.3, 2.6, kHair);
  if (l.hairStyle == HairStyle::Ponytail && back) g.Box(8, y0 + 8, 11, y0 + 19, kHair);
  if (l.hairStyle == HairStyle::Ponytail && !back) g.Ellipse(9.5, y0 + 0.5, 2.5, 1.8, kHair);

  // Fills the head. From behind it is all hair. From the front, the first five rows are hair, as
  // are the outer columns (x ≤ 3 or ≥ 16) down to row 10; the rest is skin.
  for (int y = y0; y < y0 + 15; ++y)
    for (int x = 0; x < 20; ++x) {
      if (!g.InEllipse(cx, cy, rx, ry, x, y)) continue;
      int ry0 = y - y0;
      bool hair;
      if (back) {
        hair = true;
      } else {
        hair = ry0 < 5 || ((x <= 3 || x >= 16) && ry0 < 11);
      }
      g.Set(x, y, hair ? kHair : kSkin);
    }
  // Bald repaints the whole ellipse, replacing the pass above. From the front only the rim rows
  // 4..7 at x ≤ 2 or ≥ 17 stay hair; from behind, the rows from 7 down are hair too.
  if (l.hairStyle == HairStyle::Bald) {
    for (int y = y0; y < y0 + 15; ++y)
      for (int x = 0; x < 20; ++x) {
        if (!g.InEllipse(cx, cy, rx, ry, x, y)) continue;
        int ry0 = y - y0;
        // A thin rim above the ears, which stay skin: a rim down the sides reads as ear-muffs.
        bool rim = (x <= 2 || x >= 17) && ry0 >= 4 && ry0 < 8;
        bool backRim = back && ry0 >= 7;
        g.Set(x, y, rim || backRim ? kHair : kSkin);
      }
  }
  // No fringe on bald or capped heads: the cap pass would cover row 5 anyway.
  if (!back && l.hairStyle != HairStyle::Bald && !l.cap) {
    // Fringe: row 5 mostly hair, row 6 in points; the pattern varies per style.
    int r5 = y0 + 5, r6 = y0 + 6;
    // Slick keeps only the two corner pixels of row 5 and skips the points.
    if (l.hairStyle == HairStyle::Slick) {
      g.Set(4, r5, kHair);
      g.Set(15, r5, kHair);
    } else {
      g.Box(4, r5, 15, r5, kHair);
      // Four point patterns for row 6. Repeated entries set the same pixel twice, which gives a
      // pattern fewer points. For example, fringe 6 gives 6 & 3 = 2, so points 4, 9, 10 and 15.
      static const int kPoints[4][6] = {{4, 5, 8, 11, 14, 15}, {4, 5, 6, 7, 14, 15}, {4, 9, 10, 15, 15, 15}, {4, 5, 6, 12, 13, 15}};
      const int* p = kPoints[l.fringe & 3];
      for (int i = 0; i < 6; ++i) g.Set(p[i], r6, kHair);
      if (l.hairStyle == HairStyle::Messy) {
        g.Set(7, r6, kHair);
        g.Set(12, r6, kHair);
      }
    }
  }
  // Each tuft is two pixels on the top row plus one pixel a row above at its right end. At y0 = 1
  // that is row 0, still inside the grid.
  if (l.hairStyle == HairStyle::Spiky) {
    // Two tufts on the crown swept to the right, kept inside the frame.
    for (int x : {8, 12}) {
      g.Box(x, y0, x + 1, y0, kHair);
      g.Set(x + 1, y0 - 1, kHair);
    }
    // No tufts at the sides: rising there they would read as horns.
  }
  if (l.hairStyle == HairStyle::Messy) {
    g.Set(3, y0 + 1, kHair);
    g.Set(16, y0 + 1, kHair);
    g.Set(9, y0 - 1, kHair);
    g.Set(10, y0 - 1, kHair);
  }
  // In WalkFrame the body is drawn before the head, so this back-view hair covers the upper torso
  // across x 3..16.
  if (back && LongHair(l.hairStyle)) g.Box(3, y0 + 13, 16, y0 + 20, kHair);
  if (back && l.hairStyle == HairStyle::Bob) g.Box(3, y0 + 12, 16, y0 + 14, kHair);
  // Ribbons reach x 0 and 19, the outermost columns the mirror keeps inside 0..19.
  if (l.hairStyle == HairStyle::TwinTails) {
    // Ribbons where the tails are tied.
    g.Box(0, y0 + 6, 2, y0 + 7, kAcc);
    g.Box(17, y0 + 6, 19, y0 + 7, kAcc);
  }
  // Repaints the top six rows of a slightly wider ellipse (rx + 0.3). The cap then covers the
  // hair's edge pixels as well as the crown; the brim row shows only from the front.
  if (l.cap) {
    for (int y = y0; y < y0 + 6; ++y)
      for (int x = 0; x < 20; ++x)
        if (g.InEllipse(cx, cy, rx + 0.3, ry, x, y)) g.Set(x, y, kCapM);
    if (!back) g.Box(3, y0 + 5, 16, y0 + 5, kBrim);
  }
  if (l.headband && !back) g.Box(3, y0 + 4, 16, y0 + 4, kAcc);
  // Drawn last so the highlight sits on top of hair, fringe or headband. It is skipped where the
  // crown is skin or cap.
  if (!back && l.hairStyle != HairStyle::Bald && !l.cap) {
    g.Set(6, y0 + 2, kShine);
    g.Set(7, y0 + 1, kShine);
    g.Set(8, y0 + 1, kShine);
  }
}

// Expression 0 is the normal face, 1 is surprised and 2 is eyes shut. Expressions 1 and 2 return
// early, so they draw no lashes, blush, glasses, beard or moustache.
void FaceFront(Grid& g, const Look& l, int y0, int expression) {
  int ey = y0 + 8;
  if (expression == 1) {  // surprised: round eyes
    for (int x : {6, 13}) {
      g.Set(x, ey, kEye);
      g.Set(x, ey + 1, kEye);
      g.Set(x, ey + 2, kEye);
    }
    g.Set(9, y0 + 12, kMouth);
    g.Set(10, y0 + 12, kMouth);
    g.Set(9, y0 + 13, kMouth);
    g.Set(10, y0 + 13, kMouth);
    return;
  }
  if (expression == 2) {  // shut in pain
    g.Box(5, ey + 1, 7, ey + 1, kEye);
    g.Box(12, ey + 1, 14, ey + 1, kEye);
    return;
  }
  for (int x : {6, 13}) {
    g.Set(x, ey, kEye);
    g.Set(x, ey + 1, kEye);
  }
  // Female faces get an extra outer lash pixel per eye and a blush pixel three rows below.
  if (l.female) {
    g.Set(5, ey, kEye);
    g.Set(14, ey, kEye);
    g.Set(5, ey + 3, kBlush);
    g.Set(14, ey + 3, kBlush);
  }
  // Frame tops one row above the eyes and frame corners one row below the eye column pair.
  if (l.glasses) {
    g.Box(5, ey - 1, 7, ey - 1, kGlass);
    g.Box(12, ey - 1, 14, ey - 1, kGlass);
    g.Set(5, ey + 2, kGlass);
    g.Set(7, ey + 2, kGlass);
    g.Set(12, ey + 2, kGlass);
    g.Set(14, ey + 2, kGlass);
  }
  if (l.beard) g.Box(6, y0 + 12, 13, y0 + 13, kHair);
  if (l.moustache) g.Box(8, y0 + 11, 11, y0 + 11, kHair);
}

// Head seen from the left; the face looks toward x = 0.
void HeadSide(Grid& g, const Look& l, int y0) {
  // Side head. The ellipse is centred at x 9, and all hair behind the face is painted first so the
  // head fill overwrites its inner part.
  const double cx = 9.0, cy = y0 + 7.0, rx = 7.2, ry = 7.0;
  if (l.hairStyle == HairStyle::Long) g.Box(10, y0 + 7, 16, y0 + 19, kHair);
  if (l.hairStyle == HairStyle::Bob) g.Box(10, y0 + 7, 16, y0 + 13, kHair);
  if (l.hairStyle == HairStyle::Ponytail) {
    g.Box(15, y0 + 4, 17, y0 + 7, kHair);
    g.Box(16, y0 + 7, 18, y0 + 15, kHair);
  }
  if (l.hairStyle == HairStyle::TwinTails) {
    g.Ellipse(16.0, y0 + 12.5, 2.4, 5.5, kHair);
    g.Box(14, y0 + 5, 16, y0 + 6, kAcc);
  }
  if (l.hairStyle == HairStyle::Bun) g.Ellipse(14.5, y0 + 2.0, 3.0, 2.6, kHair);
  for (int y = y0; y < y0 + 15; ++y)
    for (int x = 0; x < 20; ++x) {
      if (!g.InEllipse(cx, cy, rx, ry, x, y)) continue;
      int ry0 = y - y0;
      // Hair covers the top five rows, everything from x 10 back, and x 9 down to row 10. Bald
      // keeps only a patch behind the ear (x ≥ 13, rows 5..9).
      bool hair = ry0 < 5 || x >= 10 || (x >= 9 && ry0 < 11);
      if (l.hairStyle == HairStyle::Bald) hair = x >= 13 && ry0 >= 5 && ry0 < 10;
      g.Set(x, y, hair ? kHair : kSkin);
    }
  if (l.hairStyle != HairStyle::Bald && !l.cap && l.hairStyle != HairStyle::Slick) {
    g.Box(3, y0 + 5, 9, y0 + 5, kHair);
    g.Set(3, y0 + 6, kHair);
    g.Set(6, y0 + 6, kHair);
  }
  if (l.hairStyle == HairStyle::Spiky) {
    for (int x : {6, 10}) {
      g.Box(x, y0, x + 1, y0, kHair);
      g.Set(x + 1, y0 - 1, kHair);
    }
    g.Set(15, y0 + 2, kHair);
    g.Set(16, y0 + 3, kHair);
    g.Set(17, y0 + 5, kHair);
  }
  // Ear, nose.
  g.Set(11, y0 + 8, kSkin);
  g.Set(11, y0 + 9, kSkin);
  // The nose pixel at x 1 lies outside the ellipse (centre 1.5, fx = -7.5 / 7.2 > 1), so it sticks
  // out of the profile. The ear pixels at x 11 break the hair.
  g.Set(1, y0 + 9, kSkin);
  if (l.cap) {
    for (int y = y0; y < y0 + 6; ++y)
      for (int x = 0; x < 20; ++x)
        if (g.InEllipse(cx, cy, rx + 0.3, ry, x, y)) g.Set(x, y, kCapM);
    // Side brim points forward over x 0..6, toward the face.
    g.Box(0, y0 + 5, 6, y0 + 5, kBrim);
  }
  if (l.headband) g.Box(2, y0 + 4, 15, y0 + 4, kAcc);
  if (l.hairStyle != HairStyle::Bald && !l.cap) {
    g.Set(9, y0 + 1, kShine);
    g.Set(10, y0 + 1, kShine);
    g.Set(11, y0 + 2, kShine);
  }
}

// Profile features all sit on the near side, facing x = 0.
void FaceSide(Grid& g, const Look& l, int y0) {
  g.Set(4, y0 + 8, kEye);
  g.Set(4, y0 + 9, kEye);
  if (l.female) {
    g.Set(3, y0 + 8, kEye);
    g.Set(5, y0 + 11, kBlush);
  }
  if (l.glasses) {
    g.Box(2, y0 + 7, 6, y0 + 7, kGlass);
    g.Set(2, y0 + 10, kGlass);
    g.Set(6, y0 + 10, kGlass);
    g.Box(7, y0 + 8, 10, y0 + 8, kGlass);
  }
  if (l.beard) g.Box(3, y0 + 11, 8, y0 + 13, kHair);
  if (l.moustache) g.Box(2, y0 + 11, 4, y0 + 11, kHair);
}

// ----------------------------------------------------------------- bodies

bool Skirted(const Look& l) { return l.outfit == Outfit::Dress || (l.female && l.outfit != Outfit::LabCoat && l.outfit != Outfit::Coat && l.outfit != Outfit::Uniform); }

// Body seen from the front or the back; step -1, 0, 1 lifts the left or right foot.
void BodyFront(Grid& g, const Look& l, int y0, int step, bool back) {
  // Shoulder row. With y0 = 1, t = 15, and both skirted and trousered shoes end at t + 15 = 30,
  // inside the lower tile.
  int t = y0 + 14;  // shoulders
  g.Box(8, t, 11, t, kSkin);
  g.Box(6, t, 13, t, kTop);
  g.Box(5, t + 1, 14, t + 7, kTop);
  // On the stepping side the sleeve ends one row higher and the hand rises with it.
  int la = step < 0 ? -1 : 0, ra = step > 0 ? -1 : 0;  // arm raised a pixel with the step
  g.Box(3, t + 1, 4, t + 6 + la, kSleeve);
  g.Box(15, t + 1, 16, t + 6 + ra, kSleeve);
  g.Box(3, t + 7 + la, 4, t + 7 + la, kSkin);
  g.Box(15, t + 7 + ra, 16, t + 7 + ra, kSkin);
  int legTop = t + 8;
  // Lifting a foot shortens that leg by one row and raises its shoe by one.
  int lLift = step < 0 ? 1 : 0, rLift = step > 0 ? 1 : 0;
  if (Skirted(l)) {
    g.Box(5, t + 7, 14, t + 7, kBottom);
    g.Box(4, t + 8, 15, t + 11, kBottom);
    g.Box(6, t + 12, 7, t + 13 - lLift, kLeg);
    g.Box(12, t + 12, 13, t + 13 - rLift, kLeg);
    g.Box(5, t + 14 - lLift, 8, t + 15 - lLift, kShoes);
    g.Box(11, t + 14 - rLift, 14, t + 15 - rLift, kShoes);
  } else {
    g.Box(5, legTop, 14, legTop + 1, kBottom);
    g.Box(5, legTop + 2, 8, legTop + 5 - lLift, kBottom);
    g.Box(11, legTop + 2, 14, legTop + 5 - rLift, kBottom);
    g.Box(5, legTop + 6 - lLift, 8, legTop + 7 - lLift, kShoes);
    g.Box(11, legTop + 6 - rLift, 14, legTop + 7 - rLift, kShoes);
    // Belt overwrites the last row of the top drawn at t + 7.
    g.Box(5, t + 7, 14, t + 7, kBelt);
  }
  // From behind only the few back details are drawn, and the function returns before the front
  // details.
  if (back) {
    if (l.outfit == Outfit::Apron) g.Box(8, t + 4, 11, t + 4, kAcc);
    if (l.outfit == Outfit::LabCoat || l.outfit == Outfit::Coat) g.Box(5, t + 7, 14, t + 11, kTop);
    if (l.outfit == Outfit::Baseball) g.Box(8, t + 2, 11, t + 4, kAcc);
    return;
  }
  // Front details are painted in the accent material over the top.
  switch (l.outfit) {
    case Outfit::Suit:
      g.Box(9, t + 1, 10, t + 1, kWhiteM);
      g.Box(9, t + 2, 10, t + 5, kAcc);
      g.Set(8, t + 1, kWhiteM);
      g.Set(11, t + 1, kWhiteM);
      break;
    case Outfit::LabCoat:
    case Outfit::Coat:
      g.Box(8, t + 1, 11, t + 6, kAcc);
      g.Box(5, t + 7, 7, t + 11, kTop);
      g.Box(12, t + 7, 14, t + 11, kTop);
      break;
    case Outfit::Apron:
      g.Box(6, t + 3, 13, t + 9, kAcc);
      g.Set(7, t + 1, kAcc);
      g.Set(12, t + 1, kAcc);
      g.Set(7, t + 2, kAcc);
      g.Set(12, t + 2, kAcc);
      break;
    case Outfit::Vest:
      g.Box(8, t + 1, 11, t + 7, kAcc);
      break;
    case Outfit::Uniform:
      g.Box(9, t + 1, 10, t + 7, kAcc);
      g.Box(6, t + 1, 13, t + 1, kAcc);
      break;
    case Outfit::Cardigan:
      g.Box(9, t + 1, 10, t + 7, kAcc);
      break;
    case Outfit::Baseball:
      g.Box(9, t + 1, 10, t + 7, kAcc);
      g.Set(7, t + 3, kAcc);
      break;
    case Outfit::Dress:
      g.Box(8, t + 1, 11, t + 1, kAcc);
      break;
    case Outfit::Shirt:
      g.Box(8, t + 1, 11, t + 1, kAcc);
      break;
  }
}

// Body seen from the left; step moves the near arm and spreads the legs a little.
void BodySide(Grid& g, const Look& l, int y0, int step) {
  // Side torso spans x 6..12. The arm is drawn last so it overlays the torso and belt.
  int t = y0 + 14;
  g.Box(8, t, 10, t, kSkin);
  g.Box(6, t, 12, t + 7, kTop);
  if (l.outfit == Outfit::LabCoat || l.outfit == Outfit::Coat) g.Box(6, t + 7, 12, t + 11, kTop);
  if (l.outfit == Outfit::Apron) g.Box(5, t + 3, 7, t + 9, kAcc);
  if (l.outfit == Outfit::Suit) g.Box(6, t + 1, 6, t + 5, kAcc);
  int legTop = t + 8;
  if (Skirted(l)) {
    g.Box(5, t + 7, 13, t + 11, kBottom);
    // Any nonzero step spreads skirted legs by one pixel each way, so columns 0 and 1 give the
    // same skirted legs.
    int f = step != 0 ? -1 : 0;
    int b = step != 0 ? 1 : 0;
    g.Box(7 + f, t + 12, 8 + f, t + 13, kLeg);
    g.Box(10 + b, t + 12, 11 + b, t + 13, kLeg);
    g.Box(5 + f, t + 14, 8 + f, t + 15, kShoes);
    g.Box(9 + b, t + 14, 12 + b, t + 15, kShoes);
  } else {
    g.Box(6, legTop, 12, legTop + 1, kBottom);
    if (step == 0) {
      g.Box(7, legTop + 2, 11, legTop + 5, kBottom);
      g.Box(6, legTop + 6, 11, legTop + 7, kShoes);
    } else {
      // Step -1 and +1 swap the lead leg. The back leg is painted first in the darker kBackLeg,
      // and the front leg over it.
      int f = step < 0 ? 0 : 1;  // which leg leads this frame
      int fx = f == 0 ? 5 : 6, bx = f == 0 ? 10 : 9;
      g.Box(bx, legTop + 2, bx + 2, legTop + 5, kBackLeg);
      g.Box(fx, legTop + 2, fx + 3, legTop + 5, kBottom);
      g.Box(bx - 1, legTop + 6, bx + 2, legTop + 7, kShoes);
      g.Box(fx - 1, legTop + 6, fx + 3, legTop + 7, kShoes);
    }
    g.Box(6, t + 7, 12, t + 7, kBelt);
  }
  // Arm swings one pixel forward or back with the step.
  int ax = step < 0 ? -1 : step > 0 ? 1 : 0;
  g.Box(8 + ax, t + 1, 10 + ax, t + 6, kSleeve);
  g.Box(8 + ax, t + 7, 9 + ax, t + 7, kSkin);
}

// ----------------------------------------------------------------- special poses

void PoseCheer(Grid& g, const Look& l, int variant) {
  // Drawn one row lower than walking frames (y0 = 2).
  int y0 = 2;
  BodyFront(g, l, y0, 0, false);
  // Arms up (both, or one waving).
  g.Box(3, y0 + 15, 4, y0 + 21, kNone);
  g.Box(15, y0 + 15, 16, y0 + 21, kNone);
  // Variants 0 and 1 raise the right arm to rows y0+5..y0+15. Only variant 0 also raises the left;
  // the others leave it hanging, and variant 2 bends the right hand inward.
  if (variant == 0 || variant == 1) {
    g.Box(16, y0 + 14, 17, y0 + 15, kSleeve);
    g.Box(17, y0 + 7, 18, y0 + 13, kSleeve);
    g.Box(17, y0 + 5, 18, y0 + 6, kSkin);
  } else {
    g.Box(15, y0 + 15, 16, y0 + 19, kSleeve);
    g.Box(14, y0 + 20, 15, y0 + 20, kSkin);
  }
  if (variant == 0) {
    g.Box(2, y0 + 14, 3, y0 + 15, kSleeve);
    g.Box(1, y0 + 7, 2, y0 + 13, kSleeve);
    g.Box(1, y0 + 5, 2, y0 + 6, kSkin);
  } else {
    g.Box(3, y0 + 15, 4, y0 + 20, kSleeve);
    g.Box(3, y0 + 21, 4, y0 + 21, kSkin);
  }
  HeadFront(g, l, y0, false);
  FaceFront(g, l, y0, 0);
  // Happy closed eyes.
  g.Where(kEye, kSkin, 0, y0 + 8, 19, y0 + 9);
  g.Set(5, y0 + 9, kEye);
  g.Set(6, y0 + 8, kEye);
  g.Set(7, y0 + 9, kEye);
  g.Set(12, y0 + 9, kEye);
  g.Set(13, y0 + 8, kEye);
  g.Set(14, y0 + 9, kEye);
}

void PoseSurprise(Grid& g, const Look& l, int variant) {
  // Variant 1 lowers the head by two rows onto a body still drawn at y0 = 1, so the head covers
  // the top of the torso.
  int y0 = 1;
  if (variant == 1) y0 = 3;  // bowing: head lowered
  BodyFront(g, l, 1, 0, false);
  // Arms flung out sideways, with hands at the outer columns x 0..1 and 18..19.
  if (variant == 0) {
    g.Box(3, 16, 4, 22, kNone);
    g.Box(15, 16, 16, 22, kNone);
    g.Box(1, 15, 4, 16, kSleeve);
    g.Box(15, 15, 18, 16, kSleeve);
    g.Box(0, 14, 1, 14, kSkin);
    g.Box(18, 14, 19, 14, kSkin);
  }
  HeadFront(g, l, y0, false);
  FaceFront(g, l, y0, variant == 1 ? 2 : 1);
  // Pointing arm. The hand at x 20..21 goes past the 0..19 range that MirrorFigure swaps.
  if (variant == 2) {  // pointing
    g.Box(15, 16, 19, 17, kSleeve);
    g.Box(15, 18, 16, 22, kNone);
    g.Set(20, 16, kSkin);
    g.Set(21, 16, kSkin);
  }
}

void PoseKneel(Grid& g, const Look& l) {
  // Head lowered to y0 = 6 and body shortened; shoes land on row t + 10 = 30. The face uses the
  // shut-eyes expression.
  int y0 = 6;
  int t = y0 + 14;
  g.Box(6, t, 13, t, kTop);
  g.Box(5, t + 1, 14, t + 6, kTop);
  g.Box(3, t + 1, 4, t + 5, kSleeve);
  g.Box(15, t + 1, 16, t + 5, kSleeve);
  g.Box(3, t + 6, 4, t + 6, kSkin);
  g.Box(15, t + 6, 16, t + 6, kSkin);
  g.Box(4, t + 7, 15, t + 9, kBottom);
  g.Box(3, t + 10, 7, t + 10, kShoes);
  g.Box(12, t + 10, 16, t + 10, kShoes);
  HeadFront(g, l, y0, false);
  FaceFront(g, l, y0, 2);
}

// Collapsed on the ground: the body lies along the lower tile, head to the left.
void PoseCollapsed(Grid& g, const Look& l) {
  // Legs and shoes to the right.
  g.Box(19, 24, 27, 27, Skirted(l) ? kLeg : kBottom);
  g.Box(28, 23, 30, 27, kShoes);
  // Torso.
  g.Box(11, 22, 19, 28, kTop);
  g.Box(11, 28, 19, 28, kBelt);
  if (l.outfit == Outfit::Suit || l.outfit == Outfit::Uniform) g.Box(12, 24, 18, 24, kAcc);
  // Arm reaching out ahead of the head.
  g.Box(2, 28, 12, 29, kSleeve);
  g.Box(0, 28, 1, 29, kSkin);
  // Head, face turned down: mostly hair, a sliver of face.
  g.Ellipse(6.5, 23.0, 6.0, 5.4, kHair);
  // Turns the lower-left part of the head (rows from 24, x ≤ 6) to skin. The top row and the right
  // side of the head stay hair.
  for (int y = 23; y <= 28; ++y)
    for (int x = 1; x <= 7; ++x)
      if (g.InEllipse(6.5, 23.0, 6.0, 5.4, x, y) && y >= 24 && x <= 6) g.Set(x, y, kSkin);
  g.Set(3, 25, kEye);
  g.Set(4, 25, kEye);
  g.Set(3, 27, kMouth);
}

void PoseSit(Grid& g, const Look& l) {
  // Head at y0 = 5, body shorter still; shoes on row t + 9 = 28.
  int y0 = 5;
  int t = y0 + 14;
  g.Box(6, t, 13, t, kTop);
  g.Box(5, t + 1, 14, t + 6, kTop);
  g.Box(3, t + 1, 4, t + 6, kSleeve);
  g.Box(15, t + 1, 16, t + 6, kSleeve);
  g.Box(3, t + 7, 4, t + 7, kSkin);
  g.Box(15, t + 7, 16, t + 7, kSkin);
  g.Box(4, t + 7, 15, t + 8, kBottom);
  g.Box(4, t + 9, 8, t + 9, kShoes);
  g.Box(11, t + 9, 15, t + 9, kShoes);
  HeadFront(g, l, y0, false);
  FaceFront(g, l, y0, 0);
}

// ----------------------------------------------------------------- colouring

bool Region(M m) { return m == kSkin || m == kHair || m == kTop || m == kSleeve || m == kAcc || m == kBottom || m == kCapM || m == kLeg || m == kShoes || m == kBackLeg; }

// Colours each material pixel and leaves kNone pixels untouched, then draws the outline.
Pic Render(const Grid& g, const Look& l) {
  Pic p(kS, kS);
  // Eyes are the look's eye colour at 45 %. If that is still brighter than luminance 0.05, ink is
  // used instead.
  Rgb eye = Scale(l.eyes, 0.45);
  if (Luminance(eye) > 0.05) eye = pal::kInk;
  for (int y = 0; y < kS; ++y)
    for (int x = 0; x < kS; ++x) {
      M m = g.Get(x, y);
      if (m == kNone) continue;
      Rgb base, shade, light;
      switch (m) {
        case kSkin: base = l.skin; shade = l.skinShade; light = l.skinLight; break;
        case kHair: base = l.hair; shade = ShadeOf(l.hair); light = LightOf(l.hair); break;
        case kShine: base = shade = light = LightOf(LightOf(l.hair)); break;
        case kTop: base = l.top; shade = ShadeOf(l.top); light = LightOf(l.top); break;
        case kSleeve: base = Lerp(l.top, ShadeOf(l.top), 0.45); shade = ShadeOf(l.top); light = l.top; break;
        case kAcc: base = l.accent; shade = ShadeOf(l.accent); light = LightOf(l.accent); break;
        case kBottom: base = l.bottom; shade = ShadeOf(l.bottom); light = LightOf(l.bottom); break;
        case kLeg: base = l.skinShade; shade = ShadeOf(l.skinShade); light = l.skin; break;
        case kShoes: base = l.shoes; shade = ShadeOf(l.shoes); light = LightOf(l.shoes); break;
        case kBackLeg: base = ShadeOf(l.bottom); shade = ShadeOf(ShadeOf(l.bottom)); light = base; break;
        case kBelt: base = shade = light = ShadeOf(ShadeOf(l.bottom)); break;
        case kEye: base = shade = light = eye; break;
        case kWhiteM: base = shade = light = pal::kWhite; break;
        case kMouth: base = shade = light = C(176, 64, 76); break;
        case kCapM: base = l.capColour; shade = ShadeOf(l.capColour); light = LightOf(l.capColour); break;
        case kBrim: base = shade = light = ShadeOf(l.capColour); break;
        case kBlush: base = shade = light = Lerp(l.skin, C(236, 110, 120), 0.55); break;
        case kGlass: base = shade = light = C(70, 70, 96); break;
        default: base = shade = light = pal::kGrey; break;
      }
      Rgb c = base;
      // Only region materials are shaded; single-colour details keep their flat colour.
      if (Region(m)) {
        // Light comes from the upper left. A region's right or bottom edge, and skin directly
        // under hair or brim, take the shade colour. For example, a kTop pixel with kTop to its
        // left and kSleeve to its right is a right edge. Shoes skip the bottom-edge rule.
        bool rightEdge = g.Get(x + 1, y) != m && g.Get(x - 1, y) == m;
        bool bottomEdge = g.Get(x, y + 1) != m && g.Get(x, y - 1) == m && m != kShoes;
        bool underHair = m == kSkin && (g.Get(x, y - 1) == kHair || g.Get(x, y - 1) == kBrim);
        // A top-edge pixel gets the light colour only if its left neighbour is not empty, so the
        // outermost corner stays base.
        bool topEdge = g.Get(x, y - 1) == kNone && g.Get(x, y + 1) == m;
        if (rightEdge || bottomEdge || underHair) c = shade;
        else if (topEdge && g.Get(x - 1, y) != kNone) c = light;
      }
      p.Set(x, y, c);
    }
  p.Outline(pal::kInk);
  return p;
}

}  // namespace

// Darkens to 70 %, then mixes 18 % toward a fixed purple, so shadows are tinted rather than plain
// grey.
Rgb ShadeOf(Rgb c) {
  Rgb d = Scale(c, 0.70);
  return Lerp(d, C(60, 40, 96), 0.18);
}

// Mixes 35 % toward a warm near-white.
Rgb LightOf(Rgb c) { return Lerp(c, C(255, 250, 236), 0.35); }

Pic WalkFrame(const Look& l, int row, int column) {
  Grid g;
  // Column 0 steps with the left foot, column 1 with the right, and column 2 stands still. Rows 4
  // and up pass the column on as the pose variant instead.
  int step = column == 0 ? -1 : column == 1 ? 1 : 0;
  const int y0 = 1;
  switch (row) {
    case 0:
      BodyFront(g, l, y0, step, false);
      HeadFront(g, l, y0, false);
      FaceFront(g, l, y0, 0);
      break;
    case 1:
    case 2:
      BodySide(g, l, y0, step);
      HeadSide(g, l, y0);
      FaceSide(g, l, y0);
      // Row 2 is row 1 mirrored, so the figure faces the other way.
      if (row == 2) g.MirrorFigure();
      break;
    case 3:
      // The back view draws no face.
      BodyFront(g, l, y0, step, true);
      HeadFront(g, l, y0, true);
      break;
    case 4:
      PoseCheer(g, l, column);
      break;
    case 5:
      PoseSurprise(g, l, column);
      break;
    // Rows 6 and beyond choose kneel, collapsed or sit by column.
    default:
      if (column == 0) PoseKneel(g, l);
      else if (column == 1) PoseCollapsed(g, l);
      else PoseSit(g, l);
      break;
  }
  return Render(g, l);
}

// Sheet of 3 columns by `rows` rows, with frame (r, c) at pixel (c · 32, r · 32). Rows beyond 6
// repeat the row-6 poses.
Pic WalkSheet(const Look& l, int rows) {
  Pic sheet(3 * kS, rows * kS);
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < 3; ++c) sheet.Blit(WalkFrame(l, r, c), c * kS, r * kS);
  return sheet;
}

}  // namespace content::art
