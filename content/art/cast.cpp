// The cast of the story: how each actor looks, the mood of every face frame the events show,
// and the pictures made from them (cut-in banners, the secretary, the trade partners).
#include <cmath>

#include "art.h"
#include "palette.h"

namespace content::art {
namespace {

// Tone 0 picks the fair skin set and 1 the tan set; any other value, 2 or a negative, falls
// through to the dark set.
void Skin(Look& l, int tone) {
  if (tone == 0) {
    l.skinLight = pal::kSkinFairL, l.skin = pal::kSkinFair, l.skinShade = pal::kSkinFairS;
  } else if (tone == 1) {
    l.skinLight = pal::kSkinTanL, l.skin = pal::kSkinTan, l.skinShade = pal::kSkinTanS;
  } else {
    l.skinLight = pal::kSkinDarkL, l.skin = pal::kSkinDark, l.skinShade = pal::kSkinDarkS;
  }
}

// Builds a Look from the fields every actor sets and leaves the rest at the Look's own defaults,
// which callers then change one by one (fringe, glasses, jaw and so on). Shoes are always set to
// the dark wood colour here; only an explicit override later, as for the ball player, changes
// them.
Look Base(bool female, int tone, Rgb hair, HairStyle style, Rgb eyes, Outfit outfit, Rgb top, Rgb accent, Rgb bottom,
          Rgb backA, Rgb backB) {
  Look l;
  Skin(l, tone);
  l.female = female;
  l.hair = hair;
  l.hairStyle = style;
  l.eyes = eyes;
  l.outfit = outfit;
  l.top = top;
  l.accent = accent;
  l.bottom = bottom;
  l.shoes = pal::kWoodDark;
  l.backA = backA;
  l.backB = backB;
  return l;
}

// Colours of the two factions of the western road.
constexpr Rgb kTotoBlue = C(60, 96, 170);      // 東都派
constexpr Rgb kRivalCrimson = C(150, 40, 60);  // the attackers

using enum Mood;

// The vector keeps the order of the add calls, not number order: 0 to 10, then 19 to 23, 40, 46,
// 15, 16 and the townsfolk. Numbers also skip values, so lookups must go by number, never by
// index. Each mood list holds faceRows × 4 entries (16 for four rows, 8 for two), one per face
// frame in reading order. A mood may repeat, giving two frames of the same mood.
std::vector<Actor> MakeCast() {
  std::vector<Actor> cast;
  // The cut-in mood defaults to Determined, so only actors with a different banner expression pass
  // a seventh argument.
  auto add = [&](int number, Look look, int walkRows, int faceRows, std::vector<Mood> moods, std::string name,
                 Mood cutin = Determined) {
    cast.push_back(Actor{number, look, walkRows, faceRows, std::move(moods), std::move(name), cutin});
  };

  // 0: the hero, a young owner in a navy suit.
  Look hero = Base(false, 0, pal::kHairBrown, HairStyle::Spiky, C(100, 70, 40), Outfit::Suit, C(44, 56, 120), pal::kRed,
                   C(96, 100, 112), C(252, 228, 156), C(236, 172, 92));
  hero.fringe = 1;
  add(0, hero, 7, 4,
      {Neutral, Smile, Laugh, Determined, Shocked, Worried, Grin, Serious, Angry, Relieved, Curious, Pain, Dismayed, Eager,
       Speechless, Smug},
      "デフォルトーズ");  // the hero's name is the player's to choose; his team's is fixed

  // 1: the young woman at the thugs, ミナセ of the 東都派.
  Look minase = Base(true, 0, pal::kHairBlack, HairStyle::Ponytail, C(70, 96, 170), Outfit::Uniform, kTotoBlue,
                     C(236, 236, 240), C(44, 52, 100), C(206, 222, 250), C(120, 150, 220));
  minase.fringe = 2;
  add(1, minase, 7, 4,
      {Calm, Determined, Smile, Polite, Shocked, Worried, Angry, Grateful, Laugh, Serious, Curious, Pout, Relieved,
       Determined, Wailing, Smug},
      "ミナセ");

  // 2: アマギ泰子博士, the professor in her lab coat.
  Look prof = Base(true, 0, C(128, 82, 52), HairStyle::Bun, C(80, 60, 50), Outfit::LabCoat, C(242, 242, 238),
                   C(110, 160, 220), pal::kSlate, C(204, 238, 222), C(120, 190, 168));
  prof.glasses = true;
  // An empty name makes CutIn draw no lettering or underline on the banner.
  add(2, prof, 4, 2, {Explaining, Laugh, Gentle, Serious, Shocked, Curious, Worried, Smile}, "");

  // 3: the mother.
  Look mother = Base(true, 0, pal::kHairBrown, HairStyle::Bob, C(96, 66, 46), Outfit::Apron, C(232, 146, 156),
                     C(250, 244, 228), C(150, 100, 90), C(252, 226, 206), C(228, 160, 136));
  mother.fringe = 1;
  add(3, mother, 4, 2, {Calm, Gentle, Worried, Smile, Shocked, Laugh, Wailing, Relieved}, "");

  // 4: the town's men: advice giver, road challenger, messenger, thugs.
  Look mob = Base(false, 1, pal::kHairBlack, HairStyle::Messy, C(80, 60, 40), Outfit::Shirt, C(82, 140, 82),
                  C(222, 210, 170), C(110, 80, 56), C(220, 230, 200), C(140, 170, 130));
  mob.stubble = true;
  mob.jaw = 1;
  add(4, mob, 4, 2, {Grin, Laugh, Neutral, Smug, Shocked, Dismayed, Angry, Worried}, "");

  // 5: ヒイラギ 真子, the friendly rival owner.
  // Red pigtails over a teal jacket, so the two never run together.
  Look hiiragi = Base(true, 0, C(200, 84, 72), HairStyle::TwinTails, C(70, 130, 90), Outfit::Suit, C(40, 112, 124),
                      pal::kGold, C(244, 242, 236), C(252, 212, 222), C(232, 140, 160));
  hiiragi.fringe = 0;
  add(5, hiiragi, 7, 4,
      {Curious, Smile, Shocked, Laugh, Pout, Gentle, Determined, Grin, Laugh, Teasing, Worried, Eager, Eager, Angry,
       Grateful, Wailing},
      "ヒイラギ　真子", Confident);

  // 6: the townswoman (poor mother, neighbour, bar regular).
  Look town = Base(true, 1, C(100, 70, 50), HairStyle::Bob, C(90, 64, 44), Outfit::Dress, C(236, 150, 70),
                   C(250, 244, 228), C(200, 110, 60), C(250, 232, 182), C(222, 180, 120));
  town.fringe = 2;
  add(6, town, 4, 2, {Neutral, Wailing, Worried, Smile, Shocked, Laugh, Begging, Gossip}, "");

  // 7: the shop keeper.
  Look keeper = Base(false, 1, C(176, 176, 188), HairStyle::Bald, C(70, 60, 50), Outfit::Apron, C(120, 90, 60),
                     C(80, 140, 90), C(80, 70, 60), C(232, 222, 190), C(190, 170, 128));
  keeper.old = true;
  keeper.moustache = true;
  add(7, keeper, 4, 2, {Polite, Smile, Laugh, Worried, Shocked, Grin, Serious, Calm}, "");

  // 8: a serious man of the 東都派.
  Look toto = Base(false, 0, pal::kHairBlack, HairStyle::Slick, C(60, 60, 80), Outfit::Uniform, kTotoBlue,
                   C(236, 236, 240), C(44, 52, 100), C(214, 222, 236), C(130, 146, 180));
  toto.glasses = true;
  toto.jaw = 1;
  add(8, toto, 4, 4,
      {Serious, Neutral, Determined, Gentle, Shocked, Worried, Angry, Smile, Scolding, Curious, Doubtful, Relieved, Sly,
       Eager, Pain, Laugh},
      "");

  // 9: a higher-ranking woman of the 東都派, never without her crisps.
  Look crisps = Base(true, 0, C(202, 202, 222), HairStyle::Long, C(120, 80, 150), Outfit::Uniform, C(40, 70, 140),
                     pal::kGold, C(36, 44, 90), C(228, 214, 244), C(160, 136, 206));
  crisps.fringe = 0;
  add(9, crisps, 4, 4,
      {Curious, Smile, Smug, Laugh, Neutral, Shocked, Worried, Serious, Pout, Sly, Eager, Teasing, Calm, Angry, Grateful,
       Munching},
      "");

  // 10: the bar's owner and patron.
  Look bar = Base(false, 1, C(90, 70, 60), HairStyle::Bald, C(70, 56, 48), Outfit::Vest, C(236, 232, 220),
                  C(120, 70, 50), C(60, 50, 48), C(226, 196, 146), C(160, 118, 80));
  bar.beard = true;
  add(10, bar, 4, 2, {Neutral, Laugh, Grin, Sly, Curious, Worried, Serious, Smile}, "");

  // 19: ツキシロ, the beaten officer of the 東都派.
  Look tsuki = Base(false, 0, C(200, 204, 222), HairStyle::Messy, C(80, 100, 150), Outfit::Uniform, C(236, 236, 240),
                    kTotoBlue, C(44, 52, 100), C(210, 226, 246), C(130, 160, 210));
  tsuki.scar = true;
  add(19, tsuki, 7, 4,
      {Grateful, Neutral, Determined, Serious, Urgent, Pain, Worried, Shocked, Relieved, Smile, Dismayed, Angry, Calm,
       Doubtful, Laugh, Gentle},
      "ツキシロ");

  // 20: カザミ, ミナセ's aide.
  Look kazami = Base(true, 0, C(56, 136, 140), HairStyle::Bob, C(50, 110, 120), Outfit::Uniform, kTotoBlue,
                     C(236, 236, 240), C(44, 52, 100), C(204, 240, 236), C(110, 190, 180));
  kazami.fringe = 0;
  add(20, kazami, 4, 4,
      {Smile, Neutral, Serious, Determined, Shocked, Worried, Polite, Gentle, Laugh, Curious, Angry, Relieved, Pout,
       Eager, Calm, Grateful},
      "カザミ");

  // 21, 22, 23, 40, 46: the attackers on the western road.
  Look hazuki = Base(true, 1, C(64, 52, 76), HairStyle::Ponytail, C(150, 60, 60), Outfit::Uniform, kRivalCrimson,
                     pal::kGold, C(60, 40, 50), C(252, 212, 200), C(204, 112, 112));
  hazuki.fringe = 1;
  add(21, hazuki, 4, 4,
      {Scolding, Smug, Angry, Neutral, Shocked, Worried, Laugh, Serious, Shocked, Determined, Panic, Curious, Mocking,
       Pout, Dismayed, Grin},
      "ハヅキ");
  Look shirasagi = Base(false, 0, C(232, 232, 242), HairStyle::Long, C(110, 110, 140), Outfit::Coat, C(62, 58, 76),
                        kRivalCrimson, C(48, 44, 60), C(222, 222, 232), C(140, 140, 160));
  add(22, shirasagi, 4, 2, {Mocking, Smug, Laugh, Neutral, Shocked, Angry, Serious, Sly}, "シラサギ", Smug);
  Look seiran = Base(true, 0, C(70, 100, 190), HairStyle::Long, C(60, 120, 200), Outfit::Coat, kRivalCrimson, pal::kGold,
                     C(60, 40, 50), C(222, 204, 250), C(150, 120, 210));
  seiran.fringe = 1;
  add(23, seiran, 4, 2, {Confident, Smug, Laugh, Serious, Angry, Shocked, Worried, Determined}, "セイラン", Confident);
  Look oboro = Base(false, 0, C(130, 120, 152), HairStyle::Messy, C(110, 90, 130), Outfit::Uniform, kRivalCrimson,
                    pal::kGold, C(60, 40, 50), C(210, 200, 226), C(120, 110, 150));
  oboro.eyeSize = -1;
  add(40, oboro, 4, 4,
      {Doubtful, Worried, Neutral, Serious, Shocked, Sly, Angry, Smug, Dismayed, Pain, Curious, Panic, Calm, Mocking,
       Relieved, Laugh},
      "オボロ");
  Look kurogane = Base(true, 0, pal::kHairBlack, HairStyle::Short, C(150, 70, 60), Outfit::Uniform, kRivalCrimson,
                       pal::kGold, C(60, 40, 50), C(252, 226, 186), C(226, 150, 110));
  kurogane.headband = true;
  kurogane.accent = pal::kRed;
  add(46, kurogane, 4, 4,
      {Grin, Pout, Angry, Smile, Shocked, Worried, Laugh, Determined, Eager, Curious, Panic, Teasing, Serious, Dismayed,
       Wailing, Smug},
      "クロガネ");

  // 15, 16: companions that could walk behind the hero; 14, 17, 38, 50: townsfolk.
  Look player = Base(false, 0, pal::kHairBrown, HairStyle::Short, C(90, 64, 40), Outfit::Baseball, C(240, 240, 236),
                     C(44, 56, 120), C(240, 240, 236), C(200, 226, 250), C(110, 160, 220));
  player.cap = true;
  player.capColour = C(44, 56, 120);
  player.shoes = C(60, 60, 70);
  // One shared 16-mood list for the companions and the four townsfolk, matching their four face
  // rows.
  std::vector<Mood> generic = {Neutral, Smile, Laugh, Determined, Shocked, Worried, Grin, Serious,
                               Angry,   Curious, Relieved, Pout, Dismayed, Eager, Calm, Smug};
  add(15, player, 4, 4, generic, "");
  Look student = Base(true, 0, C(84, 60, 100), HairStyle::Long, C(100, 70, 120), Outfit::Cardigan, C(222, 204, 150),
                      C(200, 60, 60), C(48, 56, 96), C(250, 226, 236), C(220, 160, 190));
  add(16, student, 4, 4, generic, "");
  const int townsfolk[] = {14, 17, 38, 50};
  const Outfit outfits[] = {Outfit::Cardigan, Outfit::Vest, Outfit::Shirt, Outfit::Dress};
  const Rgb backs[][2] = {{C(230, 236, 214), C(160, 182, 130)},
                          {C(236, 224, 206), C(190, 160, 120)},
                          {C(214, 230, 240), C(130, 170, 200)},
                          {C(244, 222, 236), C(200, 150, 186)}};
  // The seed depends only on k (500, 513, 526, 539), so each townsperson is made from the same
  // seed on every build. The outfit and the two backdrop colours are then overwritten, so only the
  // remaining features come from RandomLook. k 1 and 3 are female, which the Vest and Dress
  // outfits go with.
  for (int k = 0; k < 4; ++k) {
    bool female = k == 3 || k == 1;
    Look l = RandomLook(500u + static_cast<std::uint32_t>(k) * 13u, female);
    l.outfit = outfits[k];
    l.backA = backs[k][0];
    l.backB = backs[k][1];
    add(townsfolk[k], l, 4, 4, generic, "");
  }
  return cast;
}

}  // namespace

// Built once on first call and kept for the program's life, so references returned by it and by
// ActorByNumber stay valid; C++ runs this static initialisation only once even with concurrent
// first calls.
const std::vector<Actor>& Cast() {
  static const std::vector<Actor> cast = MakeCast();
  return cast;
}

// Linear search. An unknown number does not fail: it returns the first actor added, which is the
// hero (number 0).
const Actor& ActorByNumber(int number) {
  for (const Actor& a : Cast())
    if (a.number == number) return a;
  return Cast().front();
}

// Only the hero's banner is mirrored. Its gradient runs light to dark from the left, with the
// figure at the left and the name to its right. Every other banner runs dark to light, with the
// figure at the right.
Pic CutIn(const Actor& a) {
  const int w = 544, h = 150;
  const Look& l = a.look;
  Pic p(w, h);
  bool left = a.number == 0;  // the hero's banner sits at the foot of the versus page
  Rgb dark = Lerp(l.backB, pal::kInk, 0.45), mid = l.backB, light = l.backA;
  p.GradientH(0, 0, w, h, left ? light : dark, left ? dark : light, 8);
  // Speed lines across the banner.
  Rng r(static_cast<std::uint64_t>(a.number) * 131u + 7u);
  for (int i = 0; i < 70; ++i) {
    int y = r.Range(0, h - 1);
    // Starts may lie up to 100 px left of the banner, so lines also enter from the edge. Each line
    // rises by an eighth of its length, e.g. 160 long rises 20.
    int x0 = r.Range(-100, w);
    int len = r.Range(40, 220);
    Rgb c = r.Chance(0.5) ? Lerp(light, pal::kWhite, 0.6) : Lerp(mid, pal::kWhite, 0.2);
    p.Line(x0, y, x0 + len, y - len / 8, c, r.Chance(0.3) ? 2.0 : 1.0);
  }
  // A bright slash behind the figure.
  int fx = left ? 24 : w - 24 - 192;
  // A slanted band from fx − 30 at the bottom to fx + 240 at the top, wider than the figure, so
  // light shows on both sides of the bust.
  p.Poly({{fx - 30.0, h}, {fx + 70.0, 0}, {fx + 240.0, 0}, {fx + 140.0, h}}, Lerp(light, pal::kWhite, 0.55));
  Pic bust = Portrait(l, a.cutinMood, false).Scaled(2);
  // The doubled portrait is cut 192 wide starting 16 rows down, and exactly the banner's 150 rows
  // tall.
  p.Blit(bust.Crop(0, 16, 192, h), fx, 0);
  if (!a.name.empty()) {
    Font f{40, true, -1};
    int tw = TextWidth(a.name, f);
    // Others' names end 60 px left of the figure: tx = 544 − 192 − 60 − tw = 292 − tw, so a 200 px
    // name starts at 92. Names wider than 276 px would start left of 16 and are pinned there
    // instead.
    int tx = left ? 250 : w - 192 - 60 - tw;
    if (tx < 16) tx = 16;
    // The ink copy 3 px right and down goes first, so the white lettering sits on its own drop
    // shadow.
    TextOutlined(p, tx + 3, 57, a.name, f, pal::kInk, pal::kInk, 2);
    TextOutlined(p, tx, 54, a.name, f, pal::kWhite, pal::kInk, 2);
    // The underline matches the measured text width and sits below the 40 px lettering that starts
    // at y 54.
    p.Rect(tx, 102, tw, 3, pal::kYellow);
  }
  // The two frames are drawn last so they overlay the speed lines, slash and bust at the banner's
  // edge.
  p.Frame(0, 0, w, h, pal::kInk, 2);
  p.Frame(2, 2, w - 4, h - 4, Lerp(light, pal::kWhite, 0.5), 1);
  return p;
}

Pic SecretaryBust() {
  Look l = Base(true, 0, C(92, 58, 100), HairStyle::Ponytail, C(110, 70, 140), Outfit::Suit, C(52, 60, 110),
                C(236, 120, 150), C(52, 60, 110), C(0, 0, 0), C(0, 0, 0));
  l.fringe = 0;
  l.eyeSize = 1;
  Pic bust = Portrait(l, Mood::Smile, false).Scaled(2);
  // Keeps a 192 × 190 area of the doubled portrait, skipping its top two rows.
  return bust.Crop(0, 2, 192, 190);
}

// 0 and 1 pick their own scenes; every other value, negative ones included, gets the carp-streamer
// scene.
Pic TradePartner(int which) {
  const int s = 300;
  Pic p(s, s);
  Look l;
  Mood mood = Mood::Smug;
  if (which == 0) {
    // 樹海: an old owner before a dark forest.
    p.Gradient(0, 0, s, s, C(60, 96, 70), C(24, 48, 36), 8);
    // Fixed seed, so the forest is laid out identically each time.
    Rng r(11);
    for (int i = 0; i < 26; ++i) {
      int x = r.Range(-20, s), y = r.Range(40, 250), sz = r.Range(40, 90);
      Rgb c = Lerp(C(30, 60, 40), C(70, 110, 70), r.Unit());
      // Each tree is a triangle with its apex at (x, y) and a base 0.9 × sz wide at y + sz, with a
      // 14 px trunk under it. x runs from −20 to 300, so some trees are cut by the picture's
      // edges.
      p.Poly({{x + 0.0, y + 0.0}, {x - sz * 0.45, y + sz * 1.0}, {x + sz * 0.45, y + sz * 1.0}}, c);
      p.Rect(x - 3, y + sz, 6, 14, C(50, 36, 30));
    }
    l = Base(false, 0, C(176, 178, 186), HairStyle::Slick, C(70, 80, 60), Outfit::Suit, C(40, 76, 50), C(186, 150, 60),
             C(40, 40, 40), C(0, 0, 0), C(0, 0, 0));
    l.old = true;
    l.moustache = true;
    l.jaw = 1;
    mood = Mood::Serious;
  } else if (which == 1) {
    // メガネ: a shrewd owner with his abacus of numbers.
    p.Gradient(0, 0, s, s, C(190, 200, 222), C(110, 120, 156), 8);
    // The symbol is chosen from the grid position. For x 8, y 10: (18 / 12) % 3 is 1, not 0; then
    // 80 % 7 is 3, not below 3, so it draws "=".
    for (int y = 10; y < s; y += 24)
      for (int x = 8; x < s; x += 36) Text(p, x, y, ((x + y) / 12) % 3 == 0 ? "%" : ((x * y) % 7 < 3 ? "+" : "="), Font{16, false, -1}, C(160, 170, 200));
    l = Base(false, 0, pal::kHairBlack, HairStyle::Slick, C(60, 60, 90), Outfit::Suit, C(110, 112, 124), C(120, 70, 150),
             C(60, 60, 70), C(0, 0, 0), C(0, 0, 0));
    l.glasses = true;
    l.faceWidth = -1;
    l.jaw = 2;
    mood = Mood::Sly;
  } else {
    // こいのぼり: a young owner under the carp streamers.
    p.Gradient(0, 0, s, s, C(150, 206, 250), C(214, 240, 252), 8);
    p.Rect(26, 0, 6, s, C(120, 80, 50));
    const Rgb carps[] = {pal::kNavy, pal::kRed, C(60, 140, 220)};
    // Three carps at y 24, 68 and 112, each shorter than the last (150, 128, 106 px), hung from
    // the pole that ends at x 31.
    for (int k = 0; k < 3; ++k) {
      int y = 24 + k * 44, len = 150 - k * 22;
      // Each carp is painted on its own full-size layer, so Outline traces only that carp before
      // it is laid over the scene and the carps above it.
      Pic carp(s, s);
      for (int x = 0; x < len; ++x) {
        double wave = std::sin(x * 0.08 + k) * 5;
        // The body tapers from a half-height of 15 at the head to about 7 at the tail (15 − 0.05 ×
        // 149). The shading alternates every 10 px along the body.
        int half = static_cast<int>(15 - x * 0.05);
        for (int dy = -half; dy <= half; ++dy) carp.Set(32 + x, static_cast<int>(y + wave) + dy, ((x / 10) % 2) ? carps[k] : Lerp(carps[k], pal::kWhite, 0.25));
      }
      carp.Disc(44, y, 6, pal::kWhite);
      carp.Disc(44, y, 3, pal::kInk);
      carp.Outline(pal::kInk);
      p.Blit(carp, 0, 0);
    }
    l = Base(false, 0, pal::kHairBrown, HairStyle::Spiky, C(90, 60, 40), Outfit::Baseball, C(240, 240, 236), pal::kRed,
             C(240, 240, 236), C(0, 0, 0), C(0, 0, 0));
    l.fringe = 2;
    mood = Mood::Grin;
  }
  // Tripled and cut to 288 square at (6, 12), the bust reaches the bottom edge. The frames drawn
  // after it cover its outer pixels.
  Pic bust = Portrait(l, mood, false).Scaled(3);
  p.Blit(bust.Crop(0, 0, 288, 288), 6, 12);
  p.Frame(0, 0, s, s, pal::kInk, 3);
  p.Frame(3, 3, s - 6, s - 6, pal::kGold, 2);
  return p;
}

}  // namespace content::art
