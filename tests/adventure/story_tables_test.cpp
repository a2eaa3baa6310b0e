// The story's tables as a writer keeps them: the events in their order of testing, every line
// within the window's width, every page before its dialogue's closing page.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "adventure/story.h"

#include "platform/banned.h"

namespace {

using namespace story;

// The talk events, then the automatic ones, as the frame tests them; the signposts after the
// professor, the second town's talks after them.
TEST(StoryTables, TheOrderOfTesting) {
  std::vector<std::string> talk;
  for (const StoryEvent* e : TalkEvents()) talk.push_back(e->name);
  ASSERT_EQ(talk.size(), 5u + 35u + 7u);
  EXPECT_EQ(std::vector<std::string>(talk.begin(), talk.begin() + 5),
            (std::vector<std::string>{"the advice giver", "the road challenger", "the mother's send-off", "the name entry",
                                      "the professor"}));
  for (std::size_t i = 5; i < 40; ++i) EXPECT_EQ(talk[i], Signposts()[i - 5].name);
  EXPECT_EQ(std::vector<std::string>(talk.begin() + 40, talk.end()),
            (std::vector<std::string>{"the poor family", "the neighbour", "the quiet house", "the shop keeper",
                                      "the thugs", "the bar challenger", "the bar regular"}));
  std::vector<std::string> automatic;
  for (const StoryEvent* e : AutomaticEvents()) automatic.push_back(e->name);
  EXPECT_EQ(automatic, (std::vector<std::string>{"the rival owner", "the overheard talk", "the faction fight",
                                                 "the messenger", "the eastern search",
                                                 "the special-player choice"}));
  for (const StoryEvent* e : TalkEvents()) EXPECT_EQ(e->trigger.kind, Kind::kTalk) << e->name;
  for (const StoryEvent* e : AutomaticEvents()) EXPECT_EQ(e->trigger.kind, Kind::kAuto) << e->name;
}

// A line is at most 30 full-width characters (60 cells of the 16 px font, one a byte in
// CP932), the hero's name counted at its longest, 18 bytes.
int Cells(const char* line) {
  int cells = 0;
  for (const char* p = line; *p != '\0'; ++p) {
    if (p[0] == '%' && p[1] == 's') {
      cells += kHeroNameBytes;
      ++p;
    } else {
      ++cells;
    }
  }
  return cells;
}

// The closing page is drawn but never shown, unless it opens a screen over itself (the shop
// keeper's one pass: his line stays visible around the shop).
bool OpensOverItself(const Page& p) {
  for (const Action& a : p.actions) {
    if (a.what == Do::kOpenShop) return true;
  }
  return false;
}

void CheckDialogue(const Dialogue& d, const std::string& where) {
  EXPECT_GE(d.closing, 0) << where;
  for (const Page& p : d.pages) {
    const std::string at = where + " page " + std::to_string(p.page);
    EXPECT_GE(p.page, 0) << at;
    if (OpensOverItself(p)) {
      EXPECT_LE(p.page, d.closing) << at << ": past the closing page, never shown";
    } else {
      EXPECT_LT(p.page, d.closing) << at << ": past the closing page, never shown";
    }
    for (const char* line : p.lines) {
      if (line != nullptr) {
        EXPECT_LE(Cells(line), 60) << at << ": " << line;
      }
    }
    if (p.text.text != nullptr) {
      EXPECT_LE(Cells(p.text.text), 60) << at;
    }
  }
}

TEST(StoryTables, EveryLineFitsAndEveryPageIsShown) {
  int dialogues = 0;
  std::vector<const StoryEvent*> all(TalkEvents().begin(), TalkEvents().end());
  all.insert(all.end(), AutomaticEvents().begin(), AutomaticEvents().end());
  for (const StoryEvent* e : all) {
    for (const Step& s : e->steps) {
      if (s.dialogue != nullptr) {
        CheckDialogue(*s.dialogue, e->name);
        ++dialogues;
      }
      if (s.choice != nullptr) {
        ASSERT_EQ(s.choice->candidates.size(), 3u);
        for (const Candidate& c : s.choice->candidates) EXPECT_LE(Cells(c.announcement), 60);
        ASSERT_NE(s.choice->refusal, nullptr);
        CheckDialogue(*s.choice->refusal, std::string(e->name) + " (refused)");
        ++dialogues;
      }
    }
  }
  EXPECT_GT(dialogues, 40);
}

}  // namespace
