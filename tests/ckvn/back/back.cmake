# Back end: units of the instruction nodes and of passes 1 and 2.
# The text dumps of the node list the tests compare against (also in
# CKVN_BACK_SUPPORT).
set(CKVN_BACK_DUMP ${CMAKE_CURRENT_LIST_DIR}/rg_dump.cpp ${CMAKE_CURRENT_LIST_DIR}/ra_dump.cpp)
if(TARGET ckvn_lib)
  kvn_add_gtest(ckvn_back_units
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/inode_test.cpp ${CMAKE_CURRENT_LIST_DIR}/addrtab_test.cpp
    LIBS ckvn_lib)
  kvn_add_gtest(ckvn_back_pass_test
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/pass_test.cpp ${CKVN_BACK_SUPPORT}
            ${CKVN_PARSE_SUPPORT}
    LIBS ckvn_lib)
  target_include_directories(ckvn_back_pass_test PRIVATE ${CMAKE_CURRENT_LIST_DIR}/..)
  kvn_add_gtest(ckvn_back_pseudo_test
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/pseudo_test.cpp
    LIBS ckvn_lib)
endif()
if(TARGET ckvn_lib)
  kvn_add_fuzzer(ckvn_back_fuzz
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/fuzz/back_fuzz.cpp ${CKVN_BACK_SUPPORT}
            ${CKVN_PARSE_SUPPORT}
    LIBS ckvn_lib CORPUS ${CMAKE_CURRENT_LIST_DIR}/corpus RUNS 20000)
  if(TARGET ckvn_back_fuzz)
    target_include_directories(ckvn_back_fuzz PRIVATE ${CMAKE_CURRENT_LIST_DIR}/..)
  endif()
endif()
if(TARGET ckvn_lib)
  kvn_add_gtest(ckvn_alloc_units
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/match_test.cpp ${CMAKE_CURRENT_LIST_DIR}/homes_test.cpp
            ${CMAKE_CURRENT_LIST_DIR}/emit_test.cpp
            ${CMAKE_CURRENT_LIST_DIR}/breach_test.cpp
            ${CMAKE_CURRENT_LIST_DIR}/nodes_test.cpp
            ${CMAKE_CURRENT_LIST_DIR}/promote_test.cpp
            ${CMAKE_CURRENT_LIST_DIR}/move_test.cpp
            ${CMAKE_CURRENT_LIST_DIR}/walk_test.cpp ${CKVN_BACK_DUMP}
    LIBS ckvn_lib)
  kvn_add_gtest(ckvn_alloc_test
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/alloc_test.cpp ${CKVN_BACK_SUPPORT}
            ${CKVN_PARSE_SUPPORT}
    LIBS ckvn_lib)
  target_include_directories(ckvn_alloc_test PRIVATE ${CMAKE_CURRENT_LIST_DIR}/..)
endif()
if(TARGET ckvn_lib)
  kvn_add_fuzzer(ckvn_alloc_fuzz
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/fuzz/alloc_fuzz.cpp ${CKVN_BACK_SUPPORT}
            ${CKVN_PARSE_SUPPORT}
    LIBS ckvn_lib CORPUS ${CMAKE_CURRENT_LIST_DIR}/corpus RUNS 3000)
  if(TARGET ckvn_alloc_fuzz)
    target_include_directories(ckvn_alloc_fuzz PRIVATE ${CMAKE_CURRENT_LIST_DIR}/..)
  endif()
endif()
