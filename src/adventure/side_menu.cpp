// The adventure's side menu at the right edge of the screen, and the adventure save it writes.
#include "adventure/adventure.h"
#include "team/team.h"

#include "platform/banned.h"

namespace {

enum MenuEntry : int { kSave, kTeam, kSpecials, kLineup, kStatus, kQuit, kEntries };

struct MenuBox {
  const char* label;
  int y1, y2;  // the box, and the pointer rows that hover it (both ends included)
  int labelX, labelY;
};
constexpr MenuBox kBoxes[kEntries] = {
    {"セーブ", 0, 54, 930, 14},       {"編成", 56, 110, 940, 70},     {"特別選手", 112, 166, 925, 126},
    {"スタメン", 168, 222, 925, 182}, {"ステータス", 224, 278, 910, 238}, {"終了", 714, 768, 940, 730},
};
constexpr int kPanelColour = 0xFFDEAD, kIdleColour = 0x7FFFD4, kHoverColour = 0xE6E6FA;
constexpr int kMenuLeft = 900;

void DrawBox(int entry, int colour) {
  const MenuBox& b = kBoxes[entry];
  kit::FillRect(kMenuLeft, b.y1, kit::kScreenWidth, b.y2, colour);
  kit::DrawText(b.labelX, b.labelY, b.label, 0, gAssets.fontDefault20);
}

int EntryAt(int y) {
  for (int e = 0; e < kEntries; ++e) {
    if (y >= kBoxes[e].y1 && y <= kBoxes[e].y2) return e;
  }
  return -1;
}

void Click() { kit::PlaySound(gAssets.sndClick, kit::Play::Once); }

// Failures end the adventure, silent, after their message.
AdventureStep SaveFailed(GameState& gs, const char* message) {
  StopAdventureSounds(gs);
  kit::ShowMessage(message, "失敗");
  return AdventureStep::kFail;
}

}  // namespace

int WriteAdventureSave(GameState& gs) {
  const std::vector<std::uint8_t> save = EncodeAdventureSave(gs);
  kit::TextWriter specials;
  WriteSpecialPlayers(specials, gs);
  const kit::FileWrite files[] = {{kAdventureSavePath, save.data(), save.size()},
                                  specials.AsWrite(kSpecialPlayersPath)};
  return kit::WriteFileSet(files);
}

AdventureStep RunSideMenu(GameState& gs, const AdventureFrame& f) {
  kit::FillRect(kMenuLeft, 0, kit::kScreenWidth, kit::kScreenHeight, kPanelColour);
  for (int e = 0; e < kEntries; ++e) DrawBox(e, kIdleColour);
  const int entry = EntryAt(f.mouseY);
  if (entry < 0) return AdventureStep::kGoOn;
  DrawBox(entry, kHoverColour);
  // A held button acts again in every frame it still hovers the entry.
  if (!(kit::MouseButtons() & kit::kMouseLeft)) return AdventureStep::kGoOn;

  switch (entry) {
    case kSave: {
      Click();
      const int failed = WriteAdventureSave(gs);
      if (failed == 0) return SaveFailed(gs, "data.binをオープンできませんでした");
      if (failed > 0) return SaveFailed(gs, "特別選手.txtをオープンできませんでした");
      return AdventureStep::kGoOn;
    }
    case kTeam:      // the team hub is not built yet
    case kSpecials:  // nor the special players' view
    case kLineup:    // nor the line-up editor with the special players
      Click();
      return AdventureStep::kGoOn;
    case kStatus:
      Click();
      ShowStatus(gs);
      // The click that closed the status view (its "戻る" lies over "終了") does not act here.
      kit::IgnoreHeldInput();
      return AdventureStep::kGoOn;
    case kQuit:
      StopAdventureSounds(gs);
      Click();
      return AdventureStep::kLeave;
    default:
      return AdventureStep::kGoOn;
  }
}
