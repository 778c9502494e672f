/*
 * Evaluates a condition text such as "A>=2". The parse methods descend from relational over
 * additive and term to primary, and exprText turns the value left on top into the result. token_
 * holds one token of look-ahead: parsePrimary fetches its own first token, and each level returns
 * with the first token it did not use. Operands and operators share the stack, an operator lying
 * between its two operands. A kd::Failure raised on the way ends in evaluate, which answers "0".
 */
#include "orvi/expr.h"

#include <cmath>

#include "desktop/failure.h"
#include "desktop/numbers.h"
#include "orvi/general.h"

namespace orvi {

namespace kd = kvn::desktop;

namespace {

constexpr int64_t kCurrencyScale = 10000;

std::string currencyText(int64_t c) {
  bool neg = c < 0;
  // Negating in unsigned arithmetic also works for the smallest int64_t, whose positive
  // counterpart does not fit the signed type.
  uint64_t m = neg ? 0 - static_cast<uint64_t>(c) : static_cast<uint64_t>(c);
  std::string s = std::to_string(m / kCurrencyScale);
  uint64_t frac = m % kCurrencyScale;
  if (frac) {
    std::string f = std::to_string(frac);
    // Restores the leading zeros of the fraction before the trailing ones go: 50 becomes "0050",
    // then "005", and the text is "0.005".
    f = std::string(4 - f.size(), '0') + f;
    while (f.back() == '0') f.pop_back();
    s += "." + f;
  }
  return neg ? "-" + s : s;
}

double toDouble(const ExprValue& v) {
  switch (v.kind) {
    case ExprValue::Empty: return 0;
    case ExprValue::Double: return v.d;
    // True counts as -1, all bits set, so that "&&" with a number keeps that number's bits.
    case ExprValue::Boolean: return v.b ? -1 : 0;
    case ExprValue::Integer: return v.i;
    case ExprValue::Currency: return static_cast<double>(v.c) / kCurrencyScale;
    case ExprValue::Operator: break;
  }
  kd::raiseFailure(kd::kErrTypeMismatch);
}

int64_t toCurrency(const ExprValue& v) {
  if (v.kind == ExprValue::Currency) return v.c;
  double scaled = kd::roundHalfEven(toDouble(v) * kCurrencyScale);
  // The upper bound is 2^63, which int64_t cannot hold, hence the "<". Written as a negated range,
  // the test also refuses a value that is not a number.
  if (!(scaled >= -9.2233720368547758e18 && scaled < 9.2233720368547758e18)) kd::raiseFailure(kd::kErrOverflow);
  return static_cast<int64_t>(scaled);
}

ExprValue number(double d) {
  if (!std::isfinite(d)) kd::raiseFailure(kd::kErrOverflow);
  ExprValue v;
  v.kind = ExprValue::Double;
  v.d = d;
  return v;
}

ExprValue boolean(bool b) {
  ExprValue v;
  v.kind = ExprValue::Boolean;
  v.b = b;
  return v;
}

ExprValue currency(__int128 c) {
  // Takes 128 bits so that sums and products are worked out in full first and checked for the
  // 64-bit range here.
  if (c > INT64_MAX || c < INT64_MIN) kd::raiseFailure(kd::kErrOverflow);
  ExprValue v;
  v.kind = ExprValue::Currency;
  v.c = static_cast<int64_t>(c);
  return v;
}

ExprValue operatorValue(const std::string& op) {
  ExprValue v;
  v.kind = ExprValue::Operator;
  v.op = op;
  return v;
}

// Quotient of two values taken as currency, then as double.
double quotient(const ExprValue& l, const ExprValue& r) {
  // Both operands are rounded to four decimals before dividing, so a divisor of 0.00001 becomes 0
  // and raises the division failure.
  double a = static_cast<double>(toCurrency(l)) / kCurrencyScale;
  double b = static_cast<double>(toCurrency(r)) / kCurrencyScale;
  if (b == 0) kd::raiseFailure(kd::kErrDivisionByZero);
  return a / b;
}

bool isRelational(const std::string& t) {
  return t == ">=" || t == ">" || t == "==" || t == "<=" || t == "<" || t == "&&" || t == "||";
}
bool isAdditive(const std::string& t) { return t == "+" || t == "-"; }
bool isTermOp(const std::string& t) { return t == "*" || t == "/" || t == "\\" || t == "%"; }

}  // namespace

std::string exprText(const ExprValue& v) {
  switch (v.kind) {
    case ExprValue::Empty: return {};
    case ExprValue::Double: return kd::doubleText(v.d);
    case ExprValue::Boolean: return v.b ? "True" : "False";
    case ExprValue::Integer: return std::to_string(v.i);
    case ExprValue::Currency: return currencyText(v.c);
    case ExprValue::Operator: return v.op;
  }
  return {};
}

bool conditionHolds(const std::string& result) {
  // These are the exact spellings exprText gives a boolean; any other text has to be a number.
  if (result == "True") return true;
  if (result == "False") return false;
  double d;
  if (!kd::parseNumber(result, d)) kd::raiseFailure(kd::kErrTypeMismatch);
  return d != 0;
}

void Expr::nextToken() {
  auto at = [&](int16_t p) { return text_[static_cast<size_t>(p - 1)]; };
  int32_t len = static_cast<int32_t>(text_.size());
  while (pos_ <= len && at(pos_) == ' ') ++pos_;
  if (pos_ > len) {
    token_ = "END";
    return;
  }
  if (pos_ < len) {
    // Two-character operators are tried first; otherwise ">=" would come out as ">" and "=".
    std::string two = text_.substr(static_cast<size_t>(pos_ - 1), 2);
    if (two == ">=" || two == "<=" || two == "==" || two == "&&" || two == "||") {
      token_ = two;
      pos_ = static_cast<int16_t>(pos_ + 2);
      return;
    }
  }
  token_ = std::string(1, at(pos_));
  ++pos_;
}

void Expr::push(ExprValue v) {
  int32_t t = top_ + 1;
  // Slots 1 to 100 are used and slot 0 stays free, so top_ equal to 0 means that nothing is left
  // to pop.
  if (t < 1 || t > 100) kd::raiseFailure(kd::kErrSubscript);
  top_ = static_cast<int16_t>(t);
  stack_[top_] = std::move(v);
}

ExprValue Expr::pop() {
  // evaluate starts with top_ at 1, so one pop more than pushes is possible and yields what slot 1
  // holds; the next one fails. "-5" shows it: the missing operand before "-" uses up slot 1, and
  // the subtraction then finds no left value.
  if (top_ < 1 || top_ > 100) kd::raiseFailure(kd::kErrSubscript);
  ExprValue v = stack_[top_];
  --top_;
  return v;
}

void Expr::parseRelational() {
  parseAdditive();
  // Operators of this level are applied strictly from left to right. "0==1&&0==0" is taken as
  // ((0==1)&&0)==0 and gives True, while "(0==1)&&(0==0)" gives False.
  while (token_ != "END" && isRelational(token_)) {
    push(operatorValue(token_));
    parseAdditive();
    ExprValue r = pop(), op = pop(), l = pop();
    const std::string& o = op.kind == ExprValue::Operator ? op.op : std::string();
    if (o == "&&" || o == "||") {
      if (l.kind == ExprValue::Boolean && r.kind == ExprValue::Boolean) {
        push(boolean(o == "&&" ? (l.b && r.b) : (l.b || r.b)));
      } else {
        // Unless both sides are booleans the operators work on bits: "5&&2" gives 0, which
        // conditionHolds takes as false, and "(1==1)&&6" gives 6.
        int32_t a = kd::toInt32(toDouble(l)), b = kd::toInt32(toDouble(r));
        ExprValue v;
        v.kind = ExprValue::Integer;
        v.i = o == "&&" ? (a & b) : (a | b);
        push(v);
      }
    } else if (o == ">=" || o == ">" || o == "==" || o == "<=" || o == "<") {
      double a = toDouble(l), b = toDouble(r);
      bool res = o == ">=" ? a >= b : o == ">" ? a > b : o == "==" ? a == b : o == "<=" ? a <= b : a < b;
      push(boolean(res));
    }
  }
}

void Expr::parseAdditive() {
  parseTerm();
  while (token_ != "END" && isAdditive(token_)) {
    push(operatorValue(token_));
    parseTerm();
    ExprValue r = pop(), op = pop(), l = pop();
    bool plus = op.kind == ExprValue::Operator && op.op == "+";
    // Two currency values are added exactly in ten-thousandths; as soon as one side is of another
    // kind both are taken as double.
    if (l.kind == ExprValue::Currency && r.kind == ExprValue::Currency)
      push(currency(plus ? static_cast<__int128>(l.c) + r.c : static_cast<__int128>(l.c) - r.c));
    else
      push(number(plus ? toDouble(l) + toDouble(r) : toDouble(l) - toDouble(r)));
  }
}

void Expr::parseTerm() {
  parsePrimary();
  while (token_ != "END" && isTermOp(token_)) {
    push(operatorValue(token_));
    parsePrimary();
    ExprValue r = pop(), op = pop(), l = pop();
    const std::string& o = op.kind == ExprValue::Operator ? op.op : std::string();
    if (o == "*") {
      __int128 p = static_cast<__int128>(toCurrency(l)) * toCurrency(r);
      // Back to ten-thousandths, a half to the even neighbour.
      __int128 q = p / kCurrencyScale, rem = p % kCurrencyScale;
      __int128 twice = 2 * (rem < 0 ? -rem : rem);
      // The division cuts towards zero, so the step goes away from zero, by the sign of p. For 0.5
      // * 0.0003, p is 15000, q is 1 and the rest 5000 is exactly half; q is odd and becomes 2,
      // which is 0.0002.
      if (twice > kCurrencyScale || (twice == kCurrencyScale && (q % 2 != 0))) q += p < 0 ? -1 : 1;
      push(currency(q));
    } else if (o == "/") {
      push(number(quotient(l, r)));
    } else if (o == "\\") {
      push(number(std::floor(quotient(l, r))));
    } else if (o == "%") {
      // The floor gives the remainder the sign of the divisor: for -7 and 2 the quotient -3.5
      // becomes -4, the product is -8 and the result is 1.
      double q = std::floor(quotient(l, r));
      ExprValue prod = number(static_cast<double>(toCurrency(r)) / kCurrencyScale * q);
      push(currency(static_cast<__int128>(toCurrency(l)) - toCurrency(prod)));
    }
  }
}

void Expr::parsePrimary() {
  nextToken();
  // At the end of the text token_ is "END", whose E passes the letter test below. A missing last
  // operand therefore goes to parseIdentifier, which asks for the empty name.
  char c = token_[0];
  if (c >= '0' && c <= '9') {
    parseNumber();
  } else if (token_ == "(") {
    // Nesting is bounded like the run time's stack.
    if (++depth_ > 200) kd::raiseFailure(28, "", "Out of stack space");
    parseRelational();
    --depth_;
    if (token_ == ")")
      nextToken();
    else
      pop();
  } else if (upperCase(std::string(1, c))[0] >= 'A' && upperCase(std::string(1, c))[0] <= 'Z') {
    parseIdentifier();
  } else {
    pop();
  }
}

void Expr::parseNumber() {
  double value = 0;
  // nextToken skips blanks, so "1 2" is read as 12. Too many digits make the value infinite, which
  // number() refuses.
  while (token_.size() == 1 && token_[0] >= '0' && token_[0] <= '9') {
    value = 10 * value + (token_[0] - '0');
    nextToken();
  }
  push(number(value));
}

void Expr::parseIdentifier() {
  std::string name;
  // Multi-character tokens, "END" among them, and the listed single operators end a name. Blanks
  // inside it vanish, so "A B" asks for "AB".
  while (token_.size() <= 1 && token_ != "*" && token_ != "/" && token_ != "\\" && token_ != "+" &&
         token_ != "-" && token_ != ">" && token_ != "<") {
    name += token_;
    nextToken();
  }
  std::string v = getValue_ ? getValue_(name) : std::string("0");
  push(number(kd::textToDouble(v)));
}

std::string Expr::evaluate(std::string_view condition) {
  try {
    pos_ = 1;
    // Needed at every start, since a failure inside parentheses leaves the count above 0.
    depth_ = 0;
    text_ = commaToPoint(condition);
    // Keeps pos_, a 16-bit number that runs just past the end of the text, within its range.
    if (text_.size() > 32000) kd::raiseFailure(kd::kErrOverflow);
    initStack();
    parseRelational();
    return commaToPoint(exprText(pop()));
  } catch (const kd::Failure& f) {
    if (showError_) showError_("Invalid Expression: '" + std::string(condition) + "'.", f.description());
    return "0";
  }
}

}  // namespace orvi
