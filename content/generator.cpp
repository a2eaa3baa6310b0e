// The output tree of the generator and the combined inventory.
#include "generator.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <fstream>
#include <iterator>

namespace content {
namespace {

// The search starts at index 1 so a leading '/' does not lead to a mkdir of an empty path; each
// prefix before a '/' is created, so "a/b/c.png" makes "a" then "a/b" but never the file name; an
// existing directory counts as success.
bool MakeParents(const std::string& path) {
  for (std::size_t pos = path.find('/', 1); pos != std::string::npos; pos = path.find('/', pos + 1)) {
    std::string dir = path.substr(0, pos);
    if (::mkdir(dir.c_str(), 0755) != 0 && errno != EEXIST) return false;
  }
  return true;
}

// A missing or unreadable file gives false, which makes WriteBytes write it.
bool SameContent(const std::string& path, const std::vector<std::uint8_t>& bytes) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::vector<std::uint8_t> old((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return old == bytes;
}

// Unchanged files are not rewritten; new bytes go to a ".part" file that is renamed over the
// target only after it is fully written.
bool WriteBytes(const std::string& path, const std::vector<std::uint8_t>& bytes) {
  if (SameContent(path, bytes)) return true;
  if (!MakeParents(path)) return false;
  std::string temp = path + ".part";
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Checks the stream after the write so a short write returns false before the rename.
    if (!out) return false;
  }
  return std::rename(temp.c_str(), path.c_str()) == 0;
}

bool EndsWith(const std::string& s, const char* tail) {
  std::string t(tail);
  return s.size() >= t.size() && s.compare(s.size() - t.size(), t.size(), t) == 0;
}

}  // namespace

Output::Output(std::string dataRoot, std::string reviewRoot, std::string sourceRoot)
    : dataRoot_(std::move(dataRoot)), reviewRoot_(std::move(reviewRoot)), sourceRoot_(std::move(sourceRoot)) {}

// Every failed write raises failures_ and names the relative path.
bool Output::Write(const std::string& relative, const std::vector<std::uint8_t>& bytes) {
  bool ok = WriteBytes(dataRoot_ + "/" + relative, bytes);
  if (!ok) {
    ++failures_;
    std::fprintf(stderr, "content: cannot write %s\n", relative.c_str());
  }
  return ok;
}

void Output::Fail(const std::string& message) {
  ++failures_;
  std::fprintf(stderr, "content: %s\n", message.c_str());
}

bool Output::WriteText(const std::string& relative, const std::string& bytes) {
  return Write(relative, std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
}

// The extension picks the encoder, matched case-sensitively; JPEG is written at quality 92 and
// withAlpha reaches only PNG. Any other extension returns false with out left empty.
bool EncodePicture(const std::string& relative, const kit::Image& image, bool withAlpha,
                   std::vector<std::uint8_t>* out) {
  out->clear();
  if (EndsWith(relative, ".png")) return kit::EncodePng(image, withAlpha, out);
  if (EndsWith(relative, ".jpg")) return kit::EncodeJpeg(image, 92, out);
  if (EndsWith(relative, ".bmp")) return kit::EncodeBmp(image, out);
  return false;
}

bool Output::WritePicture(const std::string& relative, const kit::Image& image, bool withAlpha) {
  std::vector<std::uint8_t> bytes;
  bool ok = EncodePicture(relative, image, withAlpha, &bytes);
  if (!ok) {
    ++failures_;
    std::fprintf(stderr, "content: cannot encode %s\n", relative.c_str());
    return false;
  }
  return Write(relative, bytes);
}

bool Output::WriteReview(const std::string& name, const kit::Image& image) {
  // Review sheets are for people; a failure is reported but does not fail the generation.
  std::vector<std::uint8_t> bytes;
  bool ok = kit::EncodePng(image, false, &bytes) && WriteBytes(reviewRoot_ + "/" + name, bytes);
  if (!ok) std::fprintf(stderr, "content: cannot write the review sheet %s\n", name.c_str());
  return ok;
}

// Joins art, sound, roster and map parts in that order, keeping any duplicates.
std::vector<InventoryItem> Inventory() {
  std::vector<InventoryItem> all;
  for (auto part : {ArtInventory(), SoundInventory(), RosterInventory(), MapInventory()}) {
    all.insert(all.end(), part.begin(), part.end());
  }
  return all;
}

}  // namespace content
