// The skipped match: the engine's loop without display or input.
#include "match/match.h"

#include "platform/banned.h"

MatchEnd PlaySkippedMatch(GameState& g, MatchState& m, Pacing pacing) {
  StartMatch(g, m);
  for (;;) {
    // One show and one pump per pitch keep the window alive; a closed window ends the game
    // without its result.
    if (pacing == Pacing::kShowEachPitch && (kit::ShowFrame() != 0 || kit::PumpMessages() != 0)) {
      return MatchEnd::kLeftEarly;
    }
    if (m.score.topHalf == 1 && RivalPitcherCheck(g, m)) kit::PlaySound(gAssets.sndPitcherChange, kit::Play::Once);
    PlayPitch(g, m, MatchForm::kSkipped);
    if (EndOfPitch(m)) {
      FinishMatch(g, m);
      return MatchEnd::kFinished;
    }
  }
}

MatchEnd SimulateMatch(GameState& g) {
  MatchState m;
  return PlaySkippedMatch(g, m, Pacing::kShowEachPitch);
}

MatchEnd SimulateMatchUnpaced(GameState& g) {
  MatchState m;
  return PlaySkippedMatch(g, m, Pacing::kNone);
}
