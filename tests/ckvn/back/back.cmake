# Back end: units of the instruction nodes and of passes 1 and 2.
if(TARGET ckvn_lib)
  kvn_add_gtest(ckvn_back_units
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/inode_test.cpp
    LIBS ckvn_lib)
endif()
