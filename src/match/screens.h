// The frames of the watched match and of the result screen, drawn on the back buffer. The
// screens draw them frame by frame; benchmarks and tests draw them alone. Internal to match.
#pragma once

#include <string>
#include <vector>

#include "match/match.h"

// The field before a pitch: bases and runners, the count, the inning, the batting side's runs
// and the batter.
void DrawWatchedScene(const GameState& g, const MatchState& m);

// What the watched match shows for one pitch: its sound, its banners and a picture.
struct PitchBanner {
  const char* text;  // CP932
  int x, y, colour;
};
struct PitchShow {
  int sound = kit::kNoHandle;    // a global sound handle, or none
  PitchBanner banners[3] = {};   // the first `bannerCount` are drawn in this order
  int bannerCount = 0;
  int picture = kit::kNoHandle;  // the direction picture of a single, at (200, 100)
};
PitchShow DescribePitch(const PitchReport& r);
// The pitch over the scene already drawn: the ball, the banners and picture, and the sound.
void DrawWatchedPitch(const PitchReport& r);

// One text of a result page: where, what (CP932) and in which font, in colour 0.
struct PageText {
  int x, y;
  std::string text;
  int font;
  bool operator==(const PageText&) const = default;
};
// The cells of the line score, which depend on the half in which the game ended.
std::vector<PageText> LineScoreTexts(const BoxScore& s);
// The detail page of side 0 or 1: each batting slot's line and plate appearances, each
// pitcher's line.
std::vector<PageText> DetailPageTexts(const GameState& g, const BoxScore& s, int side);
// The main page as it stands without the pointer over a button.
void DrawResultPage(const BoxScore& s);
// The detail page, drawn once when it opens (its button is drawn by its loop).
void DrawDetailPage(const GameState& g, const BoxScore& s, int side);
