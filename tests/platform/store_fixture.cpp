// The store tests' writer, set states, journals and listings.
#include "store_fixture.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>

#include "store_sets.h"
#include "support/test_support.h"

#include "platform/banned.h"

namespace store_fixture {

using testing_support::FilesUnder;
using testing_support::ReadFixture;

// Names match by substring, so ".tmp" anywhere in a file name counts, while a journal must be
// named exactly ".journal"; the order is whatever FilesUnder yields.
std::vector<std::string> TempsUnder(const std::string& root) {
  std::vector<std::string> temps;
  for (const std::string& f : FilesUnder(root)) {
    const std::string name = std::filesystem::path(f).filename().string();
    if (name.find(".tmp") != std::string::npos || name == ".journal") temps.push_back(f);
  }
  return temps;
}

std::vector<std::string> SetState(const std::string& root) {
  std::vector<std::string> state;
  for (const char* path : store_sets::kStepSet) {
    const std::string full = root + "/" + path;
    // symlink_status means a link, even one to a file, reads as "-", the same as no file; an empty
    // file gives "" instead.
    state.push_back(std::filesystem::is_regular_file(std::filesystem::symlink_status(full)) ? ReadFixture(full) : "-");
  }
  return state;
}

std::vector<std::string> WholeSet(std::string (*version)(const std::string&)) {
  std::vector<std::string> set;
  for (const char* path : store_sets::kStepSet) set.push_back(version(path));
  return set;
}

std::string Journal(const std::vector<std::pair<std::string, std::string>>& renames) {
  std::vector<std::string> paths;
  for (const auto& [from, to] : renames) {
    paths.push_back(from);
    paths.push_back(to);
  }
  return JournalOfPaths(paths);
}

std::string JournalOfPaths(const std::vector<std::string>& paths) {
  std::string out = "hakkyu-owner set 1\n";
  for (const std::string& p : paths) out += p + '\0';
  char sum[16];
  // The CRC-32 covers the magic line and every NUL-ended path, and is written as eight hex digits
  // plus a newline: nine bytes, the tail JournalRenames leaves unread.
  std::snprintf(sum, sizeof(sum), "%08lx\n", crc32(0, reinterpret_cast<const Bytef*>(out.data()), out.size()));
  return out + sum;
}

std::vector<std::pair<std::string, std::string>> JournalRenames(const std::string& bytes) {
  std::vector<std::string> paths;
  const std::size_t magic = std::string("hakkyu-owner set 1\n").size();
  // The magic is skipped without being checked, and so is the checksum; the size guard keeps
  // size() - 9 from wrapping on input shorter than nine bytes; a path with no NUL ends the scan.
  for (std::size_t at = magic; bytes.size() >= 9 && at < bytes.size() - 9;) {
    const std::size_t end = bytes.find('\0', at);
    if (end == std::string::npos) break;
    paths.push_back(bytes.substr(at, end - at));
    at = end + 1;
  }
  std::vector<std::pair<std::string, std::string>> renames;
  // Paths pair up in order; an odd last one is dropped, so paths a, b, c give only (a, b).
  for (std::size_t i = 0; i + 1 < paths.size(); i += 2) renames.emplace_back(paths[i], paths[i + 1]);
  return renames;
}

std::vector<std::string> Listing(const std::string& root) {
  std::vector<std::string> lines;
  std::error_code ec;
  // With an error code, a failure ends the walk as the end iterator, so an unreadable root gives
  // an empty or partial listing rather than an exception.
  for (auto it = std::filesystem::recursive_directory_iterator(root, ec);
       it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
    const std::string path = std::filesystem::relative(it->path(), root).string();
    const std::filesystem::file_status st = it->symlink_status();
    if (std::filesystem::is_symlink(st)) {
      lines.push_back(path + " -> " + std::filesystem::read_symlink(it->path(), ec).string());
    } else if (std::filesystem::is_directory(st)) {
      lines.push_back(path + " /");
    } else if (std::filesystem::is_regular_file(st)) {
      lines.push_back(path + " " + ReadFixture(it->path().string()));
    } else {
      lines.push_back(path + " |");
    }
  }
  std::sort(lines.begin(), lines.end());
  return lines;
}

Writer::Writer(std::vector<std::string> args, bool withInput) {
  int outPipe[2], inPipe[2] = {-1, -1};
  // On a pipe failure the Writer stays with pid 0 and out -1, so ReadAll reads nothing and the
  // destructor kills nothing.
  if (pipe2(outPipe, O_CLOEXEC) != 0 || (withInput && pipe2(inPipe, O_CLOEXEC) != 0)) return;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // The dup2 copy carries no O_CLOEXEC, so it survives the exec as stdout while the original pipe
  // ends close.
  posix_spawn_file_actions_adddup2(&actions, outPipe[1], 1);
  posix_spawn_file_actions_addclose(&actions, outPipe[0]);
  if (withInput) {
    posix_spawn_file_actions_adddup2(&actions, inPipe[0], 0);
    posix_spawn_file_actions_addclose(&actions, inPipe[1]);
  }
  args.insert(args.begin(), HAKKYU_STORE_WRITER);
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) pid = 0;
  posix_spawn_file_actions_destroy(&actions);
  // Only the child keeps the write end open after this, so ReadAll and ReadLine see end-of-file
  // once it exits.
  close(outPipe[1]);
  out = outPipe[0];
  if (withInput) {
    close(inPipe[0]);
    in = inPipe[1];
  }
}

std::string Writer::ReadAll() {
  std::string text;
  char buf[256];
  for (ssize_t n; (n = read(out, buf, sizeof(buf))) > 0;) text.append(buf, static_cast<std::size_t>(n));
  return text;
}

std::string Writer::ReadLine() {
  std::string line;
  char c;
  // One byte at a time, so nothing past the newline is consumed; at end-of-file the partial line
  // comes back without a newline.
  while (read(out, &c, 1) == 1 && (line += c, c != '\n')) {
  }
  return line;
}

int Writer::Wait() {
  // Closing the input first lets a child that reads its stdin see end-of-file and finish, so
  // waitpid does not wait on it for ever.
  if (in >= 0) close(in);
  in = -1;
  int status = 0;
  waitpid(pid, &status, 0);
  pid = 0;
  return status;
}

Writer::~Writer() {
  if (pid > 0) {
    // Killed and then reaped, so a test that never waits leaves no running child or zombie.
    kill(pid, SIGKILL);
    Wait();
  }
  if (out >= 0) close(out);
}

}  // namespace store_fixture
