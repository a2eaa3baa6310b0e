// The watched match: the engine's game drawn pitch by pitch, with the waits for input around each
// pitch, the tactics menu and its substitutions, the ability card and the rival's pitcher change.
// The screen draws and waits only: every draw of chance is the engine's.
#include <algorithm>

#include "match/screens.h"

#include "platform/banned.h"

namespace {

constexpr int kMenuWidth = 100, kMenuHeight = 150, kMenuRow = 30;

const PlayerRecord* Roster(const MatchState& m, int side) { return side == 0 ? m.temporary : m.enemytemp; }

int BasesPicture(const MatchState& m) {
  const int bits = (m.dB[0] ? 1 : 0) | (m.dB[1] ? 2 : 0) | (m.dB[2] ? 4 : 0);
  const int pictures[8] = {gAssets.imgBaseEmpty, gAssets.imgBase1, gAssets.imgBase2,  gAssets.imgBase12,
                           gAssets.imgBase3,     gAssets.imgBase13, gAssets.imgBase23, gAssets.imgBase123};
  return pictures[bits];
}

void DrawPositionLabel(int code) {
  const char* label = nullptr;
  int colour = 0;
  switch (code) {
    case kCatcher: label = "捕手", colour = 0xff; break;
    case kFirstBase: label = "一塁手", colour = 0xffff00; break;
    case kSecondBase: label = "二塁手", colour = 0xffff00; break;
    case kThirdBase: label = "三塁手", colour = 0xffff00; break;
    case kShortstop: label = "遊撃手", colour = 0xffff00; break;
    case kLeftField: label = "左翼手", colour = 0xff00; break;
    case kCenterField: label = "中堅手", colour = 0xff00; break;
    case kRightField: label = "右翼手", colour = 0xff00; break;
    case kDesignatedHitter: label = "ＤＨ", colour = 0; break;
    default: return;  // the pitcher, and codes outside the table, have no label
  }
  kit::DrawText(40, 700, label, colour, gAssets.fontDefault20);
}

bool ShowAndPump() { return kit::ShowFrame() == 0 && kit::PumpMessages() == 0; }

bool Inside(int x, int y, int x1, int y1, int x2, int y2) { return x >= x1 && x <= x2 && y >= y1 && y <= y2; }

// The pinch-hitter screen (side 0 at bat) or the pitcher-change screen (side 1 at bat): the
// bench with the abilities that matter, and "変更" beside the rows that can be chosen.
void RunSubstitution(GameState& g, MatchState& m, bool pitcher) {
  const int font16 = gAssets.fontDefault16, font20 = gAssets.fontDefault20;
  const char* button = pitcher ? "戻る" : "完了";
  const int choosable = pitcher ? 7 : 3;
  for (;;) {
    if (!ShowAndPump()) return;
    int x = 0, y = 0;
    kit::GetMouse(&x, &y);
    kit::FillRect(0, 0, kit::kScreenWidth, kit::kScreenHeight, pitcher ? 0x1af0e6 : 0xfaf0e6);
    kit::FillRect(10, 10, 60, 30, 0x7fffd4);
    kit::DrawText(20, 11, button, 0xff0000, font16);
    const int bench = std::max(m.benchmuch[0], 0);
    if (pitcher) {
      const PlayerRecord& p = g.usedPitchers[0][m.score.pitcherIndex[0]];
      kit::DrawText(70, 10, "　　　 名前　　 球速　球威　制球　体力　キレ", 0, font20);
      kit::DrawTextF(70, 50, 0, font20, "登板中　　 %6s %5u %5u %5u %5d %5u", p.shortName, p.velocity, p.pitchPower,
                     p.control, p.stamina, p.sharpness);
    } else {
      const PlayerRecord& p = m.temporary[m.turn[0] - 1];
      kit::DrawText(70, 10, "　　　 名前　　 右巧打　左巧打　パワー　リスト", 0, font20);
      kit::DrawTextF(70, 50, 0, font20, "現打者　　 %6s %6u %6u %6u %6u", p.shortName, p.contactRight, p.contactLeft,
                     p.power, p.wrist);
    }
    for (int k = 0; k < bench; ++k) {
      const PlayerRecord& p = m.temporary[9 + m.dh[0] + k];
      const int rowY = 110 + 30 * k;
      kit::FillRect(10, rowY, 60, rowY + 20, 0x7fffd4);
      kit::DrawText(20, rowY, "変更", 0x7fffd4, font16);
      if (pitcher) {
        kit::DrawTextF(70, rowY, 0, font20, "　　　　　 %6s %5u %5u %5u %5d %5u", p.shortName, p.velocity, p.pitchPower,
                       p.control, p.stamina, p.sharpness);
      } else {
        kit::DrawTextF(70, rowY, 0, font20, "　　　　　 %6s %6u %6u %6u %6u", p.shortName, p.contactRight,
                       p.contactLeft, p.power, p.wrist);
      }
    }
    const bool left = (kit::MouseButtons() & kit::kMouseLeft) != 0;
    if (Inside(x, y, 10, 10, 60, 30)) {
      kit::FillRect(10, 10, 60, 30, 0x8eeeaa);
      kit::DrawText(20, 11, button, 0xff0000, font16);
      if (left) {
        kit::Wait(150);
        return;
      }
    }
    for (int k = 0; k < choosable && k < bench; ++k) {
      const int rowY = 110 + 30 * k;
      if (!Inside(x, y, 10, rowY, 60, rowY + 20)) continue;
      kit::FillRect(10, rowY, 60, rowY + 20, 0x8eeeaa);
      kit::DrawText(20, rowY + 1, "変更", 0xff0000, font16);
      if (left) {
        kit::Wait(150);
        if (pitcher) {
          ChangePitcher(g, m, k);
        } else {
          PinchHit(g, m, k);
        }
        return;
      }
    }
  }
}

// The tactics menu, opened at (menuX, menuY), over the frame already drawn; it stays until a row
// with an action is chosen.
void RunTacticsMenu(GameState& g, MatchState& m, int menuX, int menuY, bool* skipRest) {
  const int side = m.score.topHalf ? 0 : 1;
  for (;;) {
    if (!ShowAndPump()) return;
    int x = 0, y = 0;
    kit::GetMouse(&x, &y);
    kit::DrawPicture(menuX, menuY, gAssets.imgTacticsMenu, false);
    for (int k = 0; k < 5; ++k) {
      const int top = menuY + kMenuRow * k;
      if (!(menuX < x && x < menuX + kMenuWidth && top < y && y < top + kMenuRow)) continue;
      kit::StrokeRect(menuX, top, menuX + kMenuWidth, top + kMenuRow, 0xff0000);
      if (!(kit::MouseButtons() & kit::kMouseLeft)) break;
      const bool pinchHit = k == 1 && side == 0;
      const bool changePitcher = k == 2 && side == 1;
      if (k == 0) {
        kit::PlaySound(gAssets.sndClick, kit::Play::Once);
        kit::Wait(150);
        return;
      }
      if (pinchHit || changePitcher) {
        kit::PlaySound(gAssets.sndClick, kit::Play::Once);
        kit::Wait(100);
        kit::IgnoreHeldInput();  // the click that chose the row does not act on the next screen
        RunSubstitution(g, m, changePitcher);
        return;
      }
      if (k == 4) {
        kit::PlaySound(gAssets.sndClick, kit::Play::Once);
        kit::Wait(100);
        *skipRest = true;
        return;
      }
      break;  // a row without an action in this half
    }
  }
}

// The opponent brings in bench row `row`: the chime and five seconds of the notice over the
// current frame; the engine completes the change afterwards.
void ShowRivalNotice(const GameState& g, const MatchState& m, int row) {
  kit::PlaySound(gAssets.sndPitcherChange, kit::Play::Once);
  const PlayerRecord& out = g.usedPitchers[1][m.score.pitcherIndex[1]];
  const PlayerRecord& in = m.enemytemp[9 + m.dh[1] + row];
  const int start = kit::Millis();
  while (kit::Millis() - start <= 4999) {
    kit::DrawText(100, 60, "投手交代", 0x707070, gAssets.fontDefault20);
    kit::DrawTextF(100, 100, 0, gAssets.fontDefault20, "%s", out.shortName);
    kit::DrawPicture(100, 150, out.pictureHandle, false);
    kit::DrawText(210, 200, "→", 0xffff00, gAssets.fontPop30);
    kit::DrawTextF(245, 100, 0, gAssets.fontDefault20, "%s", in.shortName);
    kit::DrawPicture(245, 150, in.pictureHandle, false);
    if (!ShowAndPump()) return;
  }
}

const char* FielderBanner(int position) {
  switch (position) {
    case kThirdBase: return "サードゴロ";
    case kShortstop: return "ショートゴロ";
    case kSecondBase: return "セカンドゴロ";
    case kFirstBase: return "ファーストゴロ";
    case kLeftField: return "レフトフライ";
    case kCenterField: return "センターフライ";
    case kRightField: return "ライトフライ";
    default: return "";
  }
}

}  // namespace

