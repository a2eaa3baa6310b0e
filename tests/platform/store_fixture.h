// What the store's tests share: the store_writer program, driven and killed on pipes; the set it
// writes as the save folder holds it; journals built by hand; and a listing of a folder that
// follows no link.
#pragma once

#include <sys/types.h>

#include <string>
#include <utility>
#include <vector>

namespace store_fixture {

// Temps and backup links below root, by name (".NAME.tmpPID_N"), and a set's journal.
std::vector<std::string> TempsUnder(const std::string& root);

// What the save folder holds of the store_writer's set: each file's content, "-" for none.
std::vector<std::string> SetState(const std::string& root);
// The store_writer's set in one version (store_sets::OldContent or NewContent).
std::vector<std::string> WholeSet(std::string (*version)(const std::string&));

// A journal as the store writes one: the renames (paths relative to the save folder), then the
// CRC-32 of all before it.
std::string Journal(const std::vector<std::pair<std::string, std::string>>& renames);
// The same from the paths in their order (two a rename, as a whole journal has them).
std::string JournalOfPaths(const std::vector<std::string>& paths);
// The renames of a journal the store wrote.
std::vector<std::pair<std::string, std::string>> JournalRenames(const std::string& bytes);

// Every entry below root, no link followed, one line each: its path, then its content (a
// file), "-> target" (a link), "/" (a folder) or "|" (anything else). Sorted.
std::vector<std::string> Listing(const std::string& root);

// The store_writer program (beside the test), spawned with its output (and input, when asked)
// on pipes. Spawned, not forked: a copy of a large sanitized process would cost more than the
// test.
struct Writer {
  pid_t pid = 0;
  int out = -1, in = -1;

  explicit Writer(std::vector<std::string> args, bool withInput = false);
  ~Writer();
  Writer(const Writer&) = delete;
  Writer& operator=(const Writer&) = delete;
  // Its output until it closes (the program ended or was killed).
  std::string ReadAll();
  // Its output up to and with the next line end.
  std::string ReadLine();
  // How it ended: waitpid's status. Its input is closed first.
  int Wait();
};

}  // namespace store_fixture
