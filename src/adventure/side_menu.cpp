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

// A screen opened from the menu: the click that opened it does not act in it (the hub's "終了"
// lies under "編成"), and the click or key that closed it does not act here (the status view's
// "戻る" lies over "終了").
template <typename Screen>
void Open(Screen screen) {
  kit::IgnoreHeldInput();
  screen();
  kit::IgnoreHeldInput();
}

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

void OpenTeamHub(GameState& gs) {
  // The put-back also when the roster cannot be loaded (the load skips it then), so that the
  // hub never saves a special player into the team file as a regular one.
  if (!LoadOpponentTeam(gs, 0)) PutBackSpecialPlayers(gs);
  StopAdventureSounds(gs);
  kit::PlaySound(gs.sounds[kBgmTeamHub], kit::Play::Loop);
  RunTeamHub(gs);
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
      if (failed == kit::kSetFinishedLater) ShowSaveFinishedLater();
      if (failed == 0) return SaveFailed(gs, "data.binをオープンできませんでした");
      if (failed > 0) return SaveFailed(gs, "特別選手.txtをオープンできませんでした");
      return AdventureStep::kGoOn;
    }
    case kTeam:
      Click();
      Open([&] { OpenTeamHub(gs); });
      return AdventureStep::kGoOn;
    case kSpecials:
      Click();
      Open([&] { ShowSpecialPlayers(gs); });
      return AdventureStep::kGoOn;
    case kLineup:
      Click();
      Open([&] { EditLineupWithSpecials(gs); });
      return AdventureStep::kGoOn;
    case kStatus:
      Click();
      Open([&] { ShowStatus(gs); });
      return AdventureStep::kGoOn;
    case kQuit:
      StopAdventureSounds(gs);
      Click();
      return AdventureStep::kLeave;
    default:
      return AdventureStep::kGoOn;
  }
}
