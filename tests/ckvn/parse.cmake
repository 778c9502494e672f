# Unit tests of the front end's symbols, types, trees, folding, declarations
# and statement lists.
if(TARGET ckvn_lib)
  foreach(t symtab types fold decl flow safer init opt)
    if(EXISTS ${CMAKE_CURRENT_LIST_DIR}/${t}_test.cpp)
      kvn_add_gtest(ckvn_${t}_test SOURCES ${CMAKE_CURRENT_LIST_DIR}/${t}_test.cpp ${CKVN_PARSE_SUPPORT}
                    LIBS ckvn_lib)
    endif()
  endforeach()
endif()
if(TARGET ckvn_lib)
  kvn_add_fuzzer(ckvn_parse_fuzz SOURCES ${CMAKE_CURRENT_LIST_DIR}/parse_fuzz.cpp ${CKVN_PARSE_SUPPORT}
                 LIBS ckvn_lib CORPUS ${CMAKE_CURRENT_LIST_DIR}/corpus/parse RUNS 20000)
endif()
if(TARGET ckvn_lib)
  add_executable(ckvn_dump ${CMAKE_CURRENT_LIST_DIR}/dump_main.cpp ${CKVN_PARSE_SUPPORT})
  target_link_libraries(ckvn_dump PRIVATE ckvn_lib)
  set_target_properties(ckvn_dump PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
endif()
# Outside C programs (gcc's torture files, csmith output) through ckvn: a
# small fixed sample, in the sanitizer build only.  The whole set is run by
# hand: tests/ckvn/robust/robust.py --all build-san/bin/ckvn
if(KVN_SANITIZE AND TARGET ckvn)
  add_test(NAME ckvn_robust
           COMMAND python3 ${CMAKE_CURRENT_LIST_DIR}/robust/robust.py --sample
                   --work ${CMAKE_BINARY_DIR}/robust $<TARGET_FILE:ckvn>)
  set_tests_properties(ckvn_robust PROPERTIES TIMEOUT 900)
endif()
