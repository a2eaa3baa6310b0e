// The result screen of a finished match: the line score, and a detail page per side with each
// batting slot's line and plate appearances and each pitcher's line.
#include <algorithm>
#include <initializer_list>

#include "match/match.h"

#include "platform/banned.h"

namespace {

constexpr int kButtonColour = 0x7fffd4, kHoverColour = 0xff00;

bool Inside(int x, int y, int x1, int y1, int x2, int y2) { return x >= x1 && x <= x2 && y >= y1 && y <= y2; }

void DrawLineScore(const BoxScore& s) {
  const int font = gAssets.fontDefault16;
  const int rowY[2] = {155, 181};
  const int inning = static_cast<int>(s.inning);
  const int endInning = static_cast<int>(s.endInning);
  auto cell = [&](int side, int i) {
    if (i < 1 || i > kInnings) return;
    kit::DrawTextF(376 + 38 * (i - 1), rowY[side], 0, font, "%d", s.inningRuns[side][i - 1]);
  };
  if (s.topHalf == 1) {
    // Ended after a full inning: the top of `inning` has not begun.
    for (int i = 1; i < inning; ++i) cell(0, i), cell(1, i);
  } else {
    // Ended in or before side 1's half: its last cell is marked.
    for (int i = 1; i <= inning; ++i) cell(0, i);
    for (int i = 1; i < inning; ++i) cell(1, i);
    const int last = std::clamp(inning, 1, kInnings);
    const int runs = s.inningRuns[1][last - 1];
    if (runs == 0) {
      kit::DrawText(416 + 38 * (endInning - 3), 181, "×", 0, font);
    } else {
      kit::DrawTextF(414 + 38 * (endInning - 3), 181, 0, font, "%d", runs);
      kit::DrawText(428 + 38 * (endInning - 3), 188, "×", 0, gAssets.fontDefault12);
    }
  }
  kit::DrawTextF(718, rowY[0], 0, font, "%d", s.runs[0]);
  kit::DrawTextF(718, rowY[1], 0, font, "%d", s.runs[1]);
}

// The name of batting slot k as stored in the squad (a pinch hitter's line carries the starter's
// name); a slot past the roster's players is empty.
const char* SlotName(const GameState& g, int side, int k) {
  if (side == 0) return k < g.firstSquadCount ? g.firstSquad[k].shortName : "";
  return k < g.cpuFirstSquadCount ? g.cpuFirstSquad[k].shortName : "";
}

void DrawDetailPage(const GameState& g, const BoxScore& s, int side, const double daritu[kSides][kBattingSlots]) {
  const int font = gAssets.fontDefault16;
  kit::ClearScreen();
  kit::FillRect(0, 0, 1024, 720, 0xffffff);
  kit::DrawPicture(0, 0, gAssets.imgResultDetailBack, false);
  for (int k = 0; k < kBattingSlots; ++k) {
    const int y = 60 + 20 * k;
    kit::DrawTextF(45, y, 0, font, "%s", SlotName(g, side, k));
    kit::DrawTextF(160, y, 0, font, "%.2f", daritu[side][k]);
    kit::DrawTextF(205, y, 0, font, "%d", s.atBats[side][k]);
    kit::DrawTextF(235, y, 0, font, "%d", s.hits[side][k]);
    kit::DrawTextF(266, y, 0, font, "%d", s.runsBattedIn[side][k]);
    kit::DrawTextF(295, y, 0, font, "%d", s.strikeouts[side][k]);
    kit::DrawTextF(324, y, 0, font, "%d", s.walks[side][k]);
    kit::DrawTextF(382, y, 0, font, "%d", s.stolenBases[side][k]);
    kit::DrawTextF(440, y, 0, font, "%d", s.homeRuns[side][k]);
    for (int j = 0; j < kPaColumns; ++j) {
      const int code = s.paResult[side][k][j];
      if (code < 1 || code > 29) continue;
      kit::DrawText(419 + 52 * s.paInning[side][k][j], y, kPlateAppearanceLabels[code], 0, gAssets.fontDefault12);
    }
  }
  const int pitchers = std::min<int>(s.pitcherIndex[side], kPitcherEntries - 1);
  for (int i = 0; i <= pitchers; ++i) {
    const int y = 423 + 25 * i;
    const double ip = s.inningsPitched[side][i];
    kit::DrawTextF(70, y, 0, font, "%s", g.usedPitchers[side][i].shortName);
    // A pitcher replaced before recording an out has no average to show.
    if (ip > 0) {
      kit::DrawTextF(158, y, 0, font, "%.2f", s.runsAllowed[side][i] * 9 / ip);
    } else {
      kit::DrawText(158, y, "---", 0, font);
    }
    kit::DrawTextF(213, y, 0, font, "%.1f", ip);
    kit::DrawTextF(243, y, 0, font, "%d", s.pitches[side][i]);
    kit::DrawTextF(284, y, 0, font, "%d", s.hitsAllowed[side][i]);
    kit::DrawTextF(316, y, 0, font, "%d", s.pitcherStrikeouts[side][i]);
    kit::DrawTextF(346, y, 0, font, "%d", s.walksAllowed[side][i]);
    kit::DrawTextF(380, y, 0, font, "%d", s.runsAllowed[side][i]);
  }
}

// A detail page, drawn once and then shown until "戻る" or the window's close.
void ShowDetailPage(const GameState& g, const BoxScore& s, int side, const double daritu[kSides][kBattingSlots]) {
  DrawDetailPage(g, s, side, daritu);
  for (;;) {
    if (kit::ShowFrame() != 0 || kit::PumpMessages() != 0) return;
    int x = 0, y = 0;
    kit::GetMouse(&x, &y);
    kit::FillRect(900, 660, 1000, 700, kButtonColour);
    kit::DrawText(930, 670, "戻る", 0, gAssets.fontDefault16);
    if (Inside(x, y, 900, 660, 1000, 700)) {
      kit::DrawText(930, 670, "戻る", kHoverColour, gAssets.fontDefault16);
      if (kit::MouseButtons() & kit::kMouseLeft) {
        kit::PlaySound(gAssets.sndClick, kit::Play::Once);
        kit::Wait(150);
        return;
      }
    }
  }
}

}  // namespace

