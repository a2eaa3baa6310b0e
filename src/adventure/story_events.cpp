// The story's events as the adventure frame tests them: the talk events of a standing frame and
// the automatic events of every frame. No event is written yet; both lists are empty.
#include "adventure/adventure.h"

#include "platform/banned.h"

AdventureStep RunTalkEvents(GameState& state, AdventureFrame& frame) {
  (void)state;
  (void)frame;
  return AdventureStep::kGoOn;
}

AdventureStep RunAutomaticEvents(GameState& state, AdventureFrame& frame) {
  (void)state;
  (void)frame;
  return AdventureStep::kGoOn;
}
