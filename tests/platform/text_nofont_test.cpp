// Fonts on a machine without any font file: no handle, and drawing with none is harmless.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <string>
#include <vector>

#include "platform/backend.h"
#include "platform/kit.h"
#include "support/test_support.h"

namespace {

TEST(TextWithoutFonts, MakeFontFailsCleanly) {
  // The font layer reads its configuration on first use; this one lists no font folder.
  testing_support::TempDir dir;
  testing_support::WriteFixture(dir.Path(), "fonts.conf", "<?xml version=\"1.0\"?>\n<fontconfig></fontconfig>\n");
  ::setenv("FONTCONFIG_FILE", (dir.Path() + "/fonts.conf").c_str(), 1);
  testing_support::HeadlessKit kit(testing_support::ShippedData(), dir.Path());

  for (const char* face : {static_cast<const char*>(nullptr), "HG創英角ﾎﾟｯﾌﾟ体", "IPAGothic"}) {
    EXPECT_EQ(kit::MakeFont(face, 16, kit::kDefaultThickness), kit::kNoHandle);
  }
  kit::ClearScreen();
  std::vector<std::uint16_t> before(kit::Canvas(), kit::Canvas() + kit::kScreenWidth * kit::kScreenHeight);
  kit::DrawText(10, 10, "あいう", 0xFFFF, kit::kNoHandle);
  kit::DrawTextF(10, 10, 0xFFFF, kit::kNoHandle, "%d %s", 3, "山田");
  EXPECT_EQ(kit::TextWidth("あいう", kit::kNoHandle), 0);
  EXPECT_EQ(std::vector<std::uint16_t>(kit::Canvas(), kit::Canvas() + kit::kScreenWidth * kit::kScreenHeight), before);
}

}  // namespace
