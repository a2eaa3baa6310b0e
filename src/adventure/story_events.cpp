// The story's events in the order the adventure frame tests them: the talk events of a standing
// frame after Z or Enter, and the automatic events of every frame. Each event whose test holds
// runs to its end before the next is tested, so a later test sees what an earlier one changed
// (the mother's send-off flows into the name entry in one press).
#include <vector>

#include "adventure/story.h"

#include "platform/banned.h"

namespace story {

std::span<const StoryEvent* const> TalkEvents() {
  static const std::vector<const StoryEvent*> order = [] {
    std::vector<const StoryEvent*> v = {&kAdviceGiver, &kRoadChallenger, &kSendOff, &kNameEntry, &kProfessor};
    for (const StoryEvent& e : Signposts()) v.push_back(&e);
    v.insert(v.end(), {&kPoorFamily, &kNeighbour, &kQuietHouse, &kShopKeeperEvent, &kThugs, &kBarChallenger,
                       &kBarRegular});
    return v;
  }();
  return order;
}

std::span<const StoryEvent* const> AutomaticEvents() {
  static const std::vector<const StoryEvent*> order = {&kRivalOwner,    &kOverheardTalk, &kFactionFight,
                                                       &kMessenger,     &kEasternSearch, &kSpecialChoice};
  return order;
}

}  // namespace story

namespace {

// Tests the events in order and runs each whose test holds. The window's close stops the
// testing (the loop's head test then ends the adventure); a game over ends it here.
AdventureStep RunInOrder(GameState& gs, AdventureFrame& frame, std::span<const story::StoryEvent* const> events) {
  for (const story::StoryEvent* e : events) {
    if (!story::StartsNow(gs, *e, frame)) continue;
    switch (story::RunStoryEvent(gs, *e, frame)) {
      case story::EventEnd::kGoOn: break;
      case story::EventEnd::kWindowClosed: return AdventureStep::kGoOn;
      case story::EventEnd::kEndAdventure: return AdventureStep::kLeave;
    }
  }
  return AdventureStep::kGoOn;
}

}  // namespace

AdventureStep RunTalkEvents(GameState& state, AdventureFrame& frame) {
  return RunInOrder(state, frame, story::TalkEvents());
}

AdventureStep RunAutomaticEvents(GameState& state, AdventureFrame& frame) {
  return RunInOrder(state, frame, story::AutomaticEvents());
}
