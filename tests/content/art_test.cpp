// The art module's promises that the screens rely on: figures on their footprint, the colour
// key kept clean, calm and fitting tones where the game writes, the world map light at its
// markers, the default save bytes, and the global pictures loading through the kit.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "art/art.h"
#include "art/palette.h"
#include "art/text_spots.h"
#include "generator.h"
#include "platform/codecs/image.h"
#include "platform/kit.h"
#include "support/test_support.h"

namespace {

using content::art::Pic;
using content::art::Rgb;

struct Box {
  int x0 = 1 << 20, y0 = 1 << 20, x1 = -1, y1 = -1;
  bool Empty() const { return x1 < 0; }
  int W() const { return x1 - x0 + 1; }
  int H() const { return y1 - y0 + 1; }
};

Box Bounds(const Pic& p, int x, int y, int w, int h) {
  Box b;
  for (int yy = y; yy < y + h; ++yy)
    for (int xx = x; xx < x + w; ++xx)
      if (p.Opaque(xx, yy)) {
        b.x0 = std::min(b.x0, xx - x);
        b.y0 = std::min(b.y0, yy - y);
        b.x1 = std::max(b.x1, xx - x);
        b.y1 = std::max(b.y1, yy - y);
      }
  return b;
}

double Lum(const Pic& p, int x, int y) { return content::art::Luminance(p.Get(x, y)); }

// Luminance range over a box of a picture.
std::pair<double, double> LumRange(const Pic& p, int x0, int y0, int x1, int y1) {
  double lo = 1, hi = 0;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) {
      double l = Lum(p, x, y);
      lo = std::min(lo, l);
      hi = std::max(hi, l);
    }
  return {lo, hi};
}

// On-screen colour of one of the game's colour ints (its low 16 bits read as 565).
Rgb Screen(int colour) {
  std::uint8_t r, g, b;
  kit::From565(static_cast<std::uint16_t>(colour & 0xFFFF), &r, &g, &b);
  return content::art::C(r, g, b);
}

// The worst contrast of a text colour over a box of the picture.
double MinContrast(const Pic& p, int x0, int y0, int x1, int y1, int colour) {
  double worst = 100;
  Rgb text = Screen(colour);
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) worst = std::min(worst, content::art::Contrast(p.Get(x, y), text));
  return worst;
}

TEST(WalkingSheets, FiguresStandOnTheirFootprint) {
  for (const content::art::Actor& a : content::art::Cast()) {
    Pic sheet = content::art::WalkSheet(a.look, a.walkRows);
    ASSERT_EQ(sheet.W(), 96);
    ASSERT_EQ(sheet.H(), 32 * a.walkRows);
    for (int row = 0; row < std::min(a.walkRows, 4); ++row) {
      Box standing = Bounds(sheet, 64, row * 32, 32, 32);
      for (int col = 0; col < 3; ++col) {
        SCOPED_TRACE("actor " + std::to_string(a.number) + " row " + std::to_string(row) + " column " + std::to_string(col));
        Box b = Bounds(sheet, col * 32, row * 32, 32, 32);
        ASSERT_FALSE(b.Empty());
        // Against the left edge, at most 22 px wide, so neighbours one tile apart never overlap.
        EXPECT_LE(b.x0, 3);
        EXPECT_LE(b.x1, 21);
        // Head in the upper tile, feet in the lower one.
        EXPECT_LE(b.y0, 4);
        EXPECT_GE(b.y1, 26);
        // Every column reads as standing: the stride changes the height by a pixel at most.
        EXPECT_LE(std::abs(b.H() - standing.H()), 1);
      }
    }
  }
}

TEST(WalkingSheets, TheBeatenOfficerLiesCollapsedInRowSixColumnOne) {
  const content::art::Actor& tsukishiro = content::art::ActorByNumber(19);
  ASSERT_EQ(tsukishiro.number, 19);
  ASSERT_EQ(tsukishiro.walkRows, 7);
  Pic sheet = content::art::WalkSheet(tsukishiro.look, 7);
  Box b = Bounds(sheet, 32, 6 * 32, 32, 32);  // frame 19
  ASSERT_FALSE(b.Empty());
  EXPECT_GT(b.W(), 2 * b.H());
  EXPECT_GE(b.y0, 14);
}

