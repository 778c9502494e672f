// Test support of the back end: compiles C text through the parser and the
// back end's first two passes and keeps the instruction list of every
// function as the developer dump prints it after each pass.
#pragma once

#include <string>
#include <vector>

struct FNODE;

struct BackDump {
  std::string name;
  std::string pass1;
  std::string pass2;
  std::string slots;  // "name=slot" of the function's locals after pass 1, declaration order
};
extern std::vector<BackDump> g_back;
// Parses the text with -O letter c on or off; returns the parser's result.
int back_compile(const char* text, bool opt_c = true);
// Called with each function's flow list before the back end runs (tests
// set tree flags here that the target would set).
extern void (*g_back_prepare)(FNODE* first);
// The dumps of the function named.
const BackDump* back_of(const char* name);
