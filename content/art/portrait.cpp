// Portraits: busts of 96 x 96 in the cel-shaded manner of the era's dialogue faces. Each bust
// is painted in layers (back hair, body, neck, face, front hair, features), every layer with
// its own shading and an ink outline, so the layers read apart at 1x.
#include <algorithm>
#include <array>
#include <tuple>
#include <cmath>

#include "palette.h"
#include "people.h"

namespace content::art {
namespace {

// Side of every portrait layer: each layer is its own kP x kP picture drawn with the same
// coordinates, so all of them are blitted at (0, 0) and line up without any offset.
constexpr int kP = 96;
// Vertical axis of the bust. Left and right parts are drawn in loops over s = -1 and 1 as kCx + s
// * offset, which keeps them mirror images.
constexpr double kCx = 48.0;

// Eye, brow and mouth shapes a mood is made of.
enum class Eyes { Open, Wide, Happy, Closed, Half, Angry, Teary, Wink, Dot, Swirl, Sad, Narrow, Sparkle };
enum class Brows { Normal, Raised, Angry, Worried, Flat };
enum class Mouth { Smile, Grin, Open, Flat, Frown, Wavy, Smirk, Shout, Chew, Cat, Tongue, Pout, SmallO, Teeth };
struct Expression {
  Eyes eyes;
  Brows brows;
  Mouth mouth;
  // The flags are filled by position in ExpressionOf, in this order: blush, sweat, tears, anger,
  // gloom, sparkle, crisps, finger. Reordering them changes the meaning of every initializer
  // there.
  bool blush = false, sweat = false, tears = false, anger = false, gloom = false, sparkle = false;
  bool crisps = false, finger = false;
};

// Maps a mood to its parts. The trailing booleans count from blush. For example, Speechless {Dot,
// Flat, Flat, false, true, false, false, true} sets sweat and gloom, and Scolding's eleventh value
// sets finger, so it raises the explaining hand.
Expression ExpressionOf(Mood m) {
  switch (m) {
    case Mood::Neutral: return {Eyes::Open, Brows::Normal, Mouth::Flat};
    case Mood::Smile: return {Eyes::Open, Brows::Normal, Mouth::Smile};
    case Mood::Grin: return {Eyes::Open, Brows::Raised, Mouth::Grin};
    case Mood::Laugh: return {Eyes::Happy, Brows::Raised, Mouth::Grin, true};
    case Mood::Determined: return {Eyes::Open, Brows::Angry, Mouth::Flat};
    case Mood::Worried: return {Eyes::Sad, Brows::Worried, Mouth::Wavy, false, true};
    case Mood::Wailing: return {Eyes::Teary, Brows::Worried, Mouth::Shout, false, false, true};
    case Mood::Shocked: return {Eyes::Wide, Brows::Raised, Mouth::Open, false, true};
    case Mood::Angry: return {Eyes::Angry, Brows::Angry, Mouth::Shout, false, false, false, true};
    case Mood::Pain: return {Eyes::Closed, Brows::Worried, Mouth::Teeth, false, true};
    case Mood::Speechless: return {Eyes::Dot, Brows::Flat, Mouth::Flat, false, true, false, false, true};
    case Mood::Dismayed: return {Eyes::Wide, Brows::Worried, Mouth::Wavy, false, true, false, false, true};
    case Mood::Pout: return {Eyes::Half, Brows::Angry, Mouth::Pout, true};
    case Mood::Teasing: return {Eyes::Wink, Brows::Raised, Mouth::Tongue, true};
    case Mood::Munching: return {Eyes::Happy, Brows::Normal, Mouth::Chew, true, false, false, false, false, false, true};
    case Mood::Sly: return {Eyes::Narrow, Brows::Normal, Mouth::Smirk};
    case Mood::Doubtful: return {Eyes::Half, Brows::Worried, Mouth::Wavy};
    case Mood::Panic: return {Eyes::Swirl, Brows::Worried, Mouth::Open, false, true};
    case Mood::Eager: return {Eyes::Sparkle, Brows::Raised, Mouth::Grin, true, false, false, false, false, true};
    case Mood::Polite: return {Eyes::Happy, Brows::Normal, Mouth::Smile};
    case Mood::Scolding: return {Eyes::Angry, Brows::Angry, Mouth::Open, false, false, false, true, false, false, false, true};
    case Mood::Curious: return {Eyes::Open, Brows::Raised, Mouth::SmallO};
    case Mood::Calm: return {Eyes::Open, Brows::Flat, Mouth::Smile};
    case Mood::Serious: return {Eyes::Narrow, Brows::Angry, Mouth::Flat};
    case Mood::Gentle: return {Eyes::Half, Brows::Worried, Mouth::Smile, true};
    case Mood::Relieved: return {Eyes::Closed, Brows::Worried, Mouth::Smile, false, true};
    case Mood::Mocking: return {Eyes::Narrow, Brows::Raised, Mouth::Grin};
    case Mood::Confident: return {Eyes::Open, Brows::Angry, Mouth::Smirk, false, false, false, false, false, true};
    case Mood::Smug: return {Eyes::Half, Brows::Raised, Mouth::Smirk};
    case Mood::Begging: return {Eyes::Teary, Brows::Worried, Mouth::Open, false, true, true};
    case Mood::Gossip: return {Eyes::Narrow, Brows::Raised, Mouth::Cat, true};
    case Mood::Grateful: return {Eyes::Happy, Brows::Worried, Mouth::Smile, true};
    case Mood::Explaining: return {Eyes::Open, Brows::Raised, Mouth::Smile, false, false, false, false, false, false, false, true};
    case Mood::Urgent: return {Eyes::Open, Brows::Worried, Mouth::Open, false, true};
  }
  // Reached only for a value outside the named moods, since every enumerator returns inside the
  // switch.
  return {Eyes::Open, Brows::Normal, Mouth::Flat};
}

// Triangle wave that rises 0 to 1 over the first half of each period and falls back to 0. With
// period 6, x = 1.5 gives 0.5 and x = 3 gives 1. Taking |x| makes it mirror about zero.
double Saw(double x, double period) {
  double t = std::fmod(std::fabs(x), period) / period;
  return t < 0.5 ? t * 2 : (1 - t) * 2;
}

// Everything about one bust that the layers share.
struct Bust {
  // Only a reference is held, so the Look must outlive the Bust. DrawBust keeps its modified
  // copies alive for the whole call that uses them.
  const Look& l;
  Expression e;
  double faceRx, faceCy;
  double eyeY, eyeDx;
  double browY;
  double mouthY;
  double craniumRy;
  bool capped = false;  // under a cap the brim throws a straight shadow
  // The geometry is fixed apart from the face width, which moves both the cheeks and the eye
  // spacing. faceWidth 2 gives faceRx 21 and eyeDx 10.1, and faceWidth -2 gives 17 and 8.9.
  explicit Bust(const Look& look, Expression ex) : l(look), e(ex) {
    faceRx = 19.0 + look.faceWidth;
    faceCy = 45.0;
    eyeY = 50.0;
    eyeDx = 9.5 + look.faceWidth * 0.3;
    browY = 41.0;
    mouthY = 61.5;
    craniumRy = 24.0;
  }

