# Compiler flags shared by every target, and the helpers that declare the project's targets.

set(HAKKYU_WARNINGS -Wall -Wextra)
if(HAKKYU_WERROR)
  list(APPEND HAKKYU_WARNINGS -Werror)
endif()

# Sanitizers are set per target, so the content generator can be built fast in any build.
set(HAKKYU_SAN_FLAGS "")
if(HAKKYU_SANITIZE)
  set(HAKKYU_SAN_FLAGS -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
endif()

# Game text is Shift-JIS inside: sources are UTF-8, string literals become CP932 bytes.
set(HAKKYU_CHARSET -finput-charset=UTF-8 -fexec-charset=CP932)

# Applies the usual flags to a target; FAST builds it optimised and unsanitized whatever the
# build type (the content generator, which must stay quick in the sanitized test build).
function(hakkyu_flags target)
  cmake_parse_arguments(ARG "FAST;NOCHARSET" "" "" ${ARGN})
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_compile_options(${target} PRIVATE ${HAKKYU_WARNINGS})
  if(NOT ARG_NOCHARSET)
    target_compile_options(${target} PRIVATE ${HAKKYU_CHARSET})
  endif()
  if(ARG_FAST)
    target_compile_options(${target} PRIVATE -O2)
  else()
    target_compile_options(${target} PRIVATE ${HAKKYU_SAN_FLAGS})
    target_link_options(${target} PUBLIC ${HAKKYU_SAN_FLAGS})
  endif()
endfunction()

# hakkyu_library(name [FAST] SOURCES...): one static library of game code.
function(hakkyu_library name)
  cmake_parse_arguments(ARG "FAST;NOCHARSET" "" "" ${ARGN})
  add_library(${name} STATIC ${ARG_UNPARSED_ARGUMENTS})
  set(opts)
  if(ARG_FAST)
    list(APPEND opts FAST)
  endif()
  if(ARG_NOCHARSET)
    list(APPEND opts NOCHARSET)
  endif()
  hakkyu_flags(${name} ${opts})
endfunction()

# hakkyu_program(name [FAST] SOURCES...): an executable compiled like game code.
function(hakkyu_program name)
  cmake_parse_arguments(ARG "FAST" "" "" ${ARGN})
  add_executable(${name} ${ARG_UNPARSED_ARGUMENTS})
  if(ARG_FAST)
    hakkyu_flags(${name} FAST)
  else()
    hakkyu_flags(${name})
  endif()
endfunction()