// The field before a pitch: bases and runners, the count, the inning, the batting side's runs
// and the batter.
void DrawWatchedScene(const GameState& g, const MatchState& m) {
  const int side = m.score.topHalf ? 0 : 1;
  const PlayerRecord* roster = Roster(m, side);
  kit::DrawPicture(0, 0, gAssets.imgGround, false);
  kit::DrawPicture(900, 100, BasesPicture(m), false);
  const int runnerAt[3][2] = {{960, 160}, {930, 125}, {900, 160}};
  for (int b = 0; b < 3; ++b) {
    if (!m.dB[b]) continue;
    const int slot = std::clamp(m.dBr[b], 0, kWorkingRoster - 1);
    kit::DrawTextF(runnerAt[b][0], runnerAt[b][1], 0, gAssets.fontDefault12, "%s", roster[slot].fullName);
  }
  kit::StrokeRect(464, 520, 550, 620, 0xffff00);
  for (int k = 0; k < m.strikeCount; ++k) kit::FillCircle(900 + 20 * k, 50, 5, 0xffff00);
  for (int k = 0; k < m.ballCount; ++k) kit::FillCircle(900 + 20 * k, 20, 5, 0x2e8b57);
  for (int k = 0; k < m.outCount; ++k) kit::FillCircle(900 + 20 * k, 80, 5, 0xff0000);
  const int font = gAssets.fontDefault20;
  kit::DrawTextF(800, 25, 0, font, side == 0 ? "%d回表" : "%d回裏", static_cast<int>(m.score.inning));
  kit::DrawTextF(800, 50, 0x1e90ff, font, "%d 点", m.score.runs[side]);
  const int slot = m.turn[side] - 1;
  const PlayerRecord& batter = roster[slot];
  kit::DrawTextF(0, 700, 0xff0000, font, "%d番　　　　 %s", m.turn[side], batter.fullName);
  DrawPositionLabel(side == 0 ? g.lineupPositions[slot] : batter.position);
  kit::DrawPicture(0, 585, batter.pictureHandle, false);
}

