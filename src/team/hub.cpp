// The team hub: date, money, the day's results, the secretary's advice, and the buttons to the
// squads, the coaches, the trade, the save and the day advance.
#include <algorithm>
#include <cstdio>

#include "team/team.h"

#include "platform/banned.h"

namespace {

enum HubButton : int {
  kFirstSquadButton = 0, kQuitButton = 1, kSaveButton = 2, kSecondSquadButton = 3, kThirdSquadButton = 4,
  kCoachesButton = 5, kTradeButton = 6, kNextDayButton = 7,
};

struct Button {
  int x1, y1, x2, y2;  // the box as drawn
  int hitY1;           // the top row that answers to the pointer
  int labelX, labelY;
  const char* label;
};

constexpr Button kButtons[8] = {
    {950, 5, 1020, 55, 5, 960, 25, "一軍"},
    {950, 70, 1020, 120, 70, 960, 90, "終了"},
    {950, 135, 1020, 185, 135, 960, 160, "セーブ"},
    {950, 200, 1020, 250, 200, 960, 220, "二軍"},
    {950, 265, 1020, 315, 265, 960, 285, "三軍"},
    {950, 330, 1020, 380, 330, 960, 350, "首脳陣"},
    {950, 395, 1020, 445, 395, 952, 415, "トレード"},
    {612, 700, 1012, 730, 701, 770, 705, "一日進める"},
};

constexpr int kButtonColour = 0x7FFFD4;
constexpr int kCursorColour = 0xEEE8AA;

// Edges included.
bool Inside(const Button& b, int x, int y) { return x >= b.x1 && x <= b.x2 && y >= b.hitY1 && y <= b.y2; }

void DrawButton(const Button& b, int colour) {
  kit::FillRect(b.x1, b.y1, b.x2, b.y2, colour);
  kit::DrawText(b.labelX, b.labelY, b.label, 0, gAssets.fontDefault16);
}

const char* ModeLabel(int mode) {
  switch (mode) {
    case kMatchSkip: return "スキップ";
    case kMatchWatch: return "観戦";
    case kMatchSuperSkip: return "超スキップ";
    default: return nullptr;
  }
}

void DrawHub(const GameState& g, int cursor) {
  kit::DrawPicture(0, 0, g.imgTeamBack, false);
  for (const Button& b : kButtons) DrawButton(b, kButtonColour);
  kit::DrawTextF(5, 1, 0xDC143C, gAssets.fontDefault16, "%d年%d月%d日", g.year, g.month, g.day);
  kit::DrawTextF(5, 21, 0xDC553C, gAssets.fontDefault16, "%d万円", g.money);
  kit::DrawPicture(10, 578, g.imgSecretary, true);

  for (const AdviceBlock& block : HubAdvice(g)) {
    kit::DrawPicture(220, 558, g.imgSpeechBox, true);
    for (int i = 0; i < 3; ++i) {
      if (!block[i].empty()) kit::DrawText(240, 568 + 20 * i, block[i].c_str(), 0, gAssets.fontDefault16);
    }
  }

  if (IsGameDay(g)) {
    const int font = gAssets.fontDefault12;
    kit::DrawText(120, 5, "今日の試合", 0, font);
    if (const char* mode = ModeLabel(g.matchMode)) kit::DrawText(190, 5, mode, 0, font);
    kit::DrawTextF(120, 20, 0, font, "デフォルトーズ %d - %d めかぶズ", g.ourRuns, g.oppRuns);
    kit::DrawTextF(120, 50, 0, font, "デフォルトーズ二軍 %d - %d ぶどうズ", g.secondOurRuns, g.secondOppRuns);
    kit::DrawTextF(120, 80, 0, font, "デフォルトーズ三軍 %d - %d いわしズ", g.thirdOurRuns, g.thirdOppRuns);
  }

  const Button& chosen = kButtons[cursor];
  if (cursor == kQuitButton) kit::SetBlend(kit::Blend::Alpha, 122);
  DrawButton(chosen, kCursorColour);
  if (cursor == kQuitButton) kit::SetBlend(kit::Blend::None, 0);
}

void Click() { kit::PlaySound(gAssets.sndClick, kit::Play::Once); }

// What a button does, whether chosen by a click or by Enter on the cursor. Returns true when
// the hub ends with *result.
bool Act(GameState& g, int button, bool clicked, int* result) {
  switch (button) {
    case kFirstSquadButton:
    case kSecondSquadButton:
    case kThirdSquadButton:
      Click();
      RunSquadScreen(g, button == kFirstSquadButton ? kFirstSquad : button == kSecondSquadButton ? kSecondSquad : kThirdSquad);
      kit::IgnoreHeldInput();
      return false;
    case kCoachesButton:
      Click();
      ShowCoaches(g);
      kit::IgnoreHeldInput();
      return false;
    case kTradeButton:
      Click();
      RunTrade(g);
      kit::IgnoreHeldInput();
      return false;
    case kQuitButton:
      Click();
      kit::Wait(150);
      kit::StopSound(g.sounds[kBgmTeamHub]);
      *result = 0;
      return true;
    case kSaveButton:
      // A click also writes the event-seen flags; Enter writes the three team texts alone.
      if (!SaveTeamFiles(g, clicked)) {
        *result = -1;
        return true;
      }
      kit::IgnoreHeldInput();
      return false;
    case kNextDayButton:
      kit::Wait(150);
      AdvanceOneDay(g);
      return false;
    default:
      return false;
  }
}

}  // namespace

