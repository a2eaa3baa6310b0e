// The story's events where they could go wrong: a story match left early or whose team cannot be
// loaded is never judged; the special-player choice with the bench full, with a special player
// standing in the line-up, and for each candidate as the professor found him.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <tuple>
#include <string>
#include <vector>

#include "map_fixtures.h"
#include "story_fixture.h"

#include "platform/banned.h"

namespace {

using story_test::Count;
using story_test::CountOther;
using testing_support::Player;
using testing_support::U8;
namespace key = kit::key;
namespace screens = testing_support::screens;

constexpr std::uint16_t kWhite = 0xFFFF;

int InkInRow(const std::vector<std::uint16_t>& f, int y) { return CountOther(f, 110, y, 1018, y + 16, kWhite); }

PlayerRecord Special(const char* name) { return map_fixtures::TestPlayer(name, kSpecialMark); }

class StoryFaults : public story_test::StoryTest {
 protected:
  // On map 1 at the north gate, the special player chosen, the rival not met yet; the runs of a
  // previous match won 5 - 0 still in the state.
  void AtTheRival() {
    Stand(1, 27, 1, kFacingUp);
    gs->storyFlags[kFlagSpecialChosen] = 1;
    gs->ourRuns = 5;
    gs->oppRuns = 0;
    kit::PlaySound(gs->sounds[kBgmOutdoor], kit::Play::Loop);
  }
  // In the laboratory before the table, Z down.
  void AtTheTable() {
    Stand(2, 13, 19, kFacingUp);
    frame.key[key::kZ] = 1;
    for (int s = kFirstSpecialSlot; s < kFirstSquadSlots; ++s) gs->firstSquad[s] = PlayerRecord{};
    for (PlayerRecord& r : gs->offList) r = PlayerRecord{};
    gs->specialCount = gs->offListCount = 0;
  }
  Player& Grab() {
    return player->Call([this](Player&) { grabbed.push_back(story_test::CanvasCopy()); });
  }
  std::vector<std::vector<std::uint16_t>> grabbed;
};

// Escape in the rival's match: the event ends there. No result dialogue, no flag or money from
// the old runs, and the town's music back.
TEST_F(StoryFaults, EscapeDuringTheRivalMatchIsNeverJudged) {
  Start();
  AtTheRival();
  const std::int32_t money = gs->money;
  player->TapUntil(key::kZ, "the comparison", screens::Matchup);
  player->Tap(key::kZ);  // the second page
  player->Until("the match", screens::Match).Mark("escape").Tap(key::kEscape);
  const std::size_t sounds = watch->SoundLog().size();
  EXPECT_EQ(story::RunStoryEvent(*gs, story::kRivalOwner, frame), story::EventEnd::kGoOn);
  EXPECT_LE(watch->Frame() - player->marks["escape"], 1) << "nothing shown after the match";
  EXPECT_EQ(gs->storyFlags[kFlagRivalMet], 1);  // she has been met: set before the match
  // So she cannot start again: the hero is not moved, and nothing waits for him to walk off.
  EXPECT_EQ(gs->heroY, 1);
  EXPECT_EQ(frame.unfinished, nullptr);
  EXPECT_EQ(gs->money, money);
  EXPECT_EQ(gs->ourRuns, 5);
  EXPECT_EQ(gs->oppRuns, 0);
  EXPECT_EQ(Looping(), std::set<std::string>{"ashitaetudukusora"});
  const std::vector<std::string> played = Sounds(sounds);
  EXPECT_EQ(played.front(), "play notice");
  EXPECT_NE(std::find(played.begin(), played.end(), "loop tw052"), played.end());
}

// Escape pressed on the comparison and held on (it ends the pages it is held through) does not
// leave the match that follows: the field stays until Escape is pressed anew.
TEST_F(StoryFaults, EscapeHeldFromTheComparisonDoesNotLeaveTheMatch) {
  Start();
  AtTheRival();
  bool stillPlaying = false;
  player->TapUntil(key::kZ, "the comparison", screens::Matchup).Idle(2).Press(key::kEscape);
  player->Until("the match", screens::Match).Idle(10);
  player->Call([&stillPlaying](Player& p) { stillPlaying = screens::Match(p); });
  player->Release(key::kEscape).Idle(1).Mark("escape").Tap(key::kEscape);
  EXPECT_EQ(story::RunStoryEvent(*gs, story::kRivalOwner, frame), story::EventEnd::kGoOn);
  ASSERT_EQ(player->marks.count("escape"), 1u) << player->Waiting();
  EXPECT_TRUE(stillPlaying) << "the held Escape left the match";
  EXPECT_LE(watch->Frame() - player->marks["escape"], 2) << "the new press left it";
  EXPECT_EQ(gs->ourRuns, 5) << "left early, never judged";
}

// A tie is a loss: the rival's match drawn 5 - 5 (seed 6, skipped through the tactics menu) runs
// her dialogue for a lost match.
TEST_F(StoryFaults, ATieInTheRivalMatchRunsTheLossDialogue) {
  Start();
  AtTheRival();
  kit::SeedRand(6);
  const std::int32_t money = gs->money;
  std::vector<std::uint16_t> page;
  player->TapUntil(key::kZ, "the comparison", screens::Matchup).Tap(key::kZ);
  player->Until("the match", screens::Match).Idle(3);
  player->Click(300, 300, true).Idle(2).Click(350, 435).Move(600, 600);
  player->Until("the result screen", screens::Result, 30000).Click(950, 680).Move(600, 600);
  player->Until("her words", screens::Window).Call([&page](Player&) { page = story_test::CanvasCopy(); }).Close();
  EXPECT_EQ(story::RunStoryEvent(*gs, story::kRivalOwner, frame), story::EventEnd::kWindowClosed);
  ASSERT_EQ(gs->ourRuns, gs->oppRuns) << "seed 6 no longer draws this match: pick a seed that does";
  ASSERT_FALSE(page.empty());
  const std::vector<std::uint16_t> lost = story_test::OnWhite(110, 685, "やったあ、私の勝ち！", gAssets.fontDefault16);
  EXPECT_TRUE(story_test::SameIn(page, lost, 110, 685, 1018, 701)) << "the dialogue for a lost match";
  EXPECT_EQ(gs->money, money) << "either result only talks";
}

// The rival's team file missing: its message, then nothing: no comparison, no match, the
// opponent roster and the runs as they were.
TEST_F(StoryFaults, AMissingOpponentFilePlaysNoMatch) {
  testing_support::TempDir mirror;
  testing_support::MirrorWithout(mirror.Path(), {U8(u8"material/ad/save/ヒイラギチーム.txt")});
  Start(mirror.Path());
  AtTheRival();
  const PlayerRecord before = gs->cpuFirstSquad[0];
  player->Press(key::kZ);  // held: one page a pass, through the versus page
  const int start = watch->Frame();
  EXPECT_EQ(story::RunStoryEvent(*gs, story::kRivalOwner, frame), story::EventEnd::kGoOn);
  EXPECT_EQ(testing_support::Messages(*watch),
            std::vector<std::string>{U8(u8"失敗だー|セーブデータ(ヒイラギチーム.txt)の読み込みに失敗しました")});
  EXPECT_EQ(watch->Frame() - start, 6) << "the five pages and the closing pass only";
  EXPECT_EQ(std::memcmp(&gs->cpuFirstSquad[0], &before, sizeof before), 0);
  EXPECT_EQ(gs->ourRuns, 5);
  EXPECT_EQ(Looping(), std::set<std::string>{"ashitaetudukusora"});
}

// Three special players owned: the choice refuses, says why, and lets the hero out of town. The
// Z that confirms, held on, does not pass the refusal: it stays until a new press.
TEST_F(StoryFaults, TheChoiceWithThreeSpecialPlayers) {
  Start();
  AtTheTable();
  const char* const owned[] = {"S28", "S29", "S30"};
  for (int s = kFirstSpecialSlot; s < kFirstSquadSlots; ++s) gs->firstSquad[s] = Special(owned[s - kFirstSpecialSlot]);
  gs->specialCount = 3;
  player->Idle(1);
  Grab();
  player->Press(key::kZ).Idle(8);
  Grab();
  player->Release(key::kZ).Idle(3);
  Grab();
  player->Tap(key::kZ).Mark("fresh press");
  EXPECT_EQ(RunAutomaticEvents(*gs, frame), AdventureStep::kGoOn);
  ASSERT_TRUE(player->Finished()) << player->Waiting();
  EXPECT_LE(watch->Frame() - player->marks["fresh press"], 2) << "the new press ends it";
  ASSERT_EQ(grabbed.size(), 3u);
  Keep("story_choice_box", grabbed[0]);
  Keep("story_choice_full", grabbed[1]);
  EXPECT_EQ(gs->storyFlags[kFlagSpecialChosen], 1);
  EXPECT_EQ(gs->specialCount, 3);
  for (int s = kFirstSpecialSlot; s < kFirstSquadSlots; ++s) EXPECT_STREQ(gs->firstSquad[s].fullName, owned[s - kFirstSpecialSlot]);
  // The refusal in the window while Z is held and after it is let go, the box gone.
  EXPECT_GT(Count(grabbed[0], 800, 100, 950, 210, 0xFFD4), 1000);
  for (std::size_t g : {1u, 2u}) {
    SCOPED_TRACE(g);
    EXPECT_EQ(Count(grabbed[g], 800, 100, 950, 210, 0xFFD4), 0);
    EXPECT_GT(InkInRow(grabbed[g], 685), 20);
    EXPECT_GT(InkInRow(grabbed[g], 705), 20);
  }
  // The messenger no longer turns the hero back.
  Stand(1, 27, 1, kFacingUp);
  EXPECT_FALSE(story::Triggered(*gs, story::kMessenger, frame));
}

// The Z that opened the choice, held on, chooses nobody: the box stays open until a new press,
// and the row chosen is the one the player moved to.
TEST_F(StoryFaults, TheKeyThatOpensTheChoiceChoosesNobody) {
  Start();
  AtTheTable();
  player->Press(key::kZ).Idle(20);
  Grab();
  player->Release(key::kZ).Idle(2).Tap(key::kDown).Idle(1).Tap(key::kZ).Idle(2).Press(key::kZ);
  kit::PumpMessages();  // the Z is down as the event starts, as it was when it triggered it
  RunAutomaticEvents(*gs, frame);
  ASSERT_TRUE(player->Finished()) << player->Waiting();
  ASSERT_EQ(grabbed.size(), 1u);
  EXPECT_GT(Count(grabbed[0], 800, 100, 950, 210, 0xFFD4), 1000) << "the box is open while Z is held";
  EXPECT_STREQ(gs->firstSquad[28].fullName, "キリュウ春友");
  EXPECT_EQ(gs->specialCount, 1);
}

// The row under the cursor shows: with the cursor on each row, that row of names is drawn in
// red over its black name, and the frame differs from the others in the rows the cursor left
// and reached alone. Down on the third row keeps it there.
TEST_F(StoryFaults, TheChoiceShowsTheRowUnderItsCursor) {
  Start();
  AtTheTable();
  player->Idle(2);
  Grab();
  for (int press = 0; press < 3; ++press) {
    player->Tap(key::kDown).Idle(2);
    Grab();
  }
  player->Close();
  RunAutomaticEvents(*gs, frame);
  ASSERT_TRUE(player->Finished()) << player->Waiting();
  ASSERT_EQ(grabbed.size(), 4u);
  EXPECT_TRUE(story_test::SameIn(grabbed[2], grabbed[3], 0, 0, 1024, 768)) << "held on the third row";
  constexpr int kRowTop[3] = {105, 140, 175};
  constexpr std::uint16_t kRed = kHighlightOverBlack;
  // Pixels that differ between two frames in the screen rows y1..y2-1.
  const auto differ = [](const std::vector<std::uint16_t>& a, const std::vector<std::uint16_t>& b, int y1, int y2) {
    int n = 0;
    for (int y = y1; y < y2; ++y)
      for (int x = 0; x < 1024; ++x) n += a[y * 1024 + x] != b[y * 1024 + x];
    return n;
  };
  for (int r = 0; r < 3; ++r) {
    SCOPED_TRACE(r);
    const std::vector<std::uint16_t>& on = grabbed[static_cast<std::size_t>(r)];
    EXPECT_GT(Count(on, 805, kRowTop[r], 950, kRowTop[r] + 20, kRed), 100) << "the row in red";
    for (int other = 0; other < 3; ++other) {
      if (other == r) continue;
      EXPECT_EQ(Count(on, 800, kRowTop[other], 950, kRowTop[other] + 20, kRed), 0);
      const std::vector<std::uint16_t>& off = grabbed[static_cast<std::size_t>(other)];
      // The highlighted row reads apart from the same row unhighlighted...
      EXPECT_GT(differ(on, off, kRowTop[r], kRowTop[r] + 20), 100);
      // ...and nothing else changes but the row the cursor is on in the other frame.
      int elsewhere = differ(on, off, 0, 768);
      for (int row : {r, other}) elsewhere -= differ(on, off, kRowTop[row], kRowTop[row] + 20);
      EXPECT_EQ(elsewhere, 0) << "against the cursor on row " << other;
    }
  }
  Keep("story_choice_cursor_row1", grabbed[1]);
}

// A special player standing in the line-up: slot 28 is free (the bench is packed from 28), and
// the chosen one goes there, not past it.
TEST_F(StoryFaults, TheChosenPlayerWithASpecialInTheLineUp) {
  Start();
  AtTheTable();
  const PlayerRecord regular = gs->firstSquad[3];
  gs->offList[0] = regular;
  gs->offListCount = 1;
  gs->firstSquad[3] = Special("ライン");
  gs->specialCount = 1;
  player->Idle(1).Tap(key::kDown).Idle(1).Tap(key::kZ).Idle(1).Press(key::kZ);  // chosen, then the end
  RunAutomaticEvents(*gs, frame);
  ASSERT_TRUE(player->Finished()) << player->Waiting();
  EXPECT_STREQ(gs->firstSquad[28].fullName, "キリュウ春友");
  EXPECT_TRUE(IsSpecialPlayer(gs->firstSquad[28]));
  EXPECT_GT(gs->firstSquad[28].pictureHandle, 0);
  EXPECT_FALSE(IsSpecialPlayer(gs->firstSquad[29]));
  EXPECT_EQ(gs->specialCount, 2);
  EXPECT_STREQ(gs->firstSquad[3].fullName, "ライン");
  EXPECT_EQ(std::memcmp(&gs->offList[0], &regular, sizeof regular), 0);
}

// Each candidate as the professor found him, chosen with Up and Down (which stop at the first
// and third rows), announced once added; the box is gone and the cursor moves no more.
TEST_F(StoryFaults, EachCandidateAsTheTableGivesHim) {
  Start();
  // As the professor found them: stamina, spare1, age, contact R/L, power, wrist, eye, speed,
  // running, stealing, arm, throwing speed, accuracy, catching, first step, catcher lead,
  // mental, velocity, pitch power, control, sharpness, quick delivery; pitches; position, hand,
  // salary, draft rank; then the names and picture code.
  struct Expected {
    std::uint32_t v[24];
    int pitch0[2], pitch1[2];
    int position, hand, salary, draftRank;
    const char* full;
    const char* shortName;
    const char* code;
    std::vector<int> keys;
  } rows[] = {
      {{164, 2, 22, 408, 421, 458, 1432, 545, 927, 956, 648, 930, 927, 546, 789, 858, 124, 468, 151, 230, 247, 157, 302},
       {1, 48}, {0, 0}, 6, 0, 2400, 1, "アサギリ隆太", "アサギリ", "S0", {key::kUp}},
      {{54, 25, 22, 590, 686, 1008, 1132, 581, 427, 450, 358, 440, 477, 416, 480, 458, 124, 468, 111, 30, 47, 57, 32},
       {1, 1}, {0, 0}, 5, 1, 2600, 1, "キリュウ春友", "キリュウ", "S1", {key::kDown, key::kDown, key::kUp}},
      {{354, 7, 22, 600, 656, 701, 799, 689, 527, 490, 688, 420, 475, 446, 340, 665, 124, 468, 140, 330, 347, 357, 332},
       {1, 15}, {2, 20}, 5, 0, 2800, 2, "サクラバ団太", "サクラバ", "S2", {key::kDown, key::kDown, key::kDown}},
  };
  for (const Expected& e : rows) {
    SCOPED_TRACE(e.code);
    AtTheTable();
    gs->storyFlags[kFlagSpecialChosen] = 0;
    grabbed.clear();
    player->Release(key::kZ).Idle(1);  // the Z that ended the last choice
    for (int k : e.keys) player->Tap(k).Idle(1);
    player->Tap(key::kZ).Idle(2);
    Grab();
    player->Press(key::kZ);  // ends the choice at once
    RunAutomaticEvents(*gs, frame);
    ASSERT_TRUE(player->Finished()) << player->Waiting();
    const PlayerRecord& r = gs->firstSquad[28];
    const std::uint32_t got[24] = {static_cast<std::uint32_t>(r.stamina), static_cast<std::uint32_t>(r.spare1), r.age,
                                   r.contactRight, r.contactLeft, r.power, r.wrist, r.battingEye, r.speed,
                                   r.baseRunning, r.stealing, r.armStrength, r.throwingSpeed, r.throwingAccuracy,
                                   r.catching, r.firstStep, r.catcherLead, r.mental, r.velocity, r.pitchPower,
                                   r.control, r.sharpness, r.quickDelivery, static_cast<std::uint32_t>(r.spare2)};
    for (int i = 0; i < 24; ++i) EXPECT_EQ(got[i], e.v[i]) << "field " << i;
    EXPECT_EQ(r.pitchType[0], e.pitch0[0]);
    EXPECT_EQ(r.pitchLevel[0], e.pitch0[1]);
    EXPECT_EQ(r.pitchType[1], e.pitch1[0]);
    EXPECT_EQ(r.pitchLevel[1], e.pitch1[1]);
    for (int p = 2; p < 7; ++p) EXPECT_EQ(r.pitchType[p] | r.pitchLevel[p], 0);
    EXPECT_EQ(r.durability, 786);
    EXPECT_EQ(r.registered, 1);
    EXPECT_EQ(r.squad, kFirstSquad);
    EXPECT_EQ(r.proYears, 4);
    EXPECT_EQ(r.position, e.position);
    EXPECT_EQ(r.hand, e.hand);
    EXPECT_EQ(r.practice, kSpecialMark);
    EXPECT_EQ(r.salary, e.salary);
    EXPECT_EQ(r.draftRank, e.draftRank);
    EXPECT_STREQ(r.fullName, e.full);
    EXPECT_STREQ(r.shortName, e.shortName);
    EXPECT_STREQ(r.pictureCode, e.code);
    EXPECT_EQ(gs->specialCount, 1);
    EXPECT_EQ(gs->storyFlags[kFlagSpecialChosen], 1);
    // The announcement in place of the box.
    ASSERT_EQ(grabbed.size(), 1u);
    EXPECT_EQ(Count(grabbed[0], 800, 100, 950, 210, 0xFFD4), 0);
    EXPECT_GT(CountOther(grabbed[0], 110, 665, 1018, 685, kWhite), 50);
  }
}

}  // namespace

