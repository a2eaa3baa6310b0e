// The tokenizer behind the kit's text reader: separators are runs of blanks, CR and LF (a tab
// belongs to a token). Plain code, so the fuzz target can drive it alone.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace kit {

struct ScanTarget {
  enum class Kind { Int32, Int16, UInt32, Double, String } kind;
  void* target;
  std::size_t capacity;  // bytes of a string field, terminator included
};

class TextScanner {
 public:
  explicit TextScanner(std::vector<std::uint8_t> bytes) : bytes_(std::move(bytes)) {}

  // True when nothing but separators is left.
  bool AtEnd();
  // The next token; false at the end of the text.
  bool NextToken(std::string_view* token);
  // The rest of the current line without its line end, at most size-1 bytes (always
  // terminated); false at the end of the text.
  bool ReadLine(char* buf, std::size_t size);
  // One token per target; returns how many were stored, or -1 when the text ended before the
  // first token. A token that does not parse is consumed and not counted.
  int Scan(const ScanTarget* targets, std::size_t count);

 private:
  std::vector<std::uint8_t> bytes_;
  std::size_t pos_ = 0;
};

// Whole-token parsers: a sign, decimal digits, nothing else; false when out of range.
bool ParseInteger(std::string_view token, long long lo, long long hi, long long* out);
bool ParseReal(std::string_view token, double* out);

}  // namespace kit
