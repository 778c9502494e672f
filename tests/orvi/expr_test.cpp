// Wizard conditions and choosing the wizard of a control.
#include <gtest/gtest.h>

#include <map>

#include "desktop/failure.h"
#include "orvi/expr.h"
#include "orvi/project.h"
#include "orvi/wizard.h"

using namespace orvi;

namespace {

// Both callbacks capture this, so an Env has to stay where it was constructed: the expr of a copy
// would still write into the vectors of the first one.
struct Env {
  std::map<std::string, std::string> values;
  std::vector<std::string> asked;       // names asked for
  std::vector<std::string> errors;      // error messages
  Expr expr{[this](const std::string& n) {
              asked.push_back(n);
              auto it = values.find(n);
              return it == values.end() ? std::string("0") : it->second;
            },
            [this](const std::string& m, const std::string& d) { errors.push_back(m + "|" + d); }};
};

}  // namespace

// The wanted texts also fix the kind of result: a comparison gives True or False, arithmetic gives
// decimal text. && and || work on bits with True as -1, so 5 && 3 is 101 & 011 = 1, 5 || 2 is 7,
// and A > 0 || 0 is -1. A modulus of a negative number comes out positive: (0-7) % 3 is 2. Blanks
// inside a number vanish, so 1 2 + 1 is 12 + 1.
TEST(Expr, ConditionTable) {
  struct Case {
    const char* condition;
    const char* want;
  } cases[] = {
      {"1", "1"},
      {"0", "0"},
      {"2 > 1", "True"},
      {"A == 1 && B == 2", "True"},         // A=1, B=2: ((A==1) && B) == 2 -> (-1 & 2) == 2
      {"A == 1 && B == 0", "False"},
      {"C == 1 && B == 0", "True"},         // C=0: (False && 2) == 0
      {"7 % 3", "1"},
      {"(0-7) % 3", "2"},
      {"(2+3)*2", "10"},
      {"2+3*2", "8"},
      {"7 \\ 2", "3"},
      {"7 / 2", "3.5"},
      {"1,5 > 1", "1"},
      {"1 2 + 1", "13"},
      {"(A + 0) % 3", "1"},
      {"A > 0 || 0", "-1"},
      {"5 && 3", "1"},
      {"5 || 2", "7"},
      {"2 >= 2", "True"},
      {"1 <= 0", "False"},
      {"3 < 4", "True"},
      {"0.5 * 3", "0"},                     // the number stops at "."
      {"2 - 0.3", "2"},
  };
  for (const Case& c : cases) {
    // A new Env for each case, since an Expr keeps stack contents from one evaluation to the next.
    Env env;
    env.values = {{"A", "1"}, {"B", "2"}, {"C", "0"}};
    EXPECT_EQ(env.expr.evaluate(c.condition), c.want) << c.condition;
    EXPECT_TRUE(env.errors.empty()) << c.condition << ": " << (env.errors.empty() ? "" : env.errors[0]);
  }
}

// A name runs on until a character that ends it, and neither ")" nor "%" does, while blanks are
// dropped: A % 3 asks for "A%3". This is why the table above writes (A + 0) % 3, where the name
// ends at the plus sign. A missing right operand is asked for as an empty name.
TEST(Expr, NamesTakeOddCharacters) {
  Env env;
  env.values = {{"A", "4"}};
  env.expr.evaluate("(A)");
  env.expr.evaluate("A % 3");
  env.expr.evaluate("A >");
  env.expr.evaluate("x.y=z");
  EXPECT_EQ(env.asked, (std::vector<std::string>{"A)", "A%3", "A", "", "x.y=z"}));
}

// A failed condition yields "0" and exactly one message that quotes it, with the reason as detail.
// A leading minus is no sign here: -7 % 3 fails, whereas (0-7) % 3 in the table above gives 2.
TEST(Expr, FailuresGiveZeroAfterTheBox) {
  struct Case { const char *condition, *detail; } cases[] = {
      {"-7 % 3", "Subscript out of range"},
      {"1 / 0", "Division by zero"},
      {"7 % 0", "Division by zero"},
      {"T > 1", "Type mismatch"},
      {"99999999999999999 * 9999", "Overflow"},
  };
  for (const Case& c : cases) {
    Env env;
    env.values = {{"T", "text"}};
    EXPECT_EQ(env.expr.evaluate(c.condition), "0") << c.condition;
    ASSERT_EQ(env.errors.size(), 1u) << c.condition;
    EXPECT_EQ(env.errors[0], "Invalid Expression: '" + std::string(c.condition) + "'.|" + c.detail);
  }
  Env deep;
  // Deep nesting has to end as an ordinary failure with one message, not as a crash.
  EXPECT_EQ(deep.expr.evaluate(std::string(5000, '(') + "1"), "0");
  EXPECT_EQ(deep.errors.size(), 1u);
  Env many;
  std::string sum = "1";
  // Each pass wraps the sum once more, 1+(1), then 1+(1+(1)), so 120 additions stay open at the
  // innermost number.
  for (int i = 0; i < 120; ++i) sum = "1+(" + sum + ")";
  EXPECT_EQ(many.expr.evaluate(sum), "0");
}

