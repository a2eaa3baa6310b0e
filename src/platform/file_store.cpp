// The file store: game paths onto the save folder and the shipped data, whole-file reads, and
// writes that replace a file only once its new content is safely on disk.
#include <dirent.h>
#include <fcntl.h>
#include <pwd.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <new>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/backend.h"
#include "platform/detail/encoding.h"
#include "platform/detail/format.h"
#include "platform/detail/store.h"
#include "platform/kit.h"

namespace kit {
namespace {

std::string gShippedRoot;
std::string gSaveRoot;

bool IsFile(const std::string& path) {
  struct stat st;
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// Creates every missing folder of path's parent.
bool MakeParents(const std::string& path) {
  for (std::size_t pos = path.find('/', 1); pos != std::string::npos; pos = path.find('/', pos + 1)) {
    std::string dir = path.substr(0, pos);
    if (::mkdir(dir.c_str(), 0755) != 0 && errno != EEXIST) return false;
  }
  return true;
}

// The largest file a whole-file read takes (the largest shipped file is about 1.3 MB); a
// larger one reads as unreadable rather than filling memory.
constexpr std::size_t kMaxReadBytes = 64u << 20;

constexpr char kTempTag[] = ".tmp";

// The temps and backup links this process is writing right now; a sweep leaves them alone.
std::mutex gInFlightMutex;
std::set<std::string> gInFlight;

void InFlight(const std::string& path, bool on) {
  if (path.empty()) return;
  std::lock_guard<std::mutex> lock(gInFlightMutex);
  if (on) {
    gInFlight.insert(path);
  } else {
    gInFlight.erase(path);
  }
}

bool AllDigits(std::string_view s) {
  return !s.empty() && s.size() <= 10 && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// For a name ".NAME.tmpPID_N", the writer's pid and NAME; false for any other name.
bool ParseTempName(std::string_view name, long* pid, std::string_view* base) {
  if (name.size() < 2 || name[0] != '.') return false;
  std::size_t tag = name.rfind(kTempTag);
  if (tag == std::string_view::npos || tag < 2) return false;
  std::string_view rest = name.substr(tag + sizeof(kTempTag) - 1);
  std::size_t underscore = rest.find('_');
  if (underscore == std::string_view::npos) return false;
  std::string_view pidText = rest.substr(0, underscore), serial = rest.substr(underscore + 1);
  if (!AllDigits(pidText) || !AllDigits(serial)) return false;
  *pid = std::strtol(std::string(pidText).c_str(), nullptr, 10);
  *base = name.substr(1, tag - 1);
  return *pid > 0;
}

// A temp is stale when its writer is gone: another process no longer running, or this one
// (a pid reused after a restart) not writing it now.
bool Stale(const std::string& path, long pid) {
  if (pid == static_cast<long>(::getpid())) {
    std::lock_guard<std::mutex> lock(gInFlightMutex);
    return gInFlight.count(path) == 0;
  }
  return ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH;
}

// Removes the stale temps and backup links of one file, in the folder beside it.
void SweepTempsOf(const std::string& target) {
  std::size_t slash = target.rfind('/');
  std::string folder = target.substr(0, slash), name = target.substr(slash + 1);
  DIR* dir = ::opendir(folder.c_str());
  if (!dir) return;
  while (const dirent* e = ::readdir(dir)) {
    long pid = 0;
    std::string_view base;
    if (!ParseTempName(e->d_name, &pid, &base) || base != name) continue;
    std::string path = folder + "/" + e->d_name;
    if (Stale(path, pid)) ::unlink(path.c_str());
  }
  ::closedir(dir);
}

// Removes every stale temp and backup link under a folder of the save tree (symbolic links are
// not followed; the game's folders are a few levels deep).
void SweepFolder(const std::string& folder, int depth) {
  if (depth > 8) return;
  DIR* dir = ::opendir(folder.c_str());
  if (!dir) return;
  std::vector<std::string> below;
  while (const dirent* e = ::readdir(dir)) {
    std::string_view n = e->d_name;
    if (n == "." || n == "..") continue;
    std::string path = folder + "/" + e->d_name;
    struct stat st;
    if (::lstat(path.c_str(), &st) != 0) continue;
    if (S_ISDIR(st.st_mode)) {
      below.push_back(path);
      continue;
    }
    long pid = 0;
    std::string_view base;
    if (ParseTempName(n, &pid, &base) && Stale(path, pid)) ::unlink(path.c_str());
  }
  ::closedir(dir);
  for (const std::string& b : below) SweepFolder(b, depth + 1);
}

bool WriteAll(int fd, const void* data, std::size_t size) {
  const char* p = static_cast<const char*>(data);
  while (size > 0) {
    ssize_t n = ::write(fd, p, size);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    p += n;
    size -= static_cast<std::size_t>(n);
  }
  return true;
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
  if (relative.empty()) return "";
  if (!gSaveRoot.empty()) {
    std::string p = gSaveRoot + "/" + relative;
    if (IsFile(p)) return p;
  }
  if (!gShippedRoot.empty()) {
    std::string p = gShippedRoot + "/" + relative;
    if (IsFile(p)) return p;
  }
  return "";
}

std::string SavePath(const std::string& relative) {
  if (relative.empty() || gSaveRoot.empty()) return "";
  return gSaveRoot + "/" + relative;
}

bool ReadStoreFile(const std::string& relative, std::vector<std::uint8_t>* out) {
  out->clear();
  std::string path = FindForRead(relative);
  if (path.empty()) return false;
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat st;
  bool ok = ::fstat(fd, &st) == 0 && st.st_size <= static_cast<off_t>(kMaxReadBytes);
  try {
    if (ok) out->reserve(static_cast<std::size_t>(st.st_size));
    std::uint8_t buf[65536];
    while (ok) {
      ssize_t n = ::read(fd, buf, sizeof(buf));
      if (n < 0) {
        if (errno == EINTR) continue;
        ok = false;
        break;
      }
      if (n == 0) break;
      // A file that grows while it is read is held to the same bound.
      if (out->size() + static_cast<std::size_t>(n) > kMaxReadBytes) {
        ok = false;
        break;
      }
      out->insert(out->end(), buf, buf + n);
    }
  } catch (const std::bad_alloc&) {
    ok = false;
  }
  ::close(fd);
  if (!ok) {
    out->clear();
    out->shrink_to_fit();
  }
  return ok;
}

}  // namespace detail

void SetStoreRoots(const std::string& shippedRootUtf8, const std::string& saveRootUtf8) {
  gShippedRoot = shippedRootUtf8;
  gSaveRoot = saveRootUtf8;
  while (gShippedRoot.size() > 1 && gShippedRoot.back() == '/') gShippedRoot.pop_back();
  while (gSaveRoot.size() > 1 && gSaveRoot.back() == '/') gSaveRoot.pop_back();
  // Start-up: whatever a killed or crashed writer left in the save folder goes now.
  if (!gSaveRoot.empty()) SweepFolder(gSaveRoot, 0);
}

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

bool CanReadFile(const char* path) {
  std::string found = detail::FindForRead(detail::NormalizePath(path));
  if (found.empty()) return false;
  int fd = ::open(found.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  ::close(fd);
  return true;
}

namespace {

// One file of a set on its way to disk: where it goes, its temp, and the backup of the file it
// replaces while the set is being put in place.
struct PendingWrite {
  std::string target, temp, backup;
  bool hadOld = false;
};

// Temps and backup links are named ".NAME.tmpPID_N" beside their target.
std::string SiblingName(const std::string& target) {
  static std::atomic<unsigned> serial{0};
  std::size_t slash = target.rfind('/');
  return target.substr(0, slash) + "/." + target.substr(slash + 1) + kTempTag + std::to_string(::getpid()) + "_" +
         std::to_string(++serial);
}

void SyncFolderOf(const std::string& target) {
  int dfd = ::open(target.substr(0, target.rfind('/')).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dfd >= 0) {
    ::fsync(dfd);
    ::close(dfd);
  }
}

// Writes data to a fresh temp file beside target, synced and closed.
bool WriteTemp(PendingWrite& w, const void* data, std::size_t size) {
  w.temp = SiblingName(w.target);
  InFlight(w.temp, true);
  // A fresh file of our own: a leftover of the same name (or a link put there) is replaced.
  int fd = ::open(w.temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
  if (fd < 0 && errno == EEXIST) {
    ::unlink(w.temp.c_str());
    fd = ::open(w.temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
  }
  if (fd < 0) {
    w.temp.clear();
    return false;
  }
  bool ok = WriteAll(fd, data, size) && ::fsync(fd) == 0;
  ok = (::close(fd) == 0) && ok;
  return ok;
}

}  // namespace

int WriteFileSet(std::span<const FileWrite> files) {
  std::vector<PendingWrite> pending(files.size());
  auto dropTemps = [&] {
    for (PendingWrite& w : pending) {
      if (!w.temp.empty()) ::unlink(w.temp.c_str());
      if (!w.backup.empty()) ::unlink(w.backup.c_str());
    }
    for (PendingWrite& w : pending) {
      InFlight(w.temp, false);
      InFlight(w.backup, false);
    }
  };
  // Every new content first goes to its temp; nothing is replaced until all are on disk.
  for (std::size_t i = 0; i < files.size(); ++i) {
    PendingWrite& w = pending[i];
    w.target = detail::SavePath(detail::NormalizePath(files[i].path));
    if (w.target.empty() || !MakeParents(w.target)) {
      dropTemps();
      return static_cast<int>(i);
    }
    // What an earlier writer killed on its way left beside this file goes before it grows more.
    SweepTempsOf(w.target);
    if (!WriteTemp(w, files[i].data, files[i].size)) {
      dropTemps();
      return static_cast<int>(i);
    }
  }
  // A second name for every old file, so that a rename refused partway can be undone.
  for (std::size_t i = 0; i < files.size(); ++i) {
    PendingWrite& w = pending[i];
    w.hadOld = IsFile(w.target);
    if (!w.hadOld || files.size() == 1) continue;  // one rename alone needs nothing to undo
    w.backup = SiblingName(w.target);
    InFlight(w.backup, true);
    if (::link(w.target.c_str(), w.backup.c_str()) != 0) {
      InFlight(w.backup, false);
      w.backup.clear();
      dropTemps();
      return static_cast<int>(i);
    }
  }
  for (std::size_t i = 0; i < files.size(); ++i) {
    if (::rename(pending[i].temp.c_str(), pending[i].target.c_str()) == 0) {
      InFlight(pending[i].temp, false);
      pending[i].temp.clear();
      continue;
    }
    for (std::size_t j = 0; j < i; ++j) {
      PendingWrite& done = pending[j];
      if (done.hadOld) {
        if (::rename(done.backup.c_str(), done.target.c_str()) == 0) done.backup.clear();
      } else {
        ::unlink(done.target.c_str());
      }
    }
    dropTemps();
    return static_cast<int>(i);
  }
  dropTemps();  // only the backups are left
  for (const PendingWrite& w : pending) SyncFolderOf(w.target);
  return -1;
}

bool WriteFile(const char* path, const void* data, std::size_t size) {
  FileWrite one{path, data, size};
  return WriteFileSet(std::span<const FileWrite>(&one, 1)) < 0;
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
