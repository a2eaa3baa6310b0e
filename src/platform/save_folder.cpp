// The save folder's descriptors, walks that follow no link, lock, temps, fresh files and sweeps.
#include "platform/detail/save_folder.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace kit::detail {
namespace {

constexpr char kTempTag[] = ".tmp";
// The game's folders are a few levels deep; a deeper tree in the save folder is not swept, and
// one much deeper is not removed (each level holds a descriptor while it is emptied).
constexpr int kMaxDepth = 8;
constexpr int kMaxRemoveDepth = 32;

std::function<int(StoreFault)> gFaultHook;
std::function<void(StoreStep, int)> gStepHook;
int gLockWaitMs = 5000;

// The save folder's write lock, among the threads of this game.
std::mutex gWriteMutex;

bool AllDigits(std::string_view s) {
  return !s.empty() && s.size() <= 10 && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Opens the entry `name` of a folder as a folder, not through a link.
Fd OpenSubfolder(int folderFd, const char* name) {
  return Fd(::openat(folderFd, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
}

// Removes everything in the open folder, depth folders deep at most; false when something stays.
bool EmptyFolder(int folderFd, int depth) {
  if (depth > kMaxRemoveDepth) return false;
  const int listFd = ::dup(folderFd);
  if (listFd < 0) return false;
  DIR* dir = ::fdopendir(listFd);
  if (!dir) {
    ::close(listFd);
    return false;
  }
  std::vector<std::string> names;
  while (const dirent* e = ::readdir(dir)) {
    const std::string_view n = e->d_name;
    if (n != "." && n != "..") names.emplace_back(n);
  }
  ::closedir(dir);
  bool ok = true;
  for (const std::string& n : names) {
    if (::unlinkat(folderFd, n.c_str(), 0) == 0) continue;
    if (errno != EISDIR && errno != EPERM) {
      ok = ok && errno == ENOENT;
      continue;
    }
    Fd sub = OpenSubfolder(folderFd, n.c_str());
    ok = sub.Valid() && EmptyFolder(sub.Get(), depth + 1) && ::unlinkat(folderFd, n.c_str(), AT_REMOVEDIR) == 0 && ok;
  }
  return ok;
}

// Removes the temps and backup links of one name (all of them when name is empty) in the open
// folder, and descends into its other folders when deep.
void Sweep(int folderFd, std::string_view only, bool deep, int depth) {
  const int listFd = ::dup(folderFd);
  if (listFd < 0) return;
  DIR* dir = ::fdopendir(listFd);
  if (!dir) {
    ::close(listFd);
    return;
  }
  std::vector<std::string> leftovers, below;
  while (const dirent* e = ::readdir(dir)) {
    const std::string_view n = e->d_name;
    if (n == "." || n == "..") continue;
    const std::string_view base = TempBase(n);
    if (!base.empty() && (only.empty() || base == only)) {
      leftovers.emplace_back(n);
    } else if (deep && (e->d_type == DT_DIR || e->d_type == DT_UNKNOWN)) {
      below.emplace_back(n);
    }
  }
  ::closedir(dir);
  for (const std::string& n : leftovers) RemoveEntry(folderFd, n.c_str());
  if (depth >= kMaxDepth) return;
  for (const std::string& n : below) {
    Fd sub = OpenSubfolder(folderFd, n.c_str());  // a link or a file is no folder to descend
    if (sub.Valid()) Sweep(sub.Get(), only, deep, depth + 1);
  }
}

}  // namespace

Fd& Fd::operator=(Fd&& other) noexcept {
  if (this != &other) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = std::exchange(other.fd_, -1);
  }
  return *this;
}

Fd::~Fd() {
  if (fd_ >= 0) ::close(fd_);
}

bool IsStoreRelative(std::string_view path) {
  if (path.empty() || path[0] == '/') return false;
  for (std::size_t start = 0; start <= path.size();) {
    std::size_t end = std::min(path.find('/', start), path.size());
    std::string_view part = path.substr(start, end - start);
    if (part.empty() || part == "." || part == "..") return false;
    start = end + 1;
  }
  return true;
}

std::string_view FolderPart(std::string_view relative) {
  const std::size_t slash = relative.rfind('/');
  return slash == std::string_view::npos ? std::string_view() : relative.substr(0, slash);
}

std::string_view NamePart(std::string_view relative) { return relative.substr(relative.rfind('/') + 1); }

Fd OpenFolderBelow(int rootFd, std::string_view folder, bool create) {
  Fd at(::dup(rootFd));
  if (!at.Valid()) return at;
  for (std::size_t start = 0; start < folder.size();) {
    const std::size_t end = std::min(folder.find('/', start), folder.size());
    const std::string part(folder.substr(start, end - start));
    start = end + 1;
    // The walk never climbs: a part that leaves the folder it stands in is refused.
    if (part.empty() || part == "." || part == "..") {
      errno = EINVAL;
      return Fd();
    }
    Fd next = OpenSubfolder(at.Get(), part.c_str());
    if (!next.Valid() && errno == ENOENT && create) {
      if (::mkdirat(at.Get(), part.c_str(), 0755) != 0 && errno != EEXIST) return Fd();
      // The new folder's name is durable before anything is put in it; one that may not be goes
      // again, so that a later save makes it anew rather than trust it.
      if (!SyncFd(at.Get())) {
        const int err = errno;
        ::unlinkat(at.Get(), part.c_str(), AT_REMOVEDIR);
        errno = err;
        return Fd();
      }
      next = OpenSubfolder(at.Get(), part.c_str());
    }
    if (!next.Valid()) return Fd();
    at = std::move(next);
  }
  return at;
}

bool IsPassingFailure(int err) {
  return err == EIO || err == ENOMEM || err == EMFILE || err == ENFILE || err == EINTR || err == EAGAIN ||
         err == ENOBUFS;
}

Fd OpenSaveFile(const std::string& saveRoot, std::string_view relative) {
  if (saveRoot.empty() || !IsStoreRelative(relative)) return Fd();
  Fd root(::open(saveRoot.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!root.Valid()) return root;
  Fd folder = OpenFolderBelow(root.Get(), FolderPart(relative), false);
  if (!folder.Valid()) return folder;
  const std::string name(NamePart(relative));
  Fd file(::openat(folder.Get(), name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
  struct stat st;
  if (!file.Valid() || ::fstat(file.Get(), &st) != 0 || !S_ISREG(st.st_mode)) return Fd();
  return file;
}

int InjectedFault(StoreFault call) { return gFaultHook ? gFaultHook(call) : 0; }

bool SyncFd(int fd) {
  if (const int err = InjectedFault(StoreFault::kSync)) {
    errno = err;
    return false;
  }
  return ::fsync(fd) == 0;
}

std::string TempNameFor(std::string_view name) {
  static std::atomic<unsigned> serial{0};
  return "." + std::string(name) + kTempTag + std::to_string(::getpid()) + "_" + std::to_string(++serial);
}

std::string_view TempBase(std::string_view name) {
  if (name.size() < 2 || name[0] != '.') return {};
  std::size_t tag = name.rfind(kTempTag);
  if (tag == std::string_view::npos || tag < 2) return {};
  std::string_view rest = name.substr(tag + sizeof(kTempTag) - 1);
  std::size_t underscore = rest.find('_');
  if (underscore == std::string_view::npos) return {};
  if (!AllDigits(rest.substr(0, underscore)) || !AllDigits(rest.substr(underscore + 1))) return {};
  return name.substr(1, tag - 1);
}

bool RemoveEntry(int folderFd, const char* name) {
  if (::unlinkat(folderFd, name, 0) == 0 || errno == ENOENT) return true;
  if (errno != EISDIR && errno != EPERM) return false;
  Fd sub = OpenSubfolder(folderFd, name);
  return sub.Valid() && EmptyFolder(sub.Get(), 1) && ::unlinkat(folderFd, name, AT_REMOVEDIR) == 0;
}

bool WriteFresh(int folderFd, const std::string& name, const void* data, std::size_t size) {
  constexpr int kFlags = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC;
  int fd = ::openat(folderFd, name.c_str(), kFlags, 0644);
  if (fd < 0 && errno == EEXIST && RemoveEntry(folderFd, name.c_str())) fd = ::openat(folderFd, name.c_str(), kFlags, 0644);
  if (fd < 0) return false;
  bool ok = true;
  for (const char* p = static_cast<const char*>(data); ok && size > 0;) {
    const ssize_t n = ::write(fd, p, size);
    if (n < 0) {
      ok = errno == EINTR;
      continue;
    }
    p += n;
    size -= static_cast<std::size_t>(n);
  }
  ok = ok && SyncFd(fd);
  ok = (::close(fd) == 0) && ok;
  if (!ok) ::unlinkat(folderFd, name.c_str(), 0);
  return ok;
}

void SweepTempsOf(int folderFd, std::string_view name) { Sweep(folderFd, name, false, 0); }

void SweepLeftovers(int rootFd) { Sweep(rootFd, {}, true, 0); }

FolderLock::FolderLock(const std::string& root) : guard_(gWriteMutex) {
  fd_ = Fd(::open(root.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!fd_.Valid()) {
    unreadable_ = IsPassingFailure(errno);
    return;
  }
  // Polled: flock itself has no time limit, and a game stopped in the middle of a save (by a
  // debugger, or SIGSTOP) must not hold this one for ever.
  constexpr int kPollMs = 10;
  for (int waited = 0;; waited += kPollMs) {
    if (::flock(fd_.Get(), LOCK_EX | LOCK_NB) == 0) break;
    if (errno == EINTR) continue;
    // A file system without flock is written as by a game alone on it.
    if (errno != EWOULDBLOCK) break;
    if (waited >= gLockWaitMs) {
      busy_ = true;
      return;
    }
    const timespec pause = {0, kPollMs * 1000000L};
    ::nanosleep(&pause, nullptr);
  }
  held_ = true;
}

void ReportStep(StoreStep step, int index) {
  if (gStepHook) gStepHook(step, index);
}

void SetStoreStepHook(std::function<void(StoreStep step, int index)> hook) { gStepHook = std::move(hook); }

void SetStoreFaultHook(std::function<int(StoreFault call)> hook) { gFaultHook = std::move(hook); }

void SetLockWait(int milliseconds) { gLockWaitMs = milliseconds; }

}  // namespace kit::detail
