# Unit tests of the target's output side and the back end's register sets
# and frame totals.
if(TARGET ckvn_lib)
  kvn_add_gtest(ckvn_target_out SOURCES ${CMAKE_CURRENT_LIST_DIR}/out_test.cpp
                ${CMAKE_CURRENT_LIST_DIR}/../units/support.cpp LIBS ckvn_lib)
endif()
if(TARGET ckvn_lib)
  kvn_add_gtest(ckvn_target_peep SOURCES ${CMAKE_CURRENT_LIST_DIR}/peep_test.cpp
                ${CMAKE_CURRENT_LIST_DIR}/../units/support.cpp LIBS ckvn_lib)
endif()
