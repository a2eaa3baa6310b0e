// The save folder as the store reaches into it: every folder below it walked from the folder's
// own descriptor without following a symbolic link, its lock, the names of temps, fresh files,
// the sweep of leftovers and the checked syncs that a save depends on. Internal to the kit.
#pragma once

#include <cstddef>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>

#include "platform/detail/store.h"

namespace kit::detail {

// An open file descriptor, closed when it goes; -1 for none.
class Fd {
 public:
  Fd() = default;
  explicit Fd(int fd) : fd_(fd) {}
  Fd(Fd&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
  Fd& operator=(Fd&& other) noexcept;
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  ~Fd();
  int Get() const { return fd_; }
  bool Valid() const { return fd_ >= 0; }

 private:
  int fd_ = -1;
};

// A relative path as the store makes them: no empty, "." or ".." part, not absolute.
bool IsStoreRelative(std::string_view path);

// The folder part of a store-relative path ("" at the top) and its last part.
std::string_view FolderPart(std::string_view relative);
std::string_view NamePart(std::string_view relative);

// The folder `folder` (store-relative, "" for the save folder itself) below the open save
// folder, each part opened without following a link: a part that is a link or no folder fails
// with ENOTDIR (or ELOOP). With create, a missing part is made and made durable in its parent
// before the walk goes on. Invalid, with errno set, on failure.
Fd OpenFolderBelow(int rootFd, std::string_view folder, bool create);

// Whether errno after a failed call on the save folder may pass with time (the disk, the
// process's descriptors or memory): the folder could not be read now. Any other failure (a link,
// something not of its kind, a name too long, no permission) says that it holds what no game of
// ours made.
bool IsPassingFailure(int err);

// The open regular file `relative` of the save folder, reached without a link and opened
// without blocking (a FIFO never holds the game); invalid when there is no such file.
Fd OpenSaveFile(const std::string& saveRoot, std::string_view relative);

// fsync, checked. Every sync a save depends on goes through here, so that a test can fail one.
bool SyncFd(int fd);

// Temps and backup links are named ".NAME.tmpPID_N" beside NAME.
std::string TempNameFor(std::string_view name);
// For a temp or backup name, NAME; "" for any other name.
std::string_view TempBase(std::string_view name);

// Writes data to a fresh file `name` in the folder, synced and closed; false (nothing left
// there) when it cannot. Whatever stood under that name (a leftover of ours, a link, a folder)
// is removed first.
bool WriteFresh(int folderFd, const std::string& name, const void* data, std::size_t size);

// Removes the entry `name` of the folder, whatever it is: a file or link goes, a folder goes with
// all it holds (no link is followed). False when something of it stays.
bool RemoveEntry(int folderFd, const char* name);

// Removes the temps and backup links of the file `name`, in its folder.
void SweepTempsOf(int folderFd, std::string_view name);
// Removes every temp and backup link below the save folder, folders of those names included;
// no link is followed.
void SweepLeftovers(int rootFd);

// The save folder's lock, an flock on the folder itself: one holder at a time among every game
// on the folder (and every thread of this one). Every write and the start-up settling hold it, so
// whatever temp its holder finds is a leftover of a writer that is gone; a killed holder's lock
// goes with its process. Taking it waits at most the lock wait for another game's write to end.
class FolderLock {
 public:
  explicit FolderLock(const std::string& root);
  ~FolderLock() = default;
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;
  // Held: the folder is ours to change. Not held: another game kept writing past the wait
  // (Busy()), or the folder could not be opened: for now (Unreadable()), or it is missing or no
  // folder the game can use.
  bool Held() const { return held_; }
  bool Busy() const { return busy_; }
  bool Unreadable() const { return unreadable_; }
  // The open save folder (valid when held).
  int Root() const { return fd_.Get(); }

 private:
  std::lock_guard<std::mutex> guard_;
  Fd fd_;
  bool held_ = false, busy_ = false, unreadable_ = false;
};

// The errno that the test's fault hook asks this call to fail with, 0 for none.
int InjectedFault(StoreFault call);
// Tells the test's step hook that a step of a write is done.
void ReportStep(StoreStep step, int index);

}  // namespace kit::detail
