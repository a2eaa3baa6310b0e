// The file store: game paths onto the save folder and the shipped data, whole-file reads, and
// writes that replace a file, or a set of files at once (by a journal), only once the new content
// is safely on disk.
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdarg>
#include <cstdlib>
#include <mutex>
#include <new>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/backend.h"
#include "platform/detail/encoding.h"
#include "platform/detail/format.h"
#include "platform/detail/journal.h"
#include "platform/detail/save_folder.h"
#include "platform/detail/store.h"
#include "platform/kit.h"

namespace kit {
namespace {

using detail::Fd;

std::string gShippedRoot;
std::string gSaveRoot;
SaveFolderState gSaveFolderAtStart = SaveFolderState::kReady;

// Creates every missing folder of path's parent (the folders above and of the save folder, which
// are the player's own: they are reached as their names say), each made durable in its parent.
bool MakeParents(const std::string& path) {
  for (std::size_t pos = path.find('/', 1); pos != std::string::npos; pos = path.find('/', pos + 1)) {
    const std::string dir = path.substr(0, pos);
    if (::mkdir(dir.c_str(), 0755) != 0) {
      if (errno == EEXIST) continue;
      return false;
    }
    const std::size_t up = dir.rfind('/');
    Fd parent(::open(up == 0 ? "/" : dir.substr(0, up).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!parent.Valid() || !detail::SyncFd(parent.Get())) return false;
  }
  return true;
}

// The largest file a whole-file read takes (the largest shipped file is about 1.3 MB); a
// larger one reads as unreadable rather than filling memory.
constexpr std::size_t kMaxReadBytes = 64u << 20;

// Reads a whole open regular file of at most limit bytes; false (out empty) when it cannot, or
// is larger.
bool ReadWhole(const Fd& fd, std::size_t limit, std::vector<std::uint8_t>* out) {
  out->clear();
  struct stat st;
  bool ok = fd.Valid() && ::fstat(fd.Get(), &st) == 0 && S_ISREG(st.st_mode) && st.st_size <= static_cast<off_t>(limit);
  try {
    if (ok) out->reserve(static_cast<std::size_t>(st.st_size));
    std::uint8_t buf[65536];
    while (ok) {
      ssize_t n = ::read(fd.Get(), buf, sizeof(buf));
      if (n < 0) {
        if (errno == EINTR) continue;
        ok = false;
        break;
      }
      if (n == 0) break;
      // A file that grows while it is read is held to the same bound.
      if (out->size() + static_cast<std::size_t>(n) > limit) {
        ok = false;
        break;
      }
      out->insert(out->end(), buf, buf + n);
    }
  } catch (const std::bad_alloc&) {
    ok = false;
  }
  if (!ok) {
    out->clear();
    out->shrink_to_fit();
  }
  return ok;
}

// The files of a set whose journal a save of this run had to leave standing (the disk refused both
// to finish the set and to undo it): until a save or a read can finish it, each of them reads as
// unreadable, neither as half of a set nor as the shipped file. Under its own mutex, which is
// never held while the save folder's lock is taken; gSetStands tells a read at once that there
// is none.
std::atomic<bool> gSetStands{false};
std::mutex gStandingMutex;
std::vector<std::string> gStandingSet;

bool InStandingSet(const std::string& relative) {
  std::lock_guard<std::mutex> guard(gStandingMutex);
  return std::find(gStandingSet.begin(), gStandingSet.end(), relative) != gStandingSet.end();
}

void SetStandingSet(std::vector<std::string> files) {
  std::lock_guard<std::mutex> guard(gStandingMutex);
  gStandingSet = std::move(files);
  gSetStands = !gStandingSet.empty();
}

// False when the file belongs to a standing set that cannot be finished now. Only a read of one
// of its files tries to finish it: the others read as ever, without the lock.
bool OutsideAStandingSet(const std::string& relative) {
  if (!gSetStands.load() || !InStandingSet(relative)) return true;
  detail::FolderLock lock(gSaveRoot);
  if (!lock.Held() || detail::FinishLeftoverSet(lock.Root()) != detail::Leftover::kSettled) return false;
  // Finished: what the set's save left beside its files goes, as the next start would take it.
  std::vector<std::string> files;
  {
    std::lock_guard<std::mutex> guard(gStandingMutex);
    files.swap(gStandingSet);
    gSetStands = false;
  }
  for (const std::string& file : files) {
    const Fd folder = detail::OpenFolderBelow(lock.Root(), detail::FolderPart(file), false);
    if (folder.Valid()) detail::SweepTempsOf(folder.Get(), detail::NamePart(file));
  }
  return true;
}

// Whether the save folder may hold the file: something answers to its path there. Most reads
// are of shipped files only, so this one look spares them the walk that follows no link.
bool SaveFolderMayHold(const std::string& relative) {
  struct stat st;
  return !gSaveRoot.empty() && ::lstat((gSaveRoot + "/" + relative).c_str(), &st) == 0;
}

// The file a read finds, open: the save folder's regular file reached without a link, else the
// shipped one; invalid when neither is there.
Fd OpenForRead(const std::string& relative, std::string* foundPath) {
  if (relative.empty() || !OutsideAStandingSet(relative)) return Fd();
  if (SaveFolderMayHold(relative)) {
    Fd saved = detail::OpenSaveFile(gSaveRoot, relative);
    if (saved.Valid()) {
      if (foundPath) *foundPath = gSaveRoot + "/" + relative;
      return saved;
    }
  }
  if (gShippedRoot.empty()) return Fd();
  const std::string shipped = gShippedRoot + "/" + relative;
  Fd fd(::open(shipped.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  struct stat st;
  if (!fd.Valid() || ::fstat(fd.Get(), &st) != 0 || !S_ISREG(st.st_mode)) return Fd();
  if (foundPath) *foundPath = shipped;
  return fd;
}

}  // namespace

namespace detail {

std::string NormalizePath(const char* gamePath) {
  if (gamePath == nullptr || *gamePath == 0) return "";
  std::string utf8 = Cp932ToUtf8(gamePath);
  // The separator is swapped only after conversion, so a 0x5C trail byte ("ソ", "表") survives.
  for (char& c : utf8) {
    if (c == '\\') c = '/';
  }
  if (utf8[0] == '/') return "";
  std::string out;
  std::size_t start = 0;
  while (start <= utf8.size()) {
    std::size_t end = utf8.find('/', start);
    if (end == std::string::npos) end = utf8.size();
    std::string part = utf8.substr(start, end - start);
    start = end + 1;
    if (part.empty() || part == ".") continue;
    if (part == ".." || part.find("\xEF\xBF\xBD") != std::string::npos) return "";
    if (!out.empty()) out += '/';
    out += part;
  }
  return out;
}

std::string FindForRead(const std::string& relative) {
  std::string found;
  OpenForRead(relative, &found);
  return found;
}

std::string SavePath(const std::string& relative) {
  if (relative.empty() || gSaveRoot.empty()) return "";
  return gSaveRoot + "/" + relative;
}

bool ReadStoreFile(const std::string& relative, std::vector<std::uint8_t>* out) {
  return ReadWhole(OpenForRead(relative, nullptr), kMaxReadBytes, out);
}

}  // namespace detail

SaveFolderState SetStoreRoots(const std::string& shippedRootUtf8, const std::string& saveRootUtf8) {
  gShippedRoot = shippedRootUtf8;
  gSaveRoot = saveRootUtf8;
  while (gShippedRoot.size() > 1 && gShippedRoot.back() == '/') gShippedRoot.pop_back();
  while (gSaveRoot.size() > 1 && gSaveRoot.back() == '/') gSaveRoot.pop_back();
  gSaveFolderAtStart = gSaveRoot.empty() ? SaveFolderState::kReady : detail::SettleSaveFolder(gSaveRoot);
  return gSaveFolderAtStart;
}

SaveFolderState SaveFolderAtStart() { return gSaveFolderAtStart; }

std::string DefaultSaveRoot() {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  std::string base;
  if (xdg && xdg[0] == '/') {
    base = xdg;
  } else {
    const char* home = std::getenv("HOME");
    if (!home || home[0] != '/') {
      const passwd* pw = ::getpwuid(::getuid());
      home = pw ? pw->pw_dir : "/tmp";
    }
    base = std::string(home) + "/.local/share";
  }
  return base + "/hakkyu-owner";
}

std::string DefaultShippedRoot() {
  char buf[4096];
  ssize_t n = ::readlink("/proc/self/exe", buf, sizeof(buf) - 1);
  if (n <= 0) return "data";
  std::string exe(buf, static_cast<std::size_t>(n));
  std::size_t slash = exe.rfind('/');
  return (slash == std::string::npos ? std::string(".") : exe.substr(0, slash)) + "/data";
}

bool ReadFile(const char* path, std::vector<std::uint8_t>* out) {
  return detail::ReadStoreFile(detail::NormalizePath(path), out);
}

bool CanReadFile(const char* path) { return OpenForRead(detail::NormalizePath(path), nullptr).Valid(); }

namespace {

using detail::Rename;

// One file of a set on its way to disk: where it goes (its folder, open, and its name there, and
// its path within the save folder), its temp, and a second name for the file it replaces while
// the set is being put in place.
struct PendingWrite {
  std::string relative, name, temp, backup;
  Fd folder;
};

std::string Beside(const PendingWrite& w, const std::string& name) {
  const std::string_view folder = detail::FolderPart(w.relative);
  return folder.empty() ? name : std::string(folder) + "/" + name;
}

// Removes the temps and backup links of a set; unless it stands, syncs their folders too, so
// that a journal of it that came back after a crash finds nothing to move.
void DropTemps(const std::vector<PendingWrite>& pending, bool setStands = false) {
  std::vector<std::string_view> folders;
  for (const PendingWrite& w : pending) {
    if (!w.temp.empty()) ::unlinkat(w.folder.Get(), w.temp.c_str(), 0);
    if (!w.backup.empty()) ::unlinkat(w.folder.Get(), w.backup.c_str(), 0);
  }
  for (const PendingWrite& w : pending) {
    const std::string_view folder = detail::FolderPart(w.relative);
    if (!setStands && w.folder.Valid() && std::find(folders.begin(), folders.end(), folder) == folders.end()) {
      detail::SyncFd(w.folder.Get());
      folders.push_back(folder);
    }
  }
}

// Takes back the set's journal, not yet carried out, and with it the set: the index of the failed
// file. kSetFinishedLater when the journal cannot be removed and stands with every temp for the
// next writer or start to finish.
int TakeBackJournal(int rootFd, const std::vector<PendingWrite>& pending, int failed) {
  if (detail::DropJournal(rootFd, true) == detail::Dropped::kStands) return kSetFinishedLater;
  DropTemps(pending);
  return failed;
}

// Undoes the renames before `failed` of a committed set, by a journal of its own, so that a kill
// on the way back leaves the old set too: each replaced file gets its old one back, and a file
// that the set made goes back to its temp. The result for the player: the index of the failed
// file when the old set stands or will (the undoing's journal stands for the next one to finish
// when it stops partway); kSetFinishedLater when not even that journal can be written, and the
// set's own journal stands for the next writer or start to finish. The temps go once no journal
// names them.
int UndoCommittedSet(int rootFd, const std::vector<PendingWrite>& pending, int failed) {
  std::vector<Rename> back;
  for (int j = 0; j < failed; ++j) {
    const PendingWrite& w = pending[static_cast<std::size_t>(j)];
    if (w.backup.empty()) {
      back.push_back({w.relative, Beside(w, w.temp)});
    } else {
      back.push_back({Beside(w, w.backup), w.relative});
    }
  }
  if (back.empty()) return TakeBackJournal(rootFd, pending, failed);  // nothing was replaced
  // In place, even when not yet durably: after a crash, either journal leaves a whole set.
  if (detail::CommitJournal(rootFd, back) == detail::Commit::kNone) return kSetFinishedLater;
  const detail::CarriedOut undone = detail::CarryOut(rootFd, back, false);
  if (undone.failed >= 0 || !undone.synced) return failed;
  if (detail::DropJournal(rootFd, true) != detail::Dropped::kStands) DropTemps(pending);
  return failed;
}

// Puts the set in place under the save folder's lock, the folder settled: WriteFileSet's result.
int PutSetInPlace(int root, std::span<const FileWrite> files, std::vector<PendingWrite>& pending) {
  // Each file's folder, reached without a link and made (durably) where missing; a folder that
  // stands where a file of the set belongs refuses the set before anything is written.
  for (std::size_t i = 0; i < pending.size(); ++i) {
    PendingWrite& w = pending[i];
    w.folder = detail::OpenFolderBelow(root, detail::FolderPart(w.relative), true);
    struct stat st;
    if (!w.folder.Valid() ||
        (::fstatat(w.folder.Get(), w.name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISDIR(st.st_mode))) {
      return static_cast<int>(i);
    }
  }
  const bool one = pending.size() == 1;
  // What an earlier writer stopped on its way left beside these files goes before it grows more.
  for (const PendingWrite& w : pending) detail::SweepTempsOf(w.folder.Get(), w.name);
  if (!one) detail::SweepTempsOf(root, detail::kJournalName);

  // Every new content first goes to its temp; nothing is replaced until all are on disk.
  std::vector<Rename> renames;
  for (std::size_t i = 0; i < files.size(); ++i) {
    PendingWrite& w = pending[i];
    const std::string temp = detail::TempNameFor(w.name);
    if (!detail::WriteFresh(w.folder.Get(), temp, files[i].data, files[i].size)) {
      DropTemps(pending);
      return static_cast<int>(i);
    }
    w.temp = temp;
    renames.push_back({Beside(w, w.temp), w.relative});
    detail::ReportStep(detail::StoreStep::kTempWritten, static_cast<int>(i));
  }
  if (one) {
    const detail::CarriedOut done = detail::CarryOut(root, renames, false);
    if (done.failed >= 0) DropTemps(pending);
    return done.failed < 0 && done.synced ? kSetInPlace : 0;
  }

  // A second name for every old file, so that a rename refused partway can be undone; then the
  // temps and those names are made durable, and the journal commits the set. Whatever else
  // stands under a file's name (a link, a FIFO: never read as the file) is not kept: a set put
  // back leaves none there.
  for (std::size_t i = 0; i < pending.size(); ++i) {
    PendingWrite& w = pending[i];
    struct stat st;
    if (::fstatat(w.folder.Get(), w.name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(st.st_mode)) continue;
    const std::string backup = detail::TempNameFor(w.name);
    if (::linkat(w.folder.Get(), w.name.c_str(), w.folder.Get(), backup.c_str(), 0) != 0) {
      DropTemps(pending);
      return static_cast<int>(i);
    }
    w.backup = backup;
  }
  detail::ReportStep(detail::StoreStep::kOldLinked, -1);
  std::vector<std::string_view> syncedFolders;
  for (std::size_t i = 0; i < pending.size(); ++i) {
    const std::string_view folder = detail::FolderPart(pending[i].relative);
    if (std::find(syncedFolders.begin(), syncedFolders.end(), folder) != syncedFolders.end()) continue;
    if (!detail::SyncFd(pending[i].folder.Get())) {
      DropTemps(pending);
      return static_cast<int>(i);
    }
    syncedFolders.push_back(folder);
  }
  switch (detail::CommitJournal(root, renames)) {
    case detail::Commit::kDone:
      break;
    case detail::Commit::kUnsure:
      // In place but maybe not on disk: taken back, so that the old set stands now and after a
      // crash.
      return TakeBackJournal(root, pending, 0);
    case detail::Commit::kNone:
      DropTemps(pending);
      return 0;
  }

  const detail::CarriedOut done = detail::CarryOut(root, renames, false);
  if (done.failed >= 0) return UndoCommittedSet(root, pending, done.failed);
  // Folders not synced after the renames: the journal stays, so that the next start finishes
  // the set should a crash take a rename back.
  if (done.synced) detail::DropJournal(root, false);
  DropTemps(pending, true);  // only the backups are left
  return kSetInPlace;
}

}  // namespace

int WriteFileSet(std::span<const FileWrite> files) {
  std::vector<PendingWrite> pending(files.size());
  for (std::size_t i = 0; i < files.size(); ++i) {
    PendingWrite& w = pending[i];
    w.relative = detail::NormalizePath(files[i].path);
    if (w.relative.empty() || gSaveRoot.empty()) return static_cast<int>(i);
    w.name = detail::NamePart(w.relative);
  }
  if (pending.empty()) return kSetInPlace;
  // A failure that belongs to no one file of the set (the folder, its lock, the set's journal)
  // is reported at the first.
  if (!MakeParents(gSaveRoot + "/")) return 0;
  detail::FolderLock lock(gSaveRoot);
  if (!lock.Held() || detail::FinishLeftoverSet(lock.Root()) != detail::Leftover::kSettled) return 0;
  SetStandingSet({});
  const int result = PutSetInPlace(lock.Root(), files, pending);
  struct stat st;
  if (result != kSetInPlace && ::fstatat(lock.Root(), detail::kJournalName, &st, AT_SYMLINK_NOFOLLOW) == 0) {
    std::vector<std::string> standing;
    for (const PendingWrite& w : pending) standing.push_back(w.relative);
    SetStandingSet(std::move(standing));
  }
  return result;
}

bool WriteFile(const char* path, const void* data, std::size_t size) {
  FileWrite one{path, data, size};
  return WriteFileSet(std::span<const FileWrite>(&one, 1)) == kSetInPlace;
}

void TextWriter::Printf(const char* format, ...) {
  char stack[1024];
  std::string heap;
  va_list ap;
  va_start(ap, format);
  std::string_view text = detail::FormatV(stack, sizeof(stack), heap, format, ap);
  va_end(ap);
  for (char c : text) {
    if (c == '\n') bytes_.push_back('\r');
    bytes_.push_back(c);
  }
}

bool TextWriter::Commit(const char* path) const { return WriteFile(path, bytes_.data(), bytes_.size()); }

}  // namespace kit
