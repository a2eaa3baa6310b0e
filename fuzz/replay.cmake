# The fuzz targets in the game's own (sanitized) build, each driven by replay_main.cpp over its
# seeds, the findings kept under fuzz/corpus/ and a fixed number of changed inputs: the smoke test
# that runs in seconds. The long runs are libFuzzer's, built with clang by scripts/fuzz.
set(FUZZ_DIR ${PROJECT_SOURCE_DIR}/fuzz)
set(FUZZ_OUT ${CMAKE_BINARY_DIR}/fuzz_smoke)

# The seed maker reads the shipped files by their names on disk, so its strings stay UTF-8.
add_executable(fuzz_make_seeds ${FUZZ_DIR}/make_seeds.cpp)
hakkyu_flags(fuzz_make_seeds NOCHARSET)
target_include_directories(fuzz_make_seeds PRIVATE ${PROJECT_SOURCE_DIR}/tests/platform)
target_link_libraries(fuzz_make_seeds PRIVATE platform_codecs)
add_test(NAME fuzz_seeds COMMAND fuzz_make_seeds ${FUZZ_OUT}/seeds ${HAKKYU_DATA_DIR})
set_tests_properties(fuzz_seeds PROPERTIES FIXTURES_SETUP fuzz_seeds)

# target:library it needs:changed inputs (the slower loaders get fewer, to stay within seconds)
set(FUZZ_REPLAYS bmp:platform_codecs:3000 png:platform_codecs:3000 jpeg:platform_codecs:2000
    text_scan:platform_codecs:20000 adventure_save:state:20000 save_texts:state:150 map:adventure:300
    trade_candidates:team:600)
foreach(replay ${FUZZ_REPLAYS})
  string(REPLACE ":" ";" parts ${replay})
  list(GET parts 0 target)
  list(GET parts 1 lib)
  list(GET parts 2 count)
  hakkyu_program(fuzz_replay_${target} ${FUZZ_DIR}/fuzz_${target}.cpp ${FUZZ_DIR}/replay_main.cpp)
  target_include_directories(fuzz_replay_${target} PRIVATE ${FUZZ_DIR})
  target_link_libraries(fuzz_replay_${target} PRIVATE ${lib})
  add_test(NAME fuzz_smoke_${target}
           COMMAND fuzz_replay_${target} ${count} ${FUZZ_OUT}/finding-${target} ${FUZZ_OUT}/seeds/${target}
                   ${FUZZ_DIR}/corpus/${target})
  set_tests_properties(fuzz_smoke_${target} PROPERTIES FIXTURES_REQUIRED fuzz_seeds TIMEOUT 120)
endforeach()