namespace {

// The road challenger's practice match: watched and played to its end, the season's numbers
// grow as after every watched match, and nothing follows it.
TEST_F(StoryFaults, ThePracticeMatchOnTheRoadIsNotJudged) {
  Start();
  Stand(4, 1, 36, kFacingUp);
  gs->ourRuns = 0;
  gs->oppRuns = 9;
  const std::int32_t money = gs->money;
  int atBats = 0;
  for (int k = 0; k < 9; ++k) atBats += gs->seasonStats[k].atBats;
  player->TapUntil(key::kZ, "the comparison", screens::Matchup);
  player->Tap(key::kZ);
  player->Until("the match", screens::Match).Click(300, 300, true).Idle(2).Click(350, 435).Move(600, 600);
  player->Until("the result screen", screens::Result, 30000).Mark("result");
  player->Move(950, 680).Button(kit::kMouseLeft, true);  // "決定" ends it
  frame.key[key::kZ] = 1;
  EXPECT_EQ(RunTalkEvents(*gs, frame), AdventureStep::kGoOn);
  ASSERT_TRUE(player->Finished()) << player->Waiting();
  EXPECT_EQ(watch->Frame(), player->marks["result"]) << "no page after the match";
  int after = 0;
  for (int k = 0; k < 9; ++k) after += gs->seasonStats[k].atBats;
  EXPECT_GT(after, atBats);
  EXPECT_EQ(gs->money, money);
  for (std::int32_t f : gs->storyFlags) EXPECT_EQ(f, 0);
}

// The far search ends the adventure as a game over does: every adventure sound stopped, nothing
// written.
TEST_F(StoryFaults, TheEasternSearchEndsTheAdventure) {
  Start();
  Stand(33, 6, 10, kFacingRight);
  gs->storyFlags[kFlagFarMap] = 2;
  player->Until("the window", screens::Window).Tap(key::kZ);
  const std::size_t sounds = watch->SoundLog().size();
  EXPECT_EQ(RunAutomaticEvents(*gs, frame), AdventureStep::kLeave);
  int stops = 0;
  for (const std::string& s : Sounds(sounds)) stops += s.rfind("stop ", 0) == 0;
  EXPECT_EQ(stops, 20);
  EXPECT_TRUE(std::filesystem::is_empty(save.Path()));
  // Column 5 and below: nothing.
  Stand(33, 5, 10, kFacingRight);
  EXPECT_FALSE(story::Triggered(*gs, story::kEasternSearch, frame));
}

// After the send-off every talk to the mother is the name entry again.
TEST_F(StoryFaults, TheMotherAsksTheNameAgain) {
  Start();
  Stand(3, 9, 11, kFacingUp);
  EXPECT_TRUE(story::Triggered(*gs, story::kSendOff, frame));
  EXPECT_FALSE(story::Triggered(*gs, story::kNameEntry, frame));
  gs->storyFlags[kFlagSentOff] = 1;
  EXPECT_FALSE(story::Triggered(*gs, story::kSendOff, frame));
  for (auto [x, y, facing] : {std::tuple{9, 11, kFacingUp}, {10, 10, kFacingLeft}, {9, 9, kFacingDown}, {8, 10, kFacingRight}}) {
    Stand(3, x, y, facing);
    EXPECT_TRUE(story::Triggered(*gs, story::kNameEntry, frame)) << x << "," << y;
  }
  Stand(3, 9, 11, kFacingLeft);
  EXPECT_FALSE(story::Triggered(*gs, story::kNameEntry, frame));
}

}  // namespace
