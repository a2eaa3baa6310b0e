// Start-up and the title loop.
#include "shell/shell.h"

#include <memory>

#include "adventure/adventure.h"
#include "platform/kit.h"
#include "state/state.h"

#include "platform/banned.h"

namespace {

// Where the adventure mode runs: after the new-game reset for "はじめから", with the state in
// memory for "つづきから". Its result does not matter here: the title comes back either way.
void EnterAdventure(GameState& state) { RunAdventure(state); }

// What keeps the game from reading the save folder, in the player's words; null when nothing.
const char* SaveFolderProblem() {
  switch (kit::SaveFolderAtStart()) {
    case kit::SaveFolderState::kReady:
      return nullptr;
    case kit::SaveFolderState::kBusy:
      return "ほかのゲームがセーブ中のまま終わりません。しばらくしてから起動し直してください";
    case kit::SaveFolderState::kUnsettled:
      break;
  }
  return "前回のセーブを仕上げられませんでした。セーブフォルダはそのままにしてあります。もう一度起動してください";
}

}  // namespace

int RunGame() {
  // The window opens before any picture decodes on a worker thread: opening it may fork this
  // process, and a copy forked while a worker holds a lock would wait for it for ever.
  kit::SetWindowed(true);
  kit::SetScreenMode(kit::kScreenWidth, kit::kScreenHeight, 16, 60);
  kit::SetCaption("白球オーナー道！");
  if (kit::Start() != 0) {
    kit::ShowMessage("起動失敗", "大失敗");
    return -1;
  }
  kit::SeedRand(kit::NowSeconds());
  // A save folder that the start could not settle is left as it was found, and nothing of it is
  // read: the game says why and ends, for a later start to settle it.
  if (const char* problem = SaveFolderProblem()) {
    kit::ShowMessage(problem, "失敗");
    kit::Shutdown();
    return -1;
  }

  // The global pictures decode while the state is built (the title waits for them, not for the
  // state's own pictures).
  PrefetchGlobalPictures();
  // The one game state, for the whole run (on the heap: it is about 200 KB).
  auto state = std::make_unique<GameState>();
  kit::UseBackBuffer();
  if (LoadGlobalAssets() == -1) {
    kit::ShowMessage("画像の読み込みに失敗しました", "失敗だー");
    kit::Shutdown();
    return -1;
  }

  while (kit::PumpMessages() == 0) {
    int choice = RunTitleMenu();
    switch (choice) {
      case kTitleNewGame:
        StartNewGame(*state);
        EnterAdventure(*state);
        break;
      case kTitleContinue:
        EnterAdventure(*state);
        break;
      case kTitleCatalogue:
        RunEventCatalogue(*state);
        break;
      default:  // "終了", or the window was closed
        kit::Shutdown();
        return 0;
    }
    kit::ShowFrame();
    kit::ClearScreen();
  }
  kit::Shutdown();
  return 0;
}
