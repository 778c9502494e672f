# Unit tests of the target's output side and the back end's register sets
# and frame totals; the output pipeline of a function body and its fuzz
# target.
if(TARGET ckvn_lib)
  kvn_add_gtest(ckvn_target_out SOURCES ${CMAKE_CURRENT_LIST_DIR}/out_test.cpp
                ${CKVN_UNIT_SUPPORT} LIBS ckvn_lib)
  kvn_add_gtest(ckvn_target_peep SOURCES ${CMAKE_CURRENT_LIST_DIR}/peep_test.cpp
                ${CKVN_UNIT_SUPPORT} LIBS ckvn_lib)
  kvn_add_fuzzer(ckvn_fuzz_pipeline SOURCES ${CMAKE_CURRENT_LIST_DIR}/fuzz/fuzz_pipeline.cpp
                 ${CKVN_UNIT_SUPPORT} LIBS ckvn_lib
                 CORPUS ${CMAKE_CURRENT_LIST_DIR}/corpus/pipeline)
endif()
if(TARGET ckvn_lib)
  kvn_add_gtest(ckvn_codegen SOURCES ${CMAKE_CURRENT_LIST_DIR}/cg_test.cpp
                ${CKVN_UNIT_SUPPORT} LIBS ckvn_lib)
endif()
