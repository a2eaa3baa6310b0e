// The watched match on the headless kit over the shipped team: it plays the engine's game and
// takes no draw of its own, Escape and the window's close leave it unjudged, the tactics menu
// stays on screen, the substitutions, the ability card on T, the rival's notice, the banners.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "match/screen_fixture.h"
#include "match/screens.h"

#include "platform/banned.h"

namespace {

using kit::headless::Script;
using screen_test::Count;
using screen_test::Differ;

// What the engine did before each pitch when played directly as the watched form plays it.
struct Before {
  std::uint8_t topHalf;
  int turn[2];
  bool rivalChanged;
};

// The engine played directly as the watched form plays it, pitch by pitch, without a screen.
std::vector<Before> PlayDirect(GameState& g, MatchState& m) {
  std::vector<Before> trace;
  StartMatch(g, m);
  for (;;) {
    bool changed = false;
    if (m.score.topHalf == 1) changed = RivalPitcherCheck(g, m);
    trace.push_back({m.score.topHalf, {m.turn[0], m.turn[1]}, changed});
    PlayPitch(g, m, MatchForm::kWatched);
    if (EndOfPitch(m)) {
      FinishMatch(g, m);
      return trace;
    }
  }
}

// The first pitch of the first bottom half.
int FirstBottomPitch(const std::vector<Before>& trace) {
  for (std::size_t i = 0; i < trace.size(); ++i) {
    if (trace[i].topHalf == 0) return static_cast<int>(i);
  }
  return -1;
}

// Escape is held for three frames: a single frame can fall on the show between two pitches,
// where nothing reads the keys.
//
// With the rest skipped from the first pitch (the menu opened at frame 2, its fifth row chosen
// at frame 3) and no other input, every pitch takes three frames: pitch i (from 1) waits at
// frame 3i + 3 and its outcome is shown at frame 3i + 4, while no rival change shows a notice.
int WaitFrame(int pitch) { return 3 * pitch + 3; }
int OutcomeFrame(int pitch) { return 3 * pitch + 4; }
void SkipTheRest(Script& s) {
  s.Click(2, 300, 300, true);
  s.Click(3, 350, 435);  // the fifth row of the menu opened at (300, 300)
}

class WatchedMatch : public screen_test::ShippedScreen {
 protected:
  std::unique_ptr<MatchState> m = std::make_unique<MatchState>();
  MatchEnd Play() { return PlayWatchedMatch(*game, *m); }
  // The pitches the game on this state and seed plays before its first bottom half.
  int TopOfTheFirst(std::uint32_t seed, std::vector<Before>* out = nullptr) {
    auto g = std::make_unique<GameState>(*game);
    auto direct = std::make_unique<MatchState>();
    kit::SeedRand(seed);
    std::vector<Before> trace = PlayDirect(*g, *direct);
    const int n = FirstBottomPitch(trace);
    for (int i = 0; i < n; ++i) EXPECT_FALSE(trace[i].rivalChanged) << "a notice would shift the frames";
    if (out) *out = trace;
    return n;
  }
  // The card of firstSquad[slot] as it shows, drawn on a kit of its own.
  std::vector<std::uint16_t> CardOf(int slot) {
    Start(Script().Press(3, kit::key::kBackspace));
    DrawAbilityCard(*game, slot, 0);
    return screen_test::CanvasCopy();
  }
};

TEST_F(WatchedMatch, PlaysTheEnginesGameAndTakesNoDrawOfItsOwn) {
  Script script;
  SkipTheRest(script);
  // The result screen's "決定", clicked now and then (before it, a click only starts a pitch).
  for (int f = 20; f < 4000; f += 10) script.Click(f, 950, 680);
  Start(script);
  auto direct = std::make_unique<GameState>(*game);
  auto directMatch = std::make_unique<MatchState>();
  kit::SeedRand(777);
  PlayDirect(*direct, *directMatch);
  const int next = kit::Rand();

  kit::SeedRand(777);
  EXPECT_EQ(Play(), MatchEnd::kFinished);
  EXPECT_EQ(kit::Rand(), next);
  EXPECT_EQ(std::memcmp(&m->score, &directMatch->score, sizeof m->score), 0);
  EXPECT_EQ(std::memcmp(game->seasonStats, direct->seasonStats, sizeof game->seasonStats), 0);
  EXPECT_EQ(std::memcmp(game->usedPitchers, direct->usedPitchers, sizeof game->usedPitchers), 0);
  EXPECT_EQ(game->ourRuns, direct->ourRuns);
  EXPECT_EQ(game->oppRuns, direct->oppRuns);
  // The result screen was shown and closed by its button.
  const std::vector<std::string> sounds = Sounds();
  ASSERT_FALSE(sounds.empty());
  EXPECT_EQ(sounds.back(), "play click");
}

// Escape, or the window's close, leaves at once: no runs, no end-of-game statistics, no result.
TEST_F(WatchedMatch, EscapeOrTheWindowsCloseLeavesTheGameUnjudged) {
  for (bool escape : {true, false}) {
    SCOPED_TRACE(escape ? "Escape" : "close");
    Script script;
    for (int f = 3; f < 60; f += 2) script.Press(f, kit::key::kZ);  // a pitch every two presses
    if (escape) {
      script.Hold(61, kit::key::kEscape, 3);
    } else {
      script.Close(61);
    }
    Start(script);
    game->ourRuns = 4;
    game->oppRuns = 1;
    std::vector<int> atBats;
    for (int k = 0; k < 10; ++k) atBats.push_back(game->seasonStats[k].atBats);
    EXPECT_EQ(Play(), MatchEnd::kLeftEarly);
    EXPECT_GE(Frames(), 61);
    EXPECT_LE(Frames(), 62);
    int pitches = 0;
    for (int p = 0; p < kPitcherEntries; ++p) pitches += m->score.pitches[1][p] + m->score.pitches[0][p];
    EXPECT_GT(pitches, 10);
    EXPECT_EQ(game->ourRuns, 4);
    EXPECT_EQ(game->oppRuns, 1);
    for (int k = 0; k < 10; ++k) EXPECT_EQ(game->seasonStats[k].atBats, atBats[k]);
    for (const std::string& s : Sounds()) EXPECT_NE(s, "play click");  // no result screen
  }
}

// Opened in the corner, the menu's 100 x 150 area stays inside the window, and its first row
// closes it.
TEST_F(WatchedMatch, TheTacticsMenuOpenedInTheCornerStaysOnScreen) {
  Script script;
  script.Click(3, 1020, 760, true);
  Grab(5);
  script.Click(6, 974, 633);  // the first row of the menu at (924, 618)
  Grab(9);
  script.Hold(10, kit::key::kEscape, 3);
  Start(script);
  EXPECT_EQ(Play(), MatchEnd::kLeftEarly);
  EXPECT_EQ(Sounds(), (std::vector<std::string>{"play click"}));
  const std::vector<std::uint16_t> open = Grabbed(5), closed = Grabbed(9);
  ASSERT_FALSE(open.empty());
  ASSERT_FALSE(closed.empty());
  // The menu's picture as it is, and the row under the pointer (the fifth) outlined.
  kit::ClearScreen();
  kit::DrawPicture(924, 618, gAssets.imgTacticsMenu, false);
  const std::vector<std::uint16_t> menu = screen_test::CanvasCopy();
  EXPECT_EQ(Differ(open, menu, 924, 618, 1024, 737), 0);
  EXPECT_GT(Differ(open, menu, 924, 738, 1024, 768), 0);
  EXPECT_GT(Differ(closed, menu, 924, 618, 1024, 768), 1000);  // the field again
  Keep("watched_tactics_menu", open);
}

// A screen opened from the wait for a pitch returns with its key or button still held: that
// input is not taken for the next pitch, which waits until something new is pressed.
TEST_F(WatchedMatch, AReturningScreenDoesNotThrowThePitch) {
  Script script;
  script.Press(3, kit::key::kT);
  script.Hold(6, kit::key::kBackspace, 10);  // closes the card, then stays down
  script.Click(20, 300, 300, true);
  script.Move(22, 350, 315);  // the menu's first row ...
  script.Add({22, kit::headless::Event::Type::ButtonDown, kit::kMouseLeft, 0, ""});
  script.Add({32, kit::headless::Event::Type::ButtonUp, kit::kMouseLeft, 0, ""});  // ... held
  script.Click(36, 300, 300, true);
  script.Click(38, 350, 345);  // the pinch hitter's screen
  script.Move(40, 30, 20);     // its "完了", held
  script.Add({40, kit::headless::Event::Type::ButtonDown, kit::kMouseLeft, 0, ""});
  script.Add({50, kit::headless::Event::Type::ButtonUp, kit::kMouseLeft, 0, ""});
  script.Hold(54, kit::key::kEscape, 3);
  Start(script);
  EXPECT_EQ(Play(), MatchEnd::kLeftEarly);
  EXPECT_EQ(Frames(), 54);
  int pitches = 0;
  for (int p = 0; p < kPitcherEntries; ++p) pitches += m->score.pitches[0][p] + m->score.pitches[1][p];
  EXPECT_EQ(pitches, 0);
  EXPECT_EQ(Sounds(), (std::vector<std::string>{"play click", "play click"}));
}

struct BenchCase {
  int count;                  // first-squad players: the bench is count - 10
  std::vector<int> clicks;    // bench rows clicked, in order, a frame apart
  int chosen;                 // the row that took effect, -1 for none
};

TEST_F(WatchedMatch, PinchHittersFromBenchesOfNoneOneAndFour) {
  const BenchCase cases[] = {
      {10, {0}, -1},     // an empty bench: no row, only "完了" leaves
      {11, {0}, 0},
      {14, {3, 2}, 2},   // four listed, but only the first three rows answer
  };
  for (const BenchCase& c : cases) {
    SCOPED_TRACE(c.count);
    Script script;
    script.Click(2, 300, 300, true);
    script.Click(3, 350, 345);  // the second row: pinch hitter
    int frame = 5;
    for (int row : c.clicks) {
      script.Click(frame, 30, 120 + 30 * row);
      frame += 2;
    }
    Grab(frame - 1);
    script.Click(frame, 30, 20);  // "完了", in case no row took
    script.Hold(frame + 3, kit::key::kEscape, 3);
    Start(script);
    game->firstSquadCount = c.count;
    EXPECT_EQ(Play(), MatchEnd::kLeftEarly);
    const int bench = c.count - 10;
    if (c.chosen < 0) {
      EXPECT_STREQ(m->temporary[0].fullName, game->firstSquad[0].fullName);
      EXPECT_EQ(m->benchmuch[0], bench);
    } else {
      EXPECT_STREQ(m->temporary[0].fullName, game->firstSquad[10 + c.chosen].fullName);
      EXPECT_EQ(m->benchmuch[0], bench - 1);
    }
    if (c.count == 14) Keep("watched_pinch_hitter", Grabbed(frame - 1));
  }
}

TEST_F(WatchedMatch, PitcherChangesFromBenchesOfNoneOneAndFour) {
  const BenchCase cases[] = {
      {10, {0}, -1},
      {11, {0}, 0},
      {14, {3}, 3},  // seven rows answer here
  };
  for (const BenchCase& c : cases) {
    SCOPED_TRACE(c.count);
    Start();
    game->firstSquadCount = c.count;
    const int n = TopOfTheFirst(31);
    ASSERT_GT(n, 1);
    Script script;
    SkipTheRest(script);
    int frame = WaitFrame(n);
    script.Click(frame, 300, 300, true);
    script.Click(frame + 1, 350, 375);  // the third row: pitcher change
    frame += 3;
    const int screenShown = frame;  // the screen as it stands before the first click
    Grab(screenShown);
    for (int row : c.clicks) {
      script.Click(frame, 30, 120 + 30 * row);
      frame += 2;
    }
    script.Click(frame, 30, 20);  // "戻る", in case no row took
    script.Hold(frame + 3, kit::key::kEscape, 3);
    Start(script);
    game->firstSquadCount = c.count;
    kit::SeedRand(31);
    EXPECT_EQ(Play(), MatchEnd::kLeftEarly);
    if (c.chosen < 0) {
      EXPECT_EQ(m->score.pitcherIndex[0], 0);
      EXPECT_STREQ(m->temporary[9].fullName, game->firstSquad[9].fullName);
    } else {
      EXPECT_EQ(m->score.pitcherIndex[0], 1);
      EXPECT_STREQ(game->usedPitchers[0][1].fullName, game->firstSquad[10 + c.chosen].fullName);
      EXPECT_STREQ(m->temporary[9].fullName, game->firstSquad[10 + c.chosen].fullName);
      EXPECT_EQ(m->benchmuch[0], c.count - 11);
    }
    if (c.count == 14) Keep("watched_pitcher_change", Grabbed(screenShown));
  }
}

// T opens the card of the batter at the plate while waiting for a pitch, and after a pitch that
// ended a plate appearance the card of the side's next batter, also after the third out. The
// card shows the squad's player in that slot.
TEST_F(WatchedMatch, TheCardOnTBeforeAndAfterTheThirdOut) {
  Start();
  std::vector<Before> trace;
  const int n = TopOfTheFirst(31, &trace);
  ASSERT_GT(n, 1);
  const int lastOut = n - 1;  // the pitch of the third out
  const int atThePlate = trace[lastOut].turn[0] - 1;
  const int next = trace[n].turn[0] - 1;
  ASSERT_NE(atThePlate, next);

  std::vector<std::uint16_t> cards[2];
  const int pressAt[2] = {WaitFrame(lastOut), OutcomeFrame(lastOut)};
  for (int i = 0; i < 2; ++i) {
    Script script;
    SkipTheRest(script);
    script.Press(pressAt[i], kit::key::kT);
    Grab(pressAt[i] + 2);
    script.Press(pressAt[i] + 3, kit::key::kBackspace);
    script.Hold(pressAt[i] + 8, kit::key::kEscape, 3);
    Start(script);
    kit::SeedRand(31);
    EXPECT_EQ(Play(), MatchEnd::kLeftEarly);
    cards[i] = Grabbed(pressAt[i] + 2);
  }
  const std::vector<std::uint16_t> plate = CardOf(atThePlate), following = CardOf(next);
  EXPECT_EQ(Differ(cards[0], plate, 0, 0, 1024, 768), 0);
  EXPECT_EQ(Differ(cards[1], following, 0, 0, 1024, 768), 0);
  EXPECT_GT(Differ(plate, following, 0, 0, 1024, 768), 0);
}

// The rival's pitcher change: its chime, and the notice for 5,000 ms of the clock before the
// change is made.
TEST_F(WatchedMatch, TheRivalsNoticeLastsFiveSeconds) {
  Script script;
  Grab(100);
  script.Hold(320, kit::key::kEscape, 3);
  Start(script);
  ASSERT_TRUE(LoadOpponentTeam(*game, 0));  // with the faces, as before every game
  game->cpuFirstSquad[9].stamina = 0;      // tired from the first pitch
  std::vector<int> noticeFrames;
  std::vector<int> noticeMillis;
  watch->onPresent = [&, previous = watch->onPresent](int frame, const std::uint16_t* pixels) {
    previous(frame, pixels);
    if (Count(pixels, 210, 200, 245, 235, 0xffff00) > 20) {
      noticeFrames.push_back(frame);
      noticeMillis.push_back(kit::Millis());
    }
  };
  // The first draw makes the change (a remainder below 40 of 50).
  std::uint32_t seed = 1;
  for (;; ++seed) {
    kit::SeedRand(seed);
    if (kit::Rand() % 50 < 40) break;
  }
  const PlayerRecord starter = game->cpuFirstSquad[9];
  kit::SeedRand(seed);
  EXPECT_EQ(Play(), MatchEnd::kLeftEarly);
  ASSERT_FALSE(noticeFrames.empty());
  EXPECT_EQ(noticeFrames.front(), 3);
  EXPECT_EQ(static_cast<int>(noticeFrames.size()), noticeFrames.back() - noticeFrames.front() + 1);
  // The first notice frame is shown as the chime starts; the last one once 5,000 ms have passed.
  const int lasted = noticeMillis.back() - noticeMillis.front();
  EXPECT_GE(lasted, 5000);
  EXPECT_LT(lasted, 5000 + 1000 / 60);
  EXPECT_EQ(m->score.pitcherIndex[1], 1);
  EXPECT_STREQ(game->usedPitchers[1][0].fullName, starter.fullName);
  EXPECT_EQ(Sounds(), (std::vector<std::string>{"play school_chime"}));
  Keep("watched_rival_pitcher_change", Grabbed(100));
}

TEST_F(WatchedMatch, TheBannersSoundsAndPicturesOfEveryOutcome) {
  Start();
  using O = PitchOutcome;
  struct Case {
    O outcome;
    int hitKind, direction, fielder, steal;
    std::vector<std::pair<std::string, int>> banners;  // text and x
    int colour, sound, picture;
  } cases[] = {
      {O::kHit, 0, 0, 0, 0, {{"ヒット", 200}}, 0xff0000, gAssets.sndHit, gAssets.imgHit1},
      {O::kHit, 0, 1, 0, 0, {{"ヒット", 200}}, 0xff0000, gAssets.sndHit, gAssets.imgHit3},
      {O::kHit, 0, 2, 0, 0, {{"ヒット", 200}}, 0xff0000, gAssets.sndHit, gAssets.imgHit2},
      {O::kHit, 1, 0, 0, 0, {{"二塁打", 200}}, 0xff0000, gAssets.sndHit, -1},
      {O::kHit, 2, 2, 0, 0, {{"三塁打", 200}}, 0xff0000, gAssets.sndHit, -1},
      {O::kHit, 3, 1, 0, 0, {{"本塁打", 200}}, 0xff0000, gAssets.sndHomeRun, -1},
      {O::kFieldedOut, 0, 0, kThirdBase, 0, {{"サードゴロ", 200}}, 0xc0c0c0, gAssets.sndCatch, -1},
      {O::kFieldedOut, 0, 1, kCenterField, 0, {{"センターフライ", 200}}, 0xc0c0c0, gAssets.sndCatch, -1},
      {O::kFieldedOut, 0, 2, kFirstBase, 0, {{"ファーストゴロ", 200}}, 0xc0c0c0, gAssets.sndCatch, -1},
      {O::kError, 0, 0, kShortstop, 0, {{"ショートゴロ", 200}, {"エラー！！", 280}}, 0xc0c0c0, gAssets.sndCatch, -1},
      {O::kWeakGrounder, 0, 0, 0, 1, {{"凡打", 200}, {"盗塁成功", 280}}, 0xc0c0c0, gAssets.sndCatch, -1},
      {O::kFoul, 0, 0, 0, 0, {{"ファール", 200}}, 0xc0c0c0, gAssets.sndFoul, -1},
      {O::kSwingingStrike, 0, 0, 0, 2, {{"空振り", 200}, {"盗塁失敗", 300}}, 0xffd700, gAssets.sndSwingMiss, -1},
      {O::kStrikeoutSwinging, 0, 0, 0, 0, {{"空振り三振", 200}}, 0xffd700, gAssets.sndSwingMiss, -1},
      {O::kCalledStrike, 0, 0, 0, 0, {{"見逃し", 200}}, 0xffd700, -1, -1},
      {O::kStrikeoutLooking, 0, 0, 0, 0, {{"見逃し三振", 200}}, 0xffd700, -1, -1},
      {O::kBall, 0, 0, 0, 1, {{"ボール", 220}, {"盗塁成功", 300}}, 0x696969, -1, -1},
      {O::kWalk, 0, 0, 0, 0, {{"四球", 220}}, 0x696969, -1, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.banners[0].first);
    PitchReport r;
    r.outcome = c.outcome;
    r.hitKind = c.hitKind;
    r.direction = c.direction;
    r.fielder = c.fielder;
    r.stealResult = c.steal;
    const PitchShow show = DescribePitch(r);
    ASSERT_EQ(show.bannerCount, static_cast<int>(c.banners.size()));
    for (int i = 0; i < show.bannerCount; ++i) {
      EXPECT_EQ(std::string(show.banners[i].text), c.banners[i].first);
      EXPECT_EQ(show.banners[i].x, c.banners[i].second);
      EXPECT_EQ(show.banners[i].y, 50);
    }
    EXPECT_EQ(show.banners[0].colour, c.colour);
    if (c.outcome == O::kError) {
      EXPECT_EQ(show.banners[1].colour, 0);
    }
    EXPECT_EQ(show.sound, c.sound);
    EXPECT_EQ(show.picture, c.picture);
  }
}

// The field before a pitch with three runners on, then the pitch and its banner over it.
TEST_F(WatchedMatch, TheFieldWithRunnersAndABanner) {
  Start();
  auto g = std::make_unique<GameState>(*game);
  auto match = std::make_unique<MatchState>();
  auto before = std::make_unique<MatchState>();
  kit::SeedRand(5);
  StartMatch(*g, *match);
  PitchReport r;
  for (int pitch = 0; pitch < 5000; ++pitch) {
    if (match->score.topHalf == 1) RivalPitcherCheck(*g, *match);
    *before = *match;
    r = PlayPitch(*g, *match, MatchForm::kWatched);
    const bool loaded = before->dB[0] && before->dB[1] && before->dB[2];
    if (loaded && before->outCount > 0) break;
    ASSERT_FALSE(EndOfPitch(*match)) << "the bases were never loaded";
  }
  kit::ClearScreen();
  DrawWatchedScene(*g, *before);
  const std::vector<std::uint16_t> scene = screen_test::CanvasCopy();
  DrawWatchedPitch(r);
  const std::vector<std::uint16_t> pitched = screen_test::CanvasCopy();
  Keep("watched_field_runners_banner");
  EXPECT_GT(Differ(scene, pitched, 200, 50, 330, 82), 100);  // the banner
  auto empty = std::make_unique<MatchState>(*before);
  empty->dB[0] = empty->dB[1] = empty->dB[2] = 0;
  kit::ClearScreen();
  DrawWatchedScene(*g, *empty);
  const std::vector<std::uint16_t> noRunners = screen_test::CanvasCopy();
  EXPECT_GT(Differ(scene, noRunners, 960, 160, 1024, 174), 20);  // the runner on first's name
  EXPECT_GT(Differ(scene, noRunners, 930, 125, 1024, 139), 20);
  EXPECT_GT(Differ(scene, noRunners, 900, 160, 958, 174), 20);
  // One filled circle per out, in the count's place.
  EXPECT_EQ(scene[80 * 1024 + 900], 0xff0000 & 0xFFFF);

  // A ball that would land below 650 is drawn at 615.
  PitchReport low;
  low.dy = 100;
  low.outcome = PitchOutcome::kBall;
  kit::ClearScreen();
  DrawWatchedPitch(low);
  int w = 0, h = 0;
  ASSERT_TRUE(kit::PictureSize(gAssets.imgBall, &w, &h));
  const std::vector<std::uint16_t> ball = screen_test::CanvasCopy();
  kit::ClearScreen();
  kit::DrawPicture(507, 615, gAssets.imgBall, true);
  const std::vector<std::uint16_t> at615 = screen_test::CanvasCopy();
  EXPECT_EQ(Differ(ball, at615, 400, 560, 700, 768), 0);
}

}  // namespace
