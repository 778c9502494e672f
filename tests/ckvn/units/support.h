// Test support: keeps the compiler's fatal messages inside the process and
// sets up the per-file state that the preprocessor and lexer need.
#pragma once
#include <string>

struct CkvnExit {
    int code;
};

// Installs an exit hook that throws CkvnExit, resets the input, macro and
// directive state, and sets the default option words.
void ckvn_test_setup();

// Puts a text in front of the (empty) input.
void ckvn_test_input(const std::string &text);
