// printf formatting with one retry on the heap for texts longer than the caller's buffer.
#include "platform/detail/format.h"

#include <cstdio>

namespace kit::detail {

std::string_view FormatV(char* buf, std::size_t size, std::string& spill, const char* format, va_list args) {
  va_list again;
  va_copy(again, args);
  int n = std::vsnprintf(buf, size, format, args);
  std::string_view text;
  if (n >= 0 && static_cast<std::size_t>(n) < size) {
    text = std::string_view(buf, static_cast<std::size_t>(n));
  } else if (n >= 0) {
    spill.assign(static_cast<std::size_t>(n) + 1, '\0');
    std::vsnprintf(spill.data(), spill.size(), format, again);
    spill.pop_back();
    text = spill;
  }
  va_end(again);
  return text;
}

}  // namespace kit::detail
