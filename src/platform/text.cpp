// Fonts and text drawing in cells.
#include "platform/kit.h"

namespace kit {
int MakeFont(const char*, int, int) { return kNoHandle; }
void DrawText(int, int, const char*, int, int) {}
void DrawTextF(int, int, int, int, const char*, ...) {}
int TextWidth(const char*, int) { return 0; }
}  // namespace kit
