# Compiler flags shared by every target, and the helpers that declare the project's targets.

set(HAKKYU_WARNINGS -Wall -Wextra)
# GCC 12 at -O3 warns falsely about std::string concatenation inside libstdc++ ("literal" + string);
# the warning points into the library, never at our code, so it is not made an error.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  list(APPEND HAKKYU_WARNINGS -Wno-restrict)
endif()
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

# The layering: a library sees its own folder of src/ and, through what it links, the folders to
# its left (platform < state < match < team < adventure < shell), never the whole of src/. Each
# folder gets an include root of its own in the build tree that holds only a link to it, so
# "state/state.h" is found by whoever sees state and a wrong-way include fails to compile.
# hakkyu_sees(target PUBLIC|PRIVATE|INTERFACE folder...)
function(hakkyu_sees target scope)
  foreach(folder ${ARGN})
    set(root ${CMAKE_BINARY_DIR}/include/${folder})
    if(NOT IS_SYMLINK ${root}/${folder})
      file(MAKE_DIRECTORY ${root})
      file(CREATE_LINK ${PROJECT_SOURCE_DIR}/src/${folder} ${root}/${folder} SYMBOLIC)
    endif()
    target_include_directories(${target} ${scope} ${root})
  endforeach()
endfunction()

# Applies the usual flags to a target; FAST builds it optimised and unsanitized whatever the
# build type (the content generator, which must stay quick in the sanitized test build).
function(hakkyu_flags target)
  cmake_parse_arguments(ARG "FAST;NOCHARSET" "" "" ${ARGN})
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

# hakkyu_library(name [FAST] [NOCHARSET] [SEES folder] SOURCES...): one static library of game
# code; SEES names the folder of src/ it publishes (its own).
function(hakkyu_library name)
  cmake_parse_arguments(ARG "FAST;NOCHARSET" "SEES" "" ${ARGN})
  add_library(${name} STATIC ${ARG_UNPARSED_ARGUMENTS})
  if(ARG_SEES)
    hakkyu_sees(${name} PUBLIC ${ARG_SEES})
  endif()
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
