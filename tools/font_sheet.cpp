// The font sheet: the game's five fonts, the symbols its texts use, a printf table and a blended
// line on one canvas, written as a PNG for a person to look over.
//   font_sheet [--out FILE]
// Default: build/review/text_sheet.png.
#include <sys/stat.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "platform/backend.h"
#include "platform/headless/headless.h"
#include "platform/kit.h"
#include "font_cases.h"

#include "platform/banned.h"

namespace {

using font_cases::kGameFonts;
using font_cases::kSymbols;

// Creates each folder named by the part of path before every slash after the first character, so
// the last part is taken as the file name and not made; mkdir failures, such as a folder that
// already exists, are ignored. Example: "build/review/text_sheet.png" makes "build", then
// "build/review".
void MakeParents(const std::string& path) {
  for (std::size_t pos = path.find('/', 1); pos != std::string::npos; pos = path.find('/', pos + 1)) {
    ::mkdir(path.substr(0, pos).c_str(), 0755);
  }
}

}  // namespace

int main(int argc, char** argv) {
  std::string out = HAKKYU_REVIEW_SHEET_DEFAULT;
  // Any argument other than "--out" followed by a value, including a trailing "--out" with nothing
  // after it, ends the program with exit code 2.
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--out") == 0 && i + 1 < argc) {
      out = argv[++i];
    } else {
      std::fprintf(stderr, "usage: font_sheet [--out FILE]\n");
      return 2;
    }
  }
  kit::headless::InstallHeadless();
  kit::SetStoreRoots("", "");
  kit::SetScreenMode(kit::kScreenWidth, kit::kScreenHeight, 16, 60);
  if (kit::Start() != 0) {
    std::fprintf(stderr, "font_sheet: the kit did not start\n");
    return 1;
  }
  // A handle of zero or below is only reported; drawing still goes ahead with it.
  int fonts[5];
  for (int i = 0; i < 5; ++i) {
    fonts[i] = kit::MakeFont(kGameFonts[i].face, kGameFonts[i].size, kGameFonts[i].thickness);
    if (fonts[i] <= 0) std::fprintf(stderr, "font_sheet: no font %s\n", kGameFonts[i].label);
  }

  kit::FillRect(0, 0, kit::kScreenWidth, kit::kScreenHeight, 0xFFFF);
  std::string symbols;
  for (const char* s : kSymbols) symbols += s;
  int y = 10;
  // Each font takes one block: a red label in fonts[3], then a sample line and the symbol line. y
  // grows by 14 plus twice the size plus 12, so a size of 16 uses 58 pixels.
  for (int i = 0; i < 5; ++i) {
    kit::DrawText(10, y, kGameFonts[i].label, 0xF800, fonts[3]);
    y += 14;
    kit::DrawText(10, y, "はじめから つづきから 投手交代 ﾍﾞｰｽﾗﾝﾆﾝｸﾞ 123 abc ＡＢＣ", 0, fonts[i]);
    kit::DrawText(10, y + kGameFonts[i].size + 2, symbols.c_str(), 0x001F, fonts[i]);
    y += 2 * kGameFonts[i].size + 12;
  }
  // The table box starts just below the last font block, at the y the loop left behind.
  kit::FillRect(60, y, 900, y + 130, 0x1af0e6);
  kit::DrawText(70, y + 10, "　　　 名前　　 右巧打　左巧打　パワー　リスト", 0, fonts[2]);
  kit::DrawTextF(70, y + 50, 0, fonts[2], "現打者　　 %6s %6d %6d %6d %6d", "山田", 55, 123, 7, 1000);
  kit::DrawTextF(70, y + 90, 0, fonts[2], "　　　　　 %6s %6d %6d %6d %6d", "ｲﾁﾛｰ", 300, 45, 250, 99);
  kit::SetBlend(kit::Blend::Alpha, 122);
  kit::DrawText(600, 10, "半透明 終了", 0xF800, fonts[1]);
  // Blending goes back to opaque after this one line, so only the line above is drawn half
  // transparent.
  kit::SetBlend(kit::Blend::None, 255);

  MakeParents(out);
  const bool written = kit::headless::DumpCanvas(out);
  // The kit is shut down before the write result is checked, so it stops on both the success and
  // failure paths.
  kit::Shutdown();
  if (!written) {
    std::fprintf(stderr, "font_sheet: cannot write %s\n", out.c_str());
    return 1;
  }
  std::printf("font_sheet: %s\n", out.c_str());
  return 0;
}
