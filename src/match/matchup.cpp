// The comparison shown before a story match: the player's ten line-up players, then the
// opponent's first ten, each with four letter grades of batting, running, fielding and pitching.
#include "match/match.h"
#include "match/wrapping.h"

#include "platform/banned.h"

namespace {

constexpr int kShown = 10;  // players a page shows: the nine batters and the tenth slot

// The grades by band of 500, from a sum of 500 or less up.
constexpr MatchupGradeLabel kGrades[14] = {
    {"Ｎ", 0},        {"Ｍ", 0x696969}, {"Ｌ", 0xb0e0e6}, {"Ｋ", 0x1e90ff}, {"Ｊ", 0x191970},
    {"Ｉ", 0xfff8dc}, {"Ｈ", 0xffdead}, {"Ｇ", 0xbdb76b}, {"Ｆ", 0xfa8072}, {"Ｅ", 0xff0000},
    {"Ｄ", 0x800000}, {"Ｃ", 0xadff2f}, {"Ｂ", 0xff00},   {"Ａ", 0x6400},
};

// Where one player's texts go: even batting slots stand in the left column, odd ones in the
// right, each pair of slots in a band 140 pixels high.
struct RowPlace {
  int numberX, numberY;
  int positionX, nameX;
  int pictureX, pictureY;
  int gradeX, gradeY;  // 打 at (gradeX, gradeY), 走 20 below, 守 40 below, 投 40 right of 打
};
RowPlace PlaceOf(int p) {
  if (p % 2 == 0) return {0, 70 * p + 70, 40, 120, 250, 70 * p, 15, 70 * p + 5};
  return {400, 70 * p + 40, 440, 520, 650, 70 * p - 30, 415, 70 * p - 25};
}

void DrawCaptions() {
  const int font = gAssets.fontDefault16;
  for (int b = 0; b < kShown / 2; ++b) {
    const int y = 140 * b;
    kit::DrawText(0, y + 5, "打", 0, font);
    kit::DrawText(0, y + 25, "走", 0, font);
    kit::DrawText(0, y + 45, "守", 0, font);
    kit::DrawText(40, y + 5, "投", 0, font);
    kit::DrawText(400, y + 45, "打", 0, font);
    kit::DrawText(400, y + 65, "走", 0, font);
    kit::DrawText(400, y + 85, "守", 0, font);
    kit::DrawText(440, y + 45, "投", 0, font);
  }
}

void DrawGrade(int x, int y, std::int32_t sum) {
  const MatchupGradeLabel g = MatchupGrade(sum);
  kit::DrawText(x, y, g.label, g.colour, gAssets.fontDefault16);
}

// One team's page. A slot at or past the roster's count is an empty row: its number and
// line-up position, and nobody in it.
void DrawPage(const PlayerRecord* roster, int count, const MatchupSums* sums, const std::int32_t* lineupCodes) {
  const int font = gAssets.fontDefault20;
  DrawCaptions();
  for (int p = 0; p < kShown; ++p) {
    const RowPlace at = PlaceOf(p);
    kit::DrawTextF(at.numberX, at.numberY, 0xff4500, font, "%d番", p + 1);
    const bool present = p < count;
    const int code = lineupCodes ? lineupCodes[p] : (present ? roster[p].position : 0);
    if (code >= kPitcher && code <= kDesignatedHitter) {
      kit::DrawText(at.positionX, at.numberY, kPositionLabels[code], 0, font);
    }
    if (!present) continue;
    kit::DrawTextF(at.nameX, at.numberY, 0xff4500, font, "%s", roster[p].fullName);
    kit::DrawPicture(at.pictureX, at.pictureY, roster[p].pictureHandle, false);
    DrawGrade(at.gradeX, at.gradeY, sums[p].batting);
    DrawGrade(at.gradeX, at.gradeY + 20, sums[p].running);
    DrawGrade(at.gradeX, at.gradeY + 40, sums[p].fielding);
    DrawGrade(at.gradeX + 40, at.gradeY, sums[p].pitching);
  }
}

// One page: drawn afresh every frame until a click or any input (then a 150 ms wait), or until
// the window closes.
void RunPage(const PlayerRecord* roster, int count, const MatchupSums* sums, const std::int32_t* lineupCodes) {
  while (kit::ShowFrame() == 0 && kit::PumpMessages() == 0) {
    kit::ClearScreen();
    int x = 0, y = 0;
    kit::GetMouse(&x, &y);
    std::uint8_t keys[256];
    kit::GetKeys(keys);
    kit::FillRect(0, 0, kit::kScreenWidth, kit::kScreenHeight, 0x808080);
    DrawPage(roster, count, sums, lineupCodes);
    if ((kit::MouseButtons() & kit::kMouseLeft) || kit::AnyInput()) {
      kit::Wait(150);
      return;
    }
  }
}

}  // namespace

MatchupSums MatchupSumsOf(const PlayerRecord& r) {
  // Unsigned arithmetic throughout (halves and quarters by shifting), kept as a signed int.
  const std::uint32_t batting = (r.contactRight >> 1) + (r.contactLeft >> 1) + r.power + (r.wrist >> 2) + r.battingEye;
  const std::uint32_t running = r.speed + r.baseRunning + r.stealing;
  const std::uint32_t fielding = r.armStrength + r.throwingSpeed + r.throwingAccuracy + r.catching + r.firstStep;
  std::uint32_t pitching = r.velocity + r.pitchPower + r.control + r.quickDelivery;
  for (std::int32_t level : r.pitchLevel) pitching += wrapping::U(level);
  return {wrapping::S(batting), wrapping::S(running), wrapping::S(fielding), wrapping::S(pitching)};
}

MatchupGradeLabel MatchupGrade(std::int32_t sum) {
  // Bands of 500 with their upper bounds included: 501..1000 is Ｍ, 6001..6500 Ｂ, 6501 on Ａ.
  int band = sum <= 500 ? 0 : (sum - 1) / 500;
  if (band > 13) band = 13;
  return kGrades[band];
}

void ShowMatchup(const GameState& g) {
  MatchupSums sums[2 * kShown] = {};
  for (int p = 0; p < kShown; ++p) {
    if (p < g.firstSquadCount) sums[p] = MatchupSumsOf(g.firstSquad[p]);
    if (p < g.cpuFirstSquadCount) sums[kShown + p] = MatchupSumsOf(g.cpuFirstSquad[p]);
  }
  RunPage(g.firstSquad, g.firstSquadCount, sums, g.lineupPositions);
  RunPage(g.cpuFirstSquad, g.cpuFirstSquadCount, sums + kShown, nullptr);
}