void DrawWatchedPitch(const PitchReport& r) {
  const int ballY = 570 + r.dy > 650 ? 615 : 570 + r.dy;
  kit::DrawPicture(507 + r.dx, ballY, gAssets.imgBall, true);
  const PitchShow show = DescribePitch(r);
  kit::PlaySound(show.sound, kit::Play::Once);
  for (int i = 0; i < show.bannerCount; ++i) {
    const PitchBanner& b = show.banners[i];
    kit::DrawText(b.x, b.y, b.text, b.colour, gAssets.fontPop30);
  }
  if (show.picture != kit::kNoHandle) kit::DrawPicture(200, 100, show.picture, false);
}

PitchShow DescribePitch(const PitchReport& r) {
  PitchShow s;
  auto add = [&s](const char* text, int x, int colour) { s.banners[s.bannerCount++] = {text, x, 50, colour}; };
  constexpr int kHitColour = 0xff0000, kOutColour = 0xc0c0c0, kStrikeColour = 0xffd700, kBallColour = 0x696969;
  int stealX = 0;  // where this pitch's steal is told, 0 when no outcome tells one
  switch (r.outcome) {
    case PitchOutcome::kHit: {
      const char* const kinds[4] = {"ヒット", "二塁打", "三塁打", "本塁打"};
      const int kind = std::clamp(r.hitKind, 0, 3);
      s.sound = kind == 3 ? gAssets.sndHomeRun : gAssets.sndHit;
      add(kinds[kind], 200, kHitColour);
      if (kind == 0) {
        const int pictures[3] = {gAssets.imgHit1, gAssets.imgHit3, gAssets.imgHit2};
        s.picture = pictures[std::clamp(r.direction, 0, 2)];
      }
      break;
    }
    case PitchOutcome::kFieldedOut:
      s.sound = gAssets.sndCatch;
      add(FielderBanner(r.fielder), 200, kOutColour);
      break;
    case PitchOutcome::kError:
      s.sound = gAssets.sndCatch;
      add(FielderBanner(r.fielder), 200, kOutColour);
      add("エラー！！", 280, 0);
      break;
    case PitchOutcome::kWeakGrounder:
      s.sound = gAssets.sndCatch;
      add("凡打", 200, kOutColour);
      stealX = 280;
      break;
    case PitchOutcome::kFoul:
      s.sound = gAssets.sndFoul;
      add("ファール", 200, kOutColour);
      break;
    case PitchOutcome::kSwingingStrike:
      s.sound = gAssets.sndSwingMiss;
      add("空振り", 200, kStrikeColour);
      stealX = 300;
      break;
    case PitchOutcome::kStrikeoutSwinging:
      s.sound = gAssets.sndSwingMiss;
      add("空振り三振", 200, kStrikeColour);
      break;
    case PitchOutcome::kCalledStrike:
      add("見逃し", 200, kStrikeColour);
      stealX = 300;
      break;
    case PitchOutcome::kStrikeoutLooking:
      add("見逃し三振", 200, kStrikeColour);
      break;
    case PitchOutcome::kBall:
      add("ボール", 220, kBallColour);
      stealX = 300;
      break;
    case PitchOutcome::kWalk:
      add("四球", 220, kBallColour);
      break;
  }
  if (stealX != 0 && r.stealResult != 0) add(r.stealResult == 1 ? "盗塁成功" : "盗塁失敗", stealX, kOutColour);
  return s;
}

