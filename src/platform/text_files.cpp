// Text files for reading: handles over the store's files and the scanf-like field reader.
#include <map>
#include <memory>
#include <new>

#include "platform/kit.h"
#include "platform/detail/store.h"
#include "platform/codecs/text_scan.h"

namespace kit {
namespace {

std::map<int, std::unique_ptr<TextScanner>> gOpen;
int gNextText = 1;

TextScanner* Find(int file) {
  auto it = gOpen.find(file);
  return it == gOpen.end() ? nullptr : it->second.get();
}

}  // namespace

int OpenText(const char* path) {
  // Memory running out while a text opens reads as a file that cannot be opened.
  try {
    std::vector<std::uint8_t> bytes;
    if (!detail::ReadStoreFile(detail::NormalizePath(path), &bytes)) return 0;
    auto scanner = std::make_unique<TextScanner>(std::move(bytes));
    int h = gNextText++;
    gOpen[h] = std::move(scanner);
    return h;
  } catch (const std::bad_alloc&) {
    return 0;
  }
}

void CloseText(int file) { gOpen.erase(file); }

bool AtEnd(int file) {
  TextScanner* s = Find(file);
  return s == nullptr || s->AtEnd();
}

bool ReadLine(int file, char* buf, std::size_t size) {
  TextScanner* s = Find(file);
  if (s == nullptr) {
    if (size > 0) buf[0] = 0;
    return false;
  }
  return s->ReadLine(buf, size);
}

int ReadFields(int file, std::initializer_list<Field> fields) {
  TextScanner* s = Find(file);
  if (s == nullptr) return kEndOfFile;
  ScanTarget targets[64];
  std::size_t n = 0;
  int stored = 0;
  bool first = true;
  // Fields go to the scanner in batches of 64 (a player line has 50).
  for (const Field& f : fields) {
    targets[n++] = ScanTarget{static_cast<ScanTarget::Kind>(f.kind), f.target, f.capacity};
    if (n == 64) {
      int r = s->Scan(targets, n);
      if (r < 0) return first ? kEndOfFile : stored;
      stored += r;
      first = false;
      n = 0;
    }
  }
  if (n > 0) {
    int r = s->Scan(targets, n);
    if (r < 0) return first ? kEndOfFile : stored;
    stored += r;
  }
  return stored;
}

}  // namespace kit