TEST(Keying, EmptyPixelsBecomeTheKeyAndDarkOnesStayVisible) {
  Pic p(3, 1);
  p.Set(1, 0, content::art::C(3, 2, 5));
  p.Set(2, 0, content::art::C(30, 10, 40));
  kit::Image img = p.ToImage(true);
  EXPECT_EQ(img.rgba[0] + img.rgba[1] + img.rgba[2], 0);
  EXPECT_GE(img.rgba[4], 24);  // the near-black pixel is lifted to (24,24,24)
  EXPECT_GE(img.rgba[5], 24);
  EXPECT_EQ(img.rgba[8], 30);  // a visible dark colour is kept as it is
  EXPECT_EQ(img.rgba[10], 40);
}

TEST(Determinism, TheSameSourcesPaintTheSamePixels) {
  for (const content::art::ArtJob& job : content::art::ArtJobs()) {
    if (job.path.find("menu.jpg") == std::string::npos && job.path.find("Actor5.png") == std::string::npos &&
        job.path.find("cutin_23") == std::string::npos)
      continue;
    SCOPED_TRACE(job.path);
    kit::Image a = job.paint().ToImage(), b = job.paint().ToImage();
    EXPECT_EQ(a.rgba, b.rgba);
  }
}

// The worst contrast of a colour over the lens that a lamp lit at (cx, cy) with radius 5 leaves
// showing around it (the screen's circle is centred on that pixel).
double LensContrast(const Pic& p, int cx, int cy, int colour) {
  double worst = 100;
  for (int dy = -7; dy <= 7; ++dy)
    for (int dx = -7; dx <= 7; ++dx) {
      const double d = std::hypot(dx, dy);
      if (d > 5.5 && d <= 6.5) worst = std::min(worst, content::art::Contrast(p.Get(cx + dx, cy + dy), Screen(colour)));
    }
  return worst;
}

TEST(Tones, TheMatchFieldShowsItsCountLampsAndStrikeZone) {
  Pic g = content::art::GroundBack();
  // Every lamp lit by the screen stands out from its own lens: three lavender balls, two yellow
  // strikes, two black outs.
  const struct {
    int y, count, colour;
    double needed;
  } rows[] = {{20, 3, 0x2E8B57, 2.0}, {50, 2, 0xFFFF00, 7.0}, {80, 2, 0xFF0000, 7.0}};
  for (const auto& row : rows)
    for (int k = 0; k < row.count; ++k) EXPECT_GE(LensContrast(g, 900 + 20 * k, row.y, row.colour), row.needed) << row.y << " " << k;
  // The ground behind the strike zone, catcher and umpire included, is dark enough for its
  // yellow outline and the white ball.
  EXPECT_GE(MinContrast(g, 464, 520, 551, 621, 0xFFFF00), 3.0);
  EXPECT_GE(MinContrast(g, 464, 520, 551, 621, 0xFFFF), 3.0);
}

TEST(Tones, TheTitleKeepsItsMenuAreaCalm) {
  Pic t = content::art::TitleBack();
  ASSERT_EQ(t.W(), 1024);
  ASSERT_EQ(t.H(), 768);
  // Calm: neighbouring pixels differ little anywhere in the area of the four boxes.
  double worst = 0;
  for (int y = 40; y < 335; ++y)
    for (int x = 40; x < 229; ++x) worst = std::max(worst, std::fabs(Lum(t, x, y) - Lum(t, x + 1, y)));
  EXPECT_LT(worst, 0.15);
}

