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

// Hands the line "#pragma NAME REST" to the target as the directive
// processor does (the target reads REST itself); whether it took the line.
int ckvn_test_pragma(const char *name, const std::string &rest = "");
// Puts the target's pragma values back as a run starts them: every CPU-defect
// switch off, no saved values.
void ckvn_test_pragma_reset();