void ShowMatchResult(GameState& g, const BoxScore& s) {
  double daritu[kSides][kBattingSlots];
  for (int side = 0; side < kSides; ++side) {
    for (int k = 0; k < kBattingSlots; ++k) {
      const int atBats = s.atBats[side][k];
      daritu[side][k] = atBats == 0 ? 0.0 : static_cast<double>(s.hits[side][k]) / atBats;
    }
  }
  const int font = gAssets.fontDefault16;
  struct Button {
    int y1, y2, captionX, captionY;
    const char* caption;
  };
  const Button first = {540, 580, 910, 550, "先攻結果"};
  const Button second = {600, 640, 910, 610, "後攻結果"};
  const Button done = {660, 700, 930, 670, "決定"};
  for (;;) {
    if (kit::ShowFrame() != 0 || kit::PumpMessages() != 0) return;
    kit::ClearScreen();
    int x = 0, y = 0;
    kit::GetMouse(&x, &y);
    kit::DrawPicture(0, 0, gAssets.imgResultBack, false);
    for (const Button* b : {&first, &second, &done}) {
      kit::FillRect(900, b->y1, 1000, b->y2, kButtonColour);
      kit::DrawText(b->captionX, b->captionY, b->caption, 0, font);
    }
    DrawLineScore(s);
    kit::DrawText(197, 155, "先攻", 0, font);
    kit::DrawText(197, 181, "後攻", 0, font);

    const bool left = (kit::MouseButtons() & kit::kMouseLeft) != 0;
    if (Inside(x, y, 900, done.y1, 1000, done.y2)) {
      kit::DrawText(done.captionX, done.captionY, done.caption, kHoverColour, font);
      if (left) {
        kit::PlaySound(gAssets.sndClick, kit::Play::Once);
        return;
      }
    }
    for (int side = 0; side < kSides; ++side) {
      const Button& b = side == 0 ? first : second;
      if (!Inside(x, y, 900, b.y1, 1000, b.y2)) continue;
      kit::DrawText(b.captionX, b.captionY, b.caption, kHoverColour, font);
      if (left) {
        kit::PlaySound(gAssets.sndClick, kit::Play::Once);
        ShowDetailPage(g, s, side, daritu);
        // "戻る" stands where "決定" does: the click that closed the page must not close this one.
        kit::IgnoreHeldInput();
      }
    }
  }
}
