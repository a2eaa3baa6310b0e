// libFuzzer target: the text reader's scanner. The first two bytes choose the order of calls and
// the buffer sizes; the rest is the text.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "fuzz_check.h"
#include "platform/codecs/text_scan.h"

namespace {

// The largest string capacity; text gets four bytes more, so a write past any capacity lands on a
// guard byte.
constexpr std::size_t kStringRoom = 8;
constexpr char kGuard = 0x5A;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  const std::uint8_t plan = data[0];
  // For example, data[1] = 0x21 gives capacity 1 + 33 % 8 = 2 and lineSize 1 + (33 >> 3) % 16 = 5.
  const std::size_t capacity = 1 + data[1] % kStringRoom;   // the string field's capacity
  const std::size_t lineSize = 1 + (data[1] >> 3) % 16;     // ReadLine's buffer
  kit::TextScanner scanner(std::vector<std::uint8_t>(data + 2, data + size));

  std::int32_t i32 = 0;
  std::int16_t i16 = 0;
  std::uint32_t u32 = 0;
  double real = 0;
  char text[kStringRoom + 4];
  std::memset(text, kGuard, sizeof text);
  const kit::ScanTarget table[] = {
      {kit::ScanTarget::Kind::Int32, &i32, 0},    {kit::ScanTarget::Kind::String, text, capacity},
      {kit::ScanTarget::Kind::Int16, &i16, 0},    {kit::ScanTarget::Kind::UInt32, &u32, 0},
      {kit::ScanTarget::Kind::Double, &real, 0},  {kit::ScanTarget::Kind::String, text, capacity},
  };
  constexpr std::size_t kTargets = sizeof table / sizeof table[0];
  // lineSize is at most 16, so line[lineSize] is always a guard byte inside this array.
  char line[17];

  {
    char untouched = kGuard;
    fuzz::Require(!scanner.ReadLine(&untouched, 0), "ReadLine into no room reads nothing");
  }
  // Every Scan that does not end consumes a token and every ReadLine a byte, so this ends.
  for (std::size_t step = 0;; ++step) {
    // The plan holds four 2-bit actions, low bits first, which repeat every four steps: 3 reads a
    // line, 2 checks AtEnd before scanning, and 0 or 1 scans. For example, 0x21 gives 1, 0, 2, 0.
    const int action = (plan >> (2 * (step % 4))) & 3;
    if (action == 3) {
      std::memset(line, kGuard, sizeof line);
      const bool got = scanner.ReadLine(line, lineSize);
      fuzz::Require(line[lineSize] == kGuard, "ReadLine stays in its buffer");
      if (!got) {
        fuzz::Require(scanner.AtEnd(), "ReadLine fails only at the end");
        break;
      }
      fuzz::Require(std::strlen(line) < lineSize, "ReadLine terminates its line");
      continue;
    }
    if (action == 2 && scanner.AtEnd()) {
      fuzz::Require(scanner.Scan(table, kTargets) == -1, "after AtEnd a scan finds nothing");
      break;
    }
    // Scanning starts at target step % 6, so each kind, both strings included, comes first on some
    // step.
    const std::size_t first = step % kTargets, count = kTargets - first;
    const int stored = scanner.Scan(table + first, count);
    if (stored == -1) {
      fuzz::Require(scanner.AtEnd(), "Scan ends only at the end");
      break;
    }
    fuzz::Require(stored >= 0 && static_cast<std::size_t>(stored) <= count, "Scan counts at most its targets");
    bool unwritten = true;
    // Both string targets share text, and its guard is set only once, so after any write a NUL
    // must lie within the capacity.
    for (std::size_t i = 0; i < capacity; ++i) unwritten = unwritten && text[i] == kGuard;
    fuzz::Require(unwritten || std::memchr(text, 0, capacity) != nullptr, "a string field is terminated");
    for (std::size_t i = capacity; i < sizeof text; ++i) {
      fuzz::Require(text[i] == kGuard, "a string field stays within its capacity");
    }
  }
  return 0;
}
