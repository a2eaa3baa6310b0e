// The file store: game paths (relative CP932, / or \) mapped onto the save folder and the
// shipped data. Internal to the kit.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace kit::detail {

// The game path as a relative UTF-8 path ("material/ad/data.bin"), or "" when the name is not
// a safe relative path (absolute, "..", empty, or not valid text).
std::string NormalizePath(const char* gamePath);
// The file a read of the normalized path finds: the save folder's copy when it exists, else
// the shipped one; "" when neither exists.
std::string FindForRead(const std::string& relative);
// Where a write of the normalized path goes (in the save folder).
std::string SavePath(const std::string& relative);
// Reads the whole file a read of the normalized path finds; false when there is none or it
// cannot be read.
bool ReadStoreFile(const std::string& relative, std::vector<std::uint8_t>* out);

// The steps of a write, in their order, for tests that stop a writer between two of them. A
// write of one file has a temp, its rename and the sync; a set also links the old files and
// commits a journal before its renames.
enum class StoreStep {
  kTempWritten,   // the temp of the file `index` is synced and closed
  kOldLinked,     // every old file of the set has its second name
  kCommitted,     // a journal is in place: the set's, or the one that undoes it
  kRenamed,       // rename `index` of the journal (or the one file's) is done
  kFolderSynced,  // the renamed files' folders are synced
};
// The step's name as tests print it: "temp", "linked", "commit", "rename", "synced".
inline const char* StoreStepName(StoreStep step) {
  static constexpr const char* kNames[] = {"temp", "linked", "commit", "rename", "synced"};
  return kNames[static_cast<int>(step)];
}
// Called after each step of every write, and of the start-up's finishing of a set (none when
// empty). A test may kill the process in it, or copy the save folder as a kill would leave it;
// it runs under the store's lock, so it may not write through the store.
void SetStoreStepHook(std::function<void(StoreStep step, int index)> hook);

// The calls a test can make fail: every fsync that a save depends on, each rename of a journal
// (or of the one file), and the read of a journal that the start-up finds.
enum class StoreFault { kSync, kRename, kJournalRead };
// Asked before each such call (none when empty): an errno makes the call fail with it, 0 lets
// it run.
void SetStoreFaultHook(std::function<int(StoreFault call)> hook);
// How long a save or the start-up waits for another game's write to the folder to end: 5 s
// unless a test sets another.
void SetLockWait(int milliseconds);

}  // namespace kit::detail