std::vector<AdviceBlock> HubAdvice(const GameState& g) {
  std::vector<AdviceBlock> blocks;
  char line[128];
  // More than 15 losses are needed, so the rate is never taken over no games.
  if (g.firstLosses > 15) {
    const double rate = static_cast<double>(g.firstWins) / (g.firstWins + g.firstLosses);
    if (rate < 0.3) {
      AdviceBlock b;
      const int f = static_cast<int>(rate * 1000);
      if (f >= 100) {
        std::snprintf(line, sizeof line, "今現在の今年の勝率は.%dです。", f);
        b[0] = line;
      } else if (f >= 10) {
        std::snprintf(line, sizeof line, "今現在の今年の勝率は.0%dです。", f);
        b[0] = line;
      } else if (f >= 1) {
        std::snprintf(line, sizeof line, "今現在の今年の勝率は.00%dです。", f);
        b[0] = line;
      }
      b[1] = "監督の辞任を求める声が日に日に";
      b[2] = "大きくなっております。";
      blocks.push_back(b);
    }
  }
  if (g.month == 3 && g.day >= 1 && g.day <= 5) {
    std::snprintf(line, sizeof line, "あと%d日でドラフト会議です。", 6 - g.day);
    blocks.push_back({line, "足りないポジションを", "確認しておきましょう。"});
  }
  if (g.month == 12 && g.day >= 5 && g.day <= 9) {
    std::snprintf(line, sizeof line, "あと%d日で契約更改です。", 10 - g.day);
    blocks.push_back({line, "", ""});
  }
  return blocks;
}

int RunTeamHub(GameState& g) {
  kit::Wait(150);
  int cursor = kFirstSquadButton;
  for (;;) {
    if (kit::ShowFrame() != 0 || kit::PumpMessages() != 0) {
      kit::Wait(150);
      return 0;
    }
    kit::ClearScreen();
    int x = 0, y = 0;
    kit::GetMouse(&x, &y);
    std::uint8_t buf[256];
    kit::GetKeys(buf);

    for (int b = 0; b < 8; ++b) {
      if (Inside(kButtons[b], x, y)) cursor = b;
    }
    // Each key moves the cursor once per frame while held, then waits.
    const struct {
      int key, step;
    } moves[] = {{kit::key::kDown, 1}, {kit::key::kUp, -1}, {kit::key::kLeft, 1}, {kit::key::kRight, -1}};
    for (const auto& m : moves) {
      if (!buf[m.key]) continue;
      cursor = std::clamp(cursor + m.step, 0, 7);
      kit::Wait(150);
    }

    DrawHub(g, cursor);

    int result = 0;
    if (kit::MouseButtons() & kit::kMouseLeft) {
      int hit = -1;
      for (int b = 0; b < 8 && hit < 0; ++b) {
        if (Inside(kButtons[b], x, y)) hit = b;
      }
      if (hit >= 0) {
        if (Act(g, hit, true, &result)) return result;
      } else if (x >= 190 && x <= 260 && y >= 5 && y <= 20) {
        // The mode answers here on every day, also when the panel that shows it is not drawn.
        g.matchMode = g.matchMode == kMatchSkip ? kMatchWatch : g.matchMode == kMatchWatch ? kMatchSuperSkip : kMatchSkip;
        kit::Wait(150);
      }
    }
    // Enter acts on the cursor in the same frame; a key that closed a screen opened above has
    // been set aside until it is released.
    if (kit::KeyDown(kit::key::kEnter) && Act(g, cursor, false, &result)) return result;
  }
}
