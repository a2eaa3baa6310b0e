// The status view: the hero's face, name and money on a white panel, with a "戻る" box.
#include "team/team.h"

#include "platform/banned.h"

namespace {

// The back box's corners, used both to draw it and to test the pointer; the test includes the
// edges.
constexpr int kBackX1 = 874, kBackY1 = 680, kBackX2 = 974, kBackY2 = 720;

void DrawBackBox(int colour) {
  kit::FillRect(kBackX1, kBackY1, kBackX2, kBackY2, colour);
  kit::DrawText(904, 690, "戻る", 0, gAssets.fontDefault16);
}

}  // namespace

void ShowStatus(GameState& s) {
  // The window closing, reported by a nonzero PumpMessages, is checked before each redraw.
  while (kit::PumpMessages() == 0) {
    kit::ClearScreen();
    int x = 0, y = 0;
    kit::GetMouse(&x, &y);
    kit::FillRect(50, 30, 974, 738, 0xFFFFFF);
    DrawBackBox(0x7FFFD4);
    kit::DrawPicture(60, 40, s.faceActor0[0], false);
    kit::DrawTextF(170, 30, 0, gAssets.fontDefault16, "%s", s.heroName);
    kit::DrawTextF(60, 160, 0, gAssets.fontDefault20, "所持金 %d万円", s.money);
    // Hovering repaints the box in the highlight colour. A held left button returns at once,
    // before this frame is shown.
    if (x >= kBackX1 && x <= kBackX2 && y >= kBackY1 && y <= kBackY2) {
      DrawBackBox(0xEEE8AA);
      if (kit::MouseButtons() & kit::kMouseLeft) {
        kit::PlaySound(gAssets.sndClick, kit::Play::Once);
        return;
      }
    }
    // Only PumpMessages ends the loop; this result goes unread.
    kit::ShowFrame();
  }
}
