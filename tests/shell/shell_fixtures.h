// A small shipped root for the start-up, title and catalogue tests: every global picture and
// sound, the adventure sounds, the catalogue's pictures, and the start-up files.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/codecs/image.h"
#include "support/test_support.h"

namespace shell_fixtures {

using testing_support::U8;

// A few silent MPEG-1 layer III frames (32 kbit/s, 44.1 kHz, mono): about half a second.
inline std::string Mp3() {
  std::string frame(104, '\0');
  frame[0] = '\xFF';
  frame[1] = '\xFB';
  frame[2] = '\x10';
  frame[3] = '\xC0';
  std::string out;
  for (int i = 0; i < 20; ++i) out += frame;
  return out;
}

// A picture of one colour, encoded by the path's extension.
inline std::string Picture(const std::string& path, int w, int h, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
  kit::Image img;
  img.width = w;
  img.height = h;
  img.rgba.resize(static_cast<std::size_t>(w) * h * 4);
  for (std::size_t i = 0; i < img.rgba.size(); i += 4) {
    img.rgba[i] = r;
    img.rgba[i + 1] = g;
    img.rgba[i + 2] = b;
    img.rgba[i + 3] = 255;
  }
  std::vector<std::uint8_t> bytes;
  std::string ext = path.substr(path.rfind('.') + 1);
  bool ok = ext == "png" ? kit::EncodePng(img, false, &bytes) : ext == "jpg" ? kit::EncodeJpeg(img, 90, &bytes)
                                                                            : kit::EncodeBmp(img, &bytes);
  return ok ? std::string(bytes.begin(), bytes.end()) : std::string();
}

// The global pictures in load order (UTF-8 store paths).
inline std::vector<std::string> GlobalPictures() {
  return {"material/back/tove.jpg",
          "material/back/menu.jpg",
          U8(u8"material/back/スタメン.jpg"),
          U8(u8"material/back/スタメンいじり.jpg"),
          U8(u8"material/back/グラウンド.jpg"),
          U8(u8"material/fightGazou/ピッチャー.png"),
          U8(u8"material/fightGazou/バッター.png"),
          "material/fightGazou/base.bmp",
          "material/fightGazou/base1.bmp",
          "material/fightGazou/base2.bmp",
          "material/fightGazou/base3.bmp",
          "material/fightGazou/base12.bmp",
          "material/fightGazou/base13.bmp",
          "material/fightGazou/base23.bmp",
          "material/fightGazou/base123.bmp",
          "material/back/mori.jpg",
          U8(u8"material/fightGazou/結果.png"),
          U8(u8"material/fightGazou/詳細成績発表.png"),
          "material/fightGazou/ball.png",
          U8(u8"material/fightGazou/采配.png"),
          U8(u8"material/back/波濤.jpg"),
          U8(u8"material/fightGazou/ヒット1.png"),
          U8(u8"material/fightGazou/ヒット2.png"),
          U8(u8"material/fightGazou/ヒット3.png"),
          "material/back/Pram.jpg"};
}

// Colours of the pictures the tests look at (8-bit channels; 565-exact in PNG).
constexpr std::uint8_t kMenuBack[3] = {40, 120, 200};
constexpr std::uint8_t kListBack[3] = {200, 200, 160};

struct Options {
  std::string missing;   // a file not to write (UTF-8 store path)
  bool bootCount = true;
  bool saves = true;     // the adventure save and the event-seen file
};

inline void WriteShellData(const std::string& root, const Options& o = {}) {
  auto put = [&](const std::string& path, const std::string& bytes) {
    if (path != o.missing) testing_support::WriteFixture(root, path, bytes);
  };
  for (const std::string& p : GlobalPictures()) {
    if (p == "material/back/menu.jpg") {
      put(p, Picture(p, 1024, 768, kMenuBack[0], kMenuBack[1], kMenuBack[2]));
    } else {
      put(p, Picture(p, 8, 8, 90, 90, 90));
    }
  }
  const std::string mp3 = Mp3();
  for (const char* s : {"click", "swing", "punch", "key_lock", "hanatsu", "bonda", "school_chime", "opening",
                        "poka", "Room_door", "Room_door_C", "notice", "powerup", "Clapping", "Cutter", "Tarvin1",
                        "sinano1", "tw055", "chocolatedaisakusen", "ashitaetudukusora", "tw037",
                        "tozasaretaseihoukei", "funenotabi", "harugakita", "tw052", "senka", "ryunomai",
                        "aveverumcorpus"}) {
    put(std::string("material/sound/") + s + ".mp3", mp3);
  }
  put(U8(u8"material/ad/画像/イベントリスト.png"),
      Picture(".png", 1024, 768, kListBack[0], kListBack[1], kListBack[2]));
  put(U8(u8"material/ad/画像/イベントリスト差分1.png"), Picture(".png", 87, 76, 250, 40, 40));
  put(U8(u8"material/ad/画像/イベントリスト差分2.png"), Picture(".png", 87, 76, 40, 250, 40));
  if (o.bootCount) put(U8(u8"material/save/起動回数.csv"), "12,first boot\r\n");
  if (o.saves) {
    std::string save(137 + 8, '\0');
    save[9] = 1;                    // map 1
    save[93] = 8;                   // name length
    save.replace(97, 8, "\x82\xe0\x82\xbf\x82\xdc\x82\xe9");  // もちまる
    put("material/ad/data.bin", save);
    put(U8(u8"material/save/データ.bin"), std::string(15, '\0'));
  }
}

// A screen test over one shipped root of these fixtures, written once per test program, and a
// fresh save folder per test. Skips when the picture codecs are not built.
class ScreenTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    shipped = new testing_support::TempDir;
    WriteShellData(shipped->Path());
  }
  static void TearDownTestSuite() {
    delete shipped;
    shipped = nullptr;
  }
  void SetUp() override {
    // The codecs are part of the build: a fixture they cannot encode is a failure.
    ASSERT_FALSE(Picture(".png", 1, 1, 0, 0, 0).empty()) << "picture codecs not built";
  }
  inline static testing_support::TempDir* shipped = nullptr;
  testing_support::TempDir save;
  std::unique_ptr<testing_support::HeadlessKit> kitOn;
};

// The store path of a sound as the headless sound log names it.
inline std::string Sound(const char* name) { return std::string("material/sound/") + name + ".mp3"; }

}  // namespace shell_fixtures
