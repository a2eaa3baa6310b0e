// The result screen of a finished match: the line score, and a detail page per side with each
// batting slot's line and plate appearances and each pitcher's line.
#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <initializer_list>

#include "match/screens.h"

#include "platform/banned.h"

namespace {

// The hover colour only redraws a caption over its button, and the fill colour is repainted under
// it each frame, so leaving a button restores the plain caption on the next frame.
constexpr int kButtonColour = 0x7fffd4, kHoverColour = 0xff00;

// Both edges count as inside: x from 900 to 1000 inclusive hits a button spanning those columns.
bool Inside(int x, int y, int x1, int y1, int x2, int y2) { return x >= x1 && x <= x2 && y >= y1 && y <= y2; }

void Add(std::vector<PageText>& out, int x, int y, int font, const char* format, ...) __attribute__((format(printf, 5, 6)));
// Formats into a 64-byte buffer: longer text is cut to 63 bytes, which can split a multibyte CP932
// character at the end.
void Add(std::vector<PageText>& out, int x, int y, int font, const char* format, ...) {
  char buf[64];
  va_list ap;
  va_start(ap, format);
  std::vsnprintf(buf, sizeof buf, format, ap);
  va_end(ap);
  out.push_back({x, y, buf, font});
}

void DrawTexts(const std::vector<PageText>& texts) {
  for (const PageText& t : texts) kit::DrawText(t.x, t.y, t.text.c_str(), 0, t.font);
}

// The name of batting slot k as the squad stores it (a pinch hitter's line carries the
// starter's name); a slot past the roster's players is empty.
const char* SlotName(const GameState& g, int side, int k) {
  // Side 0 reads the player's first squad and any other side the CPU's; k past the stored count
  // yields an empty name, not a read past the roster.
  if (side == 0) return k < g.firstSquadCount ? g.firstSquad[k].shortName : "";
  return k < g.cpuFirstSquadCount ? g.cpuFirstSquad[k].shortName : "";
}

struct Button {
  int y1, y2, captionX, captionY;
  const char* caption;
};
// All three buttons share the x range 900 to 1000; only their rows differ.
constexpr Button kFirstButton = {540, 580, 910, 550, "先攻結果"};
constexpr Button kSecondButton = {600, 640, 910, 610, "後攻結果"};
constexpr Button kDoneButton = {660, 700, 930, 670, "決定"};

// A detail page, drawn once and then shown until "戻る" or the window's close.
void ShowDetailPage(const GameState& g, const BoxScore& s, int side) {
  DrawDetailPage(g, s, side);
  for (;;) {
    // The page itself is never redrawn here; only the button is repainted over it each frame.
    if (kit::ShowFrame() != 0 || kit::PumpMessages() != 0) return;
    int x = 0, y = 0;
    kit::GetMouse(&x, &y);
    kit::FillRect(900, 660, 1000, 700, kButtonColour);
    kit::DrawText(930, 670, "戻る", 0, gAssets.fontDefault16);
    if (Inside(x, y, 900, 660, 1000, 700)) {
      kit::DrawText(930, 670, "戻る", kHoverColour, gAssets.fontDefault16);
      if (kit::MouseButtons() & kit::kMouseLeft) {
        kit::PlaySound(gAssets.sndClick, kit::Play::Once);
        // The 150 ms pause lets the click end before the caller's loop reads the mouse again.
        kit::Wait(150);
        return;
      }
    }
  }
}

}  // namespace

std::vector<PageText> LineScoreTexts(const BoxScore& s) {
  std::vector<PageText> out;
  const int font = gAssets.fontDefault16;
  const int rowY[2] = {155, 181};
  const int inning = static_cast<int>(s.inning);
  const int endInning = static_cast<int>(s.endInning);
  // Column x is 376 + 38 × (i − 1): inning 3 lands at 452. Innings outside 1..kInnings draw
  // nothing, so a clamped or odd inning never indexes past inningRuns.
  auto cell = [&](int side, int i) {
    if (i >= 1 && i <= kInnings) Add(out, 376 + 38 * (i - 1), rowY[side], font, "%d", s.inningRuns[side][i - 1]);
  };
  if (s.topHalf == 1) {
    // Ended after a full inning: the top of `inning` has not begun.
    for (int i = 1; i < inning; ++i) {
      cell(0, i);
      cell(1, i);
    }
  } else {
    // Ended in (or before) side 1's half: its last cell is marked.
    for (int i = 1; i <= inning; ++i) cell(0, i);
    for (int i = 1; i < inning; ++i) cell(1, i);
    // Clamped so an inning outside 1..kInnings still reads a valid cell of side 1's runs.
    const int runs = s.inningRuns[1][std::clamp(inning, 1, kInnings) - 1];
    if (runs == 0) {
      // The mark's x follows endInning, not inning: endInning 9 puts it at 416 + 38 × 6 = 644.
      out.push_back({416 + 38 * (endInning - 3), 181, "×", font});
    } else {
      // With runs scored, the number moves 2 pixels left and a 12-point × sits 14 right and 7
      // lower beside it.
      Add(out, 414 + 38 * (endInning - 3), 181, font, "%d", runs);
      out.push_back({428 + 38 * (endInning - 3), 188, "×", gAssets.fontDefault12});
    }
  }
  // Totals come from runs, not from summing the cells, so they show even where cells are skipped.
  Add(out, 718, rowY[0], font, "%d", s.runs[0]);
  Add(out, 718, rowY[1], font, "%d", s.runs[1]);
  return out;
}

