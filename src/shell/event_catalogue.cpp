// The event catalogue: the events seen so far, six rows at a time, each explained on hover.
#include "shell/shell.h"

#include <algorithm>

#include "platform/banned.h"

namespace {

// One catalogue entry: its title and up to five lines of explanation. Lines left out of an
// initializer become nullptr, and the hover loop stops at the first nullptr or after five lines.
struct CatalogueEntry {
  const char* title;
  const char* lines[5];  // nullptr after the last line
};

// In eventSeen order: entry k is shown once eventSeen[k] is exactly 1.
constexpr CatalogueEntry kEntries[kEventCount] = {
    {"新年", {"新しい年を迎えるイベントです。", "ここで全選手の年齢が一つ上がります。"}},
    {"急成長",
     {"選手が突然大きく成長します。", "28歳以下の選手だけに起こります。",
      "一軍より二軍、二軍より三軍の方が大きく伸びます。", "メンタルが高いほど伸びも大きくなります。"}},
    {"ドラフト",
     {"おなじみのドラフト会議です。", "正式には新人選手選択会議といいます。",
      "競合する球団はありませんが、入団拒否がよくあります。", "ドラフト候補は1000人まで追加できます。"}},
    {"契約更改",
     {"戦力外通告や育成再契約などを行います。", "一年目の選手でも戦力外になることがあります。",
      "どの選手もいつでも戦力外にできます。"}},
    {"プロの洗礼",
     {"4月と5月に、一軍の新人だけに起こります。", "どれだけ活躍していても起こりえます。",
      "正しい選択をすれば被害を避けられます。"}},
    {"ミニキャンプ",
     {"短い期間の強化合宿です。", "現実では主にベテランが参加します。", "ここでは若手が選ばれることもあります。",
      "二軍だけで、三軍にはありません。"}},
    {"家族を養わないと",
     {"戦力外にした選手が戻ってきます。", "もどかしい悪いイベントです。", "めったに起こりません。"}},
    {"自転車で怪我", {"若手にもベテランにも起こる悪いイベントです。", "これもめったに起こりません。"}},
    {"おもんねえわ", {"指名した選手がいきなり問題を起こします。", "問題の種類はたくさんあります。"}},
    {"二年目のジンクス",
     {"一年目に活躍した選手が不振に陥ります。", "ここでは一年目に活躍していなくても起こります。",
      "一軍の二年目の選手なら誰にでも起こります。"}},
    {"二年目の飛躍",
     {"二年目の選手が大きく成長します。", "どの軍でも起こります。",
      "一軍より二軍、二軍より三軍の方が大きく伸びます。", "若手は気長に育てましょう。"}},
    {"売り込み外人",
     {"オフに外国人選手が売り込みに来ます。", "やって来るのは若い選手です。",
      "即戦力より育成向きの選手が多めです。", "名前は五つ、画像はシルエットだけです。",
      "お好みで変えてください。"}},
    {"打撃投手からの復帰",
     {"打撃投手が選手として復帰します。", "たいていは二十代の投手です。", "制球が高めになりがちです。",
      "名前は五つ、画像はシルエットだけです。", "お好みで変えてください。"}},
    {"ヤナギ事件",
     {"ドラフト一位、二位、三位、五位の選手が", "そろって入団を拒否します。", "まれに偶然起こります。",
      "ある選手を戦力外にした後にも起こります。", "その選手が若いうちに限ります。"}},
    {"怪我",
     {"文字どおりの怪我です。", "軽傷、中程度、重傷があります。", "体が高いほど怪我をしにくく、軽く済みます。",
      "怪我は能力が下がるだけで、試合には出られます。"}},
};

// The scroll value is the index of the event in the top row. With 15 entries and 6 rows it runs
// from 0 to 9, so scroll 9 shows events 9 to 14.
constexpr int kRows = 6;
constexpr int kMaxScroll = kEventCount - kRows;  // 9
constexpr int kTitleColour = 0xFF0000, kHoveredTitleColour = 0xFFFF;

// Any other value in eventSeen, including 2 or more, keeps the event hidden.
bool Seen(const GameState& s, int k) { return s.eventSeen[k] == 1; }

// The title of event k goes in visible row k - scroll, 93 pixels apart. For example, k = 7 with
// scroll 5 is row 2, drawn at y = 82 + 186 = 268.
void DrawTitle(int k, int scroll, int colour) {
  kit::DrawText(300, 82 + 93 * (k - scroll), kEntries[k].title, colour, gAssets.fontPop30);
}

void DrawBackButton(int colour) {
  kit::FillRect(11, 11, 141, 141, colour);
  kit::DrawText(55, 55, "戻る", 0, gAssets.fontDefault20);
}

}  // namespace

