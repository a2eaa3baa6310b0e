// printf formatting into a caller's buffer, growing onto the heap only for long texts. Internal
// to the kit.
#pragma once

#include <cstdarg>
#include <cstddef>
#include <string>
#include <string_view>

namespace kit::detail {

// Formats into buf (size bytes) when the text fits, else into spill; the text is terminated in
// either place. An empty view on a format error.
std::string_view FormatV(char* buf, std::size_t size, std::string& spill, const char* format, va_list args);

}  // namespace kit::detail