// The hub's lines of today's games, at their longest and with their margin, lie on one clean
// white: every pixel between the first line's top and the last line's foot, from the left
// margin to the longest line's right one, is white as the screen shows it, so nothing (a clip,
// a magnet, a reflection) stands across a letter or between the lines. Dark edges close that
// white on every side, the top of the screen included.
TEST(Tones, TheHubBoardHoldsTodaysGamesOnCleanWhite) {
  Pic t = content::art::TeamBack();
  int x0 = 1024, y0 = 768, x1 = 0, y1 = 0, spots = 0;
  for (const content::art::TextSpot& s : content::art::TextSpots()) {
    if (s.screen != "team hub" || s.size != 12) continue;
    ++spots;
    ASSERT_GT(s.margin, 0);
    x0 = std::min(x0, s.x - s.margin);
    y0 = std::min(y0, s.y - s.margin);
    x1 = std::max(x1, s.x + content::art::TextWidth(s.sample, content::art::Font{s.size, false, -1}) + s.margin);
    y1 = std::max(y1, s.y + s.size + s.margin);
  }
  EXPECT_EQ(spots, 5);
  ASSERT_GE(y0, 2) << "the first line's margin leaves no row for the frame";
  const auto white = [&t](int x, int y) {
    const Rgb c = t.Get(x, y);
    return kit::To565(c.r, c.g, c.b) == 0xFFFF;
  };
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) ASSERT_TRUE(white(x, y)) << "(" << x << ", " << y << ") on the board";
  for (int x = x0; x < x1; ++x) {
    for (int y = 0; y < y0; ++y) EXPECT_LT(Lum(t, x, y), 0.25) << "the top edge at (" << x << ", " << y << ")";
    EXPECT_LT(Lum(t, x, y1), 0.25) << "the foot at x " << x;
  }
  for (int y = 0; y < y1; ++y) {
    EXPECT_LT(Lum(t, x0 - 1, y), 0.25) << "the left edge at y " << y;
    EXPECT_LT(Lum(t, x1, y), 0.25) << "the right edge at y " << y;
  }
}

TEST(Tones, TheResultPageKeepsTheButtonsColumnPlain) {
  auto [lo, hi] = LumRange(content::art::ResultBack(), 890, 530, 1010, 710);
  EXPECT_LT(hi - lo, 0.2);
}

// A picture as the screen shows it: painted, encoded like the shipped file, decoded, in 565.
kit::Image Shown(const content::art::ArtJob& job) {
  std::vector<std::uint8_t> bytes;
  EXPECT_TRUE(content::EncodePicture(job.path, job.paint().ToImage(job.transparent || job.noNearBlack), false, &bytes));
  kit::Image img;
  EXPECT_TRUE(kit::DecodeImage(bytes.data(), bytes.size(), &img)) << job.path;
  for (std::size_t i = 0; i < img.rgba.size(); i += 4)
    kit::From565(kit::To565(img.rgba[i], img.rgba[i + 1], img.rgba[i + 2]), &img.rgba[i], &img.rgba[i + 1], &img.rgba[i + 2]);
  return img;
}

const content::art::ArtJob* JobOf(const std::string& pathPart) {
  static const std::vector<content::art::ArtJob> jobs = content::art::ArtJobs();
  for (const content::art::ArtJob& j : jobs)
    if (j.path.find(pathPart) != std::string::npos) return &j;
  return nullptr;
}

TEST(TextSpots, NeedsFollowTheTextsThatMeetAtEachPixel) {
  using content::art::TextSpot;
  // A 40 x 16 fixture: white to x 10, mid grey to x 18, black on the right.
  kit::Image img{40, 16, {}};
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 40; ++x) {
      std::uint8_t v = x < 10 ? 255 : x < 18 ? 84 : 0;
      img.rgba.insert(img.rgba.end(), {v, v, v, 255});
    }
  auto spot = [](int x, int colour, int width) {
    TextSpot s;
    s.x = x;
    s.sample = std::string(static_cast<std::size_t>(width / 8), '8');  // 8 px a character at 16 px
    s.colours = {colour};
    return s;
  };
  auto measure = [&](std::vector<const TextSpot*> spots) { return content::art::MeasureTextSpots(spots, img); };
  // Black alone on white passes; black running onto the grey strip does not.
  TextSpot black = spot(0, 0, 8), longBlack = spot(0, 0, 16);
  EXPECT_GE(measure({&black})[0].Margin(), 1.0);
  EXPECT_LT(measure({&longBlack})[0].Margin(), 1.0);
  // A text's margin is measured with it: 2 px of white beside black fit, 3 reach the grey.
  TextSpot framed = black;
  framed.margin = 2;
  EXPECT_GE(measure({&framed})[0].Margin(), 1.0);
  framed.margin = 3;
  EXPECT_LT(measure({&framed})[0].Margin(), 1.0);
  // Light blue and black over the grey strip: no tone gives both 4.5:1, the grey comes within
  // 10 % of the best compromise (2.8:1), so both pass there; light blue alone does not.
  EXPECT_NEAR(content::art::BestCompromise({{0xDC553C, 4.5}, {0, 4.5}}) * 4.5, 2.82, 0.02);
  TextSpot blue = spot(10, 0xDC553C, 8), blackOnGrey = spot(10, 0, 8);
  for (const auto& r : measure({&blue, &blackOnGrey})) EXPECT_GE(r.Margin(), 1.0) << r.colour;
  EXPECT_LT(measure({&blue})[0].Margin(), 1.0);
  // Yielding to the black text, light blue is measured only past that text's span: over the
  // black right half it reads, wherever it began.
  TextSpot yielding = spot(10, 0xDC553C, 24);
  yielding.yields = true;
  auto readings = measure({&yielding, &blackOnGrey});
  ASSERT_EQ(readings.size(), 2u);
  EXPECT_GE(readings[0].x, 18);
  EXPECT_GE(readings[0].Margin(), 1.0);
  // It gives way over the other text's margin too.
  blackOnGrey.margin = 4;
  readings = measure({&yielding, &blackOnGrey});
  ASSERT_EQ(readings.size(), 2u);
  EXPECT_GE(readings[0].x, 22);
}