void RunEventCatalogue(GameState& s) {
  int catalogueScroll = 0;
  kit::Wait(150);
  const int music = s.sounds[kBgmCatalogue];
  kit::PlaySound(music, kit::Play::Loop);

  while (kit::ShowFrame() == 0 && kit::PumpMessages() == 0) {
    kit::ClearScreen();
    int x = 0, y = 0;
    kit::GetMouse(&x, &y);
    std::uint8_t buf[256];
    kit::GetKeys(buf);
    const bool pressed = (kit::MouseButtons() & kit::kMouseLeft) != 0 || buf[kit::key::kEnter] != 0;

    kit::DrawPicture(0, 0, s.imgEventListBack, false);
    DrawBackButton(0x7FFFD4);
    for (int k = 0; k < kEventCount; ++k) {
      // Only titles in the visible window are drawn: k - 5 <= scroll <= k. With scroll 3, that is
      // events 3 to 8.
      if (Seen(s, k) && k - (kRows - 1) <= catalogueScroll && catalogueScroll <= k) DrawTitle(k, catalogueScroll, kTitleColour);
    }

    // The back button's hit box includes its edges. A press stops the catalogue music, plays the
    // click, then waits 250 ms before returning to the title.
    if (x >= 11 && x <= 141 && y >= 11 && y <= 141) {
      DrawBackButton(0xEEE8AA);
      if (pressed) {
        kit::StopSound(music);
        kit::PlaySound(gAssets.sndClick, kit::Play::Once);
        kit::Wait(250);
        return;
      }
    } else {
      // Row r is hovered for x in 210..888 and y in 49+92r..136+92r; for r = 2 that is y 233..320.
      // Empty rows past the last event, and unseen events, show nothing.
      for (int r = 0; r < kRows; ++r) {
        int k = catalogueScroll + r;
        if (x < 210 || x > 888 || y < 49 + 92 * r || y > 136 + 92 * r) continue;
        if (k > kEventCount - 1 || !Seen(s, k)) continue;
        DrawTitle(k, catalogueScroll, kHoveredTitleColour);
        for (int i = 0; i < 5 && kEntries[k].lines[i] != nullptr; ++i) {
          kit::DrawText(225, 630 + 20 * i, kEntries[k].lines[i], 0, gAssets.fontDefault16);
        }
      }
    }

    // A held arrow key steps one row per frame, and the 150 ms wait sets the repeat rate. Values
    // out of range are pulled back at the end of the frame.
    if (buf[kit::key::kUp]) {
      --catalogueScroll;
      kit::Wait(150);
    }
    if (buf[kit::key::kDown]) {
      ++catalogueScroll;
      kit::Wait(150);
    }

    // The upper button (y 55..131) raises the scroll, showing later events. The lower one (y
    // 637..713) lowers it.
    if (x > 932 && x < 1019 && y > 55 && y < 131) {
      kit::DrawPicture(932, 54, s.imgEventListButton1, true);
      if (pressed) {
        ++catalogueScroll;
        kit::Wait(150);
      }
    } else if (x > 932 && x < 1019 && y > 637 && y < 713) {
      kit::DrawPicture(932, 636, s.imgEventListButton2, true);
      if (pressed) {
        --catalogueScroll;
        kit::Wait(150);
      }
    }

    // The steps are held to the list's range before they move it, so no count overflows.
    catalogueScroll -= std::clamp(kit::WheelSteps(), -kMaxScroll, kMaxScroll);
    // Each wheel step moves the top row by one, against the step's sign; the result is then held
    // to 0..9.
    if (catalogueScroll < 0) catalogueScroll = 0;
    if (catalogueScroll > kMaxScroll) catalogueScroll = kMaxScroll;
  }
}
