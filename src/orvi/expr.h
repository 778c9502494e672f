// The evaluator of wizard conditions: a small recursive-descent parser over a
// value stack of 100 slots whose contents survive between evaluations.
// Its quirks (no unary minus, names that swallow ")" and "%", one precedence
// for every comparison and "&&"/"||", a dropped value where a primary is
// missing) are the behaviour the project files are written against.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace orvi {

struct ExprValue {
  enum Kind { Empty, Double, Boolean, Integer, Currency, Operator } kind = Empty;
  double d = 0;     // Double
  bool b = false;   // Boolean
  int32_t i = 0;    // Integer
  int64_t c = 0;    // Currency: ten-thousandths
  std::string op;   // Operator
};

// The text form of a value: True or False, a number's decimal text, the
// operator text, or empty.
std::string exprText(const ExprValue& v);

class Expr {
 public:
  // `getValue` gives the current value of a define (a text, or "0" after its
  // own message); `showError` shows the error box (message, detail).
  Expr(std::function<std::string(const std::string&)> getValue,
       std::function<void(const std::string&, const std::string&)> showError)
      : getValue_(std::move(getValue)), showError_(std::move(showError)) {}

  // The result as text; "0" after the "Invalid Expression" box on failure.
  std::string evaluate(std::string_view condition);

 private:
  void nextToken();
  void initStack() { top_ = 1; }
  void push(ExprValue v);
  ExprValue pop();
  void parseRelational();
  void parseAdditive();
  void parseTerm();
  void parsePrimary();
  void parseNumber();
  void parseIdentifier();

  std::function<std::string(const std::string&)> getValue_;
  std::function<void(const std::string&, const std::string&)> showError_;
  std::string text_;
  int16_t pos_ = 1;
  std::string token_;
  ExprValue stack_[101];
  int16_t top_ = 1;
  int depth_ = 0;
};

// A condition's result as a truth value: the text of a true boolean or of a
// non-zero number is true, of false or zero false; any other text (the empty
// one above all) raises failure 13.
bool conditionHolds(const std::string& result);

}  // namespace orvi
