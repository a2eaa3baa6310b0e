// The special-player view: the hero's special players wherever they stand, with the details of
// one of them. It changes nothing: a special player's practice field holds his mark.
#include <algorithm>

#include "team/team.h"

#include "platform/banned.h"

namespace {

constexpr int kRows = 5;
// The daily practice passes special players by, so the strip chooses nothing for them; it says
// so right of the drill menu, under the icons.
constexpr char kNoPractice[] = "特別選手は練習では伸びません";
constexpr int kRefusalX = 480, kRefusalY = 56;

// Every record that carries the special mark, in slot order (a special player standing in the
// line-up is listed too), then any waiting in the off list.
int SpecialPlayers(GameState& g, PlayerRecord* out[kRows]) {
  int n = 0;
  for (PlayerRecord& r : g.firstSquad) {
    if (n < kRows && IsSpecialPlayer(r)) out[n++] = &r;
  }
  for (PlayerRecord& r : g.offList) {
    if (n < kRows && IsSpecialPlayer(r)) out[n++] = &r;
  }
  return n;
}

}  // namespace

void ShowSpecialPlayers(GameState& g) {
  std::uint8_t che[kRows] = {};
  bool selected = false;
  PracticeStrip strip;
  strip.lastSlot = 12;
  RefusalLine refusal;
  kit::Wait(150);
  for (;;) {
    if (kit::ShowFrame() != 0 || kit::PumpMessages() != 0) return;
    kit::ClearScreen();
    int x = 0, y = 0;
    kit::GetMouse(&x, &y);
    const bool leftDown = (kit::MouseButtons() & kit::kMouseLeft) != 0;

    kit::FillRect(0, 0, 1024, 768, 0xFFFFFF);
    kit::FillRect(950, 5, 1020, 55, 0x7FFFD4);
    kit::DrawText(960, 25, "戻る", 0, gAssets.fontDefault16);
    kit::DrawPicture(150, 20, g.imgPracticeIcons, true);

    PlayerRecord* players[kRows] = {};
    const int count = SpecialPlayers(g, players);
    int refusedChoice = RefusalLine::kNoButton;
    for (int i = 0; i < count; ++i) {
      kit::DrawTextF(800, 15 + 50 * i, PositionColour(players[i]->position), gAssets.fontPop30, "%s", players[i]->fullName);
    }
    for (int i = 0; i < count; ++i) {
      const int rowY = 15 + 50 * i;
      const bool hovered = x >= 800 && x <= 900 && y >= rowY && y < rowY + 50;
      if (!hovered && !che[i]) continue;
      kit::FillCircle(782, rowY + 7, 6, 0xBA55D3);
      if (!selected || che[i]) {
        PlayerRecord& p = *players[i];
        DrawPlayerPanel(p, PanelLines::kSpecial, x, y);
        // A choice here would overwrite the mark that makes him a special player.
        const bool special = IsSpecialPlayer(p);
        const int choice = RunPracticeStrip(p, strip, x, y, leftDown, !special);
        if (special) refusedChoice = choice;
      }
      if (leftDown) {
        std::fill(std::begin(che), std::end(che), 0);
        che[i] = 1;
        selected = true;
      }
    }
    if (kit::KeyDown(kit::key::kR)) {
      std::fill(std::begin(che), std::end(che), 0);
      selected = false;
    }
    ClosePracticeMenuAway(strip, x, y);
    refusal.Track(refusedChoice, refusedChoice >= 0 ? kNoPractice : nullptr, leftDown);
    refusal.Draw(kRefusalX, kRefusalY, 0, gAssets.fontDefault16);
    if (x >= 950 && x <= 1020 && y >= 5 && y <= 55) {
      kit::FillRect(950, 5, 1020, 55, 0xEEE8AA);
      kit::DrawText(960, 25, "戻る", 0, gAssets.fontDefault16);
      if (leftDown) {
        kit::PlaySound(gAssets.sndClick, kit::Play::Once);
        kit::Wait(150);
        return;
      }
    }
  }
}