MatchEnd PlayWatchedMatch(GameState& g, MatchState& m) {
  StartMatch(g, m);
  kit::Wait(150);
  bool skipRest = false;
  std::uint8_t buf[256];
  for (;;) {
    if (!ShowAndPump()) return MatchEnd::kLeftEarly;
    const int side = m.score.topHalf ? 0 : 1;

    // Waiting for the pitch.
    bool shown = false;   // a frame of this wait was shown (the window is open)
    bool checked = side == 1;  // the rival's once-per-pitch test of a top half
    for (;;) {
      if (!ShowAndPump()) break;
      shown = true;
      kit::ClearScreen();
      int x = 0, y = 0;
      kit::GetMouse(&x, &y);
      DrawWatchedScene(g, m);
      kit::GetKeys(buf);
      if (!checked) {
        checked = true;
        const int row = RivalPitcherRoll(g, m);
        if (row >= 0) {
          ShowRivalNotice(g, m, row);
          ChangeRivalPitcher(g, m, row);
        }
      }
      if (buf[kit::key::kEscape]) return MatchEnd::kLeftEarly;
      if (kit::MouseButtons() & kit::kMouseRight) {
        // Kept on screen: the menu's 100 x 150 area never leaves the window.
        const int menuX = std::clamp(x, 0, kit::kScreenWidth - kMenuWidth);
        const int menuY = std::clamp(y, 0, kit::kScreenHeight - kMenuHeight);
        kit::IgnoreHeldInput();
        RunTacticsMenu(g, m, menuX, menuY, &skipRest);
        kit::IgnoreHeldInput();
      }
      if (buf[kit::key::kT]) {
        DrawAbilityCard(g, m.turn[side] - 1, side);
        kit::IgnoreHeldInput();
      }
      if (kit::AnyInput()) {
        kit::Wait(200);
        break;
      }
      if (skipRest) break;
    }
    // The window closed before the first frame: the pitch is still played, after its test.
    if (!checked) RivalPitcherCheck(g, m);

    const PitchReport r = PlayPitch(g, m, MatchForm::kWatched);
    if (shown) DrawWatchedPitch(r);

    // The outcome stays on screen until input (or at once when the rest is skipped).
    for (;;) {
      if (!ShowAndPump()) break;
      kit::GetKeys(buf);
      if (buf[kit::key::kEscape]) return MatchEnd::kLeftEarly;
      if (buf[kit::key::kT]) {
        DrawAbilityCard(g, m.turn[r.batterSide] - 1, r.batterSide);
        kit::IgnoreHeldInput();
        break;
      }
      if (kit::AnyInput()) {
        kit::Wait(150);
        break;
      }
      if (skipRest) break;
    }

    if (EndOfPitch(m)) {
      FinishMatch(g, m);
      kit::IgnoreHeldInput();  // the input that played the last pitch does not act on the result
      ShowMatchResult(g, m.score);
      return MatchEnd::kFinished;
    }
  }
}

MatchEnd WatchMatch(GameState& g) {
  MatchState m;
  return PlayWatchedMatch(g, m);
}
