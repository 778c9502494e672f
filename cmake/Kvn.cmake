# Build helpers shared by every program folder and test folder.

set(KVN_WARNINGS -Wall -Wextra)
if(KVN_WERROR)
  list(APPEND KVN_WARNINGS -Werror)
endif()
add_compile_options(${KVN_WARNINGS})

if(KVN_SANITIZE)
  set(KVN_SAN_FLAGS -fsanitize=address,undefined -fno-sanitize-recover=undefined
      -fno-omit-frame-pointer)
  if(KVN_FUZZ)
    # Coverage feedback for the fuzz targets in every library they link.
    list(APPEND KVN_SAN_FLAGS -fsanitize=fuzzer-no-link)
  endif()
  add_compile_options(${KVN_SAN_FLAGS})
  add_link_options(-fsanitize=address,undefined)
endif()

# Tools of the lit suites.
find_program(KVN_FILECHECK FileCheck PATHS /usr/lib/llvm-14/bin NO_DEFAULT_PATH)
find_program(KVN_FILECHECK FileCheck)
find_file(KVN_LIT_PY lit.py PATHS /usr/lib/llvm-14/build/utils/lit NO_DEFAULT_PATH)
find_program(KVN_PYTHON3 python3 PATHS /usr/bin NO_DEFAULT_PATH)
find_program(KVN_PYTHON3 python3)

set(KVN_BIN_DIR ${CMAKE_BINARY_DIR}/bin)
set(KVN_FIXTURES_DIR ${CMAKE_SOURCE_DIR}/../shared/fixtures)

# The folders a unit binary finds by default when it runs outside ctest
# (tests/test_env.cpp); kvn_qtest_env also puts Qt off screen.
set(kvn_test_env_defs KVN_DEFAULT_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
    KVN_DEFAULT_BIN_DIR="${KVN_BIN_DIR}" KVN_DEFAULT_FIXTURES="${KVN_FIXTURES_DIR}")
add_library(kvn_test_env OBJECT ${CMAKE_SOURCE_DIR}/tests/test_env.cpp)
target_compile_definitions(kvn_test_env PRIVATE ${kvn_test_env_defs})
add_library(kvn_qtest_env OBJECT ${CMAKE_SOURCE_DIR}/tests/test_env.cpp)
target_compile_definitions(kvn_qtest_env PRIVATE ${kvn_test_env_defs} KVN_TEST_WINDOWS)

# kvn_test_code(TARGET...): the compile options of code that only the tests
# run (unit binaries, their helpers).  It is compiled without optimisation,
# which halves the cost of the assertion macros, and in the sanitizer build
# without the fuzzers' coverage feedback, which only the fuzz targets read.
# The code under test keeps the options of its own library.
function(kvn_test_code)
  foreach(t ${ARGN})
    target_compile_options(${t} PRIVATE -O0)
    if(KVN_FUZZ)
      target_compile_options(${t} PRIVATE -fno-sanitize=fuzzer-no-link)
    endif()
  endforeach()
endfunction()

kvn_test_code(kvn_test_env kvn_qtest_env)

# kvn_add_program(NAME src...): a console or desktop program in bin/.
function(kvn_add_program name)
  add_executable(${name} ${ARGN})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${KVN_BIN_DIR})
endfunction()

# kvn_add_gtest(NAME SOURCES src... LIBS lib...): a GoogleTest unit binary, run by ctest.
function(kvn_add_gtest name)
  cmake_parse_arguments(A "" "" "SOURCES;LIBS;ENV" ${ARGN})
  add_executable(${name} ${A_SOURCES})
  target_link_libraries(${name} PRIVATE ${A_LIBS} GTest::gtest GTest::gtest_main kvn_test_env)
  kvn_test_code(${name})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  add_test(NAME ${name} COMMAND ${name} WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
  set(env "KVN_SOURCE_DIR=${CMAKE_SOURCE_DIR}" "KVN_BIN_DIR=${KVN_BIN_DIR}"
          "KVN_FIXTURES=${KVN_FIXTURES_DIR}" ${A_ENV})
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "${env}")
endfunction()

# kvn_add_lit_suite(NAME DIR): the lit tests (*.test and the suffixes of
# tests/lit.cfg.py) of one folder, run by ctest.  The programs they need must
# be built first; DEPENDS names them so that 'ninja' builds them.
function(kvn_add_lit_suite name)
  cmake_parse_arguments(A "" "DIR" "DEPENDS" ${ARGN})
  if(NOT A_DIR)
    set(A_DIR ${CMAKE_CURRENT_SOURCE_DIR})
  endif()
  add_test(NAME ${name}
           COMMAND ${KVN_PYTHON3} ${KVN_LIT_PY} -sv
                   --param kvn_bin=${KVN_BIN_DIR}
                   --param kvn_build=${CMAKE_BINARY_DIR}
                   --param kvn_suite=${name}
                   --param kvn_filecheck_dir=/usr/lib/llvm-14/bin
                   ${A_DIR})
endfunction()

# kvn_add_fuzzer(NAME SOURCES src... LIBS lib... [CORPUS dir] [RUNS n]):
# a libFuzzer target, built only in the sanitizer build.  The suite replays
# its corpus and then runs new inputs up to n in all, the same inputs on
# every machine (scripts/fuzz-run replay; label "fuzz").  "make fuzz" runs
# the long exploratory form (label "fuzz-explore", configuration "explore"
# only, so that a plain ctest leaves it out).
function(kvn_add_fuzzer name)
  cmake_parse_arguments(A "" "RUNS" "SOURCES;LIBS;CORPUS" ${ARGN})
  if(NOT KVN_FUZZ)
    return()
  endif()
  if(NOT A_RUNS)
    set(A_RUNS 20000)
  endif()
  add_executable(${name} ${A_SOURCES})
  target_link_libraries(${name} PRIVATE ${A_LIBS})
  target_link_options(${name} PRIVATE -fsanitize=fuzzer)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/fuzz)
  set(run sh ${CMAKE_SOURCE_DIR}/scripts/fuzz-run)
  add_test(NAME ${name}
           COMMAND ${run} replay $<TARGET_FILE:${name}> ${CMAKE_BINARY_DIR}/fuzz-out/${name}
                   ${A_RUNS} ${A_CORPUS})
  set_tests_properties(${name} PROPERTIES LABELS fuzz)
  add_test(NAME ${name}_explore CONFIGURATIONS explore
           COMMAND ${run} explore $<TARGET_FILE:${name}> ${CMAKE_BINARY_DIR}/fuzz-explore/${name}
                   600 ${A_CORPUS})
  set_tests_properties(${name}_explore PROPERTIES LABELS fuzz-explore TIMEOUT 86400)
endfunction()
