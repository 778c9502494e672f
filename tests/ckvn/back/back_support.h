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
  std::string after;  // what g_back_after made of the list
};
extern std::vector<BackDump> g_back;
// Parses the text with -O letter c on or off; returns the parser's result.
int back_compile(const char* text, bool opt_c = true);
// Called with the first node of each function after pass 2 (before the
// list is released); its text is kept as the dump's `after`.
extern std::string (*g_back_after)(struct snode* first);
// The dumps of the function named.
const BackDump* back_of(const char* name);
