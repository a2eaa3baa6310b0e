// The text reader's tokenizer and field parsers.
#include "platform/codecs/text_scan.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

namespace kit {
namespace {
inline bool IsSeparator(std::uint8_t c) { return c == ' ' || c == '\r' || c == '\n'; }
}  // namespace

// Moves pos_ past any separators as well as testing, so a later NextToken starts on a token's
// first byte. Trailing blanks and line ends count as the end.
bool TextScanner::AtEnd() {
  while (pos_ < bytes_.size() && IsSeparator(bytes_[pos_])) ++pos_;
  return pos_ >= bytes_.size();
}

bool TextScanner::NextToken(std::string_view* token) {
  if (AtEnd()) return false;
  std::size_t start = pos_;
  while (pos_ < bytes_.size() && !IsSeparator(bytes_[pos_])) ++pos_;
  *token = std::string_view(reinterpret_cast<const char*>(bytes_.data()) + start, pos_ - start);
  return true;
}

// Reads from pos_ as it stands without skipping separators, so after NextToken the line's leading
// blank is kept. A line longer than size-1 bytes is still consumed to its LF, and its excess is
// dropped.
bool TextScanner::ReadLine(char* buf, std::size_t size) {
  if (size == 0) return false;
  buf[0] = 0;
  if (pos_ >= bytes_.size()) return false;
  std::size_t n = 0;
  while (pos_ < bytes_.size() && bytes_[pos_] != '\n') {
    std::uint8_t c = bytes_[pos_++];
    // Only a CR just before LF or at the end is dropped: "ab\r\ncd" gives "ab", while a CR inside
    // a line stays.
    if (c == '\r' && (pos_ >= bytes_.size() || bytes_[pos_] == '\n')) continue;
    if (n + 1 < size) buf[n++] = static_cast<char>(c);
  }
  if (pos_ < bytes_.size()) ++pos_;  // the LF
  buf[n] = 0;
  return true;
}

int TextScanner::Scan(const ScanTarget* targets, std::size_t count) {
  int stored = 0;
  for (std::size_t i = 0; i < count; ++i) {
    std::string_view tok;
    // Only a text that ends before the first target gives -1. Later targets whose tokens are
    // missing, or fail to parse, keep their old values.
    if (!NextToken(&tok)) return (i == 0) ? -1 : stored;
    const ScanTarget& t = targets[i];
    long long v = 0;
    switch (t.kind) {
      case ScanTarget::Kind::Int32:
        if (ParseInteger(tok, INT32_MIN, INT32_MAX, &v)) {
          *static_cast<std::int32_t*>(t.target) = static_cast<std::int32_t>(v);
          ++stored;
        }
        break;
      case ScanTarget::Kind::Int16:
        // A 16-bit field read with %d keeps the low 16 bits, as the files write signed values.
        if (ParseInteger(tok, INT32_MIN, INT32_MAX, &v)) {
          *static_cast<std::int16_t*>(t.target) = static_cast<std::int16_t>(static_cast<std::uint32_t>(v) & 0xFFFF);
          ++stored;
        }
        break;
      case ScanTarget::Kind::UInt32:
        // The lower bound lets a negative token wrap the way a %u read does: "-1" stores
        // 4294967295.
        if (ParseInteger(tok, INT32_MIN, UINT32_MAX, &v)) {
          *static_cast<std::uint32_t*>(t.target) = static_cast<std::uint32_t>(v);
          ++stored;
        }
        break;
      case ScanTarget::Kind::Double: {
        double d = 0;
        if (ParseReal(tok, &d)) {
          *static_cast<double*>(t.target) = d;
          ++stored;
        }
        break;
      }
      case ScanTarget::Kind::String: {
        // A zero-capacity string target still uses up its token but is not counted.
        if (t.capacity == 0) break;
        std::size_t n = tok.size() < t.capacity - 1 ? tok.size() : t.capacity - 1;
        char* dst = static_cast<char*>(t.target);
        std::memcpy(dst, tok.data(), n);
        dst[n] = 0;
        ++stored;
        break;
      }
    }
  }
  return stored;
}

bool ParseInteger(std::string_view token, long long lo, long long hi, long long* out) {
  std::size_t i = 0;
  bool negative = false;
  if (i < token.size() && (token[i] == '-' || token[i] == '+')) negative = token[i++] == '-';
  // At most 18 digits, leading zeros included, so v*10 plus a digit stays below the long long
  // maximum. A lone sign fails.
  if (i >= token.size() || token.size() - i > 18) return false;
  long long v = 0;
  for (; i < token.size(); ++i) {
    char c = token[i];
    if (c < '0' || c > '9') return false;
    v = v * 10 + (c - '0');
  }
  if (negative) v = -v;
  if (v < lo || v > hi) return false;
  *out = v;
  return true;
}

bool ParseReal(std::string_view token, double* out) {
  if (token.empty() || token.size() > 64) return false;
  std::string s(token);
  // Only plain decimal notation: digits, one point, an optional sign and exponent.
  for (char c : s) {
    // The filter also rejects strtod's own extras, such as leading whitespace, "inf", "nan" and
    // hex forms.
    if (!((c >= '0' && c <= '9') || c == '.' || c == '-' || c == '+' || c == 'e' || c == 'E')) return false;
  }
  char* end = nullptr;
  double v = std::strtod(s.c_str(), &end);
  // The end check refuses a partial parse, as with "1e", where only "1" is read. isfinite refuses
  // overflow such as "1e999".
  if (end != s.c_str() + s.size() || !std::isfinite(v)) return false;
  *out = v;
  return true;
}

}  // namespace kit
