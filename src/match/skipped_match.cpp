// The skipped match: the engine's loop without display or input.
#include "match/engine.h"
#include "match/match.h"

#include "platform/banned.h"

MatchEnd PlaySkippedMatch(GameState& g, MatchState& m, Pacing pacing) {
  StartMatch(g, m);
  // One engine for the whole game: nothing else touches the match while it runs.
  match_detail::Engine<false> engine(g, m);
  for (;;) {
    // One show and one pump per pitch keep the window alive; a closed window ends the game
    // without its result.
    if (pacing == Pacing::kShowEachPitch) {
      engine.Flush();
      const bool closed = kit::ShowFrame() != 0 || kit::PumpMessages() != 0;
      engine.Reload();
      if (closed) return MatchEnd::kLeftEarly;
    }
    if (m.score.topHalf == 1 && engine.RivalPitcherCheck()) {
      engine.Flush();
      kit::PlaySound(gAssets.sndPitcherChange, kit::Play::Once);
      engine.Reload();
    }
    engine.Pitch(MatchForm::kSkipped);
    if (engine.EndOfPitch()) {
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
