// Numbered failures of the desktop programs.
//
// Every procedure of the two desktop programs handles its own failures: it
// either goes on or shows one message box.  A failure carries a number (the
// run time's own numbers, or the object-error base plus a program number), a
// source and a description, and is raised as a C++ exception of type Failure.
#pragma once

#include <cstdint>
#include <exception>
#include <string>

namespace kvn::desktop {

// Failure numbers the programs test or raise.
enum : int32_t {
  kErrOverflow = 6,
  kErrSubscript = 9,
  kErrDivisionByZero = 11,
  kErrTypeMismatch = 13,
  kErrInvalidProperty = 380,
  kErrAnswerTooShort = 525,
};

// Base of the programs' own failure numbers (hexadecimal 80040000).
constexpr int32_t kObjectErrorBase = INT32_MIN + 0x40000;

class Failure : public std::exception {
 public:
  Failure(int32_t number, std::string source, std::string description);
  int32_t number() const { return number_; }
  const std::string& source() const { return source_; }
  const std::string& description() const { return description_; }
  const char* what() const noexcept override { return description_.c_str(); }

 private:
  int32_t number_;
  std::string source_;
  std::string description_;
};

// The run time's description of one of its own failure numbers
// ("Overflow", "Subscript out of range", ...); a generic text otherwise.
std::string standardDescription(int32_t number);

// Raises a failure; an empty description takes the standard one.
[[noreturn]] void raiseFailure(int32_t number, std::string source = {}, std::string description = {});

// The text of the generic error box: the number in decimal, CR LF, the
// description.
std::string failureText(const Failure& f);

}  // namespace kvn::desktop