TEST(TextSpots, EveryTextTheScreensWriteReadsOverItsPicture) {
  std::vector<std::string> pictures;
  for (const content::art::TextSpot& s : content::art::TextSpots())
    if (std::find(pictures.begin(), pictures.end(), s.picture) == pictures.end()) pictures.push_back(s.picture);
  ASSERT_GE(pictures.size(), 10u);
  for (const std::string& picture : pictures) {
    const content::art::ArtJob* job = JobOf(picture);
    ASSERT_NE(job, nullptr) << picture;
    std::vector<content::art::SpotReading> readings = content::art::MeasureTextSpots(picture, Shown(*job));
    ASSERT_FALSE(readings.empty()) << picture;
    const content::art::SpotReading* worst = &readings[0];
    for (const content::art::SpotReading& r : readings) {
      EXPECT_GE(r.Margin(), 1.0) << picture << ": " << r.spot->screen << " text at (" << r.spot->x << ", " << r.spot->y
                                 << ") in 0x" << std::hex << r.colour << std::dec << " reaches " << r.contrast << ":1 at ("
                                 << r.x << ", " << r.y << "), needs " << r.needed;
      if (r.Margin() < worst->Margin()) worst = &r;
    }
    std::printf("%s: weakest %.2f:1 (needs %.2f), %s, colour 0x%X at (%d, %d)\n", picture.c_str(), worst->contrast,
                worst->needed, worst->spot->screen.c_str(), worst->colour, worst->x, worst->y);
  }
}

TEST(TextSpots, TheCardsToneIsTheBestForItsValueColours) {
  const std::vector<int> bands = {0,        0x696969, 0xB0E0E6, 0x1E90FF, 0x191970, 0xFFF8DC, 0xFFDEAD,
                                  0xBDB76B, 0xFA8072, 0xFF0000, 0x800000, 0xADFF2F, 0x00FF00, 0x006400};
  std::vector<std::pair<int, double>> needs;
  for (int b : bands) needs.push_back({b, 1.0});
  const double best = content::art::BestCompromise(needs);
  const content::art::ArtJob* card = JobOf(testing_support::U8(u8"スタメンいじり"));
  ASSERT_NE(card, nullptr);
  kit::Image shown = Shown(*card);
  // Under the first summary value, pixel by pixel: within 3 % of the best any tone gives.
  double weakest = 100;
  for (int y = 70; y < 90; ++y)
    for (int x = 200; x < 250; ++x) {
      const std::uint8_t* p = &shown.rgba[(static_cast<std::size_t>(y) * shown.width + x) * 4];
      for (int b : bands)
        weakest = std::min(weakest, content::art::Contrast(content::art::C(p[0], p[1], p[2]), content::art::ScreenColour(b)));
    }
  EXPECT_GE(weakest, 0.97 * best);
  std::printf("ability card: weakest value colour %.2f:1 (the best any tone gives: %.2f:1)\n", weakest, best);
}