TEST(Expr, StackSlotsSurviveBetweenEvaluations) {
  Env env;
  env.values = {{"A", "1"}};
  // An unclosed parenthesis drops A and leaves the bottom slot's content.
  EXPECT_EQ(env.expr.evaluate("(A"), "");
  // An empty result is neither true nor false and raises a failure; runWizard turns such a case
  // into its "could not be started" message.
  EXPECT_THROW(conditionHolds(""), kvn::desktop::Failure);
  // A failed evaluation leaves its operator in the bottom slot; the next
  // unclosed parenthesis then gives that text.
  env.expr.evaluate("-7 % 3");
  // This relies on the same Env as the failed evaluation just before it; a new one would give an
  // empty text, as in the first check.
  EXPECT_EQ(env.expr.evaluate("(A"), "-");
  EXPECT_TRUE(conditionHolds("True"));
  EXPECT_TRUE(conditionHolds("-1"));
  EXPECT_FALSE(conditionHolds("False"));
  EXPECT_FALSE(conditionHolds("0"));
}

namespace {

// Host without windows or files: readProject answers from the map, and evaluations, errors,
// questions and dialogs go into one log, so a test can check their order as well as their content.
struct FakeHost : WizardHost {
  std::map<std::string, std::string> file;  // "section/key" -> value
  std::map<std::string, std::string> results;
  std::vector<std::string> log;
  bool answer = true;
  int16_t dialog = 6;
  std::string readProject(const std::string& s, const std::string& k, const std::string& d) override {
    auto it = file.find(s + "/" + k);
    return it == file.end() ? d : it->second;
  }
  // A condition without a prepared result counts as "0", that is, as not holding.
  std::string evaluate(const std::string& c) override {
    log.push_back("eval " + c);
    return results.count(c) ? results[c] : "0";
  }
  void showError(const std::string& m, const std::string& d) override { log.push_back("error " + m + "|" + d); }
  bool askYesNo(const std::string& p) override {
    log.push_back("ask " + p);
    return answer;
  }
  int16_t showWizard(const std::string& w) override {
    log.push_back("show " + w);
    return dialog;
  }
};

}  // namespace

// The conditions are tried in order and the search ends at the first that holds, so c is never
// evaluated although it would hold too. The chosen wizard's name comes back through current.
TEST(Wizard, ChoosesTheFirstHoldingCondition) {
  FakeHost h;
  h.file = {{"C/Wizards", "3"}, {"C/Wizard1", "W1;a"}, {"C/Wizard2", "W2;b"}, {"C/Wizard3", "W3;c"}};
  h.results = {{"a", "False"}, {"b", "True"}, {"c", "True"}};
  std::string current;
  EXPECT_EQ(runWizard("C", h, current), 0);
  EXPECT_EQ(current, "W2");
  EXPECT_EQ(h.log, (std::vector<std::string>{"eval a", "eval b", "show W2"}));
  // The return value follows the dialog's answer: 6 gave 0 above, 7 gives -1.
  h.dialog = 7;
  EXPECT_EQ(runWizard("C", h, current), -1);
}

// A count that is missing or not a number means no wizard, which is a plain 0. An entry needs text
// on both sides of its semicolon, otherwise it is reported without being evaluated. These errors
// still return 0; -1 comes from an empty condition result or from a question answered with no, and
// then no wizard is shown.
TEST(Wizard, NoWizardErrorsAndQuestions) {
  struct Case {
    std::map<std::string, std::string> file;
    bool answer;
    int16_t want;
    std::vector<std::string> log;
  } cases[] = {
      {{}, true, 0, {}},
      {{{"C/Wizards", "x"}}, true, 0, {}},
      {{{"C/Wizards", "2"}, {"C/Wizard1", "W;0"}}, true, 0, {"eval 0", "error Can not find wizard 2|"}},
      {{{"C/Wizards", "1"}, {"C/Wizard1", "W"}}, true, 0, {"error Error in wizard 1|"}},
      {{{"C/Wizards", "1"}, {"C/Wizard1", ";1"}}, true, 0, {"error Error in wizard 1|"}},
      {{{"C/Wizards", "1"}, {"C/Wizard1", "W;"}}, true, 0, {"error Error in wizard 1|"}},
      {{{"C/Wizards", "1"}, {"C/Wizard1", "W;empty"}}, true, -1,
       {"eval empty", "error Wizard could not be started|Type mismatch"}},
      {{{"C/Wizard", "W"}, {"W/Message", "Sure?"}}, false, -1, {"ask Sure?"}},
      {{{"C/Wizard", "W"}, {"W/Message", "Sure?"}}, true, 0, {"ask Sure?", "show W"}},
  };
  for (auto& c : cases) {
    FakeHost h;
    h.file = c.file;
    h.results = {{"empty", ""}, {"0", "0"}};
    h.answer = c.answer;
    std::string current;
    EXPECT_EQ(runWizard("C", h, current), c.want);
    EXPECT_EQ(h.log, c.log);
  }
}

// A backslash has no escape of its own: Text2 holds two backslashes and an n, of which the first
// backslash stays and the rest becomes a line end. A text that is not in the project reads as
// empty.
TEST(Wizard, TextsWithEscapes) {
  ProjectTable t;
  ASSERT_TRUE(t.loadProjectText("[W]\nText1=a\\nb\\tc\nText2=\\\\n\n"));
  EXPECT_EQ(wizardText(t, "W", 1), "a\r\nb\tc");
  EXPECT_EQ(wizardText(t, "W", 2), "\\\r\n");
  EXPECT_EQ(wizardText(t, "W", 3), "");
}