std::vector<PageText> DetailPageTexts(const GameState& g, const BoxScore& s, int side) {
  std::vector<PageText> out;
  const int font = gAssets.fontDefault16;
  for (int k = 0; k < kBattingSlots; ++k) {
    const int y = 60 + 20 * k;
    const int atBats = s.atBats[side][k];
    // No at-bats shows 0.00 rather than dividing by zero; 3 hits in 10 at-bats prints 0.30.
    const double average = atBats == 0 ? 0.0 : static_cast<double>(s.hits[side][k]) / atBats;
    Add(out, 45, y, font, "%s", SlotName(g, side, k));
    Add(out, 160, y, font, "%.2f", average);
    Add(out, 205, y, font, "%d", atBats);
    Add(out, 235, y, font, "%d", s.hits[side][k]);
    Add(out, 266, y, font, "%d", s.runsBattedIn[side][k]);
    Add(out, 295, y, font, "%d", s.strikeouts[side][k]);
    Add(out, 324, y, font, "%d", s.walks[side][k]);
    Add(out, 382, y, font, "%d", s.stolenBases[side][k]);
    Add(out, 440, y, font, "%d", s.homeRuns[side][k]);
    for (int j = 0; j < kPaColumns; ++j) {
      const int code = s.paResult[side][k][j];
      // Codes outside 1..29 mark unused columns and draw nothing, which also keeps the label
      // lookup in range.
      if (code < 1 || code > 29) continue;
      // The label sits in its inning's column, 419 + 52 × inning, so two appearances in one inning
      // overlap.
      out.push_back({419 + 52 * s.paInning[side][k][j], y, kPlateAppearanceLabels[code], gAssets.fontDefault12});
    }
  }
  // pitcherIndex is the last pitcher used, so rows run 0 to it inclusive; the clamp keeps i below
  // kPitcherEntries.
  const int pitchers = std::min<int>(s.pitcherIndex[side], kPitcherEntries - 1);
  for (int i = 0; i <= pitchers; ++i) {
    const int y = 423 + 25 * i;
    const double ip = s.inningsPitched[side][i];
    Add(out, 70, y, font, "%s", g.usedPitchers[side][i].shortName);
    // A pitcher replaced before recording an out has no average to show.
    if (ip > 0) {
      // Runs per nine innings: 2 runs over 6.0 innings gives 2 × 9 / 6 = 3.00.
      Add(out, 158, y, font, "%.2f", s.runsAllowed[side][i] * 9 / ip);
    } else {
      out.push_back({158, y, "---", font});
    }
    Add(out, 213, y, font, "%.1f", ip);
    Add(out, 243, y, font, "%d", s.pitches[side][i]);
    Add(out, 284, y, font, "%d", s.hitsAllowed[side][i]);
    Add(out, 316, y, font, "%d", s.pitcherStrikeouts[side][i]);
    Add(out, 346, y, font, "%d", s.walksAllowed[side][i]);
    Add(out, 380, y, font, "%d", s.runsAllowed[side][i]);
  }
  return out;
}

void DrawResultPage(const BoxScore& s) {
  const int font = gAssets.fontDefault16;
  kit::DrawPicture(0, 0, gAssets.imgResultBack, false);
  for (const Button* b : {&kFirstButton, &kSecondButton, &kDoneButton}) {
    kit::FillRect(900, b->y1, 1000, b->y2, kButtonColour);
    kit::DrawText(b->captionX, b->captionY, b->caption, 0, font);
  }
  // Line-score cells come before the side captions, which are drawn last.
  DrawTexts(LineScoreTexts(s));
  kit::DrawText(197, 155, "先攻", 0, font);
  kit::DrawText(197, 181, "後攻", 0, font);
}

void DrawDetailPage(const GameState& g, const BoxScore& s, int side) {
  kit::ClearScreen();
  // The white fill lies under the background picture, so any part the picture leaves uncovered
  // shows white.
  kit::FillRect(0, 0, 1024, 720, 0xffffff);
  kit::DrawPicture(0, 0, gAssets.imgResultDetailBack, false);
  DrawTexts(DetailPageTexts(g, s, side));
}

void ShowMatchResult(GameState& g, const BoxScore& s) {
  const int font = gAssets.fontDefault16;
  for (;;) {
    // The whole page is redrawn every frame, so the hover captions below need no erasing.
    if (kit::ShowFrame() != 0 || kit::PumpMessages() != 0) return;
    kit::ClearScreen();
    int x = 0, y = 0;
    kit::GetMouse(&x, &y);
    DrawResultPage(s);
    // Read once per frame, so the done button and the side buttons all test the same click.
    const bool left = (kit::MouseButtons() & kit::kMouseLeft) != 0;
    if (Inside(x, y, 900, kDoneButton.y1, 1000, kDoneButton.y2)) {
      kit::DrawText(kDoneButton.captionX, kDoneButton.captionY, kDoneButton.caption, kHoverColour, font);
      if (left) {
        kit::PlaySound(gAssets.sndClick, kit::Play::Once);
        return;
      }
    }
    for (int side = 0; side < kSides; ++side) {
      const Button& b = side == 0 ? kFirstButton : kSecondButton;
      if (!Inside(x, y, 900, b.y1, 1000, b.y2)) continue;
      kit::DrawText(b.captionX, b.captionY, b.caption, kHoverColour, font);
      if (left) {
        kit::PlaySound(gAssets.sndClick, kit::Play::Once);
        // The detail page blocks here until it closes; the next frame then redraws the main page
        // from scratch.
        ShowDetailPage(g, s, side);
        // "戻る" stands where "決定" does: the click that closed the page must not close this one.
        kit::IgnoreHeldInput();
      }
    }
  }
}