TEST(Tones, TheTacticsMenuIsLightAlongEveryRowBorder) {
  Pic m = content::art::TacticsMenu();
  ASSERT_EQ(m.W(), 100);
  ASSERT_EQ(m.H(), 150);
  for (int k = 0; k < 5; ++k) {
    EXPECT_GE(MinContrast(m, 0, 30 * k, 100, 30 * k + 1, 0xFF0000), 10.0) << "row " << k;
    EXPECT_GE(MinContrast(m, 0, 30 * k + 29, 100, 30 * k + 30, 0xFF0000), 10.0) << "row " << k;
  }
}

// The signposts' marker points, where the game puts a black disc of radius 9.
TEST(WorldMap, EveryMarkerPointIsOnLightGround) {
  const int points[][2] = {{492, 756}, {492, 690}, {492, 629}, {492, 536}, {492, 464}, {492, 387}, {492, 324},
                           {492, 285}, {492, 252}, {357, 629}, {751, 626}, {15, 463},  {119, 463}, {242, 463},
                           {358, 464}, {611, 464}, {751, 464}, {860, 464}, {973, 464}, {241, 390}, {241, 324},
                           {370, 324}, {751, 388}, {751, 324}, {609, 324}, {295, 252}, {656, 252}, {863, 252},
                           {87, 12},   {87, 140},  {87, 250},  {87, 318},  {87, 382}};
  Pic map = content::art::WorldMap();
  ASSERT_EQ(map.W(), 1024);
  ASSERT_EQ(map.H(), 768);
  for (auto& pt : points) {
    // The ring just outside the disc decides whether the black disc stands out.
    double worst = 100;
    for (int a = 0; a < 32; ++a) {
      int x = pt[0] + static_cast<int>(std::lround(std::cos(a * 0.19635) * 11));
      int y = pt[1] + static_cast<int>(std::lround(std::sin(a * 0.19635) * 11));
      if (x < 0 || y < 0 || x >= 1024 || y >= 768) continue;
      worst = std::min(worst, content::art::Contrast(map.Get(x, y), Screen(0xFF0000)));
    }
    EXPECT_GE(worst, 6.0) << "marker (" << pt[0] << ", " << pt[1] << ")";
  }
}

TEST(Pictures, ThePracticeIconsSitOnTheirSlots) {
  Pic icons = content::art::PracticeIcons();
  for (int s = 0; s < 14; ++s) {
    int cx = 19 + 37 * s;
    EXPECT_TRUE(icons.Opaque(cx, 15)) << "slot " << s;
    EXPECT_TRUE(icons.Opaque(cx - 13, 3)) << "slot " << s;
    EXPECT_FALSE(icons.Opaque(cx + 18, 15)) << "gap after slot " << s;
  }
}

TEST(Pictures, TheSurpriseMarkLeansLeftOverAFigureAgainstItsFrameEdge) {
  Pic mark = content::art::SurpriseMark();
  double sum = 0;
  int n = 0;
  for (int y = 0; y < mark.H(); ++y)
    for (int x = 0; x < mark.W(); ++x)
      if (mark.Opaque(x, y) && mark.Get(x, y).r > 150 && mark.Get(x, y).g < 100) {
        sum += x;
        ++n;
      }
  ASSERT_GT(n, 0);
  EXPECT_LT(sum / n, 8.0);
}

TEST(Pictures, PlayerFacesDifferFromOneAnother) {
  std::vector<kit::Image> faces;
  for (std::uint32_t seed = 1; seed <= 8; ++seed) {
    faces.push_back(content::art::PlayerFace({content::art::C(30, 50, 140), content::art::C(240, 240, 240), seed}).ToImage());
  }
  for (std::size_t i = 0; i < faces.size(); ++i) {
    EXPECT_EQ(faces[i].width, 100);
    EXPECT_EQ(faces[i].height, 100);
    for (std::size_t j = i + 1; j < faces.size(); ++j) EXPECT_NE(faces[i].rgba, faces[j].rgba) << i << " " << j;
  }
}

