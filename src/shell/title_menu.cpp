// The title menu: four boxes, chosen by pointer, arrow keys and Enter.
#include "shell/shell.h"

#include "platform/banned.h"

namespace {

struct TitleRow {
  const char* label;
  int labelX, labelY;
};
constexpr TitleRow kRows[4] = {
    {"はじめから", 60, 55},
    {"つづきから", 60, 130},
    {"イベント集", 60, 205},
    {"終了", 90, 280},
};
constexpr int kBoxLeft = 50, kBoxRight = 220;
constexpr int kBoxColour = 0x191970, kSelectedColour = 0xFF00FF, kLabelColour = 0xFFDEAD;

int BoxTop(int row) { return 50 + 75 * row; }
int BoxBottom(int row) { return 100 + 75 * row; }

void DrawRow(int row, int colour) {
  kit::FillRect(kBoxLeft, BoxTop(row), kBoxRight, BoxBottom(row), colour);
  kit::DrawText(kRows[row].labelX, kRows[row].labelY, kRows[row].label, kLabelColour, gAssets.fontPop30);
}

// The row whose box (edges included) holds the point, or -1.
int RowAt(int x, int y) {
  if (x < kBoxLeft || x > kBoxRight) return -1;
  for (int row = 0; row < 4; ++row) {
    if (y >= BoxTop(row) && y <= BoxBottom(row)) return row;
  }
  return -1;
}

// The background and the four boxes, the one under the pointer (which becomes the selection)
// or else the selection highlighted. Returns the row under the pointer, or -1.
int DrawMenu(int& selection) {
  kit::DrawPicture(0, 0, gAssets.imgMenuBack, false);
  int x = 0, y = 0;
  kit::GetMouse(&x, &y);
  for (int row = 0; row < 4; ++row) DrawRow(row, kBoxColour);
  const int hovered = RowAt(x, y);
  if (hovered >= 0) selection = hovered;
  DrawRow(selection, kSelectedColour);
  return hovered;
}

int Choose(int selection) {
  kit::StopSound(gAssets.bgmOpening);
  kit::PlaySound(gAssets.sndClick, kit::Play::Once);
  return selection;
}

}  // namespace

int RunTitleMenu() {
  int selection = kTitleNewGame;
  kit::PlaySound(gAssets.bgmOpening, kit::Play::Loop);
  // A button or Enter still held from the screen that just closed (the catalogue's "戻る" lies
  // over "はじめから") chooses nothing until it is released.
  kit::IgnoreHeldInput();
  // The first frame shown is the menu itself, not the cleared screen the caller left.
  DrawMenu(selection);
  for (;;) {
    if (kit::ShowFrame() != 0 || kit::PumpMessages() != 0) return -1;
    const int hovered = DrawMenu(selection);

    if (kit::KeyDown(kit::key::kDown)) {
      if (selection < kTitleQuit) ++selection;
      kit::Wait(150);
    }
    if (kit::KeyDown(kit::key::kUp)) {
      if (selection > kTitleNewGame) --selection;
      kit::Wait(150);
    }
    if (hovered >= 0 && (kit::MouseButtons() & kit::kMouseLeft)) return Choose(selection);
    if (kit::KeyDown(kit::key::kEnter)) return Choose(selection);
  }
}
