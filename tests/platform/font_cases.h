// The game's fonts and the symbols of its texts, shared by the text tests and the font sheet.
#pragma once

#include "platform/kit.h"

namespace font_cases {

// The game's five fonts, in the order it makes them.
struct FontCase {
  const char* label;
  const char* face;
  int size;
  int thickness;
};
inline const FontCase kGameFonts[] = {
    {"default16", nullptr, 16, kit::kDefaultThickness},
    {"pop30", "HG創英角ﾎﾟｯﾌﾟ体", 30, kit::kDefaultThickness},
    {"default20", "ＭＳ ゴシック", 20, kit::kDefaultThickness},
    {"default12", nullptr, 12, kit::kDefaultThickness},
    {"default16thick", nullptr, 16, 2},
};

// Characters of the game's texts that a face may lack: each must be drawn from somewhere.
inline const char* const kSymbols[] = {"→", "◆", "★", "【", "】", "…", "×", "！", "？", "１", "９", "Ａ", "ｚ",
                                        "↑", "↓", "※", "○", "●", "■", "ﾍ", "ﾞ", "ｰ", "ｽ", "ﾗ", "ﾝ", "ﾆ", "ｸ", "ﾟ"};

}  // namespace font_cases