TEST(Pictures, TwentyFacesOfOneSquadShowTwentyPeople) {
  // The hero's team as its squad list shows it: one cap, one uniform, twenty picture codes.
  std::vector<content::FaceRequest> team;
  for (const content::FaceRequest& r : content::RosterFaces())
    if (r.pictureCode.rfind("h0", 0) == 0 && team.size() < 20) team.push_back(r);
  ASSERT_EQ(team.size(), 20u);
  std::vector<Pic> faces;
  for (const content::FaceRequest& r : team) {
    content::art::PlayerLook look{content::art::Hex(r.capRgb), content::art::Hex(r.uniformRgb), r.seed};
    look.age = r.age;
    faces.push_back(content::art::PlayerFace(look));
  }
  // Any two differ over a good part of the head (hair, ears, brows, shape, skin), not only in
  // the eyes and mouth of one template.
  double least = 1;
  for (std::size_t i = 0; i < faces.size(); ++i)
    for (std::size_t j = i + 1; j < faces.size(); ++j) {
      int differ = 0, total = 0;
      for (int y = 30; y < 80; ++y)
        for (int x = 22; x < 78; ++x, ++total) differ += faces[i].Get(x, y) == faces[j].Get(x, y) ? 0 : 1;
      least = std::min(least, static_cast<double>(differ) / total);
    }
  std::printf("least difference between two faces of the squad: %.0f %%\n", 100 * least);
  EXPECT_GE(least, 0.12);  // one template varied in skin, eyes and mouth alone gives about 7 %
}

TEST(SmallFiles, TheDefaultAdventureSaveStartsANewGameAtHome) {
  std::vector<std::uint8_t> b = content::art::DefaultAdventureSave();
  ASSERT_EQ(b.size(), 145u);
  auto i32 = [&](std::size_t at) {
    return static_cast<std::int32_t>(b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (static_cast<std::uint32_t>(b[at + 3]) << 24));
  };
  EXPECT_EQ(i32(0), 23);
  EXPECT_EQ(i32(4), 46);
  EXPECT_EQ(b[8], 2);
  EXPECT_EQ(i32(9), 1);
  EXPECT_EQ(i32(13), 100000);
  for (int k = 0; k < 19; ++k) EXPECT_EQ(i32(17 + 4 * k), 0);
  EXPECT_EQ(i32(93), 8);
  EXPECT_EQ(std::string(b.begin() + 97, b.begin() + 105), std::string("もちまる"));
  const int lineup[] = {2, 3, 4, 5, 6, 7, 8, 9, 10, 1};
  for (int k = 0; k < 10; ++k) EXPECT_EQ(i32(105 + 4 * k), lineup[k]);
}

TEST(GlobalPictures, AllTwentyFiveLoadInTheGameOrderThroughTheKit) {
  ASSERT_TRUE(testing_support::Exists(testing_support::ShippedData() + "/material/back/menu.jpg")) << "no shipped data";
  testing_support::TempDir save;
  testing_support::HeadlessKit kit(testing_support::ShippedData(), save.Path());
  const char* paths[] = {
      "material\\back\\tove.jpg", "material\\back\\menu.jpg", "material\\back\\スタメン.jpg",
      "material\\back\\スタメンいじり.jpg", "./material/back/グラウンド.jpg", "./material/fightGazou/ピッチャー.png",
      "./material/fightGazou/バッター.png", "./material/fightGazou/base.bmp", "./material/fightGazou/base1.bmp",
      "./material/fightGazou/base2.bmp", "./material/fightGazou/base3.bmp", "./material/fightGazou/base12.bmp",
      "./material/fightGazou/base13.bmp", "./material/fightGazou/base23.bmp", "./material/fightGazou/base123.bmp",
      "./material/back/mori.jpg", "./material/fightGazou/結果.png", "./material/fightGazou/詳細成績発表.png",
      "./material/fightGazou/ball.png", "./material/fightGazou/采配.png", "./material/back/波濤.jpg",
      "./material/fightGazou/ヒット1.png", "./material/fightGazou/ヒット2.png", "./material/fightGazou/ヒット3.png",
      "./material/back/Pram.jpg"};
  for (int k = 0; k < 25; ++k) {
    int handle = kit::LoadPicture(paths[k]);
    EXPECT_GT(handle, 0) << "global picture " << k + 1;
    int w = 0, h = 0;
    EXPECT_TRUE(kit::PictureSize(handle, &w, &h));
    EXPECT_GT(w, 0);
  }
}

}  // namespace
