// Rewrites a UTF-8 game source so that clang, which cannot turn string literals into CP932, still
// compiles the same bytes: every run of non-ASCII characters becomes the \x escapes of its CP932
// bytes (a run in a comment that CP932 lacks becomes '?'), and an escape followed by a hex digit
// is closed with "" so the digit stays a character of its own.
//   cp932_escape IN OUT
#include <iconv.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

namespace {

// CP932 bytes of a UTF-8 run; false when some character has none.
bool ToCp932(const std::string& utf8, std::string* out) {
  iconv_t cd = iconv_open("CP932", "UTF-8");
  if (cd == reinterpret_cast<iconv_t>(-1)) return false;
  std::string buf(utf8.size() * 2 + 4, '\0');
  char* in = const_cast<char*>(utf8.data());
  std::size_t inLeft = utf8.size();
  char* o = buf.data();
  std::size_t outLeft = buf.size();
  const bool ok = iconv(cd, &in, &inLeft, &o, &outLeft) != static_cast<std::size_t>(-1) && inLeft == 0;
  iconv_close(cd);
  if (ok) out->assign(buf.data(), buf.size() - outLeft);
  return ok;
}

bool IsHex(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: cp932_escape IN OUT\n");
    return 2;
  }
  std::ifstream in(argv[1], std::ios::binary);
  if (!in) {
    std::fprintf(stderr, "cp932_escape: cannot read %s\n", argv[1]);
    return 1;
  }
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::string out;
  out.reserve(text.size() * 2);
  for (std::size_t i = 0; i < text.size();) {
    if (static_cast<unsigned char>(text[i]) < 0x80) {
      out += text[i++];
      continue;
    }
    std::size_t end = i;
    while (end < text.size() && static_cast<unsigned char>(text[end]) >= 0x80) ++end;
    std::string bytes;
    if (ToCp932(text.substr(i, end - i), &bytes)) {
      char hex[5];
      for (unsigned char b : bytes) {
        std::snprintf(hex, sizeof(hex), "\\x%02X", b);
        out += hex;
      }
      if (end < text.size() && IsHex(text[end])) out += "\"\"";
    } else {
      out += '?';
    }
    i = end;
  }
  std::ofstream o(argv[2], std::ios::binary | std::ios::trunc);
  o << out;
  return o.good() ? 0 : 1;
}
