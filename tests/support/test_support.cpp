// Test helpers: temporary folders, fixtures, the headless kit.
#include "support/test_support.h"

#include <gtest/gtest.h>

#include <stdlib.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "platform/backend.h"
#include "platform/detail/store.h"
#include "platform/kit.h"

namespace testing_support {

TempDir::TempDir(const std::string& parent) {
  std::string pattern = parent + "/hakkyu-test-XXXXXX";
  // mkdtemp rewrites the trailing XXXXXX in `pattern`'s own buffer, and that buffer becomes the
  // path.
  char* p = ::mkdtemp(pattern.data());
  if (!p) throw std::runtime_error("mkdtemp failed");
  path_ = p;
}

TempDir::~TempDir() {
  std::error_code ec;
  // Gives the owner full rights on the top folder first, so that remove_all can enter it even
  // after a test took them away. The error_code keeps a failure from throwing out of the
  // destructor.
  std::filesystem::permissions(path_, std::filesystem::perms::owner_all, std::filesystem::perm_options::add, ec);
  std::filesystem::remove_all(path_, ec);
}

void WriteFixture(const std::string& root, const std::string& relative, const std::string& bytes) {
  std::filesystem::path p = std::filesystem::path(root) / relative;
  std::filesystem::create_directories(p.parent_path());
  // Truncates, so an existing fixture is replaced whole.
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string ReadFixture(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::string bytes;
  char buf[65536];
  while (in.read(buf, sizeof(buf)) || in.gcount() > 0) bytes.append(buf, static_cast<std::size_t>(in.gcount()));
  return bytes;
}

bool Exists(const std::string& path) { return std::filesystem::exists(path); }

std::vector<std::string> FilesUnder(const std::string& root) {
  std::vector<std::string> out;
  // With the error_code, a missing root gives an empty list instead of throwing.
  std::error_code ec;
  for (auto it = std::filesystem::recursive_directory_iterator(root, ec);
       it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
    if (it->is_regular_file()) out.push_back(std::filesystem::relative(it->path(), root).string());
  }
  // Sorted, so comparisons between two folders do not depend on the order the directory walk
  // returns.
  std::sort(out.begin(), out.end());
  return out;
}

FolderAtEachStep::FolderAtEachStep(std::string folder) : folder_(std::move(folder)) {
  // The hook runs at each store step and copies the whole save folder into a fresh TempDir, named
  // for the step, with " index" added when the index is not negative. copy_symlinks keeps links as
  // links, not their targets.
  kit::detail::SetStoreStepHook([this](kit::detail::StoreStep step, int index) {
    std::string name = kit::detail::StoreStepName(step);
    if (index >= 0) name += " " + std::to_string(index);
    auto copy = std::make_unique<TempDir>();
    std::filesystem::copy(folder_, copy->Path(),
                          std::filesystem::copy_options::recursive | std::filesystem::copy_options::copy_symlinks);
    copies_.push_back({name, std::move(copy)});
  });
}

std::vector<FolderAtEachStep::Copy> FolderAtEachStep::Stop() {
  // Clears the hook before handing over the copies, so no later step adds to a vector already
  // moved out.
  kit::detail::SetStoreStepHook(nullptr);
  return std::move(copies_);
}

std::vector<std::string> ContentsIn(const std::string& root, const std::vector<std::string>& files) {
  std::vector<std::string> contents;
  for (const std::string& f : files) contents.push_back(ReadFixture(root + "/" + f));
  return contents;
}

int ExpectEachStartLeavesOneSet(const std::vector<FolderAtEachStep::Copy>& copies, const std::string& shippedRoot,
                                const std::vector<std::string>& files, const std::vector<std::string>& oldSet,
                                const std::string& finished) {
  const std::vector<std::string> newSet = ContentsIn(finished, files);
  // Each file must differ between the old and new sets. Otherwise a copy's contents could not tell
  // the two apart.
  for (std::size_t i = 0; i < files.size(); ++i) EXPECT_NE(newSet[i], oldSet[i]) << files[i];
  int mixed = 0;
  for (const FolderAtEachStep::Copy& copy : copies) {
    SCOPED_TRACE(copy.step);
    const std::string& root = copy.folder->Path();
    const std::vector<std::string> killed = ContentsIn(root, files);
    // Counted before the store starts on the copy, so this shows what the kill itself left.
    mixed += killed != oldSet && killed != newSet;
    kit::SetStoreRoots(shippedRoot, root);
    // Steps named "temp …" or "linked" come before the commit, so the start must give back the old
    // set. "commit", "rename 2" or "synced" must give the new one.
    const bool committed = !copy.step.starts_with("temp") && copy.step != "linked";
    EXPECT_TRUE(ContentsIn(root, files) == (committed ? newSet : oldSet));
    EXPECT_EQ(FilesUnder(root), FilesUnder(finished));
  }
  // The store goes back to the folder it wrote, not one of the copies that go with `copies`.
  kit::SetStoreRoots(shippedRoot, finished);
  return mixed;
}

HeadlessKit::HeadlessKit(const std::string& shippedRoot, const std::string& saveRoot, kit::headless::Script script) {
  // The backend is installed before the roots and screen mode are set and the kit is started. The
  // seed comes last.
  backend_ = kit::headless::InstallHeadless(std::move(script));
  kit::SetStoreRoots(shippedRoot, saveRoot);
  kit::SetWindowed(true);
  kit::SetScreenMode(1024, 768, 16, 60);
  kit::Start();
  kit::SeedRand(1);
}

HeadlessKit::HeadlessKit(const std::string& shippedRoot, const std::string& saveRoot,
                         std::unique_ptr<kit::headless::HeadlessBackend> backend) {
  // The raw pointer is taken before the unique_ptr is moved into the kit, since `backend` is empty
  // afterwards.
  backend_ = backend.get();
  kit::InstallBackend(std::move(backend));
  kit::SetStoreRoots(shippedRoot, saveRoot);
  kit::SetWindowed(true);
  kit::SetScreenMode(1024, 768, 16, 60);
  kit::Start();
  kit::SeedRand(1);
}

HeadlessKit::~HeadlessKit() { kit::Shutdown(); }

void WatchingBackend::Restart(kit::headless::Script script, int limit) {
  events_ = std::move(script.events);
  // stable_sort keeps events of the same frame in their script order.
  std::stable_sort(events_.begin(), events_.end(),
                   [](const kit::headless::Event& a, const kit::headless::Event& b) { return a.frame < b.frame; });
  next_ = 0;
  // base_ is the frame count now, so Frames() starts at 0 and the script's frame 1 is the next
  // frame shown.
  base_ = Frame();
  limit_ = limit;
  restarted_ = true;
  onPresent = nullptr;
  onPump = nullptr;
}

bool WatchingBackend::Present(const std::uint16_t* pixels) {
  if (closed_) return false;
  // Frames() + 1 is the number the frame about to be shown will get, since the base class has not
  // counted it yet.
  if (onPresent) onPresent(Frames() + 1, pixels);
  // Once the base class fails or Frames() reaches limit_, closed_ stays set. This Present and
  // every later Pump and Present then return false.
  if (!HeadlessBackend::Present(pixels) || Frames() >= limit_) closed_ = true;
  return !closed_;
}

bool WatchingBackend::Pump(kit::InputState& input) {
  if (!HeadlessBackend::Pump(input)) closed_ = true;
  if (restarted_) {
    // After a Restart, the first pump drops every key, button and text still held from the earlier
    // script.
    input = kit::InputState{};
    restarted_ = false;
  }
  // Applies each event whose frame has come, including ones for frames already passed. A Close
  // event still has its input applied.
  while (next_ < events_.size() && events_[next_].frame <= Frames()) {
    const kit::headless::Event& e = events_[next_++];
    if (e.type == kit::headless::Event::Type::Close) closed_ = true;
    kit::headless::ApplyInput(e, input);
  }
  if (onPump) onPump(Frames(), input);
  // Worked out after onPump, so a position a Player step set decides whether the pointer counts as
  // inside.
  input.pointerInside = input.mouseX >= 0 && input.mouseY >= 0 && input.mouseX < 1024 && input.mouseY < 768;
  return !closed_;
}

std::vector<std::string> Sounds(const kit::headless::HeadlessBackend& backend, std::size_t from) {
  std::vector<std::string> out;
  const auto& log = backend.SoundLog();
  for (std::size_t i = from; i < log.size(); ++i) {
    std::string name = log[i].file;
    const std::size_t slash = name.rfind('/');
    if (slash != std::string::npos) name = name.substr(slash + 1);
    // Drops the last four characters, the extension: "se/click.mp3" becomes "click". A name of
    // four characters or fewer is kept whole.
    if (name.size() > 4) name.resize(name.size() - 4);
    out.push_back(log[i].action + " " + name);
  }
  return out;
}

std::vector<std::string> Messages(const kit::headless::HeadlessBackend& backend, std::size_t from) {
  std::vector<std::string> out;
  const auto& log = backend.MessageLog();
  for (std::size_t i = from; i < log.size(); ++i) out.push_back(log[i].caption + "|" + log[i].text);
  return out;
}

void MirrorWithout(const std::string& root, const std::set<std::string>& missing) {
  namespace fs = std::filesystem;
  const fs::path from = ShippedData();
  for (auto it = fs::recursive_directory_iterator(from); it != fs::recursive_directory_iterator(); ++it) {
    const fs::path rel = fs::relative(it->path(), from);
    // Folders are made as real folders; only files become links. That way a test can add or remove
    // files in the mirror without touching the shipped data.
    if (it->is_directory()) {
      fs::create_directories(fs::path(root) / rel);
    } else if (!missing.count(rel.string())) {
      fs::create_symlink(it->path(), fs::path(root) / rel);
    }
  }
}

std::string ShippedData() { return HAKKYU_DATA_DIR; }

std::string FramesFolder() {
  std::string dir = std::string(HAKKYU_BUILD_DIR) + "/frames";
  // Made on every call, so a caller can write into it at once.
  std::filesystem::create_directories(dir);
  return dir;
}

}  // namespace testing_support