  // The fringe's lower edge at column x: hair of the front layer lies above it.
  double FringeY(double x) const {
    // Larger y is lower on the picture. FrontHair paints hair only where the pixel centre lies
    // above this edge, and Face shades the skin a few pixels below it.
    double dx = x - kCx;
    switch (l.hairStyle) {
      // Slick sits high and rises a little toward the temples, with a 2 px step on the right half.
      // At dx = 10 the edge is 27 + 1.2 + 2 = 30.2.
      case HairStyle::Slick: return 27.0 + std::fabs(dx) * 0.12 + (dx > 0 ? 2.0 : 0.0);
      // A saw of period 9 gives jagged points, and the fringe value shifts them sideways by 3 px a
      // step. Beyond 16 px from the axis the edge lifts by 3 so the temples clear.
      case HairStyle::Spiky: return 35.0 + 6.0 * Saw(x + l.fringe * 3, 9.0) - (std::fabs(dx) > 16 ? 3 : 0);
      case HairStyle::Messy: return 36.0 + 6.0 * Saw(x * 1.3 + l.fringe * 2, 8.0);
      // Zero puts the edge at the top row, so nothing lies above it. Face also skips the fringe
      // shadow for Bald.
      case HairStyle::Bald: return 0.0;
      case HairStyle::Bob:
      case HairStyle::Long:
        // Even fringe values give straight bangs. On the axis, Saw(48, 6) is 0, so the edge sits
        // at y = 38.
        if (l.fringe % 2 == 0) return 38.0 + 3.0 * Saw(x, 6.0);  // straight-cut bangs
        return 31.0 + dx * 0.35 + 5.0 * Saw(x, 8.0);             // swept to one side
      default:
        // The default styles pick one of three bangs from fringe % 3: swept down to the right,
        // swept down to the left, or level and jagged.
        if (l.fringe % 3 == 0) return 33.0 + dx * 0.30 + 6.0 * Saw(x + 2, 10.0);
        if (l.fringe % 3 == 1) return 34.0 - dx * 0.25 + 5.0 * Saw(x, 8.0);
        return 36.0 + 5.0 * Saw(x + 4, 7.0);
    }
  }
};

// Whether a point is skin. It is inside an ellipse of half-widths faceRx by 20 centred at (48,
// 45), or, below that centre, inside a jaw profile that narrows to the chin and reaches below the
// ellipse's bottom at y = 65.
bool InFace(const Bust& b, double px, double py) {
  double fx = (px - kCx) / b.faceRx, fy = (py - b.faceCy) / 20.0;
  if (fx * fx + fy * fy <= 1.0) return true;
  if (py < b.faceCy) return false;
  // The jaw narrows to the chin.
  double chin = b.l.jaw == 2 ? 71.0 : b.l.female ? 69.0 : 70.0;
  if (py > chin) return false;
  // t runs from 0 at the face centre to 1 at the chin. For faceRx 19, chin 70 and py 67.5, t =
  // 0.9.
  double t = (py - b.faceCy) / (chin - b.faceCy);
  double half;
  // The square jaw keeps most of its width until late, then is cut back in the last 15 percent. At
  // t = 0.9 the half-width is 19 * (1 - 0.45 * 0.729) - 2 = 10.8, where the round profile gives 19
  // * 0.436 * 0.775 = 6.4.
  if (b.l.jaw == 1) half = b.faceRx * (1.0 - 0.45 * t * t * t) - (t > 0.85 ? (t - 0.85) * 40 : 0);
  else half = b.faceRx * std::sqrt(std::max(0.0, 1.0 - t * t)) * (1.0 - 0.25 * t);
  return std::fabs(px - kCx) <= half;
}

// ----------------------------------------------------------------- layers

Pic BackHair(const Bust& b) {
  // Hair behind the head, painted first so the face, body and front hair cover most of it. Only
  // its rim and any tails or buns stay visible.
  const Look& l = b.l;
  Pic p(kP, kP);
  // A bald head gets a thin ellipse spanning y 36 to 48. Erasing the rows above 38 leaves a band
  // at ear height.
  if (l.hairStyle == HairStyle::Bald) {
    // A rim of close-cropped hair round the back of the head, above the ears.
    p.Ellipse(kCx, 42, b.faceRx + 2.0, 6, l.hair);
    p.EraseRect(0, 0, kP, 38);
  } else {
    // The cranium, 5 px wider than the face on each side and spanning y 16 to 64. FrontHair uses
    // the same ellipse, so the two hair layers match in outline.
    p.Ellipse(kCx, 40, b.faceRx + 5.0, b.craniumRy, l.hair);
  }
  switch (l.hairStyle) {
    case HairStyle::Long:
      p.Poly({{kCx - b.faceRx - 5, 40}, {kCx + b.faceRx + 5, 40}, {kCx + b.faceRx + 8, 92}, {kCx + 14, 96}, {kCx - 14, 96}, {kCx - b.faceRx - 8, 92}}, l.hair);
      break;
    case HairStyle::Bob:
      p.Poly({{kCx - b.faceRx - 5, 40}, {kCx + b.faceRx + 5, 40}, {kCx + b.faceRx + 6, 68}, {kCx - b.faceRx - 6, 68}}, l.hair);
      break;
    case HairStyle::Ponytail:
      // A single tail on the right side, falling from above the crown to about y 74.
      p.Poly({{kCx + 14, 22}, {kCx + 30, 20}, {kCx + 36, 40}, {kCx + 33, 66}, {kCx + 26, 74}, {kCx + 24, 50}}, l.hair);
      break;
    case HairStyle::TwinTails:
      for (int s : {-1, 1}) {
        double x = kCx + s * (b.faceRx + 9);
        p.Ellipse(x, 56, 7.5, 24, l.hair);
      }
      break;
    case HairStyle::Bun:
      p.Disc(kCx, 15, 10, l.hair);
      break;
    case HairStyle::Spiky:
      // Tufts of uneven height on the crown, all swept to the right, and at the temples flicks
      // that fall outward and down (tufts rising at the sides would read as horns).
      for (int i = 0; i < 4; ++i) {
        // Four tufts 8 px apart across the crown. Each triangle has its tip 12 px above its left
        // base and leaning right. The fringe parity lowers alternate tufts by 1 px.
        double x = kCx - 13.0 + i * 8.0;
        const double tops[4] = {15.0, 12.5, 13.5, 16.5};
        double top = tops[i] + ((i + l.fringe) % 2);
        p.Poly({{x - 6.5, top + 11}, {x + 6.0, top - 1}, {x + 5.0, top + 11}}, l.hair);
      }
      for (int s : {-1, 1})
        p.Poly({{kCx + s * (b.faceRx + 2), 28}, {kCx + s * (b.faceRx + 9), 40}, {kCx + s * (b.faceRx + 3), 40}}, l.hair);
      break;
    case HairStyle::Messy:
      // Short tufts sticking out every way around the crown.
      for (int i = 0; i < 11; ++i) {
        // Eleven angles from about -2.3 to 2.3 radians, measured from straight up, so the tufts
        // run round the top and sides of the head but not under it. Each tuft gets a small jitter
        // derived from its index and the fringe.
        double a = -2.3 + i * 0.46 + ((i * 7 + l.fringe) % 3) * 0.08;
        double rx = b.faceRx + 5.0, ry = b.craniumRy;
        // Base point on the cranium ellipse. The sine gives x and the cosine gives y, so a = 0 is
        // the top of the head at (48, 16).
        double bx = kCx + std::sin(a) * rx, by = 40 - std::cos(a) * ry;
        double len = 5.0 + ((i * 5 + l.fringe) % 4) * 1.5;
        double tx = kCx + std::sin(a + 0.25) * (rx + len), ty = 40 - std::cos(a + 0.25) * (ry + len);
        // Half-width of the tuft's base, taken along the ellipse's outward normal direction. The
        // tip is rotated 0.25 rad further round, which bends every tuft the same way.
        double nx = std::cos(a) * 4.5, ny = std::sin(a) * 4.5;
        p.Poly({{bx - nx, by - ny}, {tx, ty}, {bx + nx, by + ny}}, l.hair);
      }
      break;
    default:
      break;
  }
  // Shade the lower part and the right side.
  Rgb sh = ShadeOf(l.hair);
  // Shading runs after all the shapes so tails and tufts take it too. The right half below y 50,
  // everything below y 78, and anything beyond the face's right edge is darkened.
  for (int y = 0; y < kP; ++y)
    for (int x = 0; x < kP; ++x) {
      if (!p.Opaque(x, y)) continue;
      if ((y > 50 && (x > kCx || y > 78)) || x > kCx + b.faceRx) p.Set(x, y, sh);
    }
  // Outline colours empty pixels next to opaque ones, so the ink grows the shape outward by a
  // pixel. Shading done before it never touches the ink.
  p.Outline(pal::kInk);
  return p;
}

// Shoulders and clothes.
Pic Body(const Bust& b) {
  const Look& l = b.l;
  Pic p(kP, kP);
  // Half-width of the shoulders at the bottom edge. The polygon climbs to a narrow collar line at
  // y = 74.
  double sw = l.female ? 34 : 40;  // half width at the bottom
  double top = 74;
  std::vector<Pt> shoulders = {{kCx - sw, 96}, {kCx - sw + 4, 84}, {kCx - 20, top + 2}, {kCx - 9, top},
                               {kCx + 9, top},  {kCx + 20, top + 2}, {kCx + sw - 4, 84}, {kCx + sw, 96}};
  p.Poly(shoulders, l.top);
  Rgb topShade = ShadeOf(l.top);
  // Fold shadow along the right side and under the arms.
  for (int y = 0; y < kP; ++y)
    for (int x = 0; x < kP; ++x)
      if (p.Opaque(x, y) && (x > kCx + sw - 10 + (96 - y) * 0.25 || (x < kCx - sw + 7 && y > 86))) p.Set(x, y, topShade);
  Rgb acc = l.accent;
  // Each outfit paints its details over the shaded torso. Every Outfit value has a case. The ink
  // outline comes after and only colours empty pixels, so inner details have no ink border and
  // only the silhouette is inked.
  switch (l.outfit) {
    case Outfit::Suit:
      p.Poly({{kCx - 10, top}, {kCx + 10, top}, {kCx, 96}}, pal::kWhite);  // shirt
      p.Poly({{kCx - 3, top + 2}, {kCx + 3, top + 2}, {kCx + 4, 92}, {kCx, 96}, {kCx - 4, 92}}, acc);  // tie
      p.Poly({{kCx - 3, top + 2}, {kCx + 3, top + 2}, {kCx + 2, top + 6}, {kCx - 2, top + 6}}, ShadeOf(acc));
      p.Poly({{kCx - 12, top}, {kCx - 4, 96}, {kCx - 16, 96}, {kCx - 18, top + 4}}, ShadeOf(l.top));  // lapels
      p.Poly({{kCx + 12, top}, {kCx + 4, 96}, {kCx + 16, 96}, {kCx + 18, top + 4}}, ShadeOf(l.top));
      break;
    case Outfit::LabCoat:
    case Outfit::Coat:
      p.Poly({{kCx - 9, top}, {kCx + 9, top}, {kCx + 5, 96}, {kCx - 5, 96}}, acc);  // shirt under the coat
      p.Poly({{kCx - 11, top}, {kCx - 3, 96}, {kCx - 12, 96}, {kCx - 17, top + 5}}, LightOf(l.top));
      p.Poly({{kCx + 11, top}, {kCx + 3, 96}, {kCx + 12, 96}, {kCx + 17, top + 5}}, l.top);
      p.Line(kCx - 3, 82, kCx - 4, 96, ShadeOf(l.top));
      p.Line(kCx + 3, 82, kCx + 4, 96, ShadeOf(l.top));
      break;
    case Outfit::Apron:
      // The apron's bib plus two thick straps running up to the collar, with a light collar
      // triangle between them.
      p.Rect(static_cast<int>(kCx - 14), 84, 28, 12, acc);
      p.Line(kCx - 13, 84, kCx - 18, top + 2, acc, 3);
      p.Line(kCx + 13, 84, kCx + 18, top + 2, acc, 3);
      p.Poly({{kCx - 8, top}, {kCx + 8, top}, {kCx, top + 7}}, LightOf(l.top));
      break;
    case Outfit::Vest:
      p.Poly({{kCx - 9, top}, {kCx + 9, top}, {kCx + 6, 96}, {kCx - 6, 96}}, pal::kWhite);
      p.Poly({{kCx - 9, top}, {kCx - 2, 96}, {kCx - 24, 96}, {kCx - 20, top + 3}}, acc);
      p.Poly({{kCx + 9, top}, {kCx + 2, 96}, {kCx + 24, 96}, {kCx + 20, top + 3}}, acc);
      p.Disc(kCx - 5, 88, 1.2, ShadeOf(acc));
      p.Disc(kCx + 5, 88, 1.2, ShadeOf(acc));
      p.Poly({{kCx - 5, top + 1}, {kCx + 5, top + 1}, {kCx + 2, top + 5}, {kCx - 2, top + 5}}, pal::kRedDark);  // bow tie
      break;
    case Outfit::Uniform:
      p.Rect(static_cast<int>(kCx - 10), static_cast<int>(top), 20, 5, acc);  // stand collar
      p.Line(kCx, top + 5, kCx, 96, acc, 2);
      p.Line(kCx - sw + 6, 90, kCx - 16, top + 3, acc, 2);  // shoulder piping
      p.Line(kCx + sw - 6, 90, kCx + 16, top + 3, acc, 2);
      for (int i = 0; i < 3; ++i) p.Disc(kCx + 5, 84 + i * 5, 1.2, pal::kGold);
      break;
    case Outfit::Cardigan:
      p.Poly({{kCx - 8, top}, {kCx + 8, top}, {kCx + 4, 96}, {kCx - 4, 96}}, acc);
      p.Line(kCx - 8, top, kCx - 3, 96, ShadeOf(l.top), 2);
      p.Line(kCx + 8, top, kCx + 3, 96, ShadeOf(l.top), 2);
      break;
    case Outfit::Baseball: {
      // A skin-coloured V at the open neck, edged in the accent. PlayerFace sets the accent to the
      // cap colour, which ties the piping to the cap.
      p.Poly({{kCx - 9, top}, {kCx + 9, top}, {kCx, top + 11}}, l.skin);
      p.Line(kCx - 9, top, kCx, top + 11, acc, 2);
      p.Line(kCx + 9, top, kCx, top + 11, acc, 2);
      p.Line(kCx, top + 11, kCx, 96, acc, 1);
      p.Line(kCx - sw + 4, 86, kCx - 20, top + 3, acc, 2);
      p.Line(kCx + sw - 4, 86, kCx + 20, top + 3, acc, 2);
      break;
    }
    case Outfit::Dress:
      p.Poly({{kCx - 10, top}, {kCx + 10, top}, {kCx + 8, top + 6}, {kCx - 8, top + 6}}, pal::kWhite);
      p.Poly({{kCx - 5, top + 4}, {kCx, top + 8}, {kCx + 5, top + 4}, {kCx + 5, top + 11}, {kCx, top + 8}, {kCx - 5, top + 11}}, acc);
      break;
    case Outfit::Shirt:
      p.Poly({{kCx - 11, top}, {kCx + 11, top}, {kCx + 6, top + 6}, {kCx, top + 3}, {kCx - 6, top + 6}}, acc);
      break;
  }
  p.Outline(pal::kInk);
  return p;
}

Pic Neck(const Bust& b) {
  const Look& l = b.l;
  Pic p(kP, kP);
  // The neck runs from y 58 down into the collar. Face is blitted afterwards, so only the part
  // below the jaw line shows.
  double w = l.female ? 7 : 9;
  p.Rect(static_cast<int>(kCx - w), 58, static_cast<int>(2 * w), 20, l.skin);
  p.Poly({{kCx - w, 70}, {kCx + w, 70}, {kCx + w, 78}, {kCx, 80}, {kCx - w, 78}}, l.skin);
  // Chin shadow.
  p.Poly({{kCx - w, 58}, {kCx + w, 58}, {kCx + w, 70}, {kCx, 72}, {kCx - w, 66}}, l.skinShade);
  p.Outline(pal::kInk);
  return p;
}

Pic Face(const Bust& b) {
  const Look& l = b.l;
  Pic p(kP, kP);
  // Ears behind the cheeks.
  for (int s : {-1, 1}) {
    // Ears sit just outside the cheek edge, 1 px further out when large. Face fills after them, so
    // the cheek overlaps their inner side.
    double ex = kCx + s * (b.faceRx + 0.5 + (l.earSize > 0 ? 1.0 : 0.0));
    p.Ellipse(ex, 50, 4 + 0.8 * l.earSize, 6 + l.earSize, l.skin);
    p.Ellipse(ex + s * 0.8, 50.5, 1.8 + 0.4 * l.earSize, 3.5 + 0.6 * l.earSize, l.skinShade);
  }
  // Filling tests each pixel centre (x + 0.5, y + 0.5), so the skin matches InFace exactly.
  for (int y = 0; y < kP; ++y)
    for (int x = 0; x < kP; ++x)
      if (InFace(b, x + 0.5, y + 0.5)) p.Set(x, y, l.skin);
  // Cel shadow down the right cheek and under the fringe.
  for (int y = 0; y < kP; ++y)
    for (int x = 0; x < kP; ++x) {
      // Only skin pixels are considered, so the ears, which lie outside InFace, are never shaded
      // here.
      if (!p.Opaque(x, y) || !InFace(b, x + 0.5, y + 0.5)) continue;
      // A pixel is rim shadow when the point 3 px to its right is already off the face. This gives
      // a band about 3 px wide along the right cheek and jaw.
      bool rightRim = !InFace(b, x + 3.5, y + 0.5) && x > kCx;
      // Under a cap the brim's shadow is a straight line at y 40. Otherwise the shadow follows the
      // fringe edge shifted 2 px left and 4 px down, so it reads as cast from upper left.
      bool underFringe = b.capped ? y < 40 : l.hairStyle != HairStyle::Bald && y < b.FringeY(x + 2.0) + 4.0;
      if (rightRim || underFringe) p.Set(x, y, l.skinShade);
    }
  // Cheek light.
  p.Ellipse(kCx - 11, 57, 3, 1.5, l.skinLight);
  p.Outline(pal::kInk);
  return p;
}

Pic FrontHair(const Bust& b) {
  const Look& l = b.l;
  Pic p(kP, kP);
  // Bald heads return early with side patches only, which skips the fringe, locks and shine passes
  // below.
  if (l.hairStyle == HairStyle::Bald) {
    // Sides only: short strips above and behind the ears, which stay uncovered below them.
    for (int s : {-1, 1})
      p.Poly({{kCx + s * (b.faceRx - 1.0), 37}, {kCx + s * (b.faceRx + 2.5), 38}, {kCx + s * (b.faceRx + 2.0), 44},
              {kCx + s * (b.faceRx - 0.5), 43}},
             l.hair);
    p.Outline(pal::kInk);
    return p;
  }
  double rx = b.faceRx + 5.0;
  for (int y = 0; y < kP; ++y)
    for (int x = 0; x < kP; ++x) {
      double px = x + 0.5, py = y + 0.5;
      // Same cranium ellipse as BackHair, centred at y 40, clipped to the part above the fringe
      // edge.
      double fx = (px - kCx) / rx, fy = (py - 40.0) / b.craniumRy;
      if (fx * fx + fy * fy > 1.0) continue;
      if (py < b.FringeY(px)) p.Set(x, y, l.hair);
    }
  // Side locks in front of the ears.
  bool locks = l.female || l.hairStyle == HairStyle::Long || l.hairStyle == HairStyle::Bob || l.hairStyle == HairStyle::Messy;
  // Lock length: Long ends at y 74, other female styles at 64, the rest at 52.
  double lockEnd = l.hairStyle == HairStyle::Long ? 74 : l.female ? 64 : 52;
  if (l.hairStyle == HairStyle::Slick || l.hairStyle == HairStyle::Spiky) locks = false;
  for (int s : {-1, 1}) {
    double x0 = kCx + s * (b.faceRx + 4), x1 = kCx + s * (b.faceRx - 5);
    if (locks) {
      p.Poly({{x0, 36}, {x1, 34}, {x1 + s * 1.5, lockEnd - 8}, {(x0 + x1) / 2, lockEnd}, {x0 - s * 1.0, lockEnd - 10}}, l.hair);
    } else {
      // Short sideburns.
      p.Poly({{x0, 36}, {x1 + s * 2.5, 36}, {x1 + s * 3.5, 48}, {x0 - s * 0.5, 46}}, l.hair);
    }
  }
  if (l.hairStyle == HairStyle::Slick) {
    // Combed-back lines.
    Pic comb(kP, kP);
    // The comb lines are drawn on their own picture and copied only where hair already exists, so
    // lines that stray past the hair mass leave no marks.
    for (int i = -2; i <= 2; ++i) comb.Line(kCx + i * 7, 27, kCx + i * 9, 18, ShadeOf(l.hair));
    for (int y = 0; y < kP; ++y)
      for (int x = 0; x < kP; ++x)
        if (comb.Opaque(x, y) && p.Opaque(x, y)) p.Set(x, y, comb.Get(x, y));
  }
  // Shine band and shadow near the tips.
  Rgb hi = LightOf(l.hair), sh = ShadeOf(l.hair);
  for (int y = 0; y < kP; ++y)
    for (int x = 0; x < kP; ++x) {
      // Only pixels still in the base hair colour are shaded or lit. Slick comb lines and accent
      // colours keep their own colour.
      if (!p.Opaque(x, y) || !(p.Get(x, y) == l.hair)) continue;
      double px = x + 0.5, py = y + 0.5;
      // Lock pixels are those within 6 px of the face edge. They are shaded below y 44 on the
      // right side, while fringe pixels are shaded within 3 px of the fringe edge, though not
      // above y 26.
      bool lock = std::fabs(px - kCx) > b.faceRx - 6;
      if (!lock && py > b.FringeY(px) - 3.0 && py > 26) p.Set(x, y, sh);
      if (lock && py > 44 && px > kCx) p.Set(x, y, sh);
      if (px > kCx + b.faceRx - 1) p.Set(x, y, sh);
      double fx = (px - kCx) / (rx - 4), fy = (py - 40.0) / (b.craniumRy - 4);
      double d = fx * fx + fy * fy;
      // The shine is a narrow ring of a smaller ellipse (0.70 < d < 0.82), kept in the upper front
      // of the head and broken into 5 px dashes by the px / 5 parity.
      if (d > 0.70 && d < 0.82 && py < 30 && px > kCx - 18 && px < kCx + 14 && static_cast<int>(px / 5) % 2 == 0) p.Set(x, y, hi);
    }
  // The band spans the full cranium width at y 27 to 30 and is drawn before the outline so it gets
  // inked too.
  if (l.headband) p.Rect(static_cast<int>(kCx - rx), 27, static_cast<int>(2 * rx), 4, l.accent);
  if (l.hairStyle == HairStyle::TwinTails) {
    for (int s : {-1, 1}) {
      double x = kCx + s * (b.faceRx + 4);
      p.Poly({{x, 30}, {x - 6, 25}, {x - 6, 35}}, l.accent);
      p.Poly({{x, 30}, {x + 6, 25}, {x + 6, 35}}, l.accent);
      p.Disc(x, 30, 2.2, ShadeOf(l.accent));
    }
  }
  p.Outline(pal::kInk);
  return p;
}

// Cap of a ball player: crown over the head and a brim seen from a little above.
Pic CapLayer(const Bust& b, Rgb colour, Rgb logo) {
  Pic p(kP, kP);
  double rx = b.faceRx + 5.5;
  for (int y = 0; y < kP; ++y)
    for (int x = 0; x < kP; ++x) {
      // The crown is the upper half of an ellipse centred at y 36, spanning y 14 to 35. It is 0.5
      // px wider each side than the hair so no hair pokes out.
      double fx = (x + 0.5 - kCx) / rx, fy = (y + 0.5 - 36.0) / 22.0;
      if (fx * fx + fy * fy <= 1.0 && y < 36) p.Set(x, y, colour);
    }
  Rgb sh = ShadeOf(colour);
  for (int y = 0; y < 36; ++y)
    for (int x = 0; x < kP; ++x)
      if (p.Opaque(x, y) && x > kCx + rx - 8) p.Set(x, y, sh);
  // Seams and button.
  p.Line(kCx, 15, kCx, 35, sh);
  p.Disc(kCx, 15, 2, sh);
  // Logo: a small emblem on the front panel, its shape chosen by the team's colour.
  switch ((colour.r * 7 + colour.g * 3 + colour.b) % 4) {
    case 0:
      p.Disc(kCx, 27, 5.5, logo);
      // The inner disc in the cap colour turns the logo disc into a ring. The bar is drawn over it
      // afterwards.
      p.Disc(kCx, 27, 3.5, colour);
      p.Rect(static_cast<int>(kCx - 1), 23, 2, 8, logo);
      break;
    case 1:  // a star
      p.Poly({{kCx, 21}, {kCx + 1.8, 25.5}, {kCx + 6, 26}, {kCx + 2.6, 28.8}, {kCx + 3.6, 33}, {kCx, 30.6},
              {kCx - 3.6, 33}, {kCx - 2.6, 28.8}, {kCx - 6, 26}, {kCx - 1.8, 25.5}},
             logo);
      break;
    case 2:  // a diamond with a bar
      p.Poly({{kCx, 21}, {kCx + 6, 27}, {kCx, 33}, {kCx - 6, 27}}, logo);
      p.Rect(static_cast<int>(kCx - 3), 26, 6, 2, colour);
      break;
    default:  // two crossed bats
      p.Line(kCx - 5, 32, kCx + 5, 22, logo, 2.0);
      p.Line(kCx + 5, 32, kCx - 5, 22, logo, 2.0);
      break;
  }
  // Brim.
  Pic brim(kP, kP);
  // The brim is painted separately so it can be cut and then laid over the crown. The outer
  // ellipse cut above y 35 leaves its front half, and a darker inner ellipse shows the underside.
  brim.Ellipse(kCx, 36.5, rx + 1, 6.0, ShadeOf(colour));
  brim.EraseRect(0, 0, kP, 35);
  brim.Ellipse(kCx, 36.0, rx - 3, 3.0, sh);
  p.Blit(brim, 0, 0);
  p.Outline(pal::kInk);
  return p;
}

// ----------------------------------------------------------------- features

void Brow(Pic& p, const Bust& b, int side, Brows br) {
  // Brows are the hair colour darkened twice and pulled 40 percent toward ink, so they stay
  // visible against the skin even for pale hair.
  Rgb c = Lerp(ShadeOf(ShadeOf(b.l.hair)), pal::kInk, 0.4);
  double cx = kCx + side * b.eyeDx;
  double y = b.browY;
  // Larger y is lower, so a positive inner offset drops the end near the nose. Angry brows (3.0,
  // -1.5) slope down toward the centre, and Worried (-3.0, 1.5) slope the other way.
  double inner = 0, outer = 0;  // vertical offsets of the inner and outer ends
  switch (br) {
    case Brows::Normal: inner = 0.5; outer = 0.5; y -= 0.5; break;
    case Brows::Raised: inner = -2.5; outer = -1.5; break;
    case Brows::Angry: inner = 3.0; outer = -1.5; break;
    case Brows::Worried: inner = -3.0; outer = 1.5; break;
    case Brows::Flat: break;
  }
  // The look's own tilt is added on top of the mood. For Angry with browTilt 1, the inner end
  // becomes 3.5 and the outer end -3.0.
  outer -= 1.5 * b.l.browTilt;
  inner += 0.5 * b.l.browTilt;
  // xi is the inner end toward the nose and xo the outer end. side flips them for the left brow.
  double xi = cx - side * 3.5, xo = cx + side * 6.5;
  // Stroke width by brow type: thick 3.0, thin 1.6, plain 2.2.
  double t = b.l.brow == 1 ? 3.0 : b.l.brow == 2 ? 1.6 : 2.2;
  // Brows hide under a low fringe in the real styles; keep them just visible above the eyes.
  p.Line(xi, y + inner, cx + side * 1.5, y - 1 + (inner + outer) / 2, c, t);
  p.Line(cx + side * 1.5, y - 1 + (inner + outer) / 2, xo, y + outer + 0.5, c, t);
}

void Eye(Pic& p, const Bust& b, int side, Eyes kind) {
  const Look& l = b.l;
  double cx = kCx + side * b.eyeDx, cy = b.eyeY;
  // Eye size. A male with eyeSize 1 has rx 5.2 and ry 5.1, and a female with eyeSize 0 has rx 5.8
  // and ry 5.4.
  double rx = 5.2 + (l.female ? 0.6 : 0.0), ry = (l.female ? 5.4 : 4.3) + l.eyeSize * 0.8;
  Rgb lid = pal::kInk;
  Rgb iris = l.eyes, irisDark = ShadeOf(ShadeOf(l.eyes)), irisLight = LightOf(l.eyes);
  // Upper lid drawn as two strokes meeting 0.8 px above the centre. dy lowers the whole lid to
  // follow a cut, and the slants move its inner and outer ends. Women get an extra outward flick.
  auto lidLine = [&](double dy, double slantInner, double slantOuter, double thick) {
    double xi = cx - side * rx, xo = cx + side * (rx + (l.female ? 1.5 : 0.5));
    p.Line(xi, cy - ry + dy + slantInner, cx, cy - ry + dy - 0.8, lid, thick);
    p.Line(cx, cy - ry + dy - 0.8, xo, cy - ry + dy + slantOuter, lid, thick);
    if (l.female) p.Line(xo, cy - ry + dy + slantOuter, xo + side * 1.5, cy - ry + dy + slantOuter - 1.5, lid, 1.2);
  };
  // Eleven discs along a parabola. With up true the middle is highest and the ends fall about 2.5
  // px (an arch). With up false the middle is lowest and the ends rise about 2 px (a cup).
  auto arc = [&](bool up) {  // a closed eye: an arc of ink
    for (int i = -5; i <= 5; ++i) {
      double x = cx + i, t = i / 5.5;
      double y = up ? cy - 1.5 + 3.0 * t * t : cy + 1.0 - 2.5 * t * t;
      p.Disc(x, y, 1.1, lid);
    }
  };
  switch (kind) {
    case Eyes::Happy:
      arc(false);
      return;
    case Eyes::Closed:
      arc(true);
      return;
    case Eyes::Wink:
      // Only the right eye winks. The left eye falls through and is drawn open.
      if (side > 0) {
        arc(false);
        return;
      }
      break;
    case Eyes::Swirl:
      p.Ellipse(cx, cy, rx, ry, pal::kWhite);
      // A spiral of 40 single pixels: the angle grows 0.45 rad per step and the radius grows from
      // 0.4 to about 4.7, just inside the ring.
      for (int i = 0; i < 40; ++i) {
        double a = i * 0.45, r = 0.4 + i * 0.11;
        p.Set(static_cast<int>(cx + std::cos(a) * r), static_cast<int>(cy + std::sin(a) * r), lid);
      }
      p.Ring(cx, cy, std::max(rx, ry) + 0.5, 1.2, lid);
      return;
    case Eyes::Dot:
      p.Ellipse(cx, cy, rx * 0.8, ry * 0.8, pal::kWhite);
      p.Disc(cx, cy, 1.3, lid);
      p.Ring(cx, cy, rx * 0.8 + 0.6, 1.0, lid);
      return;
    default:
      break;
  }
  // An open eye: white, iris, pupil, highlights, lids.
  Pic e(kP, kP);
  // The open eye is built on separate pictures so the iris can be clipped to the white before it
  // is laid onto the face.
  e.Ellipse(cx, cy, rx, ry, pal::kWhite);
  double irx = rx * 0.74, iry = ry * 1.0;
  double icx = cx - side * 0.3;
  if (kind == Eyes::Wide) {
    // A wide eye shrinks the iris to 55 percent and gets no highlight below, so it reads as a
    // small pupil in a large white.
    irx *= 0.55;
    iry *= 0.55;
  }
  Pic ir(kP, kP);
  ir.Ellipse(icx, cy + 0.5, irx, iry, iris);
  // The iris is built in layers: base colour, dark upper part, light lower part, then the pupil.
  ir.Ellipse(icx, cy - iry * 0.4, irx, iry * 0.6, irisDark);
  ir.Ellipse(icx, cy + iry * 0.55, irx * 0.7, iry * 0.35, irisLight);
  ir.Ellipse(icx, cy + 0.3, irx * 0.45, iry * 0.5, pal::kInk);
  if (kind == Eyes::Sparkle) {
    ir.Disc(icx - 1.5, cy - 1.5, 1.8, pal::kWhite);
    ir.Disc(icx + 1.8, cy + 1.2, 1.2, pal::kWhite);
    ir.Set(static_cast<int>(icx), static_cast<int>(cy - 3), pal::kWhite);
  } else if (kind != Eyes::Wide) {
    ir.Rect(static_cast<int>(icx - irx * 0.6), static_cast<int>(cy - iry * 0.55), 2, 2, pal::kWhite);
    ir.Set(static_cast<int>(icx + irx * 0.4), static_cast<int>(cy + iry * 0.4), pal::kWhite);
  }
  // Keep the iris inside the white.
  for (int y = 0; y < kP; ++y)
    for (int x = 0; x < kP; ++x)
      if (!e.Opaque(x, y)) ir.Erase(x, y);
  e.Blit(ir, 0, 0);
  if (kind == Eyes::Teary) {
    e.Ellipse(cx, cy + ry * 0.6, rx, ry * 0.35, C(170, 220, 250));
  }
  // Lids that cover part of the eye.
  if (kind == Eyes::Half || kind == Eyes::Narrow || kind == Eyes::Angry || kind == Eyes::Sad) {
    for (int y = 0; y < kP; ++y)
      for (int x = 0; x < kP; ++x) {
        if (!e.Opaque(x, y)) continue;
        double rel = (x + 0.5 - cx) * side;  // > 0 toward the outer corner
        double cut = cy - ry;
        if (kind == Eyes::Half) cut = cy - ry * 0.1;
        if (kind == Eyes::Narrow) cut = cy - ry * 0.2;
        if (kind == Eyes::Angry) cut = cy - ry * 0.5 - rel * 0.45 + 1.0;
        if (kind == Eyes::Sad) cut = cy - ry * 0.6 + rel * 0.45;
        if (y + 0.5 < cut) e.Erase(x, y);
        if (kind == Eyes::Narrow && y + 0.5 > cy + ry * 0.5) e.Erase(x, y);
      }
  }
  p.Blit(e, 0, 0);
  // Upper lid line follows the cut.
  switch (kind) {
    case Eyes::Half: lidLine(ry * 0.9, 0.5, 0.5, 2.2); break;
    case Eyes::Narrow: lidLine(ry * 0.8, 0.5, 0.0, 2.2); break;
    case Eyes::Angry: lidLine(ry * 0.5, 2.0, -1.5, 2.2); break;
    case Eyes::Sad: lidLine(ry * 0.4, -1.5, 2.0, 2.2); break;
    default: lidLine(0.0, 1.0, 1.0, 2.4); break;
  }
  // Lower lid: a short stroke under the middle of the eye.
  p.Line(cx - rx * 0.4, cy + ry + 0.3, cx + rx * 0.4, cy + ry + 0.3, kind == Eyes::Narrow ? lid : b.l.skinShade, 1.0);
}

void Mouth(Pic& p, const Bust& b, Mouth m) {
  double cx = kCx, y = b.mouthY;
  // Mouth colours are fixed rather than taken from the look, so they read the same on every skin
  // tone.
  Rgb ink = C(110, 50, 60), in = C(150, 50, 66), tongue = C(232, 120, 130);
  switch (m) {
    case Mouth::Smile:
      // Nine pixels on a parabola: centre at y + 1.5, ends about 1.6 px higher, which makes a
      // shallow upturned curve.
      for (int i = -4; i <= 4; ++i) p.Set(static_cast<int>(cx + i), static_cast<int>(y + 1.5 - (i * i) / 10.0), ink);
      break;
    case Mouth::Grin:
      p.Poly({{cx - 6, y - 1}, {cx + 6, y - 1}, {cx + 4, y + 3}, {cx, y + 4.5}, {cx - 4, y + 3}}, in);
      p.Rect(static_cast<int>(cx - 5), static_cast<int>(y - 1), 10, 2, pal::kWhite);
      p.Ellipse(cx, y + 3, 2.5, 1.2, tongue);
      p.Line(cx - 6, y - 1.5, cx + 6, y - 1.5, ink);
      break;
    case Mouth::Open:
      p.Ellipse(cx, y + 1.5, 3.5, 4.0, in);
      p.Ellipse(cx, y + 3.5, 2.2, 1.4, tongue);
      break;
    case Mouth::SmallO:
      p.Ellipse(cx, y + 1, 2.0, 2.0, in);
      break;
    case Mouth::Flat:
      p.Line(cx - 3, y + 1, cx + 3, y + 1, ink);
      break;
    case Mouth::Frown:
      for (int i = -4; i <= 4; ++i) p.Set(static_cast<int>(cx + i), static_cast<int>(y + (i * i) / 10.0), ink);
      break;
    case Mouth::Wavy:
      // The row flips every two pixels: (i + 5) % 4 is 0 or 1 for the first two, 2 or 3 for the
      // next two, which gives a wobbly line.
      for (int i = -5; i <= 5; ++i) p.Set(static_cast<int>(cx + i), static_cast<int>(y + 1 + ((i + 5) % 4 < 2 ? 0 : 1)), ink);
      break;
    case Mouth::Smirk:
      p.Line(cx - 4, y + 1, cx + 2, y + 1, ink);
      p.Line(cx + 2, y + 1, cx + 5, y - 1, ink);
      break;
    case Mouth::Shout:
      p.Poly({{cx - 6, y - 2}, {cx + 6, y - 2}, {cx + 4, y + 5}, {cx - 4, y + 5}}, in);
      p.Rect(static_cast<int>(cx - 5), static_cast<int>(y - 2), 10, 2, pal::kWhite);
      p.Ellipse(cx, y + 4, 3, 1.5, tongue);
      break;
    case Mouth::Teeth:
      p.Rect(static_cast<int>(cx - 5), static_cast<int>(y - 1), 10, 4, pal::kWhite);
      // The frame is one pixel larger than the teeth on every side, so the ink surrounds them. The
      // grey centre line splits the upper and lower teeth.
      p.Frame(static_cast<int>(cx - 6), static_cast<int>(y - 2), 12, 6, ink);
      p.VLine(static_cast<int>(cx), static_cast<int>(y - 1), static_cast<int>(y + 2), C(200, 200, 200));
      break;
    case Mouth::Chew:
      p.Line(cx - 2, y + 1, cx + 3, y + 1, ink);
      // A puffed cheek on the right and two gold crumbs by the mouth, to go with the crisp bag
      // drawn by Hands.
      p.Ellipse(cx + 9, y - 1, 3.5, 2.5, b.l.skinLight);  // full cheek
      p.Set(static_cast<int>(cx - 5), static_cast<int>(y + 4), pal::kGold);
      p.Set(static_cast<int>(cx + 5), static_cast<int>(y + 5), pal::kGold);
      break;
    case Mouth::Cat:
      p.Set(static_cast<int>(cx - 3), static_cast<int>(y), ink);
      p.Set(static_cast<int>(cx - 2), static_cast<int>(y + 1), ink);
      p.Set(static_cast<int>(cx - 1), static_cast<int>(y), ink);
      p.Set(static_cast<int>(cx), static_cast<int>(y), ink);
      p.Set(static_cast<int>(cx + 1), static_cast<int>(y + 1), ink);
      p.Set(static_cast<int>(cx + 2), static_cast<int>(y), ink);
      break;
    case Mouth::Tongue:
      for (int i = -4; i <= 4; ++i) p.Set(static_cast<int>(cx + i), static_cast<int>(y + 1.5 - (i * i) / 10.0), ink);
      p.Ellipse(cx + 1.5, y + 2.5, 1.8, 1.8, tongue);
      break;
    case Mouth::Pout:
      p.Ellipse(cx + 1, y + 1, 2.2, 1.5, in);
      p.Line(cx - 4, y - 1, cx - 1, y, ink);
      break;
  }
}

void Extras(Pic& p, const Bust& b) {
  const Expression& e = b.e;
  const Look& l = b.l;
  // Women smiling always blush even without the flag. The blush is three short slanted strokes per
  // cheek, 12 px either side of the axis.
  if (e.blush || (l.female && e.mouth == Mouth::Smile)) {
    Rgb blush = Lerp(l.skin, C(240, 110, 130), 0.45);
    for (int s : {-1, 1})
      for (int i = 0; i < 3; ++i) p.Line(kCx + s * 12 - 2 + i * 2.5, 58, kCx + s * 12 - 3.5 + i * 2.5, 56, blush, 1.2);
  }
  if (e.sweat) {
    Rgb w = C(150, 210, 250);
    // The sweat drop sits at a fixed spot by the right temple, outside most faces. It is drawn the
    // same on every look.
    p.Poly({{76, 30}, {79, 38}, {76, 40}, {73, 38}}, w);
    p.Disc(76, 38, 2.6, w);
    p.Set(75, 37, pal::kWhite);
    p.Line(76, 30, 73, 38, C(80, 140, 200));
  }
  if (e.tears) {
    Rgb w = C(150, 210, 250);
    for (int s : {-1, 1}) {
      double x = kCx + s * (b.eyeDx + 1);
      // Tears run from just under each eye down to y 66, slanting slightly outward.
      p.Line(x, b.eyeY + 5, x + s * 1, 66, w, 2.0);
    }
  }
  if (e.anger) {
    Rgb r = pal::kRed;
    // An anger mark above the right temple: six short red strokes arranged as four bent pairs
    // around a 2 px gap.
    double x = 70, y = 26;
    p.Line(x - 4, y - 1, x - 1, y - 1, r, 1.6);
    p.Line(x + 1, y - 1, x + 4, y - 1, r, 1.6);
    p.Line(x - 1, y - 4, x - 1, y - 1, r, 1.6);
    p.Line(x + 1, y - 4, x + 1, y - 1, r, 1.6);
    p.Line(x - 1, y + 1, x - 1, y + 4, r, 1.6);
    p.Line(x + 1, y + 1, x + 1, y + 4, r, 1.6);
  }
  if (e.gloom) {
    Rgb g = C(120, 100, 170);
    for (int i = 0; i < 4; ++i) p.Line(38 + i * 6, 28, 38 + i * 6, 36 + (i % 2) * 3, g, 1.0);
  }
  if (e.sparkle) {
    for (auto [x, y] : {std::pair{80.0, 22.0}, std::pair{16.0, 30.0}}) {
      p.Line(x - 4, y, x + 4, y, pal::kYellow);
      p.Line(x, y - 4, x, y + 4, pal::kYellow);
      p.Set(static_cast<int>(x), static_cast<int>(y), pal::kWhite);
    }
  }
  if (l.freckles) {
    for (int s : {-1, 1})
      for (int i = 0; i < 3; ++i) p.Set(static_cast<int>(kCx + s * (11 + i * 2)), 56 + (i % 2), l.skinShade);
  }
  if (l.scar) p.Line(kCx + 10, 53, kCx + 15, 58, l.skinShade, 1.4);
}

void Nose(Pic& p, const Bust& b) {
  const Look& l = b.l;
  // eyeY is always 50, so the nose starts at row 55: two pixels in column 49, then one in column
  // 48. A larger nose widens the bottom row to columns 47 to 50.
  int y = static_cast<int>(b.eyeY + 5.5);
  p.Set(static_cast<int>(kCx) + 1, y, l.skinShade);
  p.Set(static_cast<int>(kCx) + 1, y + 1, l.skinShade);
  p.Set(static_cast<int>(kCx), y + 2, l.skinShade);
  if (l.nose == 1) {
    p.Set(static_cast<int>(kCx) + 2, y + 2, l.skinShade);
    p.Set(static_cast<int>(kCx) - 1, y + 2, l.skinShade);
  }
}

void Glasses(Pic& p, const Bust& b) {
  Rgb frame = C(70, 60, 90), glint = C(220, 235, 250);
  for (int s : {-1, 1}) {
    double cx = kCx + s * b.eyeDx;
    // Each rim is 15 x 11 around its eye. The temple arms run from the outer rim edge to the
    // face's side at about eye level.
    int x0 = static_cast<int>(cx - 7), y0 = static_cast<int>(b.eyeY - 5.5);
    p.Frame(x0, y0, 15, 11, frame);
    p.Line(x0 + 2, y0 + 2, x0 + 5, y0 + 2, glint);
  }
  p.Line(kCx - 2, b.eyeY - 3, kCx + 2, b.eyeY - 3, frame);
  p.Line(kCx - b.eyeDx - 7, b.eyeY - 4, kCx - b.faceRx, b.eyeY - 5, frame);
  p.Line(kCx + b.eyeDx + 7, b.eyeY - 4, kCx + b.faceRx, b.eyeY - 5, frame);
}

void AgeLines(Pic& p, const Bust& b) {
  const Look& l = b.l;
  for (int s : {-1, 1}) {
    // Crow's feet start 7 px beyond each eye centre's spacing, and a smile line runs from beside
    // the nose down past the mouth corners.
    double x = kCx + s * (b.eyeDx + 7);
    p.Line(x, b.eyeY + 1, x + s * 2, b.eyeY + 3, l.skinShade);
    p.Line(kCx + s * 7, b.mouthY - 4, kCx + s * 9, b.mouthY + 2, l.skinShade);
  }
}

void Facial(Pic& p, const Bust& b) {
  const Look& l = b.l;
  Rgb hair = l.hair;
  if (l.stubble) {
    // A shadow of stubble round the mouth and over the jaw, in a fine checker of skin and hair.
    Rgb shadow = Lerp(l.skinShade, hair, 0.3);
    // Stubble covers rows from two above the mouth to 71 and columns 30 to 65. Only every other
    // pixel in a checker is set, and the lips, within 6 px of the axis and 2.5 px of the mouth
    // line, are left bare.
    for (int y = static_cast<int>(b.mouthY) - 2; y < 72; ++y)
      for (int x = 30; x < 66; ++x) {
        double dx = std::fabs(x + 0.5 - kCx), dy = y + 0.5 - b.mouthY;
        bool lips = dx < 6 && std::fabs(dy) < 2.5;
        // Near the mouth, within 12 px of the axis, it forms a moustache and chin patch. Below row
        // 64 it runs the full width of the jaw.
        if (InFace(b, x + 0.5, y + 0.5) && !lips && (dx < 12 || y > 64) && (x + y) % 2 == 0) p.Set(x, y, shadow);
      }
  }
  if (l.beard) {
    Pic beard(kP, kP);
    for (int y = 54; y < 76; ++y)
      for (int x = 0; x < kP; ++x)
        if (InFace(b, x + 0.5, y - 3.5) && (y > 63 || std::fabs(x + 0.5 - kCx) > b.faceRx - 5)) beard.Set(x, y, hair);
    beard.Ellipse(kCx, b.mouthY + 1.5, 6, 3, l.skin);
    beard.Outline(pal::kInk);
    p.Blit(beard, 0, 0);
  }
  if (l.moustache) {
    p.Poly({{kCx - 9, b.mouthY - 1}, {kCx, b.mouthY - 4}, {kCx + 9, b.mouthY - 1}, {kCx + 6, b.mouthY + 0.5}, {kCx, b.mouthY - 1.5}, {kCx - 6, b.mouthY + 0.5}}, hair);
  }
}

void Hands(Pic& p, const Bust& b) {
  const Look& l = b.l;
  if (b.e.crisps) {
    Pic bag(kP, kP);
    // The bag is built on its own picture and outlined as one shape before being laid over the
    // body at the lower right.
    bag.Poly({{60, 70}, {84, 66}, {88, 96}, {62, 96}}, pal::kYellow);
    bag.Poly({{61, 78}, {86, 74}, {87, 84}, {62, 88}}, pal::kRed);
    bag.Line(61, 70, 84, 66, pal::kWhite);
    bag.Ellipse(68, 86, 5, 4, l.skin);
    bag.Ellipse(71, 66, 4, 3, l.skin);  // a crisp in the fingers
    bag.Ellipse(72, 62, 3, 2, pal::kGold);
    bag.Outline(pal::kInk);
    p.Blit(bag, 0, 0);
  }
  if (b.e.finger) {
    // An open hand raised beside the face, palm out, fingers together and the thumb apart: the
    // "let me explain" gesture, which reads the same at 1x in every mood that uses it.
    const int x0 = 70, top = 50;
    Pic h(kP, kP);
    // Sleeve and cuff.
    h.Poly({{x0 - 2.0, 96}, {x0 + 1.0, top + 30.0}, {x0 + 15.0, top + 30.0}, {x0 + 19.0, 96}}, l.top);
    h.Rect(x0 + 1, top + 28, 15, 4, ShadeOf(l.top));
    // Palm and wrist.
    h.Rect(x0 + 4, top + 23, 9, 6, l.skin);
    h.Ellipse(x0 + 8.5, top + 17.5, 6.5, 7.0, l.skin);
    // Four fingers side by side, the middle one longest.
    const int fingerTop[4] = {top + 4, top + 1, top + 2, top + 5};
    for (int k = 0; k < 4; ++k) {
      int fx = x0 + 3 + 3 * k;
      h.Rect(fx, fingerTop[k] + 1, 3, top + 16 - fingerTop[k], l.skin);
      h.Ellipse(fx + 1.5, fingerTop[k] + 1.5, 1.5, 1.5, l.skin);
    }
    // The thumb, out to the side toward the face.
    h.Line(x0 + 4.0, top + 20.0, x0 + 0.5, top + 12.5, l.skin, 3.2);
    // The outline runs before the creases, so the creases sit inside the skin and are not
    // themselves outlined.
    h.Outline(pal::kInk);
    // The gaps between the fingers and the thumb's crease.
    Rgb crease = Lerp(l.skinShade, pal::kInk, 0.3);
    for (int k = 1; k < 4; ++k) h.VLine(x0 + 3 + 3 * k, fingerTop[k] + 3, top + 14, crease);
    h.Line(x0 + 4.5, top + 19.0, x0 + 6.5, top + 14.5, crease);
    for (int k = 0; k < 4; ++k) h.VLine(x0 + 4 + 3 * k, fingerTop[k] + 1, fingerTop[k] + 4, l.skinLight);
    h.HLine(x0 + 6, x0 + 12, top + 24, l.skinShade);
    p.Blit(h, 0, 0);
  }
}

void Background(Pic& p, const Look& l) {
  // Six dithered bands between the look's two background colours.
  p.Gradient(0, 0, kP, kP, l.backA, l.backB, 6);
  // Soft diagonal stripes.
  Rgb stripe = Lerp(l.backA, pal::kWhite, 0.18);
  for (int y = 0; y < kP; ++y)
    for (int x = 0; x < kP; ++x)
      if (((x + y) / 6) % 3 == 0 && y < 60) p.Mix(x, y, stripe, 90);
  // A dark outer frame and a light inner frame together give a bevel.
  p.Frame(0, 0, kP, kP, Lerp(l.backB, pal::kInk, 0.5), 1);
  p.Frame(1, 1, kP - 2, kP - 2, Lerp(l.backA, pal::kWhite, 0.45), 1);
}

// The bust without background; cap replaces the hair's top when given.
Pic DrawBust(const Look& l, Mood mood, const Rgb* cap = nullptr, Rgb logo = pal::kWhite) {
  // Layers are blitted back to front: back hair, body, neck, face, front hair or cap, then the
  // drawn features. A later layer covers an earlier one wherever it has coverage.
  Bust b(l, ExpressionOf(mood));
  // Face reads this flag to draw a straight brim shadow in place of the fringe shadow.
  b.capped = cap != nullptr;
  Pic p(kP, kP);
  if (cap) {
    Look capped = l;
    // Under a cap the hair is forced to Short, which drops tails, buns and long hair. Bald stays
    // bald so its rim still shows.
    if (capped.hairStyle != HairStyle::Bald) capped.hairStyle = HairStyle::Short;
    p.Blit(BackHair(Bust(capped, b.e)), 0, 0);
    if (l.capHair == 1 && l.hairStyle != HairStyle::Bald) {
      // Longer hair falling from under the cap behind the ears to the collar.
      Pic nape(kP, kP);
      for (int s : {-1, 1})
        nape.Poly({{kCx + s * (b.faceRx + 5.5), 32}, {kCx + s * (b.faceRx + 6.5), 55}, {kCx + s * (b.faceRx + 2.5), 61},
                   {kCx + s * (b.faceRx - 1.0), 56}, {kCx + s * (b.faceRx - 1.5), 38}},
                  l.hair);
      // The nape locks are shaded on the right half below y 50, the same way as BackHair shades.
      for (int y = 50; y < kP; ++y)
        for (int x = 0; x < kP; ++x)
          if (nape.Opaque(x, y) && x > kCx) nape.Set(x, y, ShadeOf(l.hair));
      nape.Outline(pal::kInk);
      p.Blit(nape, 0, 0);
    }
  } else {
    p.Blit(BackHair(b), 0, 0);
  }
  p.Blit(Body(b), 0, 0);
  p.Blit(Neck(b), 0, 0);
  p.Blit(Face(b), 0, 0);
  if (cap) {
    // Under a cap only the hair at the sides shows.
    Look capped = l;
    if (capped.hairStyle != HairStyle::Bald) capped.hairStyle = HairStyle::Short;
    Bust cb(capped, b.e);
    Pic side = FrontHair(cb);
    // The cap covers everything above y 36, and the middle of the face is cleared down to 4 px
    // inside the cheeks, so only strips at the sides remain.
    side.EraseRect(0, 0, kP, 36);
    for (int y = 36; y < kP; ++y)
      for (int x = static_cast<int>(kCx - b.faceRx + 4); x < static_cast<int>(kCx + b.faceRx - 4); ++x) side.Erase(x, y);
    // capHair 0 adds nothing (cropped). Buzzed also applies to bald heads. It keeps only the
    // strips above y 44 and outside the face, and recolours everything but the ink into a fuzz
    // between hair and skin.
    if (l.capHair == 3) {
      // Buzzed: the sides a short fuzz of hair over the skin.
      side.EraseRect(0, 44, kP, kP - 44);
      for (int y = 0; y < kP; ++y)
        for (int x = static_cast<int>(kCx - b.faceRx + 1); x < static_cast<int>(kCx + b.faceRx - 1); ++x) side.Erase(x, y);
      Rgb fuzz = Lerp(l.hair, l.skinShade, 0.35);
      for (int y = 0; y < kP; ++y)
        for (int x = 0; x < kP; ++x)
          if (side.Opaque(x, y) && !(side.Get(x, y) == pal::kInk)) side.Set(x, y, fuzz);
    }
    if (l.capHair == 4 && l.hairStyle != HairStyle::Bald) {
      // Long sideburns down the cheeks.
      for (int s : {-1, 1})
        side.Poly({{kCx + s * (b.faceRx + 1.5), 40}, {kCx + s * (b.faceRx - 3.5), 40}, {kCx + s * (b.faceRx - 3.0), 58},
                   {kCx + s * (b.faceRx - 0.5), 60}},
                  l.hair);
      side.Outline(pal::kInk);
    }
    if (l.capHair == 2 && l.hairStyle != HairStyle::Bald) {
      // Curls pushing out from under the cap's sides.
      for (int s : {-1, 1})
        for (auto [dx, y, r] : {std::tuple{3.5, 37.0, 4.0}, std::tuple{5.5, 42.5, 3.5}, std::tuple{4.0, 47.0, 3.0}})
          side.Disc(kCx + s * (b.faceRx + dx), y, r, l.hair);
      for (int y = 0; y < kP; ++y)
        for (int x = 0; x < kP; ++x)
          if (side.Opaque(x, y) && side.Get(x, y) == l.hair && ((x * 3 + y * 5) % 7 == 0)) side.Set(x, y, LightOf(l.hair));
      side.Outline(pal::kInk);
    }
    p.Blit(side, 0, 0);
    // The cap goes on after the side hair so its brim covers the hair's top edge.
    p.Blit(CapLayer(b, *cap, logo), 0, 0);
  } else {
    p.Blit(FrontHair(b), 0, 0);
  }
  // Facial hair goes in first so the nose, eyes and mouth stay visible over stubble. Glasses,
  // extras and the hands come last so they lie over everything.
  Facial(p, b);
  Nose(p, b);
  Brow(p, b, -1, b.e.brows);
  Brow(p, b, 1, b.e.brows);
  Eye(p, b, -1, b.e.eyes);
  Eye(p, b, 1, b.e.eyes);
  if (l.old) AgeLines(p, b);
  Mouth(p, b, b.e.mouth);
  if (l.glasses) Glasses(p, b);
  Extras(p, b);
  Hands(p, b);
  return p;
}

}  // namespace

Pic Portrait(const Look& l, Mood mood, bool background) {
  Pic p(kP, kP);
  // Without a background the picture stays empty outside the bust, and its coverage is kept for
  // blitting onto other scenes.
  if (background) Background(p, l);
  p.Blit(DrawBust(l, mood), 0, 0);
  return p;
}

Pic FaceSheet(const Look& l, const std::vector<Mood>& moods, int columns, int rows) {
  // Frames fill row by row. Frame i sits at column i % columns and row i / columns, so with 4
  // columns, frame 5 is at (96, 96). A zero count of columns or rows gives an empty sheet.
  Pic sheet(columns * kP, rows * kP);
  for (int i = 0; i < columns * rows; ++i) {
    // Moods repeat when the sheet has more frames than moods. An empty list gives Neutral frames.
    Mood m = moods.empty() ? Mood::Neutral : moods[static_cast<std::size_t>(i) % moods.size()];
    sheet.Blit(Portrait(l, m), (i % columns) * kP, (i / columns) * kP);
  }
  return sheet;
}

Look RandomLook(std::uint32_t seed, bool female) {
  // The seed is mixed in 32-bit unsigned arithmetic, wrapping mod 2^32. The order of the draws
  // below fixes the look, so inserting or moving a draw changes every person made from an existing
  // seed.
  Rng r(seed * 7919u + 17u);
  Look l;
  // Skin: 0 to 4 fair (half), 5 to 8 tan, 9 dark.
  int skin = r.Range(0, 9);
  if (skin < 5) {
    l.skinLight = pal::kSkinFairL, l.skin = pal::kSkinFair, l.skinShade = pal::kSkinFairS;
  } else if (skin < 9) {
    l.skinLight = pal::kSkinTanL, l.skin = pal::kSkinTan, l.skinShade = pal::kSkinTanS;
  } else {
    l.skinLight = pal::kSkinDarkL, l.skin = pal::kSkinDark, l.skinShade = pal::kSkinDarkS;
  }
  // Repeated entries weight the pick: black hair comes 3 times in 8 and brown 2 times in 8.
  static const std::vector<Rgb> kHair = {pal::kHairBlack, pal::kHairBlack, pal::kHairBlack, pal::kHairBrown,
                                         pal::kHairBrown, pal::kHairChestnut, pal::kHairBlonde, pal::kHairNavy};
  l.hair = r.Pick(kHair);
  static const std::vector<Rgb> kEyes = {C(70, 50, 40), C(90, 60, 40), C(50, 60, 110), C(60, 100, 70), C(110, 70, 50)};
  l.eyes = r.Pick(kEyes);
  l.female = female;
  static const std::vector<HairStyle> kMale = {HairStyle::Short, HairStyle::Short, HairStyle::Spiky, HairStyle::Messy, HairStyle::Slick};
  static const std::vector<HairStyle> kFemale = {HairStyle::Long, HairStyle::Bob, HairStyle::Ponytail, HairStyle::Bun};
  l.hairStyle = female ? r.Pick(kFemale) : r.Pick(kMale);
  l.faceWidth = r.Range(-1, 2);
  // Women get a soft jaw without drawing from the generator. Each skipped draw shifts the later
  // draws against a male look of the same seed.
  l.jaw = female ? 0 : r.Range(0, 2);
  l.eyeSize = r.Range(-1, 1);
  l.brow = r.Range(0, 2);
  l.nose = r.Range(0, 1);
  l.fringe = r.Range(0, 5);
  l.glasses = r.Chance(0.08);
  // The && skips the draw for women, so for them the freckles use the value a man would use for
  // stubble.
  l.stubble = !female && r.Chance(0.2);
  l.freckles = r.Chance(0.08);
  l.moustache = !female && r.Chance(0.06);
  l.scar = !female && r.Chance(0.04);
  static const std::vector<Rgb> kTops = {pal::kBlue, pal::kTeal, pal::kWood, pal::kRed, pal::kGrassDark, pal::kPurple, pal::kSlate, pal::kOrange};
  l.top = r.Pick(kTops);
  l.accent = r.Pick(kTops);
  l.bottom = r.Pick(std::vector<Rgb>{pal::kNavy, pal::kGrey, pal::kWoodDark, pal::kSlate});
  l.shoes = pal::kWoodDark;
  l.outfit = female ? Outfit::Dress : Outfit::Shirt;
  l.backA = pal::kSkyPale;
  l.backB = pal::kSky;
  return l;
}

Pic PlayerFace(const PlayerLook& pl) {
  // Generator for the age, when unknown, and the mood. The age draw comes first, so the same seed
  // can show a different mood depending on whether the age is known.
  Rng r(pl.seed ^ 0xA5A5u);
  // RandomLook provides the base, including glasses, freckles and the hair style. DrawBust with a
  // cap turns any style but Bald into Short. Most facial traits are then redrawn below from v.
  Look l = RandomLook(pl.seed, false);
  l.outfit = Outfit::Baseball;
  l.top = pl.uniform;
  l.accent = pl.cap;
  // What shows of a player under his cap, drawn from his own seed so that twenty faces of one
  // squad are twenty people: the hair at the sides and nape and its colour, ears, brows, the
  // face's width and jaw, facial hair now and then, and his years.
  Rng v(pl.seed * 2654435761u + 97u);
  static const std::vector<Rgb> kCapHair = {pal::kHairBlack, pal::kHairBlack, C(44, 36, 40),   C(84, 58, 42),
                                            pal::kHairBrown, pal::kHairChestnut, C(214, 178, 110), C(76, 70, 80)};
  l.hair = v.Pick(kCapHair);
  static const std::vector<std::array<Rgb, 3>> kSkins = {
      {pal::kSkinFairL, pal::kSkinFair, pal::kSkinFairS},
      {Lerp(pal::kSkinFairL, pal::kSkinTanL, 0.5), Lerp(pal::kSkinFair, pal::kSkinTan, 0.5), Lerp(pal::kSkinFairS, pal::kSkinTanS, 0.5)},
      {pal::kSkinTanL, pal::kSkinTan, pal::kSkinTanS},
      {Lerp(pal::kSkinTanL, pal::kSkinDarkL, 0.5), Lerp(pal::kSkinTan, pal::kSkinDark, 0.5), Lerp(pal::kSkinTanS, pal::kSkinDarkS, 0.5)},
      {pal::kSkinDarkL, pal::kSkinDark, pal::kSkinDarkS}};
  int skin = v.Range(0, 99);
  // Five tones with the in-between ones blended halfway. Draws 0 to 29 give fair (30 percent), 30
  // to 57 fair-tan, 58 to 83 tan, 84 to 94 tan-dark, and 95 to 99 dark.
  const std::array<Rgb, 3>& tone = kSkins[skin < 30 ? 0 : skin < 58 ? 1 : skin < 84 ? 2 : skin < 95 ? 3 : 4];
  l.skinLight = tone[0], l.skin = tone[1], l.skinShade = tone[2];
  l.capHair = v.Range(0, 4);
  l.earSize = v.Range(-1, 1);
  l.browTilt = v.Range(-1, 1);
  l.brow = v.Range(0, 2);
  l.faceWidth = v.Range(-2, 2);
  l.jaw = v.Range(0, 2);
  l.nose = v.Range(0, 1);
  l.eyeSize = v.Range(-1, 1);
  l.stubble = v.Chance(0.18);
  // Facial hair is exclusive. Stubble comes first (18 percent), a moustache only without stubble,
  // and a beard only without either.
  l.moustache = !l.stubble && v.Chance(0.1);
  l.beard = !l.stubble && !l.moustache && v.Chance(0.05);
  // An unknown age is drawn from 24 to 36. Age lines begin at 33, and from 35 the hair is pulled
  // 35 percent toward grey.
  int age = pl.age > 0 ? pl.age : 24 + static_cast<int>(r.Range(0, 12));
  l.old = age >= 33;
  if (age >= 35) l.hair = Lerp(l.hair, C(196, 198, 206), 0.35);  // greying at the sides
  // Players of 21 or younger lose facial hair, are kept at normal width or narrower, and get a
  // soft jaw.
  if (age <= 21) {
    l.stubble = l.moustache = l.beard = false;
    l.faceWidth = std::min(l.faceWidth, 0);
    l.jaw = 0;
  }
  if (pl.special) l.moustache = l.stubble = l.scar = l.beard = false;
  Pic out(100, 100);
  if (pl.special) {
    // The special players stand in a golden light.
    out.Gradient(0, 0, 100, 100, C(255, 236, 160), C(222, 160, 60), 6);
    for (int k = 0; k < 12; ++k) {
      // Twelve rays 30 degrees apart, each 0.2 rad wide and reaching 90 px from the centre. Each
      // is drawn on its own picture and blended at alpha 70.
      double a = k * 0.5236;
      Pic ray(100, 100);
      ray.Poly({{50, 50}, {50 + std::cos(a) * 90, 50 + std::sin(a) * 90}, {50 + std::cos(a + 0.2) * 90, 50 + std::sin(a + 0.2) * 90}}, C(255, 250, 220));
      out.BlitAlpha(ray, 0, 0, 70);
    }
  } else {
    // The home ground's sky tinted with the team's colour, the lights, and the outfield.
    Rgb top = Lerp(C(176, 204, 236), pl.cap, 0.22), bottom = Lerp(C(84, 118, 176), pl.cap, 0.4);
    out.Gradient(0, 0, 100, 100, top, bottom, 6);
    for (int x = 6; x < 100; x += 14) out.Disc(x, 12 + (x % 3), 1.5, C(236, 240, 250));
    out.Rect(0, 74, 100, 26, Lerp(C(70, 120, 80), pl.cap, 0.15));
  }
  Mood moods[] = {Mood::Neutral, Mood::Smile, Mood::Serious, Mood::Determined, Mood::Grin, Mood::Smug};
  Mood m = moods[r.Range(0, 5)];
  // The logo colour is chosen for contrast: navy on caps brighter than 0.4 luminance, white on
  // darker ones.
  Rgb logo = Luminance(pl.cap) > 0.4 ? pal::kNavy : pal::kWhite;
  // The 96 px bust sits at (2, 4) in the 100 px picture, so it is centred across and reaches the
  // bottom edge. The frame is drawn over the border afterwards.
  out.Blit(DrawBust(l, m, &pl.cap, logo), 2, 4);
  out.Frame(0, 0, 100, 100, pl.special ? C(150, 100, 30) : Lerp(C(40, 50, 80), pl.cap, 0.3));
  return out;
}

Pic Silhouette(std::uint32_t seed) {
  Look l = RandomLook(seed, false);
  // Short hair gives every unknown player the same head shape, so only the build, jaw and face
  // width differ between silhouettes.
  l.hairStyle = HairStyle::Short;
  Pic bust = DrawBust(l, Mood::Neutral);
  Pic out(100, 100);
  out.Gradient(0, 0, 100, 100, C(200, 200, 212), C(120, 120, 140), 6);
  // Every opaque pixel of the bust becomes one dark colour, at the same offset as PlayerFace, so a
  // silhouette lines up with the face that later replaces it.
  out.BlitTinted(bust, 2, 4, C(40, 36, 56));
  // A question mark where the face would be.
  out.Rect(46, 36, 8, 3, C(150, 150, 170));
  out.Rect(53, 38, 3, 6, C(150, 150, 170));
  out.Rect(48, 44, 6, 3, C(150, 150, 170));
  out.Rect(48, 47, 3, 4, C(150, 150, 170));
  out.Rect(48, 54, 3, 3, C(150, 150, 170));
  out.Frame(0, 0, 100, 100, C(40, 50, 80));
  return out;
}

}  // namespace content::art
