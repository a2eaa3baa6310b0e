// The save folder as outside input, at start-up and at a save: journals damaged or crafted from
// the real temps of a stopped writer, links that lead out of the folder, FIFOs and folders where
// files belong, a journal that cannot be read, syncs that fail at each step of a set, the undoing
// of a set that the disk refuses, and a start beside a game that is still writing.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <future>
#include <string>
#include <vector>

#include "platform/backend.h"
#include "platform/detail/store.h"
#include "platform/kit.h"
#include "store_fixture.h"
#include "store_sets.h"
#include "support/test_support.h"

#include "platform/banned.h"

namespace {

using kit::SaveFolderState;
using kit::detail::StoreFault;
using store_fixture::Journal;
using store_fixture::Listing;
using store_fixture::SetState;
using store_fixture::TempsUnder;
using store_fixture::WholeSet;
using store_fixture::Writer;
using testing_support::HeadlessKit;
using testing_support::ReadFixture;
using testing_support::TempDir;
using testing_support::WriteFixture;

class JournalTest : public ::testing::Test {
 protected:
  ~JournalTest() override {
    kit::detail::SetStoreFaultHook(nullptr);
    kit::detail::SetStoreStepHook(nullptr);
    kit::detail::SetLockWait(5000);
  }
  // The store's start on the save folder, as the game's.
  SaveFolderState Start() { return kit::SetStoreRoots(shipped.Path(), save.Path()); }
  void PutOldSet() {
    std::filesystem::remove_all(root + "/material");
    for (const char* path : store_sets::kStepSet) WriteFixture(root, path, store_sets::OldContent(path));
  }
  // The old set, and store_writer killed after `steps` steps of writing the new one: what it
  // printed.
  std::string KilledAfter(int steps) {
    PutOldSet();
    Writer writer({root, std::to_string(steps), "kill"});
    const std::string printed = writer.ReadAll();
    EXPECT_TRUE(WIFSIGNALED(writer.Wait()));
    return printed;
  }
  // A save of the whole new set through the store.
  int SaveNewSet() {
    contents_ = WholeSet(store_sets::NewContent);
    std::vector<kit::FileWrite> set;
    for (std::size_t i = 0; i < contents_.size(); ++i) {
      set.push_back({store_sets::kStepSet[i], contents_[i].data(), contents_[i].size()});
    }
    return kit::WriteFileSet(set);
  }

  TempDir shipped, save, outside;
  HeadlessKit kitOn{shipped.Path(), save.Path()};
  const std::string& root = save.Path();
  const std::vector<std::string> oldSet = WholeSet(store_sets::OldContent), newSet = WholeSet(store_sets::NewContent);

