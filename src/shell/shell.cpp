// Start-up and the title loop.
#include "shell/shell.h"

#include "platform/kit.h"
#include "state/state.h"

#include "platform/banned.h"

int RunGame() {
  kit::SetWindowed(true);
  kit::SetScreenMode(1024, 768, 16, 60);
  kit::SetCaption("白球オーナー道！");
  if (kit::Start() != 0) {
    kit::ShowMessage("起動失敗", "大失敗");
    return -1;
  }
  while (kit::PumpMessages() == 0) {
    kit::ClearScreen();
    kit::FillRect(100, 100, 300, 200, 0x7FFFD4);
    if (kit::ShowFrame() != 0) break;
  }
  kit::Shutdown();
  return 0;
}
