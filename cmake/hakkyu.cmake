# Compiler flags shared by every target, and the helper that declares a game library.

set(HAKKYU_WARNINGS -Wall -Wextra)
if(HAKKYU_WERROR)
  list(APPEND HAKKYU_WARNINGS -Werror)
endif()

if(HAKKYU_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()

# Game text is Shift-JIS inside: sources are UTF-8, string literals become CP932 bytes.
set(HAKKYU_CHARSET -finput-charset=UTF-8 -fexec-charset=CP932)

# hakkyu_library(name SOURCES...): one static library of game code, with the
# charset and warnings, that sees the src/ tree as its include root.
function(hakkyu_library name)
  add_library(${name} STATIC ${ARGN})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_compile_options(${name} PRIVATE ${HAKKYU_WARNINGS} ${HAKKYU_CHARSET})
endfunction()

# hakkyu_program(name SOURCES...): an executable compiled like game code.
function(hakkyu_program name)
  add_executable(${name} ${ARGN})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/src)
  target_compile_options(${name} PRIVATE ${HAKKYU_WARNINGS} ${HAKKYU_CHARSET})
endfunction()