 private:
  std::vector<std::string> contents_;
};

// A journal damaged after its commit counts as never committed: the start leaves the old set
// and no temp. So does one whose sum is right but that would move a file to anything other than
// a temp of its own, or out of its folder or the save tree. Every case is made from the journal
// and the real temps of a writer killed right after its commit, so that each would move a file
// of the set if its check were not there.
TEST_F(JournalTest, ADamagedJournalLeavesTheOldSet) {
  using Renames = std::vector<std::pair<std::string, std::string>>;
  struct Case {
    const char* what;
    std::string (*damage)(const std::string& whole, const Renames& renames, const std::string& root);
  } cases[] = {
      {"cut short by a byte", [](const std::string& w, const Renames&, const std::string&) { return w.substr(0, w.size() - 1); }},
      {"cut in half", [](const std::string& w, const Renames&, const std::string&) { return w.substr(0, w.size() / 2); }},
      {"the right renames under a wrong sum",
       [](const std::string& w, const Renames&, const std::string&) {
         std::string bytes = w;
         bytes[bytes.size() - 2] = bytes[bytes.size() - 2] == '0' ? '1' : '0';
         return bytes;
       }},
      {"empty", [](const std::string&, const Renames&, const std::string&) { return std::string(); }},
      {"the magic line alone", [](const std::string&, const Renames&, const std::string&) { return std::string("hakkyu-owner set 1\n"); }},
      {"a temp onto another file",
       [](const std::string&, const Renames& r, const std::string&) { return Journal({{r[0].first, r[1].second}}); }},
      {"a temp out of its folder",
       [](const std::string&, const Renames& r, const std::string&) { return Journal({{r[0].first, "material/ad/a.txt"}}); }},
      {"a path that climbs",
       [](const std::string&, const Renames& r, const std::string&) {
         const std::string name = std::filesystem::path(r[0].first).filename().string();
         return Journal({{"material/ad/save/../save/" + name, "material/ad/save/../save/a.txt"}});
       }},
      {"absolute paths",
       [](const std::string&, const Renames& r, const std::string& root) {
         return Journal({{root + "/" + r[0].first, root + "/" + r[0].second}});
       }},
      {"an empty path", [](const std::string&, const Renames& r, const std::string&) { return Journal({r[0], {r[1].second, ""}}); }},
      {"more renames than any set of ours",
       [](const std::string&, const Renames& r, const std::string&) {
         Renames many;
         while (many.size() < 66) many.insert(many.end(), r.begin(), r.end());
         return Journal(many);
       }},
      {"a name longer than a folder holds",
       [](const std::string&, const Renames& r, const std::string&) {
         const std::string folder = "material/" + std::string(300, 'x');
         return Journal({r[0], {folder + "/.a.txt.tmp1_1", folder + "/a.txt"}});
       }},
      {"an odd number of paths",
       [](const std::string&, const Renames& r, const std::string&) {
         return store_fixture::JournalOfPaths({r[0].first, r[0].second, r[1].first});
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_EQ(KilledAfter(5), "temp 0\ntemp 1\ntemp 2\nlinked\ncommit\n");
    const std::string whole = ReadFixture(root + "/.journal");
    const Renames renames = store_fixture::JournalRenames(whole);
    ASSERT_EQ(renames.size(), 3u);
    WriteFixture(root, ".journal", c.damage(whole, renames, root));
    EXPECT_EQ(Start(), SaveFolderState::kReady);
    EXPECT_EQ(SetState(root), oldSet);
    EXPECT_EQ(TempsUnder(root), std::vector<std::string>{});
  }
}

// A journal that would pass through a symbolic link inside the save folder is damaged: nothing
// outside the folder is renamed, replaced or read, and the set stands as it was, also after a
// later start.
TEST_F(JournalTest, AJournalThroughALinkTouchesNothingOutsideTheFolder) {
  const std::string out = outside.Path();
  struct Case {
    const char* what;
    const char* link;    // made in the save folder, to the outside folder
    const char* target;  // what it points to, below the outside folder
    std::pair<std::string, std::string> rename;
  } cases[] = {
      {"a link at the top moves an outside file away", "elsewhere", "", {"elsewhere/victim.txt", "elsewhere/.victim.txt.tmp1_1"}},
      {"a link at the top replaces an outside file", "elsewhere", "", {"elsewhere/.victim.txt.tmp1_1", "elsewhere/victim.txt"}},
      {"a link deeper down", "material/ad/x", "", {"material/ad/x/victim.txt", "material/ad/x/.victim.txt.tmp1_1"}},
      {"a temp that is a link to an outside file", "material/ad/save/.a.txt.tmp1_1", "victim.txt",
       {"material/ad/save/.a.txt.tmp1_1", "material/ad/save/a.txt"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove_all(out);
    WriteFixture(out, "victim.txt", "outside");
    WriteFixture(out, ".victim.txt.tmp1_1", "outside too");
    PutOldSet();
    std::filesystem::remove(root + "/elsewhere");
    std::filesystem::create_symlink(out + "/" + c.target, root + "/" + c.link);
    WriteFixture(root, ".journal", Journal({c.rename}));
    const std::vector<std::string> outsideBefore = Listing(out);
    EXPECT_EQ(Start(), SaveFolderState::kReady);
    EXPECT_EQ(Listing(out), outsideBefore);
    EXPECT_EQ(SetState(root), oldSet);
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(root + "/.journal")));
    EXPECT_EQ(Start(), SaveFolderState::kReady);
    EXPECT_EQ(Listing(out), outsideBefore);
    EXPECT_EQ(SetState(root), oldSet);
  }
}

// What stands where the store expects a file of its own (a FIFO, a link to one or a folder named
// as the journal, a folder named as a temp, a folder that a journal would rename into place) is
// damage the start gets past: it goes without the start blocking, the old set stands, and the
// next save puts the new set in place.
TEST_F(JournalTest, WhatStandsWhereAFileOfTheStoreBelongsGoesAtTheStart) {
  struct Case {
    const char* what;
    void (*make)(const std::string& root, const std::string& outside);
  } cases[] = {
      {"the journal is a FIFO", [](const std::string& r, const std::string&) { mkfifo((r + "/.journal").c_str(), 0644); }},
      {"the journal is a link to a FIFO",
       [](const std::string& r, const std::string& o) {
         mkfifo((o + "/fifo").c_str(), 0644);
         symlink((o + "/fifo").c_str(), (r + "/.journal").c_str());
       }},
      {"the journal is a folder", [](const std::string& r, const std::string&) { WriteFixture(r, ".journal/x/y", "y"); }},
      {"a temp is a folder",
       [](const std::string& r, const std::string&) { WriteFixture(r, "material/ad/save/.a.txt.tmp77_1/x", "x"); }},
      {"a journal renames a folder into place",
       [](const std::string& r, const std::string&) {
         WriteFixture(r, "material/ad/save/.d.txt.tmp77_1/x", "x");
         WriteFixture(r, ".journal", Journal({{"material/ad/save/.d.txt.tmp77_1", "material/ad/save/d.txt"}}));
       }},
      {"a journal renames a file onto a folder",
       [](const std::string& r, const std::string&) {
         WriteFixture(r, "material/ad/save/.d.txt.tmp77_1", "x");
         WriteFixture(r, "material/ad/save/d.txt/x", "the player's");
         WriteFixture(r, ".journal", Journal({{"material/ad/save/.d.txt.tmp77_1", "material/ad/save/d.txt"}}));
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PutOldSet();
    std::filesystem::remove_all(root + "/.journal");
    std::filesystem::remove(outside.Path() + "/fifo");
    c.make(root, outside.Path());
    // Should the start block on a FIFO, the test opens its other end rather than hang.
    std::future<SaveFolderState> started = std::async(std::launch::async, [this] { return Start(); });
    if (started.wait_for(std::chrono::seconds(20)) != std::future_status::ready) {
      ADD_FAILURE() << "the start blocked";
      for (const std::string& fifo : {root + "/.journal", outside.Path() + "/fifo"}) close(open(fifo.c_str(), O_WRONLY | O_NONBLOCK));
    }
    EXPECT_EQ(started.get(), SaveFolderState::kReady);
    EXPECT_EQ(SetState(root), oldSet);
    std::vector<std::string> want = {"material /", "material/ad /", "material/ad/save /",
                                     "material/ad/save/a.txt old material/ad/save/a.txt",
                                     "material/ad/save/b.txt old material/ad/save/b.txt", "material/save /",
                                     "material/save/c.bin old material/save/c.bin"};
    // A folder of the player's own stays.
    if (std::filesystem::exists(root + "/material/ad/save/d.txt/x")) {
      want.insert(want.begin() + 5, {"material/ad/save/d.txt /", "material/ad/save/d.txt/x the player's"});
    }
    EXPECT_EQ(Listing(root), want);
    EXPECT_EQ(SaveNewSet(), kit::kSetInPlace);
    EXPECT_EQ(SetState(root), newSet);
  }
}

// A folder under the journal's name too deep to remove is moved out of its way under a temp's
// name: the start settles and saves go on.
TEST_F(JournalTest, AJournalFolderTooDeepToRemoveIsMovedOutOfTheWay) {
  PutOldSet();
  std::string deep = ".journal";
  for (int level = 0; level < 40; ++level) deep += "/d";
  WriteFixture(root, deep + "/x", "x");
  EXPECT_EQ(Start(), SaveFolderState::kReady);
  EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(root + "/.journal")));
  EXPECT_EQ(SetState(root), oldSet);
  EXPECT_EQ(SaveNewSet(), kit::kSetInPlace);
  EXPECT_EQ(SetState(root), newSet);
}

// A save folder that is no folder (a file stands at its path) holds nothing to settle or read:
// the game starts, and its saves fail.
TEST_F(JournalTest, ASaveFolderThatIsAFileStartsTheGameAndRefusesItsSaves) {
  WriteFixture(outside.Path(), "save", "not a folder");
  EXPECT_EQ(kit::SetStoreRoots(shipped.Path(), outside.Path() + "/save"), SaveFolderState::kReady);
  EXPECT_EQ(SaveNewSet(), 0);
  EXPECT_EQ(ReadFixture(outside.Path() + "/save"), "not a folder");
}

// A folder where a file of the set belongs is not the store's to remove: the save is refused at
// that file before anything is written, and the next save after it is gone goes through.
TEST_F(JournalTest, AFolderWhereAFileOfTheSetBelongsRefusesTheSaveAtThatFile) {
  PutOldSet();
  std::filesystem::remove(root + "/" + store_sets::kStepSet[1]);
  WriteFixture(root, std::string(store_sets::kStepSet[1]) + "/keep", "the player's");
  const std::vector<std::string> before = Listing(root);
  EXPECT_EQ(SaveNewSet(), 1);
  EXPECT_EQ(Listing(root), before);
  std::filesystem::remove_all(root + "/" + store_sets::kStepSet[1]);
  EXPECT_EQ(SaveNewSet(), kit::kSetInPlace);
  EXPECT_EQ(SetState(root), newSet);
}

// A journal that cannot be read (the disk, the process's file handles, its memory) is kept
// with every temp it needs: the start says it could not settle the folder and changes nothing,
// a save meanwhile refuses to touch the set, and a later start that can read it finishes it.
TEST_F(JournalTest, AJournalThatCannotBeReadIsKeptWithEveryTemp) {
  for (const int err : {EIO, EMFILE, ENOMEM}) {
    SCOPED_TRACE(err);
    ASSERT_EQ(KilledAfter(6), "temp 0\ntemp 1\ntemp 2\nlinked\ncommit\nrename 0\n");
    const std::vector<std::string> killed = Listing(root);
    ASSERT_NE(SetState(root), oldSet);
    ASSERT_NE(SetState(root), newSet);
    kit::detail::SetStoreFaultHook([err](StoreFault call) { return call == StoreFault::kJournalRead ? err : 0; });
    EXPECT_EQ(Start(), SaveFolderState::kUnsettled);
    EXPECT_EQ(Listing(root), killed);
    EXPECT_EQ(SaveNewSet(), 0);
    EXPECT_EQ(Listing(root), killed);
    kit::detail::SetStoreFaultHook(nullptr);
    EXPECT_EQ(Start(), SaveFolderState::kReady);
    EXPECT_EQ(SetState(root), newSet);
    EXPECT_EQ(TempsUnder(root), std::vector<std::string>{});
  }
}

// Every fsync of a set, made to fail in turn, over an old set and into a folder that the set
// makes: a failure before the commit fails the save and leaves the old set (or none) with no
// temp; a failure after it (the folders' syncs after the renames) lets the save stand, and says
// so. Either way the next start leaves what the save said.
TEST_F(JournalTest, ASyncThatFailsFailsTheSaveBeforeItsCommitAndNotAfter) {
  struct Case {
    const char* what;
    bool oldFiles;
  } cases[] = {{"over an old set", true}, {"into new folders", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto reset = [&] {
      PutOldSet();
      if (!c.oldFiles) std::filesystem::remove_all(root + "/material");
    };
    reset();
    const std::vector<std::string> before = SetState(root);
    int syncs = 0;
    kit::detail::SetStoreFaultHook([&syncs](StoreFault call) {
      if (call == StoreFault::kSync) ++syncs;
      return 0;
    });
    ASSERT_EQ(SaveNewSet(), kit::kSetInPlace);
    const int total = syncs;
    int failedSaves = 0;
    for (int failing = 1; failing <= total; ++failing) {
      SCOPED_TRACE(failing);
      reset();
      int seen = 0;
      bool committed = false;
      kit::detail::SetStoreFaultHook([&seen, failing](StoreFault call) {
        return call == StoreFault::kSync && ++seen == failing ? EIO : 0;
      });
      kit::detail::SetStoreStepHook([&committed](kit::detail::StoreStep step, int) {
        committed = committed || step == kit::detail::StoreStep::kCommitted;
      });
      const int result = SaveNewSet();
      kit::detail::SetStoreFaultHook(nullptr);
      kit::detail::SetStoreStepHook(nullptr);
      if (committed) {
        EXPECT_EQ(result, kit::kSetInPlace);
        EXPECT_EQ(SetState(root), newSet);
        // Kept for the next start, should a crash take a rename back.
        EXPECT_TRUE(std::filesystem::exists(root + "/.journal"));
      } else {
        ++failedSaves;
        EXPECT_GE(result, 0);
        EXPECT_EQ(SetState(root), before);
        EXPECT_EQ(TempsUnder(root), std::vector<std::string>{});  // no temp, no journal
      }
      const std::vector<std::string> saved = SetState(root);
      EXPECT_EQ(Start(), SaveFolderState::kReady);
      EXPECT_EQ(SetState(root), saved);
      EXPECT_EQ(TempsUnder(root), std::vector<std::string>{});
    }
    // The two folders' syncs after the renames are the only ones the commit does not wait for.
    EXPECT_EQ(total - failedSaves, 2);
    std::printf("%s: %d syncs, %d of them fail the save\n", c.what, total, failedSaves);
  }
}

// The disk refuses the set's last rename after the commit. The writer undoes the first two and
// says the save failed; when not even the undoing's journal can be written, the set's own stands
// and the save says the next start finishes it, which it does; when the undoing stops partway,
// its journal takes the next start back to the old set.
TEST_F(JournalTest, ARefusedRenameSaysWhetherTheSetStandsNowOrAtTheNextStart) {
  struct Case {
    const char* what;
    bool syncsFailAfterTheRefusal, undoingRefused;
    int result;
    std::vector<std::string> now, afterStart;
  } cases[] = {
      {"undone", false, false, 2, oldSet, oldSet},
      {"the undoing's journal refused", true, false, kit::kSetFinishedLater, {newSet[0], newSet[1], oldSet[2]}, newSet},
      {"the undoing stopped partway", false, true, 2, {oldSet[0], newSet[1], oldSet[2]}, oldSet},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PutOldSet();
    int renames = 0;
    kit::detail::SetStoreFaultHook([&renames, &c](StoreFault call) {
      if (call == StoreFault::kRename) {
        ++renames;
        return renames == 3 || (c.undoingRefused && renames == 5) ? EIO : 0;
      }
      return call == StoreFault::kSync && renames >= 3 && c.syncsFailAfterTheRefusal ? EIO : 0;
    });
    EXPECT_EQ(SaveNewSet(), c.result);
    kit::detail::SetStoreFaultHook(nullptr);
    EXPECT_EQ(SetState(root), c.now);
    if (c.result >= 0 && c.now == oldSet) {
      EXPECT_EQ(TempsUnder(root), std::vector<std::string>{});
    }
    EXPECT_EQ(Start(), SaveFolderState::kReady);
    EXPECT_EQ(SetState(root), c.afterStart);
    EXPECT_EQ(TempsUnder(root), std::vector<std::string>{});
  }
}

// An old file that is no regular file (a link, here to a file outside the folder) gets no second
// name: the set's last rename is refused and the undoing puts the link's place back empty. A
// kill after any step of that, then a start, leaves the other files old and the new one nowhere,
// and nothing outside changes.
TEST_F(JournalTest, AnOldFileThatIsALinkIsNeverPutBackAsAFileOfTheSet) {
  PutOldSet();
  WriteFixture(outside.Path(), "victim.txt", "outside");
  const std::string b = root + "/" + store_sets::kStepSet[1];
  std::filesystem::remove(b);
  std::filesystem::create_symlink(outside.Path() + "/victim.txt", b);
  int renames = 0;
  kit::detail::SetStoreFaultHook(
      [&renames](StoreFault call) { return call == StoreFault::kRename && ++renames == 3 ? EIO : 0; });
  testing_support::FolderAtEachStep kills(root);
  EXPECT_EQ(SaveNewSet(), 2);
  kit::detail::SetStoreFaultHook(nullptr);
  auto copies = kills.Stop();
  ASSERT_GT(copies.size(), 8u);
  copies.push_back({"the end", nullptr});
  for (const auto& copy : copies) {
    SCOPED_TRACE(copy.step);
    const std::string& folder = copy.folder ? copy.folder->Path() : root;
    EXPECT_EQ(kit::SetStoreRoots(shipped.Path(), folder), SaveFolderState::kReady);
    const std::vector<std::string> state = SetState(folder);
    if (state[0] == newSet[0]) {
      EXPECT_EQ(state, newSet);  // killed after the commit: the start finished the set
    } else {
      EXPECT_EQ(state, (std::vector<std::string>{oldSet[0], state[1], oldSet[2]}));
      EXPECT_NE(state[1], newSet[1]);
    }
    EXPECT_EQ(TempsUnder(folder), std::vector<std::string>{});
    EXPECT_EQ(ReadFixture(outside.Path() + "/victim.txt"), "outside");
  }
}

// A set that the disk leaves standing (its last rename refused, and then every sync, so that not
// even its undoing can be written) is not read half in place: its files read as unreadable until
// a read can finish it, then as the new set; a file outside the set reads as ever.
TEST_F(JournalTest, AStandingSetIsNotReadHalfInPlace) {
  PutOldSet();
  WriteFixture(shipped.Path(), store_sets::kStepSet[0], "shipped");
  WriteFixture(shipped.Path(), "material/other.txt", "shipped other");
  int renames = 0;
  kit::detail::SetStoreFaultHook([&renames](StoreFault call) {
    if (call == StoreFault::kRename) return ++renames == 3 ? EIO : 0;
    return call == StoreFault::kSync && renames >= 3 ? EIO : 0;
  });
  ASSERT_EQ(SaveNewSet(), kit::kSetFinishedLater);
  ASSERT_EQ(SetState(root), (std::vector<std::string>{newSet[0], newSet[1], oldSet[2]}));
  std::vector<std::uint8_t> bytes;
  for (const char* path : store_sets::kStepSet) {
    SCOPED_TRACE(path);
    EXPECT_FALSE(kit::ReadFile(path, &bytes));
    EXPECT_FALSE(kit::CanReadFile(path));
  }
  ASSERT_TRUE(kit::ReadFile("material/other.txt", &bytes));
  EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "shipped other");
  kit::detail::SetStoreFaultHook(nullptr);
  for (std::size_t i = 0; i < 3; ++i) {
    ASSERT_TRUE(kit::ReadFile(store_sets::kStepSet[i], &bytes));
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), newSet[i]);
  }
  EXPECT_EQ(TempsUnder(root), std::vector<std::string>{});
}

// A game writing a set holds the folder's lock. A start meanwhile waits for it: given up after
// its wait, it leaves the writer's temps and journal alone and says the folder is busy; waiting
// on, it settles once the writer has put the whole set in place, and reads no half of it.
TEST_F(JournalTest, AStartBesideAGameStillWritingWaitsForItsSet) {
  PutOldSet();
  Writer writer({root, "6", "pause"}, true);
  ASSERT_GT(writer.pid, 0);
  for (const char* step : {"temp 0\n", "temp 1\n", "temp 2\n", "linked\n", "commit\n", "rename 0\n"}) {
    ASSERT_EQ(writer.ReadLine(), step);
  }
  const std::vector<std::string> during = Listing(root);
  ASSERT_EQ(TempsUnder(root).size(), 6u);  // two temps, three backup links, the journal
  kit::detail::SetLockWait(100);
  EXPECT_EQ(Start(), SaveFolderState::kBusy);
  EXPECT_EQ(Listing(root), during);
  EXPECT_EQ(SaveNewSet(), 0);  // a save gives up the same way
  EXPECT_EQ(Listing(root), during);

  kit::detail::SetLockWait(60000);
  std::future<SaveFolderState> started = std::async(std::launch::async, [this] { return Start(); });
  const int status = writer.Wait();  // its input closes: it goes on
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  EXPECT_EQ(started.get(), SaveFolderState::kReady);
  EXPECT_EQ(SetState(root), newSet);
  EXPECT_EQ(TempsUnder(root), std::vector<std::string>{});
}

}  // namespace
