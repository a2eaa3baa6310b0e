// The journal of a set of files: its bytes, its commit, the carrying out of its renames, and the
// start-up's finishing of a set that a stopped writer left.
#include "platform/detail/journal.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <new>
#include <string>
#include <string_view>
#include <vector>

#include "platform/detail/save_folder.h"

namespace kit::detail {
namespace {

constexpr char kJournalMagic[] = "hakkyu-owner set 1\n";
// A journal of ours names a few files; a larger file under its name is none of ours.
constexpr std::size_t kMaxJournalBytes = 1u << 20;
// Nor does one of ours hold more renames than this, or a name longer than a folder can hold.
constexpr std::size_t kMaxJournalRenames = 64;
constexpr std::size_t kMaxNameBytes = 255;

// The bytes: the magic line, each rename as its two paths ended by NUL, then the CRC-32 of all
// that in eight hex digits and a line end.
std::string EncodeJournal(const std::vector<Rename>& renames) {
  std::string out = kJournalMagic;
  for (const Rename& r : renames) {
    out.append(r.from).push_back('\0');
    out.append(r.to).push_back('\0');
  }
  char sum[16];
  std::snprintf(sum, sizeof(sum), "%08lx\n", ::crc32(0, reinterpret_cast<const Bytef*>(out.data()), out.size()));
  return out + sum;
}

// The renames of a journal's bytes; false when they are damaged. A rename that does not move a
// file to or from a temp of its own, in its own folder of the save tree, makes them damaged too:
// no journal of ours moves anything else.
bool DecodeJournal(std::string_view bytes, std::vector<Rename>* out) {
  out->clear();
  const std::size_t magic = sizeof(kJournalMagic) - 1, sumSize = 9;
  if (bytes.size() < magic + sumSize || bytes.substr(0, magic) != kJournalMagic) return false;
  std::string_view body = bytes.substr(0, bytes.size() - sumSize);
  char sum[16];
  std::snprintf(sum, sizeof(sum), "%08lx\n", ::crc32(0, reinterpret_cast<const Bytef*>(body.data()), body.size()));
  if (bytes.substr(body.size()) != sum) return false;
  std::vector<std::string> paths;
  for (std::size_t at = magic; at < body.size();) {
    std::size_t end = body.find('\0', at);
    if (end == std::string_view::npos) return false;
    paths.emplace_back(body.substr(at, end - at));
    at = end + 1;
  }
  if (paths.empty() || paths.size() % 2 != 0 || paths.size() > 2 * kMaxJournalRenames) return false;
  for (std::size_t i = 0; i < paths.size(); i += 2) {
    const std::string &from = paths[i], &to = paths[i + 1];
    if (!IsStoreRelative(from) || !IsStoreRelative(to)) return false;
    for (const std::string* path : {&from, &to}) {
      for (std::size_t start = 0, end; start < path->size(); start = end + 1) {
        end = std::min(path->find('/', start), path->size());
        if (end - start > kMaxNameBytes) return false;
      }
    }
    if (FolderPart(from) != FolderPart(to)) return false;
    if (TempBase(NamePart(from)) != NamePart(to) && TempBase(NamePart(to)) != NamePart(from)) return false;
    out->push_back({from, to});
  }
  return true;
}

// What a look at the journal or at what it names found.
enum class Verdict { kSound, kDamaged, kUnreadable };

// The verdict after a look at what a journal names failed with errno: a failure that may pass
// leaves the journal for a later start; any other (a path through what is no folder of ours, or
// that the game may not search) says that the journal is none of ours.
Verdict Failed() { return IsPassingFailure(errno) ? Verdict::kUnreadable : Verdict::kDamaged; }

// Reads and decodes the journal, a regular file of the top folder; any other thing of that name
// is damaged, and is never opened in a way that could block. A journal of that kind that cannot
// be opened or read whole is unreadable, whatever the reason: only its bytes can say it is
// damaged.
Verdict ReadJournal(int rootFd, std::vector<Rename>* renames) {
  struct stat st;
  if (::fstatat(rootFd, kJournalName, &st, AT_SYMLINK_NOFOLLOW) != 0) return Verdict::kUnreadable;
  if (!S_ISREG(st.st_mode) || static_cast<std::size_t>(st.st_size) > kMaxJournalBytes) return Verdict::kDamaged;
  Fd fd(::openat(rootFd, kJournalName, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
  if (!fd.Valid()) return errno == ELOOP ? Verdict::kDamaged : Verdict::kUnreadable;  // a link took its name
  // Checked again on what was opened: something may have taken the name meanwhile.
  if (::fstat(fd.Get(), &st) != 0) return Verdict::kUnreadable;
  if (!S_ISREG(st.st_mode) || static_cast<std::size_t>(st.st_size) > kMaxJournalBytes) return Verdict::kDamaged;
  std::string bytes;
  try {
    char buf[4096];
    for (;;) {
      ssize_t n;
      if (const int err = InjectedFault(StoreFault::kJournalRead)) {
        errno = err;
        n = -1;
      } else {
        n = ::read(fd.Get(), buf, sizeof(buf));
      }
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) return Verdict::kUnreadable;
      if (n == 0) break;
      bytes.append(buf, static_cast<std::size_t>(n));
      if (bytes.size() > kMaxJournalBytes) return Verdict::kDamaged;
    }
  } catch (const std::bad_alloc&) {
    return Verdict::kUnreadable;
  }
  return DecodeJournal(bytes, renames) ? Verdict::kSound : Verdict::kDamaged;
}

// Whether a decoded journal moves only files of the save folder's own: each folder reached
// without a link, each file it moves a regular file (or gone: moved before), none moved onto a
// folder.
Verdict CheckRenames(int rootFd, const std::vector<Rename>& renames) {
  for (const Rename& r : renames) {
    Fd folder = OpenFolderBelow(rootFd, FolderPart(r.from), false);
    if (!folder.Valid()) {
      if (errno == ENOENT) continue;  // nothing there to move
      return Failed();
    }
    struct stat st;
    const std::string from(NamePart(r.from)), to(NamePart(r.to));
    if (::fstatat(folder.Get(), from.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0) {
      if (!S_ISREG(st.st_mode)) return Verdict::kDamaged;
    } else if (errno != ENOENT) {
      return Failed();
    }
    if (::fstatat(folder.Get(), to.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0) {
      if (S_ISDIR(st.st_mode)) return Verdict::kDamaged;
    } else if (errno != ENOENT) {
      return Failed();
    }
  }
  return Verdict::kSound;
}

}  // namespace

Commit CommitJournal(int rootFd, const std::vector<Rename>& renames) {
  const std::string temp = TempNameFor(kJournalName), bytes = EncodeJournal(renames);
  if (!WriteFresh(rootFd, temp, bytes.data(), bytes.size())) return Commit::kNone;
  if (::renameat(rootFd, temp.c_str(), rootFd, kJournalName) != 0) {
    ::unlinkat(rootFd, temp.c_str(), 0);
    return Commit::kNone;
  }
  if (!SyncFd(rootFd)) return Commit::kUnsure;
  ReportStep(StoreStep::kCommitted, -1);
  return Commit::kDone;
}

CarriedOut CarryOut(int rootFd, const std::vector<Rename>& renames, bool doneIfGone) {
  CarriedOut result;
  std::vector<std::string_view> folderNames;
  std::vector<Fd> folders;
  for (std::size_t i = 0; i < renames.size(); ++i) {
    const std::string_view folderName = FolderPart(renames[i].from);
    Fd folder = OpenFolderBelow(rootFd, folderName, false);
    bool done = folder.Valid();
    if (const int err = done ? InjectedFault(StoreFault::kRename) : 0) {
      errno = err;
      done = false;
    }
    done = done && ::renameat(folder.Get(), std::string(NamePart(renames[i].from)).c_str(), folder.Get(),
                              std::string(NamePart(renames[i].to)).c_str()) == 0;
    if (!done && !(doneIfGone && errno == ENOENT)) {
      result.failed = static_cast<int>(i);
      return result;
    }
    if (folder.Valid() && std::find(folderNames.begin(), folderNames.end(), folderName) == folderNames.end()) {
      folderNames.push_back(folderName);
      folders.push_back(std::move(folder));
    }
    ReportStep(StoreStep::kRenamed, static_cast<int>(i));
  }
  result.synced = true;
  for (const Fd& f : folders) result.synced = SyncFd(f.Get()) && result.synced;
  ReportStep(StoreStep::kFolderSynced, -1);
  return result;
}

Dropped DropJournal(int rootFd, bool durably) {
  if (::unlinkat(rootFd, kJournalName, 0) != 0 && errno != ENOENT) return Dropped::kStands;
  return !durably || SyncFd(rootFd) ? Dropped::kGone : Dropped::kGoneUnsure;
}

Leftover FinishLeftoverSet(int rootFd) {
  struct stat st;
  if (::fstatat(rootFd, kJournalName, &st, AT_SYMLINK_NOFOLLOW) != 0) {
    return errno == ENOENT ? Leftover::kSettled : Leftover::kKept;  // none: the usual case
  }
  std::vector<Rename> renames;
  Verdict verdict = ReadJournal(rootFd, &renames);
  if (verdict == Verdict::kSound) verdict = CheckRenames(rootFd, renames);
  switch (verdict) {
    case Verdict::kUnreadable:
      return Leftover::kKept;
    case Verdict::kDamaged:
      // Never committed by a game of ours: the set it names stands as it was. Whatever it is
      // goes; should it come back after a crash, it is just as damaged.
      // A tree too deep to remove is moved aside under a temp's name, out of the journal's way.
      if (!RemoveEntry(rootFd, kJournalName) &&
          ::renameat(rootFd, kJournalName, rootFd, TempNameFor(kJournalName).c_str()) != 0) {
        return Leftover::kKept;
      }
      SyncFd(rootFd);
      return Leftover::kSettled;
    case Verdict::kSound:
      break;
  }
  const CarriedOut done = CarryOut(rootFd, renames, true);
  if (done.failed >= 0 || !done.synced) return Leftover::kKept;
  // Removed durably: a journal that moves files back to their temps must not come back after a
  // crash and move later files of the same names.
  return DropJournal(rootFd, true) == Dropped::kGone ? Leftover::kSettled : Leftover::kKept;
}

SaveFolderState SettleSaveFolder(const std::string& root) {
  FolderLock lock(root);
  if (!lock.Held()) {
    if (lock.Busy()) return SaveFolderState::kBusy;
    // Missing (a first start: nothing saved yet), or no folder: nothing of it can be read either.
    return lock.Unreadable() ? SaveFolderState::kUnsettled : SaveFolderState::kReady;
  }
  if (FinishLeftoverSet(lock.Root()) == Leftover::kKept) return SaveFolderState::kUnsettled;
  SweepLeftovers(lock.Root());
  return SaveFolderState::kReady;
}

}  // namespace kit::detail
