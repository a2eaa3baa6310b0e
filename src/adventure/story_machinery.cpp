// The machinery every story event runs on: the trigger test, the cue, the dialogue loop with its
// window, tag, face and lines, the page's own shows (name entry, versus, world map, surprise
// mark, choice menu), the actions, the story match, the cut-in and the special-player choice.
#include <algorithm>
#include <cstring>
#include <string>

#include "adventure/story.h"
#include "match/match.h"
#include "team/team.h"

#include "platform/banned.h"

namespace story {
namespace {

// The window at the foot of the screen and the places on it.
constexpr int kWindowX1 = 5, kWindowY1 = 663, kWindowX2 = 1019, kWindowY2 = 763;
constexpr int kWindowColour = 0xE0FFFF;
constexpr int kTagX = 110, kTagY = 665;
constexpr int kLineX = 110, kLineY[3] = {685, 705, 725};
constexpr int kFaceX = 7, kFaceY = 665;
// The choice menu in the window: rows on the tag line and the two lines below, the cursor left.
constexpr int kMenuRowY[3] = {665, 685, 705};
constexpr int kMenuCursorX = 90;
// The choice box beside the window.
constexpr int kBoxX1 = 800, kBoxY1 = 100, kBoxX2 = 950, kBoxY2 = 210, kBoxColour = 0x7FFFD4;
constexpr int kBoxRowX = 805, kBoxRowY[3] = {105, 140, 175};
// The game's red, black on the 565 screen: the announcements, the versus label, the map marker.
constexpr int kAnnounceColour = 0xFF0000;
constexpr int kOncePages = 8;

enum class Outcome { kNone, kWon, kLost };

// A page whose one-time actions (of one side of its drawing) have run.
struct OnceDone {
  const Page* page = nullptr;
  bool beforeDrawing = false;
};

// What one run of an event keeps: the speaker, the row pages are chosen by (the last choice
// menu's, or what the last search found), the pages whose one-time actions have run, whether the
// last join found room, how the last story match went, and whether the event must stop.
struct Run {
  const Speaker* speaker = &kNoTag;
  int choiceCursor = 0;
  Room joined = Room::kAny;
  std::array<OnceDone, kOncePages> onceDone = {};
  Outcome outcome = Outcome::kNone;
  bool windowClosed = false;
  bool endAdventure = false;
};

bool Talking(const std::uint8_t* key) { return key[kit::key::kZ] || key[kit::key::kEnter]; }

int FontOf(Font f) { return f == Font::k20 ? gAssets.fontDefault20 : gAssets.fontDefault16; }

// A line with every "%s" replaced by the hero's name. The name is text, never a format: a name
// holding '%' is drawn as it stands. ('%' is never the second byte of a CP932 character.)
std::string WithName(const char* line, const GameState& gs) {
  std::string out;
  const std::size_t nameLength = strnlen(gs.heroName, sizeof gs.heroName);
  for (const char* p = line; *p != '\0'; ++p) {
    if (p[0] == '%' && p[1] == 's') {
      out.append(gs.heroName, nameLength);
      ++p;
    } else {
      out.push_back(*p);
    }
  }
  return out;
}

void DrawWithName(int x, int y, const char* text, int colour, int font, const GameState& gs) {
  if (text == nullptr) return;
  kit::DrawText(x, y, WithName(text, gs).c_str(), colour, font);
}

void DrawFace(const GameState& gs, const Face& face) {
  if (face.actor < 0) return;
  int count = 0;
  const int* frames = FaceFrames(gs, face.actor, &count);
  if (frames == nullptr || face.frame < 0 || face.frame >= count) return;
  kit::DrawPicture(kFaceX, kFaceY, frames[face.frame], face.transparent);
}

void DrawWindow() { kit::FillRect(kWindowX1, kWindowY1, kWindowX2, kWindowY2, kWindowColour); }

void DrawTag(const GameState& gs, const Speaker& s) {
  if (s.heroTag) {
    DrawWithName(kTagX, kTagY, "【%s】", 0, gAssets.fontDefault16, gs);
  } else if (s.tag != nullptr) {
    kit::DrawText(kTagX, kTagY, s.tag, 0, gAssets.fontDefault16);
  }
}

bool ShowAndPump() { return kit::ShowFrame() == 0 && kit::PumpMessages() == 0; }

// The map under a scene, drawn from a cleared screen so that nothing of the last page stays
// beside a map smaller than the screen.
void DrawMapUnder(const GameState& gs, int scrollX, int scrollY) {
  kit::ClearScreen();
  DrawAdventureMap(gs, scrollX, scrollY);
}

void ApplyMusic(GameState& gs, const Music& m) {
  if (m.stop != Music::kNone) kit::StopSound(gs.sounds[m.stop]);
  if (m.loop != Music::kNone) kit::PlaySound(gs.sounds[m.loop], kit::Play::Loop);
}

// The rows of the choice menu in the window and the cursor beside one.
void DrawMenuRows(const GameState& gs, const Page& page, int cursor) {
  for (int r = 0; r < 3; ++r) {
    DrawWithName(kLineX, kMenuRowY[r], page.lines[static_cast<std::size_t>(r)], 0, gAssets.fontDefault16, gs);
  }
  kit::DrawText(kMenuCursorX, kMenuRowY[0] + 20 * cursor, "→", 0, gAssets.fontDefault16);
}

// The choice menu in the window: its own frames until Z or Enter, the first of them with its
// rows drawn. A key still held from the page before chooses nothing: a row is chosen by a press
// made while the menu is seen. The row stays in run.choiceCursor; the confirming key stays in the
// key table, so it also turns the page, and is set aside for the page after it, which waits for a
// new press.
void RunChoiceMenu(GameState& gs, const Page& page, Run& run, AdventureFrame& f) {
  kit::IgnoreHeldInput();
  DrawMenuRows(gs, page, run.choiceCursor);
  for (;;) {
    if (!ShowAndPump()) return;
    DrawMapUnder(gs, 0, 0);
    kit::GetKeys(f.key);
    DrawWindow();
    DrawMenuRows(gs, page, run.choiceCursor);
    if (f.key[kit::key::kDown]) {
      if (run.choiceCursor < 2) ++run.choiceCursor;
      kit::Wait(100);
    } else if (f.key[kit::key::kUp]) {
      if (run.choiceCursor > 0) --run.choiceCursor;
      kit::Wait(100);
    } else if (Talking(f.key)) {
      kit::Wait(150);
      kit::IgnoreHeldInput();
      return;
    }
  }
}

// A one-time action runs on the first frame its page is shown, once per event (a page's actions
// before and after its drawing are counted apart).
bool FirstTime(Run& run, const Page* page, bool beforeDrawing) {
  for (OnceDone& done : run.onceDone) {
    if (done.page == page && done.beforeDrawing == beforeDrawing) return false;
    if (done.page == nullptr) {
      done = {page, beforeDrawing};
      return true;
    }
  }
  return false;  // more one-time pages than any event has: none runs twice
}

// 1, 2 or 3: the last squad with a player of this name; 0 when none has him.
int SquadOf(const GameState& gs, const char* fullName) {
  const struct {
    const PlayerRecord* players;
    std::int32_t count;
    int capacity;
  } squads[3] = {{gs.firstSquad, gs.firstSquadCount, kFirstSquadSlots},
                 {gs.secondSquad, gs.secondSquadCount, kFarmSquadSlots},
                 {gs.thirdSquad, gs.thirdSquadCount, kFarmSquadSlots}};
  int found = 0;
  for (int q = 0; q < 3; ++q) {
    const int count = std::clamp<int>(squads[q].count, 0, squads[q].capacity);
    for (int i = 0; i < count; ++i) {
      if (std::strncmp(squads[q].players[i].fullName, fullName, sizeof squads[q].players[i].fullName) == 0) {
        found = q + 1;
        break;
      }
    }
  }
  return found;
}

void Perform(GameState& gs, const Action& a, Run& run) {
  switch (a.what) {
    case Do::kNothing: break;
    case Do::kSetFlag:
      if (a.a >= 0 && a.a < kStoryFlags) gs.storyFlags[a.a] = a.b;
      break;
    case Do::kAddMoney:
      gs.money = static_cast<std::int32_t>(static_cast<std::uint32_t>(gs.money) + static_cast<std::uint32_t>(a.a));
      break;
    case Do::kOpenCell:
      if (a.a >= 0 && a.a < kLayerColumns && a.b >= 0 && a.b < kLayerRows) gs.collisionLayer[a.b][a.a] = 0;
      break;
    case Do::kPlaceNpc:
      if (a.a >= 0 && a.a < kNpcSlots) {
        gs.npcOffsetX[a.a] = a.b;
        gs.npcOffsetY[a.a] = a.c;
      }
      break;
    case Do::kStopMusic: kit::StopSound(gs.sounds[a.a]); break;
    case Do::kLoopMusic: kit::PlaySound(gs.sounds[a.a], kit::Play::Loop); break;
    case Do::kPushHero: MoveHeroBy(gs, 0, a.a - gs.heroY); break;
    case Do::kEndAdventure: run.endAdventure = true; break;
    case Do::kJoinSquad:
      if (a.record != nullptr) run.joined = JoinSquad(gs, a.a, *a.record, a.picture) ? Room::kJoined : Room::kNoRoom;
      break;
    case Do::kFindPlayer:
      if (a.record != nullptr) run.choiceCursor = SquadOf(gs, a.record->fullName);
      break;
    case Do::kOpenShop:
      RunSpecialPlayerShop(gs);
      kit::IgnoreHeldInput();  // the click on "戻る" turns no page
      break;
  }
}

void PerformAll(GameState& gs, std::span<const Action> actions, Run& run) {
  for (const Action& a : actions) Perform(gs, a, run);
}

bool OnceOnly(const Action& a) { return a.what == Do::kJoinSquad || a.what == Do::kOpenShop; }
// Joins run before their page is drawn, so that the page can say whether there was room.
bool BeforeDrawing(const Action& a) { return a.what == Do::kJoinSquad; }

// The page's actions of one side of its drawing: the one-time ones on its first frame only.
void RunPageActions(GameState& gs, const Page& page, Run& run, bool beforeDrawing) {
  bool once = false;
  for (const Action& a : page.actions) once = once || (OnceOnly(a) && BeforeDrawing(a) == beforeDrawing);
  const bool first = once && FirstTime(run, &page, beforeDrawing);
  for (const Action& a : page.actions) {
    if (BeforeDrawing(a) != beforeDrawing) continue;
    if (!OnceOnly(a) || first) Perform(gs, a, run);
  }
}

bool ForRow(const Page& page, const Run& run) { return page.rows == 0 || (page.rows & Rows(run.choiceCursor)) != 0; }
bool ForRoom(const Page& page, const Run& run) { return page.room == Room::kAny || page.room == run.joined; }

// The page's face, lines, text and show. Live, its editor and its menu open; else (the frame
// drawn before a dialogue's first show) the menu's rows are only drawn and the editor waits.
void DrawPageContent(GameState& gs, const Page& page, Run& run, AdventureFrame& f, bool live) {
  DrawFace(gs, page.face);
  for (int i = 0; i < 3; ++i) {
    if (page.show == Show::kChoiceMenu) break;  // the menu draws its rows itself
    DrawWithName(kLineX, kLineY[i], page.lines[static_cast<std::size_t>(i)], 0, gAssets.fontDefault16, gs);
  }
  DrawWithName(page.text.x, page.text.y, page.text.text, page.text.colour, FontOf(page.text.font), gs);
  switch (page.show) {
    case Show::kNothing: break;
    case Show::kNameInput:
      // No cancel: whatever the editor holds when it returns is the name.
      if (live) kit::EditLine(500, 400, kHeroNameBytes, gs.heroName, sizeof gs.heroName);
      break;
    case Show::kVersus:
      if (page.cutin >= 0 && page.cutin < 16) kit::DrawPicture(240, 120, gs.cutins[page.cutin], false);
      kit::DrawPicture(240, 504, gs.cutins[0], false);
      kit::DrawText(400, 370, "ＶＳ", kAnnounceColour, gAssets.fontPop30);
      break;
    case Show::kWorldMap:
      kit::DrawPicture(0, 0, gs.imgWorldMap, false);
      kit::FillCircle(page.markerX, page.markerY, 9, kAnnounceColour);
      break;
    case Show::kSurprise:
      kit::DrawPicture(16 * (5 - gs.npcOffsetX[3]) + 8, 16 * (4 - gs.npcOffsetY[3]), gs.imgSurprise, true);
      break;
    case Show::kChoiceMenu:
      if (live) {
        RunChoiceMenu(gs, page, run, f);
      } else {
        DrawMenuRows(gs, page, run.choiceCursor);
      }
      break;
  }
}

// Whether the dialogue lists an entry of the page for the row chosen.
bool Listed(const Dialogue& d, int pageIndex, const Run& run) {
  return std::any_of(d.pages.begin(), d.pages.end(),
                     [&](const Page& p) { return p.page == pageIndex && ForRow(p, run); });
}

// A page over the map: its speaker, the window and the tag, and its entries for the row and the
// room. Live, the page's actions run before and after its drawing; else it is only drawn.
void DrawPage(GameState& gs, const Dialogue& d, int pageIndex, Run& run, AdventureFrame& f, bool live) {
  DrawMapUnder(gs, d.zeroScroll ? 0 : f.scrollX, d.zeroScroll ? 0 : f.scrollY);
  if (live) {
    for (const Page& p : d.pages) {
      if (p.page == pageIndex && ForRow(p, run)) RunPageActions(gs, p, run, true);
    }
  }
  for (const Page& p : d.pages) {
    if (p.page == pageIndex && ForRow(p, run) && ForRoom(p, run) && p.speaker != nullptr) run.speaker = p.speaker;
  }
  if (!run.speaker->hidesWindow) {
    DrawWindow();
    DrawTag(gs, *run.speaker);
  }
  for (const Page& p : d.pages) {
    if (p.page != pageIndex || !ForRow(p, run) || !ForRoom(p, run)) continue;
    DrawPageContent(gs, p, run, f, live);
    if (live) RunPageActions(gs, p, run, false);
  }
}

// One dialogue: a pass per frame (show, keys, map, speaker, window, tag, page, actions), the
// closing page's actions when it is reached, the page turned by Z or Enter with its wait. The
// first frame shown is its first page, drawn whole; a closing page that lists nothing is not
// drawn, so the last page shown stays on the screen for whatever shows next.
void RunDialogue(GameState& gs, const Dialogue& d, Run& run, AdventureFrame& f) {
  if (d.speaker != nullptr) run.speaker = d.speaker;
  int pageIndex = 0;
  DrawPage(gs, d, pageIndex, run, f, false);
  for (;;) {
    if (!ShowAndPump()) {
      run.windowClosed = true;
      break;
    }
    kit::GetKeys(f.key);
    const bool closing = pageIndex >= d.closing;
    if (!closing || Listed(d, pageIndex, run)) DrawPage(gs, d, pageIndex, run, f, true);
    if (closing) {
      PerformAll(gs, d.onClose, run);
      break;
    }
    if (Talking(f.key)) {
      ++pageIndex;
      kit::Wait(d.pageWait);
    }
  }
  PerformAll(gs, d.afterwards, run);
}

// The story match: its result, or none when the team cannot be loaded (its message has been
// shown), when the match was left early, and for the practice match.
Outcome RunStoryMatch(GameState& gs, const StoryMatch& m) {
  if (!LoadOpponentTeam(gs, m.opponent)) return Outcome::kNone;
  ApplyMusic(gs, m.afterLoad);
  ShowMatchup(gs);
  kit::IgnoreHeldInput();
  ApplyMusic(gs, m.beforeMatch);
  const MatchEnd end = WatchMatch(gs);
  kit::IgnoreHeldInput();  // the click that closed the result screen does not turn a page
  ApplyMusic(gs, m.afterMatch);
  if (m.practice) return Outcome::kNone;
  kit::ClearScreen();
  if (end == MatchEnd::kLeftEarly) {
    ApplyMusic(gs, m.ifLeftEarly);
    return Outcome::kNone;
  }
  return gs.ourRuns > gs.oppRuns ? Outcome::kWon : Outcome::kLost;
}

void RunCutIn(GameState& gs, const CutIn& c, Run& run) {
  kit::StopSound(gs.sounds[kBgmOutdoor]);
  kit::PlaySound(gs.sounds[c.music], kit::Play::Once);
  for (;;) {
    kit::DrawPicture(0, 0, gs.*c.picture, false);  // drawn before it is shown, the first time too
    if (!ShowAndPump()) {
      run.windowClosed = true;
      break;
    }
    if ((kit::MouseButtons() & kit::kMouseLeft) || kit::AnyInput()) break;
  }
  kit::StopSound(gs.sounds[c.music]);
  kit::PlaySound(gs.sounds[kBgmOutdoor], kit::Play::Loop);
  kit::ClearScreen();
  kit::IgnoreHeldInput();
}

// The choice box over the map and the window: the three candidates with the one under the
// cursor highlighted and the prompt, or once one is chosen his announcement.
void DrawChoiceBox(const GameState& gs, const ChoiceBox& box, int cursor, bool chosen, const AdventureFrame& f) {
  DrawMapUnder(gs, f.scrollX, f.scrollY);
  DrawWindow();
  const Candidate& under = box.candidates[static_cast<std::size_t>(cursor)];
  if (chosen) {
    kit::DrawText(kTagX, kTagY, under.announcement, kAnnounceColour, gAssets.fontDefault20);
    return;
  }
  kit::FillRect(kBoxX1, kBoxY1, kBoxX2, kBoxY2, kBoxColour);
  for (int r = 0; r < 3; ++r) {
    kit::DrawText(kBoxRowX, kBoxRowY[r], box.candidates[static_cast<std::size_t>(r)].row, 0, gAssets.fontDefault20);
  }
  kit::DrawText(kBoxRowX, kBoxRowY[cursor], under.row, kHighlightOverBlack, gAssets.fontDefault20);
  kit::DrawText(kTagX, kTagY, box.prompt, 0, gAssets.fontDefault16);
}

// The special-player choice: the box of three beside the window (drawn before its first frame
// is shown) until one is added, then his announcement until Z or Enter. With no room for him the
// refusal runs and the event ends. The key that confirms is set aside for what follows it, so the
// announcement or the refusal waits for a new press.
void RunChoiceBox(GameState& gs, const ChoiceBox& box, Run& run, AdventureFrame& f) {
  // The key that opened the choice chooses nobody, however long it is held.
  kit::IgnoreHeldInput();
  int cursor = 0;
  bool chosen = false;
  DrawChoiceBox(gs, box, cursor, chosen, f);
  for (;;) {
    if (!ShowAndPump()) {
      run.windowClosed = true;
      return;
    }
    kit::GetKeys(f.key);
    DrawChoiceBox(gs, box, cursor, chosen, f);
    const Candidate& under = box.candidates[static_cast<std::size_t>(cursor)];
    if (Talking(f.key)) {
      if (chosen) return;
      kit::IgnoreHeldInput();
      if (!AddSpecialPlayer(gs, under.record, under.picture)) {
        gs.storyFlags[box.chosenFlag] = 1;  // so the way out of town is not closed for ever
        if (box.refusal != nullptr) RunDialogue(gs, *box.refusal, run, f);
        return;
      }
      chosen = true;
      DrawChoiceBox(gs, box, cursor, chosen, f);
      gs.storyFlags[box.chosenFlag] = 1;
      kit::Wait(150);
    }
    if (!chosen) {
      if (f.key[kit::key::kDown]) {
        kit::Wait(150);
        if (cursor < 2) ++cursor;
      } else if (f.key[kit::key::kUp]) {
        kit::Wait(150);
        if (cursor > 0) --cursor;
      }
    }
  }
}

bool StepRuns(const GameState& gs, const Step& s, const Run& run) {
  switch (s.when) {
    case If::kAlways: return true;
    case If::kFlagIs: return s.flag >= 0 && s.flag < kStoryFlags && gs.storyFlags[s.flag] == s.value;
    case If::kWon: return run.outcome == Outcome::kWon;
    case If::kLost: return run.outcome == Outcome::kLost;
  }
  return false;
}

bool Covers(const Area& a, int x, int y) { return x >= a.x1 && x <= a.x2 && y >= a.y1 && y <= a.y2; }

bool InArea(const GameState& gs, const Area& a) {
  return Covers(a, gs.heroX, gs.heroY) && (a.facing == kAnyFacing || gs.facing == a.facing);
}

// The hero one tile back from the way he faces, turned away, when that tile lies outside every
// area of the trigger (whatever the facing) and is free; any step in progress is dropped. Else he
// stays where he is.
void StepBackOut(GameState& gs, const Trigger& t, AdventureFrame& f) {
  // Behind a hero facing up, left, down, right; and the facing away from where he stood.
  constexpr int kBehind[4][2] = {{0, 1}, {1, 0}, {0, -1}, {-1, 0}};
  constexpr std::uint8_t kAway[4] = {kFacingDown, kFacingRight, kFacingUp, kFacingLeft};
  if (gs.facing > kFacingRight) return;
  const int dx = kBehind[gs.facing][0], dy = kBehind[gs.facing][1];
  const int x = gs.heroX + dx, y = gs.heroY + dy;
  for (const Area& a : t.areas) {
    if (Covers(a, x, y)) return;
  }
  if (CellBlocked(gs, x, y)) return;
  MoveHeroBy(gs, dx, dy);
  gs.facing = kAway[gs.facing];
  gs.isMoving = 0;
  gs.stepCount = 0;
  f.scrollX = f.scrollY = 0;
}

}  // namespace

bool Triggered(const GameState& gs, const StoryEvent& e, const AdventureFrame& frame) {
  const Trigger& t = e.trigger;
  if (gs.currentMap != t.map) return false;
  for (const FlagIs& c : t.flags) {
    if (c.flag >= 0 && (c.flag >= kStoryFlags || gs.storyFlags[c.flag] != c.value)) return false;
  }
  if (t.needsTalkKey && !Talking(frame.key)) return false;
  for (const Area& a : t.areas) {
    if (InArea(gs, a)) return true;
  }
  return false;
}

bool StartsNow(const GameState& gs, const StoryEvent& e, AdventureFrame& frame) {
  const bool triggered = Triggered(gs, e, frame);
  if (frame.unfinished == &e) {
    if (triggered) return false;
    frame.unfinished = nullptr;  // the hero has walked off: walking back in starts it again
  }
  return triggered;
}

EventEnd RunStoryEvent(GameState& gs, const StoryEvent& e, AdventureFrame& frame) {
  Run run;
  if (e.speaker != nullptr) run.speaker = e.speaker;
  const Cue& cue = e.cue;
  if (cue.waitFirst) kit::Wait(cue.waitMs);
  if (cue.sound != Music::kNone) kit::PlaySound(gs.sounds[cue.sound], kit::Play::Once);
  if (!cue.waitFirst) kit::Wait(cue.waitMs);

  bool first = true, unfinished = false;
  for (const Step& s : e.steps) {
    if (!StepRuns(gs, s, run)) continue;
    // A scene that follows another starts with what was held set aside: the key that turned the
    // last page passes no page of the next, nor the comparison's first, nor the cut-in.
    if (!first) kit::IgnoreHeldInput();
    first = false;
    switch (s.kind) {
      case StepKind::kDialogue: RunDialogue(gs, *s.dialogue, run, frame); break;
      case StepKind::kStoryMatch: run.outcome = RunStoryMatch(gs, s.match); break;
      case StepKind::kCutIn: RunCutIn(gs, *s.cutin, run); break;
      case StepKind::kChoiceBox: RunChoiceBox(gs, *s.choice, run, frame); break;
    }
    if (run.endAdventure || run.windowClosed) break;
    // A match with no result to judge ends the event: no result dialogue, no money, no flag.
    if (s.kind == StepKind::kStoryMatch && run.outcome == Outcome::kNone) {
      unfinished = !s.match.practice;
      break;
    }
  }

  // Ended without its outcome where it would start again at once: the hero is shown out of the
  // scene, and it waits until he walks off its trigger and back in.
  if (unfinished && e.trigger.kind == Kind::kAuto && Triggered(gs, e, frame)) {
    StepBackOut(gs, e.trigger, frame);
    frame.unfinished = &e;
  }

  kit::IgnoreHeldInput();
  std::memset(frame.key, 0, sizeof frame.key);
  kit::ClearScreen();
  if (run.endAdventure) {
    StopAdventureSounds(gs);
    return EventEnd::kEndAdventure;
  }
  return run.windowClosed ? EventEnd::kWindowClosed : EventEnd::kGoOn;
}

bool AddSpecialPlayer(GameState& gs, const PlayerRecord& record, const char* picture) {
  if (gs.specialCount >= kFirstSquadSlots - kFirstSpecialSlot) return false;
  for (int s = kFirstSpecialSlot; s < kFirstSquadSlots; ++s) {
    if (IsSpecialPlayer(gs.firstSquad[s])) continue;
    gs.firstSquad[s] = record;
    gs.firstSquad[s].pictureHandle = kit::LoadPicture(picture);
    ++gs.specialCount;
    return true;
  }
  return false;
}

bool JoinSquad(GameState& gs, int squad, const PlayerRecord& record, const char* picture) {
  PlayerRecord* players = squad == kSecondSquad ? gs.secondSquad : squad == kThirdSquad ? gs.thirdSquad : nullptr;
  std::int32_t* count = squad == kSecondSquad ? &gs.secondSquadCount : &gs.thirdSquadCount;
  if (players == nullptr || *count < 0 || *count >= kFarmSquadSlots) return false;
  players[*count] = record;
  players[*count].pictureHandle = kit::LoadPicture(picture);
  ++*count;
  return true;
}

}  // namespace story
