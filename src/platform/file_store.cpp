// The file store: game paths onto the save folder and the shipped data, whole-file reads, and
// writes that replace a file, or a set of files at once, only once the new content is safely on
// disk.
#include <dirent.h>
#include <fcntl.h>
#include <pwd.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <functional>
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

// The record of a set on its way into place, at the top of the save folder: the renames that put
// it there. Its rename into place is the set's commit; it is removed once the set stands.
constexpr char kRecordName[] = ".journal";
constexpr char kRecordMagic[] = "hakkyu-owner set 1\n";
constexpr std::size_t kMaxRecordBytes = 1u << 20;

std::function<void(detail::StoreStep, int)> gStepHook;

void Step(detail::StoreStep step, int index) {
  if (gStepHook) gStepHook(step, index);
}

bool AllDigits(std::string_view s) {
  return !s.empty() && s.size() <= 10 && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// For a temp or backup name ".NAME.tmpPID_N", NAME; "" for any other name.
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

// The save folder's write lock, an flock on the folder itself: one writer at a time among every
// game on the folder (and every thread of this one). Every write and the start-up settling hold
// it, so whatever temp its holder finds is a leftover of a writer that is gone; a killed
// holder's lock goes with its process.
std::mutex gWriteMutex;

class FolderLock {
 public:
  // wait: until another game's write is over; else not held when one is in progress.
  FolderLock(const std::string& root, bool wait) : guard_(gWriteMutex) {
    fd_ = ::open(root.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd_ < 0) return;
    int r;
    while ((r = ::flock(fd_, LOCK_EX | (wait ? 0 : LOCK_NB))) != 0 && errno == EINTR) {
    }
    // A file system without flock is written as by a game alone on it.
    held_ = r == 0 || errno != EWOULDBLOCK;
  }
  ~FolderLock() {
    if (fd_ >= 0) ::close(fd_);
  }
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;
  bool Held() const { return held_; }
  void SyncFolder() const { ::fsync(fd_); }

 private:
  std::lock_guard<std::mutex> guard_;
  int fd_ = -1;
  bool held_ = false;
};

std::string FolderOf(const std::string& path) { return path.substr(0, path.rfind('/')); }

// Syncs each folder that holds one of the paths, once.
void SyncFoldersOf(const std::vector<std::string>& paths) {
  std::set<std::string> folders;
  for (const std::string& p : paths) folders.insert(FolderOf(p));
  for (const std::string& f : folders) {
    int dfd = ::open(f.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) {
      ::fsync(dfd);
      ::close(dfd);
    }
  }
}

// Removes the temps and backup links of one file, in the folder beside it (under the lock, all
// of them are leftovers).
void SweepTempsOf(const std::string& target) {
  const std::string folder = FolderOf(target), name = target.substr(folder.size() + 1);
  DIR* dir = ::opendir(folder.c_str());
  if (!dir) return;
  while (const dirent* e = ::readdir(dir)) {
    if (TempBase(e->d_name) == name) ::unlinkat(::dirfd(dir), e->d_name, 0);
  }
  ::closedir(dir);
}

// Removes every temp and backup link under a folder of the save tree (symbolic links are not
// followed; the game's folders are a few levels deep).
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
    } else if (!TempBase(n).empty()) {
      ::unlink(path.c_str());
    }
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

