// The line with which a refusing button says why.
#include <cstring>

#include "team/team.h"

#include "platform/banned.h"

void RefusalLine::Track(int button, const char* why, bool pressed) {
  if (button != button_ || why == nullptr || (shown_ != nullptr && std::strcmp(shown_, why) != 0)) shown_ = nullptr;
  button_ = button;
  // A press off every button (the click that picks a player, say) refuses nothing.
  if (pressed && why != nullptr && button != kNoButton) shown_ = why;
}

void RefusalLine::Draw(int x, int y, int colour, int font) const {
  if (shown_ != nullptr) kit::DrawText(x, y, shown_, colour, font);
}
