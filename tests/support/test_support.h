// Helpers shared by the tests: temporary folders, fixture files, the headless kit.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/headless/headless.h"

namespace testing_support {

// A fresh folder under /tmp (or under `parent`), removed with everything in it when the object
// goes.
class TempDir {
 public:
  explicit TempDir(const std::string& parent = "/tmp");
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::string& Path() const { return path_; }

 private:
  std::string path_;
};

// Writes bytes to root/relative (UTF-8), making folders.
void WriteFixture(const std::string& root, const std::string& relative, const std::string& bytes);
std::string ReadFixture(const std::string& path);
bool Exists(const std::string& path);
// The regular files below a folder, as paths relative to it, sorted (temp files left behind
// show here).
std::vector<std::string> FilesUnder(const std::string& root);

// The save folder as a kill after each step of the store's writes would leave it: from its
// start until Stop (or its end), each step of a write (and of a start's finishing of a set)
// copies the folder.
class FolderAtEachStep {
 public:
  explicit FolderAtEachStep(std::string folder);
  ~FolderAtEachStep() { Stop(); }
  FolderAtEachStep(const FolderAtEachStep&) = delete;
  FolderAtEachStep& operator=(const FolderAtEachStep&) = delete;
  struct Copy {
    std::string step;  // "temp 0", "linked", "commit", "rename 2", "synced"
    std::unique_ptr<TempDir> folder;
  };
  // Stops copying; the copies made, in their order.
  std::vector<Copy> Stop();

 private:
  std::string folder_;
  std::vector<Copy> copies_;
};

// What the files (paths relative to root) hold, in their order.
std::vector<std::string> ContentsIn(const std::string& root, const std::vector<std::string>& files);

// Starts the store on each copy in turn, as the next start after that kill would, and checks
// that the files are then the whole old set (a kill before the commit) or the whole set now in
// `finished` (after it), with no temp or journal left: the same files as in `finished`. Returns
// how many copies held a mix of the two before their start; the store is left on `finished`.
int ExpectEachStartLeavesOneSet(const std::vector<FolderAtEachStep::Copy>& copies, const std::string& shippedRoot,
                                const std::vector<std::string>& files, const std::vector<std::string>& oldSet,
                                const std::string& finished);

// UTF-8 text from a u8"" literal (game strings in tests are CP932; logs are UTF-8).
inline std::string U8(const char8_t* s) { return std::string(reinterpret_cast<const char*>(s)); }

// A headless backend that lets a test look at every frame as it is presented and change the
// input at every pump (input that answers to what the game does), and that can take a new
// script while the kit runs, so that several screen tests share one start-up.
class WatchingBackend : public kit::headless::HeadlessBackend {
 public:
  using HeadlessBackend::HeadlessBackend;
  // frame: the number this frame gets since the last Restart (1 for the first shown).
  std::function<void(int frame, const std::uint16_t* pixels)> onPresent;
  // frame: frames shown since the last Restart; input as the script left it, to change.
  std::function<void(int frame, kit::InputState& input)> onPump;

  // From now on the input is the script's, its frames counted from here (its frame 1 is the
  // next frame shown), starting with nothing held; the window closes after `limit` more
  // frames. The callbacks are cleared.
  void Restart(kit::headless::Script script, int limit);
  // Frames shown since the last Restart.
  int Frames() const { return Frame() - base_; }
  // The window closed (by a script's close or the limit): the kit does not open it again.
  bool Closed() const { return closed_; }

  bool Present(const std::uint16_t* pixels) override;
  bool Pump(kit::InputState& input) override;

 private:
  std::vector<kit::headless::Event> events_;
  std::size_t next_ = 0;
  int base_ = 0;
  int limit_ = 1 << 30;
  bool restarted_ = false;
  bool closed_ = false;
};

// Installs a headless backend over the given roots, starts the kit (window 1024 x 768) and
// seeds the generator with 1. The kit is shut down by the destructor.
class HeadlessKit {
 public:
  explicit HeadlessKit(const std::string& shippedRoot, const std::string& saveRoot,
                       kit::headless::Script script = {});
  HeadlessKit(const std::string& shippedRoot, const std::string& saveRoot,
              std::unique_ptr<kit::headless::HeadlessBackend> backend);
  ~HeadlessKit();
  kit::headless::HeadlessBackend& Backend() { return *backend_; }

 private:
  kit::headless::HeadlessBackend* backend_;
};

// The sounds played, looped and stopped from entry `from` of the log on, each as "play click"
// (the file's name without its folder and ".mp3").
std::vector<std::string> Sounds(const kit::headless::HeadlessBackend& backend, std::size_t from = 0);

// The message boxes shown from entry `from` of the log on, each as "caption|text" (UTF-8).
std::vector<std::string> Messages(const kit::headless::HeadlessBackend& backend, std::size_t from = 0);

// A mirror of the shipped data under root without the given files (UTF-8 paths relative to the
// shipped root), made of links.
void MirrorWithout(const std::string& root, const std::set<std::string>& missing);

// The shipped data the build generated (bin/data), and a folder under build/ for key frames.
std::string ShippedData();
std::string FramesFolder();

}  // namespace testing_support
