/*
 * Raises the numbered exceptions of the desktop programs and turns a caught one into message box
 * text. raiseFailure looks up standardDescription before it throws, so a Failure built through it
 * has a non-empty description.
 */
#include "failure.h"

#include <utility>

namespace kvn::desktop {

Failure::Failure(int32_t number, std::string source, std::string description)
    : number_(number), source_(std::move(source)), description_(std::move(description)) {}

std::string standardDescription(int32_t number) {
  switch (number) {
    case kErrOverflow: return "Overflow";
    case kErrSubscript: return "Subscript out of range";
    case kErrDivisionByZero: return "Division by zero";
    case kErrTypeMismatch: return "Type mismatch";
    case kErrInvalidProperty: return "Invalid property value";
    case kErrAnswerTooShort: return "Answer too short";
    case 52: return "Bad file name or number";
    case 53: return "File not found";
    case 57: return "Device I/O error";
    case 62: return "Input past end of file";
    case 70: return "Permission denied";
    case 75: return "Path/File access error";
    case 76: return "Path not found";
    // Numbers without a case, such as the 340, 360 and 362 of ControlArray, get this generic text,
    // so their callers pass a description of their own.
    default: return "Application-defined or object-defined error";
  }
}

void raiseFailure(int32_t number, std::string source, std::string description) {
  if (description.empty()) description = standardDescription(number);
  throw Failure(number, std::move(source), std::move(description));
}

std::string failureText(const Failure& f) {
  return std::to_string(f.number()) + "\r\n" + f.description();
}

}  // namespace kvn::desktop