// Reads a whole file of at most limit bytes; false (out empty) when it cannot, or is larger.
bool ReadWhole(const std::string& path, std::size_t limit, std::vector<std::uint8_t>* out) {
  out->clear();
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat st;
  bool ok = ::fstat(fd, &st) == 0 && st.st_size <= static_cast<off_t>(limit);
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
      if (out->size() + static_cast<std::size_t>(n) > limit) {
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

// A relative path as the store makes them: no empty, "." or ".." part, not absolute.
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

// One rename of a record, both paths relative to the save folder.
struct Rename {
  std::string from, to;
};

// The record's bytes: the magic line, each rename as its two paths ended by NUL, then the
// CRC-32 of all that in eight hex digits and a line end.
std::string EncodeRecord(const std::vector<Rename>& renames) {
  std::string out = kRecordMagic;
  for (const Rename& r : renames) {
    out.append(r.from).push_back('\0');
    out.append(r.to).push_back('\0');
  }
  char sum[16];
  std::snprintf(sum, sizeof(sum), "%08lx\n", ::crc32(0, reinterpret_cast<const Bytef*>(out.data()), out.size()));
  return out + sum;
}

// The renames of a record; false when it is damaged. A rename that does not move a file to or
// from a temp of its own, in its own folder of the save tree, makes the record damaged too: no
// record can move anything else.
bool DecodeRecord(std::string_view bytes, std::vector<Rename>* out) {
  out->clear();
  const std::size_t magic = sizeof(kRecordMagic) - 1, sumSize = 9;
  if (bytes.size() < magic + sumSize || bytes.substr(0, magic) != kRecordMagic) return false;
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
  if (paths.empty() || paths.size() % 2 != 0) return false;
  for (std::size_t i = 0; i < paths.size(); i += 2) {
    const std::string &from = paths[i], &to = paths[i + 1];
    if (!IsStoreRelative(from) || !IsStoreRelative(to)) return false;
    const std::size_t fromSlash = from.rfind('/'), toSlash = to.rfind('/');
    const std::string_view fromFolder = fromSlash == std::string::npos ? "" : std::string_view(from).substr(0, fromSlash);
    const std::string_view toFolder = toSlash == std::string::npos ? "" : std::string_view(to).substr(0, toSlash);
    const std::string_view fromName = std::string_view(from).substr(fromSlash + 1);
    const std::string_view toName = std::string_view(to).substr(toSlash + 1);
    if (fromFolder != toFolder || (TempBase(fromName) != toName && TempBase(toName) != fromName)) return false;
    out->push_back({from, to});
  }
  return true;
}

std::string InSaveFolder(const std::string& relative) { return gSaveRoot + "/" + relative; }

// Writes data to a fresh file at path, synced and closed; false (nothing left there) when it
// cannot.
bool WriteFresh(const std::string& path, const void* data, std::size_t size) {
  // A fresh file of our own: a leftover of the same name (or a link put there) is replaced.
  int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
  if (fd < 0 && errno == EEXIST) {
    ::unlink(path.c_str());
    fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
  }
  if (fd < 0) return false;
  bool ok = WriteAll(fd, data, size) && ::fsync(fd) == 0;
  ok = (::close(fd) == 0) && ok;
  if (!ok) ::unlink(path.c_str());
  return ok;
}

// Temps and backup links are named ".NAME.tmpPID_N" beside their target.
std::string SiblingName(const std::string& target) {
  static std::atomic<unsigned> serial{0};
  std::size_t slash = target.rfind('/');
  return target.substr(0, slash) + "/." + target.substr(slash + 1) + kTempTag + std::to_string(::getpid()) + "_" +
         std::to_string(++serial);
}

// Puts a record in place by one rename (the commit) and syncs the folder that holds it.
bool CommitRecord(const FolderLock& lock, const std::vector<Rename>& renames) {
  const std::string record = InSaveFolder(kRecordName), temp = SiblingName(record);
  const std::string bytes = EncodeRecord(renames);
  if (!WriteFresh(temp, bytes.data(), bytes.size())) return false;
  if (::rename(temp.c_str(), record.c_str()) != 0) {
    ::unlink(temp.c_str());
    return false;
  }
  lock.SyncFolder();
  Step(detail::StoreStep::kCommitted, -1);
  return true;
}

// Carries out a record's renames in order, then syncs their folders: -1, or the index of the
// rename that failed. A rename whose file is already gone was carried out before when
// doneIfGone (a record left by a killed writer); a writer of its own record needs every one.
int CarryOut(const std::vector<Rename>& renames, bool doneIfGone) {
  std::vector<std::string> targets;
  for (std::size_t i = 0; i < renames.size(); ++i) {
    const std::string to = InSaveFolder(renames[i].to);
    if (::rename(InSaveFolder(renames[i].from).c_str(), to.c_str()) != 0 && !(doneIfGone && errno == ENOENT)) {
      return static_cast<int>(i);
    }
    targets.push_back(to);
    Step(detail::StoreStep::kRenamed, static_cast<int>(i));
  }
  SyncFoldersOf(targets);
  Step(detail::StoreStep::kFolderSynced, -1);
  return -1;
}

// Removes the record once what it names stands. A record that moves files back to their temps
// is removed durably, so that it cannot come back after a crash and move a later file of the same
// name; any other record that came back would find every file it moves gone, and do nothing.
void DropRecord(const FolderLock& lock, bool durably) {
  ::unlink(InSaveFolder(kRecordName).c_str());
  if (durably) lock.SyncFolder();
}

// Finishes the set whose record a writer committed and did not remove (it was killed, or the
// machine stopped); a damaged record was never committed, and goes. False when the record
// stands and cannot be carried out: nothing it names may be swept or replaced then.
bool FinishLeftoverSet(const FolderLock& lock) {
  const std::string record = InSaveFolder(kRecordName);
  struct stat st;
  if (::lstat(record.c_str(), &st) != 0) return true;  // none: the usual case
  std::vector<std::uint8_t> bytes;
  ReadWhole(record, kMaxRecordBytes, &bytes);
  std::vector<Rename> renames;
  if (DecodeRecord(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), &renames) &&
      CarryOut(renames, true) >= 0) {
    return false;
  }
  DropRecord(lock, true);
  return true;
}

// Start-up, before anything reads the save folder: a set that a killed or crashed writer
// committed is finished, and every other temp and backup link goes, so each set stands all old
// or all new. While another game is writing here, its files are left alone; what it leaves
// behind goes at a later start.
void SettleSaveFolder() {
  FolderLock lock(gSaveRoot, false);
  if (lock.Held() && FinishLeftoverSet(lock)) SweepFolder(gSaveRoot, 0);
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
  return !path.empty() && ReadWhole(path, kMaxReadBytes, out);
}

void SetStoreStepHook(std::function<void(StoreStep step, int index)> hook) { gStepHook = std::move(hook); }

}  // namespace detail

