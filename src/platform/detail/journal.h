// The journal of a set of files: the renames that put the set in place, committed by one rename
// before any file of the set is replaced, carried out, and finished by the next start when its
// writer stopped partway. Internal to the kit.
#pragma once

#include <string>
#include <vector>

#include "platform/kit.h"

namespace kit::detail {

// The journal stands at the top of the save folder under this name while a set goes into place.
inline constexpr char kJournalName[] = ".journal";

// One rename of a journal: both paths relative to the save folder, in one folder of it.
struct Rename {
  std::string from, to;
};

// What committing a journal did: kNone changed nothing (a journal there before still stands);
// kUnsure put it in place but could not make that durable; kDone committed it.
enum class Commit { kNone, kUnsure, kDone };
Commit CommitJournal(int rootFd, const std::vector<Rename>& renames);

// Carries out renames in order, then syncs the folders they were in. failed: the index of the
// rename that failed, -1 when every one was done; synced: the folders were synced after all of
// them. A rename whose file is already gone was carried out before when doneIfGone (a journal
// left by a stopped writer); a writer of its own journal needs every one.
struct CarriedOut {
  int failed = -1;
  bool synced = false;
};
CarriedOut CarryOut(int rootFd, const std::vector<Rename>& renames, bool doneIfGone);

// Removes the journal once what it names stands; durably: its removal is synced too. kStands:
// it could not be removed; kGoneUnsure: removed, but its removal could not be made durable.
enum class Dropped { kGone, kGoneUnsure, kStands };
Dropped DropJournal(int rootFd, bool durably);

// Finishes the set of a journal that a writer committed and did not remove (it was stopped, or
// the machine was). A journal that was read whole and does not decode, or that would move anything
// but a file of the save folder's own (through a link, out of its folder, a folder), was never
// committed by a game of ours, and goes. kKept: a journal stands that could not be read or
// carried out, and nothing it names may be swept or replaced; kSettled: none is left.
enum class Leftover { kSettled, kKept };
Leftover FinishLeftoverSet(int rootFd);

// Start-up, before anything reads the save folder: waits for another game's write to end, then
// finishes a set that a stopped writer committed and sweeps every other temp and backup link, so
// that each set stands all old or all new.
SaveFolderState SettleSaveFolder(const std::string& root);

}  // namespace kit::detail
