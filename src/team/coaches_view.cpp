// The coaches view: the first and second squads' coaches, with the details of the one under the
// pointer. It changes nothing.
#include "team/team.h"

#include "platform/banned.h"

// Runs a per-frame loop that draws the six coaches from g.coaches in two groups of three, the
// first squad at y 50 to 110 and the second at y 180 to 240. When the pointer rests on a line's
// band, that coach's age, skills and salary are drawn at x 400. The loop ends when ShowFrame or
// PumpMessages returns nonzero, or when the back button at 950..1020 is left-clicked. A click
// plays a sound and waits 150 ms before returning.
void ShowCoaches(GameState& g) {
  const struct {
    int y;
    const char* format;
  } lines[6] = {
      {50, "一軍打撃コーチ %s"},  {80, "一軍投手コーチ %s"},  {110, "一軍守備走塁コーチ %s"},
      {180, "二軍打撃コーチ %s"}, {210, "二軍投手コーチ %s"}, {240, "二軍守備走塁コーチ %s"},
  };
  for (;;) {
    if (kit::ShowFrame() != 0 || kit::PumpMessages() != 0) return;
    kit::ClearScreen();
    int x = 0, y = 0;
    kit::GetMouse(&x, &y);
    kit::DrawPicture(0, 0, gAssets.imgPramBack, false);
    kit::FillRect(950, 5, 1020, 55, 0x7FFFD4);
    kit::DrawText(960, 25, "戻る", 0, gAssets.fontDefault16);
    for (int i = 0; i < 6; ++i) {
      const CoachRecord& c = g.coaches[i];
      kit::DrawTextF(0, lines[i].y, 0, gAssets.fontDefault16, lines[i].format, c.fullName);
      // Each band is 30 pixels tall with its lower edge excluded, so neighbouring lines never both
      // match. For example, pointer y 95 falls only in the 80..109 band, so coaches[1] is shown.
      if (x >= 0 && x <= 300 && y >= lines[i].y && y < lines[i].y + 30) {
        const int font = gAssets.fontDefault20;
        kit::DrawTextF(400, 100, 0, font, "%d歳", c.age);
        kit::DrawTextF(400, 130, 0, font, "人心掌握力 %d", c.manManagement);
        kit::DrawTextF(400, 220, 0, font, "指導力 %d", c.coachingSkill);
        kit::DrawTextF(400, 250, 0, font, "年俸 %d万円", c.salary);
      }
    }
    if (x >= 950 && x <= 1020 && y >= 5 && y <= 55) {
      kit::FillRect(950, 5, 1020, 55, 0xEEE8AA);
      kit::DrawText(960, 25, "戻る", 0, gAssets.fontDefault16);
      if (kit::MouseButtons() & kit::kMouseLeft) {
        kit::PlaySound(gAssets.sndClick, kit::Play::Once);
        kit::Wait(150);
        return;
      }
    }
  }
}