void SetStoreRoots(const std::string& shippedRootUtf8, const std::string& saveRootUtf8) {
  gShippedRoot = shippedRootUtf8;
  gSaveRoot = saveRootUtf8;
  while (gShippedRoot.size() > 1 && gShippedRoot.back() == '/') gShippedRoot.pop_back();
  while (gSaveRoot.size() > 1 && gSaveRoot.back() == '/') gSaveRoot.pop_back();
  // A write past the file-size limit (ulimit -f) then fails, and the save reports it as on a full
  // disk, instead of the signal ending the game partway.
  ::signal(SIGXFSZ, SIG_IGN);
  if (!gSaveRoot.empty()) SettleSaveFolder();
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

// One file of a set on its way to disk: where it goes (in full and within the save folder), its
// temp, and a second name for the file it replaces while the set is being put in place.
struct PendingWrite {
  std::string relative, target, temp, backup;
};

std::string RelativeTo(const std::string& path) { return path.substr(gSaveRoot.size() + 1); }

// Undoes the renames before `failed` of a committed set, by a record of its own, so that a kill
// on the way back leaves the old set too: each replaced file gets its old one back, and a file
// that the set made goes back to its temp. When even that cannot be written, the set's own record
// stands and the next writer or start finishes the set; false then, and false when the undoing
// stops partway (its record stands for the next one to finish): the temps are needed.
bool UndoCommittedSet(const FolderLock& lock, const std::vector<PendingWrite>& pending, int failed) {
  std::vector<Rename> back;
  for (int j = 0; j < failed; ++j) {
    const PendingWrite& w = pending[static_cast<std::size_t>(j)];
    if (w.backup.empty()) {
      back.push_back({w.relative, RelativeTo(w.temp)});
    } else {
      back.push_back({RelativeTo(w.backup), w.relative});
    }
  }
  if (!back.empty() && (!CommitRecord(lock, back) || CarryOut(back, false) >= 0)) return false;
  DropRecord(lock, true);
  return true;
}

}  // namespace

int WriteFileSet(std::span<const FileWrite> files) {
  std::vector<PendingWrite> pending(files.size());
  for (std::size_t i = 0; i < files.size(); ++i) {
    PendingWrite& w = pending[i];
    w.relative = detail::NormalizePath(files[i].path);
    w.target = detail::SavePath(w.relative);
    if (w.target.empty()) return static_cast<int>(i);
  }
  if (pending.empty()) return -1;
  // A failure that belongs to no one file of the set (the folder, its lock, the set's record)
  // is reported at the first.
  if (!MakeParents(gSaveRoot + "/")) return 0;
  FolderLock lock(gSaveRoot, true);
  if (!lock.Held() || !FinishLeftoverSet(lock)) return 0;
  auto dropTemps = [&] {
    for (const PendingWrite& w : pending) {
      if (!w.temp.empty()) ::unlink(w.temp.c_str());
      if (!w.backup.empty()) ::unlink(w.backup.c_str());
    }
  };
  const bool one = pending.size() == 1;
  // What an earlier writer killed on its way left beside these files goes before it grows more.
  for (const PendingWrite& w : pending) SweepTempsOf(w.target);
  if (!one) SweepTempsOf(InSaveFolder(kRecordName));

  // Every new content first goes to its temp; nothing is replaced until all are on disk.
  std::vector<Rename> renames;
  std::vector<std::string> targets;
  for (std::size_t i = 0; i < files.size(); ++i) {
    PendingWrite& w = pending[i];
    const std::string temp = SiblingName(w.target);
    if (!MakeParents(w.target) || !WriteFresh(temp, files[i].data, files[i].size)) {
      dropTemps();
      return static_cast<int>(i);
    }
    w.temp = temp;
    renames.push_back({RelativeTo(w.temp), w.relative});
    targets.push_back(w.target);
    Step(detail::StoreStep::kTempWritten, static_cast<int>(i));
  }
  if (one) {
    if (CarryOut(renames, false) >= 0) {
      dropTemps();
      return 0;
    }
    return -1;
  }

  // A second name for every old file, so that a rename refused partway can be undone; then the
  // temps and those names are made durable, and the record commits the set.
  for (std::size_t i = 0; i < pending.size(); ++i) {
    PendingWrite& w = pending[i];
    if (!IsFile(w.target)) continue;
    const std::string backup = SiblingName(w.target);
    if (::link(w.target.c_str(), backup.c_str()) != 0) {
      dropTemps();
      return static_cast<int>(i);
    }
    w.backup = backup;
  }
  Step(detail::StoreStep::kOldLinked, -1);
  SyncFoldersOf(targets);
  if (!CommitRecord(lock, renames)) {
    dropTemps();
    return 0;
  }

  const int failed = CarryOut(renames, false);
  if (failed >= 0) {
    if (UndoCommittedSet(lock, pending, failed)) dropTemps();
    return failed;
  }
  DropRecord(lock, false);
  dropTemps();  // only the backups are left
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
