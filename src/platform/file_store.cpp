// The file store: game paths onto the save folder and the shipped data, whole-file reads, and
// writes that replace a file only once its new content is safely on disk.
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/backend.h"
#include "platform/encoding.h"
#include "platform/kit.h"
#include "platform/pictures.h"
#include "platform/store.h"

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
  bool ok = true;
  std::uint8_t buf[65536];
  for (;;) {
    ssize_t n = ::read(fd, buf, sizeof(buf));
    if (n < 0) {
      if (errno == EINTR) continue;
      ok = false;
      break;
    }
    if (n == 0) break;
    out->insert(out->end(), buf, buf + n);
  }
  ::close(fd);
  if (!ok) out->clear();
  return ok;
}

}  // namespace detail

void SetStoreRoots(const std::string& shippedRootUtf8, const std::string& saveRootUtf8) {
  gShippedRoot = shippedRootUtf8;
  gSaveRoot = saveRootUtf8;
  while (gShippedRoot.size() > 1 && gShippedRoot.back() == '/') gShippedRoot.pop_back();
  while (gSaveRoot.size() > 1 && gSaveRoot.back() == '/') gSaveRoot.pop_back();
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

bool WriteFile(const char* path, const void* data, std::size_t size) {
  std::string target = detail::SavePath(detail::NormalizePath(path));
  if (target.empty() || !MakeParents(target)) return false;
  static unsigned serial = 0;
  std::size_t slash = target.rfind('/');
  std::string dir = target.substr(0, slash);
  std::string temp = dir + "/." + target.substr(slash + 1) + ".tmp" + std::to_string(::getpid()) + "_" +
                     std::to_string(++serial);
  // A fresh file of our own: a leftover of the same name (or a link put there) is replaced.
  int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
  if (fd < 0 && errno == EEXIST) {
    ::unlink(temp.c_str());
    fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
  }
  if (fd < 0) return false;
  bool ok = WriteAll(fd, data, size) && ::fsync(fd) == 0;
  ok = (::close(fd) == 0) && ok;
  ok = ok && ::rename(temp.c_str(), target.c_str()) == 0;
  if (!ok) {
    ::unlink(temp.c_str());
    return false;
  }
  int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dfd >= 0) {
    ::fsync(dfd);
    ::close(dfd);
  }
  return true;
}

void TextWriter::Printf(const char* format, ...) {
  char stack[1024];
  va_list ap;
  va_start(ap, format);
  va_list copy;
  va_copy(copy, ap);
  int n = std::vsnprintf(stack, sizeof(stack), format, ap);
  va_end(ap);
  std::vector<char> heap;
  const char* text = stack;
  if (n >= static_cast<int>(sizeof(stack))) {
    heap.resize(static_cast<std::size_t>(n) + 1);
    std::vsnprintf(heap.data(), heap.size(), format, copy);
    text = heap.data();
  }
  va_end(copy);
  for (int i = 0; i < n; ++i) {
    if (text[i] == '\n') bytes_.push_back('\r');
    bytes_.push_back(text[i]);
  }
}

bool TextWriter::Commit(const char* path) const { return WriteFile(path, bytes_.data(), bytes_.size()); }

}  // namespace kit
