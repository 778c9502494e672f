// Passes 1 and 2 on small C functions, checked on the developer dump of the
// instruction list: one node a line, "op (op1,op2,op3>res) Llabel <links>
// {loop count} | slot:w<work register>/<flags>/<uses>[work-register kind]".
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include <set>
#include <sstream>

#include "back_support.h"
#include "dump.h"
#include "ck_tree.h"
#include "drv.h"
#include "fnode.h"
#include "inode.h"
#include "mm.h"
#include "op_cse.h"
#include "opt.h"
#include "parse_support.h"
#include "rg.h"
#include "rg_int.h"
#include "syment.h"
#include "tree.h"

namespace {
class Pass1 : public ::testing::Test {
 protected:
  void TearDown() override { reset_front_end(); }
};

const char* kDecls = "int g, k; int h(int); ";

// The pass-1 dump of function t of a text.
std::string pass1(const std::string& text, bool opt_c = true) {
  back_compile((kDecls + text).c_str(), opt_c);
  const BackDump* d = back_of("t");
  return d ? d->pass1 : "<none>";
}

std::vector<std::string> lines(const std::string& dump) {
  std::vector<std::string> v;
  std::istringstream in(dump);
  for (std::string l; std::getline(in, l);) v.push_back(l);
  return v;
}

// Operation names only, blank-separated.
std::string ops(const std::string& dump) {
  std::string out;
  for (const std::string& l : lines(dump)) out += (out.empty() ? "" : " ") + l.substr(0, l.find(' '));
  return out;
}

bool has_line(const std::string& dump, const std::string& line) {
  for (const std::string& l : lines(dump))
    if (l == line) return true;
  return false;
}

TEST_F(Pass1, EntryGivesParametersTheirSlotsFromTheTopDown) {
  struct Row {
    const char* text;
    const char* slots;
    const char* entry;
  } rows[] = {
      {"void t(void) { int v; v = 1; }", "v=1", "entry |"},
      {"int t(int x, int y, int z) { return x + y + z; }", "x=3 y=2 z=1",
       "entry | 1:w1/a/1 2:w2/a/1 3:w3/a/1"},
      // A structure result above 64 bits: the hidden pointer takes slot 1.
      {"struct S { int a[4]; }; struct S s; struct S t(int p) { return s; }", "p=2",
       "entry | 1:w1/a/1 2:w2/a/1"},
  };
  for (const Row& row : rows) {
    back_compile((kDecls + std::string(row.text)).c_str());
    const BackDump* d = back_of("t");
    ASSERT_NE(d, nullptr) << row.text;
    EXPECT_EQ(d->slots, row.slots) << row.text;
    EXPECT_EQ(lines(d->pass1).front(), row.entry) << row.text;
  }
  // The structure goes out through the pointer, which the store writes through.
  back_compile((kDecls + std::string(rows[2].text)).c_str());
  EXPECT_TRUE(has_line(back_of("t")->pass1, "tLREF (3,0,0>1) | 1:w1/118/2 3:w3/4/1"))
      << back_of("t")->pass1;
}

// A parameter that nothing reads is defined at the entry and goes no
// further: a function of many parameters does not carry every one of them
// through the debug node of every other.  A parameter that is read keeps
// its value from the entry to the read.
TEST_F(Pass1, AParameterNothingReadsStaysAtTheEntry) {
  const std::string d = pass1("int t(int a, int b, int c) { return b; }");
  const std::vector<std::string> l = lines(d);
  ASSERT_GE(l.size(), 4u) << d;
  EXPECT_EQ(l[0], "entry | 1:w1/a/1 2:w2/a/1 3:w3/a/1") << d;
  for (size_t k = 1; k < l.size(); ++k) {
    EXPECT_EQ(l[k].find(" 1:"), std::string::npos) << d;
    EXPECT_EQ(l[k].find(" 3:"), std::string::npos) << d;
  }
  EXPECT_EQ(ops(d), "entry dlocal dlocal dlocal nop return nop label exit") << d;
  EXPECT_TRUE(has_line(d, "dlocal | 2:w2/0/1")) << d;
  // Its index stays its own: a value made after it (an argument stored on
  // the stack where it is computed, a copy) takes another.
  back_compile((kDecls + std::string("int f6(int, int, int, int, int, int); "
                                     "int t(int a, int b) { return f6(k, k, k, k, k + 1, k + 2); }"))
                   .c_str());
  const BackDump* t = back_of("t");
  ASSERT_NE(t, nullptr);
  for (const std::string& x : lines(t->pass2))
    if (x.rfind("entry", 0) != 0) {
      EXPECT_EQ(x.find(" 1:"), std::string::npos) << t->pass2;
      EXPECT_EQ(x.find(" 2:"), std::string::npos) << t->pass2;
    }
}

TEST_F(Pass1, LabelsAfterJumpsAndAfterCode) {
  std::string d = pass1("void t(int a) { if (a) g = 1; else g = 2; k = a; }");
  EXPECT_EQ(ops(d), "entry dlocal nop bfalse icon = jump jlabel icon = nop label nop = exit");
  // Reached only by the branch: the label takes the branch's slots alone.
  EXPECT_TRUE(has_line(d, "jlabel L10001 <3> | 1:w1/0/1")) << d;
  // After ordinary code: a NOP stands before the label as its fall-through.
  EXPECT_TRUE(has_line(d, "label L10002 <10,6> | 1:w1/0/1")) << d;
}

TEST_F(Pass1, LoopCountRisesAtTheLoopHeadAndFallsAfterTheBackwardJump) {
  std::string d = pass1("void t(int a) { while (a) a = a - 1; }");
  std::vector<std::string> v = lines(d);
  size_t head = 0, back = 0;
  for (size_t k = 0; k < v.size(); k++) {
    if (v[k].rfind("label L10001", 0) == 0) head = k;
    if (v[k].rfind("btrue", 0) == 0) back = k;
  }
  ASSERT_TRUE(head && back > head) << d;
  for (size_t k = 0; k < v.size(); k++) {
    bool inside = k >= head && k <= back;
    EXPECT_EQ(v[k].find(" {1} ") != std::string::npos, inside) << v[k];
  }
  EXPECT_TRUE(has_line(d, "label L10001 <4,11> {1} | 1:w1/0/1")) << d;
}

TEST_F(Pass1, UninitialisedRegisterVariable) {
  std::string d = pass1("void t(void) { int v; g = v; }");
  EXPECT_EQ(reported_numbers(), (std::vector<int>{303, 132}));
  std::vector<std::string> v = lines(d);
  ASSERT_GE(v.size(), 3u);
  EXPECT_EQ(v[1], "nop | 1:w1/2/0");  // defines the slot right after the entry
  EXPECT_EQ(ops(d), "entry nop dlocal nop = exit");
  // Without -Oc the variable lives in memory: a plain load, no warning.
  d = pass1("void t(void) { int v; g = v; }", false);
  EXPECT_EQ(reported_numbers(), std::vector<int>{});
  EXPECT_EQ(ops(d), "entry dlocal load = exit");
}

TEST_F(Pass1, PostIncrementCopiesTheOldValueFirstOrWaitsInsideADereference) {
  std::string d = pass1("void t(int y) { int x; x = y++; g = x; }");
  // The old value of y goes to a slot of its own (a copy) before the update.
  EXPECT_EQ(ops(d), "entry dlocal dlocal nop = nop icon + = = nop = exit");
  EXPECT_TRUE(has_line(d, "= (1,0,3>3) | 1:w1/1004/2 3:w2/10a/0[1000]")) << d;
  // *p++: the load reads p's old value; the update comes after the store.
  d = pass1("void t(int *p) { g = *p++; }");
  EXPECT_EQ(ops(d), "entry dlocal nop tREF = nop icon + = exit");
}

TEST_F(Pass1, LogicalAndAndConditionalOperatorLeaveTheValueInOneSlot) {
  std::string d = pass1("void t(int a) { int u; u = (a && g); }");
  // The left side into f, the branch on f, the right side into f, a NOP,
  // the label with both links, then the node that reads f.  Their labels
  // come from the file-wide counter (2 at the start of the file), so that
  // two functions never write one label.
  EXPECT_EQ(ops(d), "entry dlocal dlocal nop = bfalse load = nop label = exit");
  EXPECT_TRUE(has_line(d, "bfalse (3,0,0>0) L3 | 1:w1/0/2 3:w2/4/2")) << d;
  EXPECT_TRUE(has_line(d, "= (2,0,3>3) | 1:w1/0/2 2:w3/4/1 3:w2/a/3")) << d;
  EXPECT_TRUE(has_line(d, "label L3 <8,5> | 1:w1/0/2 2:w3/0/1 3:w2/0/3")) << d;
  d = pass1("void t(int a) { g = a ? 3 : 4; }");
  EXPECT_EQ(ops(d), "entry dlocal nop bfalse icon = jump jlabel icon = nop label = exit");
  std::vector<std::string> v = lines(d);
  EXPECT_EQ(v[v.size() - 3].substr(0, 29), "label (0,0,4>0) L5 <10,6> | 4");
}

TEST_F(Pass1, SwitchLinksEveryCaseLabel) {
  std::string d = pass1("void t(int a) { switch (a) { case 1: g = 1; break; case 2: g = 2; } }");
  EXPECT_EQ(ops(d), "entry dlocal nop switch jlabel icon = jump jlabel icon = nop label exit");
  EXPECT_TRUE(has_line(d, "switch (1,0,0>0) | 1:w1/104/2")) << d;
  // Nothing is carried past the switch; the default label is reached from
  // the fall-through, the break and the switch.
  EXPECT_TRUE(has_line(d, "jlabel L10002 <3> |")) << d;
  EXPECT_TRUE(has_line(d, "label L10001 <11,7,3> |")) << d;
}

// The highest slot index of a dump (records are written " <index>:w").
unsigned highest_slot(const std::string& d) {
  unsigned top = 0;
  for (size_t at = d.find(":w"); at != std::string::npos; at = d.find(":w", at + 2)) {
    size_t from = d.rfind(' ', at) + 1;
    top = std::max<unsigned>(top, static_cast<unsigned>(std::stoul(d.substr(from, at - from))));
  }
  return top;
}

TEST_F(Pass1, SlotIndexesAreReusedInLongFunctions) {
  // Each block brings a variable of its own while an earlier value (the
  // address of g) stays live; a function of many blocks needs no more
  // indexes than one of a few.
  auto body = [](int blocks) {
    std::string t = "void t(int a) { int z = 0, *p = &g; ";
    for (int k = 0; k < blocks; ++k) {
      const std::string v = "v" + std::to_string(k);
      t += "{ int " + v + " = a * " + std::to_string(k + 2) + "; z = z + " + v + " + *p; } ";
    }
    return t + "g = z + *p; }";
  };
  const unsigned few = highest_slot(pass1(body(3)));
  const unsigned many = highest_slot(pass1(body(60)));
  EXPECT_GT(few, 0u);
  EXPECT_LE(many, few + 2) << "3 blocks: " << few << ", 60 blocks: " << many;
}

TEST_F(Pass1, AParameterReadInLoopBodiesKeepsOneIndexWithoutCopyPropagation) {
  // Without letter c a read of the parameter moves its entry value off the
  // parameter's index.  Each loop here is entered at its test, and its top
  // takes its records from the jump before the loop (past the block's
  // debug node, which holds none, as a loop's marks hold none): the move
  // takes the stretch before the loop along, so the value keeps one index
  // instead of gaining one more for every loop (each carried to the end).
  auto body = [](int loops) {
    std::string t = "int t(int k, int m) { int r = 0; ";
    for (int j = 0; j < loops; ++j) {
      const std::string n = std::to_string(j);
      t += "goto c" + n + "; { int q" + n + "; b" + n + ": if (k > " + n + ") r += k; m--; } ";
      t += "c" + n + ": if (m > 0) goto b" + n + "; ";
    }
    return t + "return r; }";
  };
  const std::string few = pass1(body(2), false), many = pass1(body(40), false);
  EXPECT_LE(highest_slot(many), highest_slot(few)) << many;
  const std::vector<std::string> l = lines(many);
  ASSERT_GE(l.size(), 2u);
  const std::string& last = l[l.size() - 2];
  EXPECT_LE(std::count(last.begin(), last.end(), ':'), 3) << last;
}

// The pass-1 dump of function t after the optimiser at the default
// letters, whose expression propagation and common subexpressions share
// one value between statements (the other functions are cut).
std::string g_optimised_dump;
void optimised_pass1_hook(SYMENT* fn, FNODE* first) {
  if (std::strcmp(fn->se_name, "t") == 0) {
    lf_analyse(first, first);
    rg_varslots_home(first);
    op_cse(first);
    snode* nodes = rg_pass1(first);
    g_optimised_dump = rg_dump_nodes(nodes);
    rg_release_nodes(nodes);
    op_cse_free(first);
    lf_free(first);
  }
  first->f_next = nullptr;
  st_last = first;
}

std::string optimised_pass1(const std::string& text) {
  reset_front_end();
  const uint32_t saved_word = drv_o_word;
  const int saved_copy = st_opt_entry_copy, saved_fold = st_opt_entry_fold;
  unsigned word = 0;
  for (const char* l = "acefipvwyz"; *l; ++l) word |= 1u << (std::strchr(DRV_O_LETTERS, *l) - DRV_O_LETTERS);
  parse_optimised(true, word);
  g_flow_hook = optimised_pass1_hook;
  g_optimised_dump = "<none>";
  parse_text((kDecls + text).c_str());
  g_flow_hook = nullptr;
  parse_optimised(false, 0);
  drv_o_word = saved_word;
  st_opt_entry_copy = saved_copy;
  st_opt_entry_fold = saved_fold;
  return g_optimised_dump;
}

// A function of many loops needs no more slot indexes than one of a few,
// and few values reach its exit.
void expect_bounded(const std::string& few, const std::string& many) {
  EXPECT_GT(highest_slot(few), 0u) << few;
  EXPECT_LE(highest_slot(many), highest_slot(few)) << many;
  const std::vector<std::string> l = lines(many);
  ASSERT_GE(l.size(), 2u);
  const std::string& last = l[l.size() - 1];
  EXPECT_LE(std::count(last.begin(), last.end(), ':'), 4) << last;
}

TEST_F(Pass1, ALoopsInvariantValuesAreNotKeptPastTheLoop) {
  // Each loop's list of invariant values reads r, whose value the loop
  // before left in a computed value's index; nothing reads it there after
  // the loop, and it is not carried to the end of the function.
  auto body = [](int loops) {
    std::string t = "int t(int m) { int i = 0, r = 0; ";
    for (int j = 0; j < loops; ++j) {
      const std::string n = std::to_string(j + 1);
      t += "do { r += g + " + n + "; i++; } while (i < k + " + n + " && r != m); ";
    }
    return t + "return r; }";
  };
  expect_bounded(optimised_pass1(body(3)), optimised_pass1(body(30)));
}

TEST_F(Pass1, AValueTheNextStatementStoresIsNotKeptPastIt) {
  // Each loop's sum is r's new value and, through expression propagation,
  // the value stored into g.  The store reads it last, on the stretch where
  // it was made: it is let go there, instead of being kept (and carried to
  // the end of the function, at a new index each loop) for a later read
  // that never comes.
  auto body = [](int loops) {
    std::string t = "int t(int m) { int i, r = 0; ";
    for (int j = 0; j < loops; ++j) t += "for (i = 0; i < m; i++) { r += k + " + std::to_string(j + 1) + "; g = r; } ";
    return t + "return r; }";
  };
  expect_bounded(optimised_pass1(body(2)), optimised_pass1(body(30)));
}

TEST_F(Pass1, AValueAnInvariantListFindsMadeIsNotKeptPastIt) {
  // In loops nested six deep, each inner loop's list of invariant values
  // reads r's sum the loop around it made, which common subexpressions find
  // already made: the node that hands it on is dropped, and the value is let
  // go at the end of the list, instead of being kept (and carried to the end
  // of the function, at a new index each nest).
  auto body = [](int nests) {
    std::string t = "int t(int m) { int r = 0, i0, i1, i2, i3, i4, i5; ";
    for (int j = 0; j < nests; ++j) {
      for (int d = 0; d < 6; ++d) {
        const std::string n = std::to_string(d);
        t += "for (i" + n + " = 0; i" + n + " < (m & 1); i" + n + "++) { r += k + " + std::to_string(j * 6 + d) + "; ";
      }
      t += "g = r; } } } } } } ";
    }
    return t + "return r; }";
  };
  expect_bounded(optimised_pass1(body(2)), optimised_pass1(body(20)));
}

// Outside every loop no path leads round to a read further up: a value made
// in a loop is let go at its last read after the loop, however far from
// where it was made.
// The most records a node of a dump holds.
size_t widest(const std::string& d) {
  size_t most = 0;
  for (const std::string& l : lines(d)) most = std::max<size_t>(most, std::count(l.begin(), l.end(), ':'));
  return most;
}

TEST_F(Pass1, AValueMadeInALoopIsNotKeptPastItsReadAfterTheLoop) {
  // Outside every loop no path leads round to a read further up: the value
  // a loop made is let go at its last read after the loop, however far
  // from where it was made, instead of being carried to the end of the
  // function (every node of a function of many loops as wide as all of
  // them).  Each global, counted up in a loop after a call, has a
  // write-back copy whose last sum is stored after the loop.
  auto globals = [](int loops) {
    std::string t = "int t(int m) { int i; ";
    for (int j = 0; j < loops; ++j) t += "h(1); for (i = 0; i < 10; i++) g = g * m + 3; ";
    return t + "return 0; }";
  };
  const std::string few = optimised_pass1(globals(4)), many = optimised_pass1(globals(40));
  EXPECT_LE(widest(many), widest(few)) << many;
  // Two locals counted up in turn: the list of invariant values of each
  // loop but the first two finds the value that the loop before last made.
  auto in_turn = [](int loops) {
    std::string t = "int t(int m) { int i, a = m + 1, b = m + 2; ";
    for (int j = 0; j < loops; ++j) {
      const std::string v = j % 2 ? "b" : "a";
      t += "h(1); for (i = 0; i < 10; i++) " + v + " = " + v + " * m + 3; ";
    }
    return t + "return a + b; }";
  };
  const std::string few2 = optimised_pass1(in_turn(4)), many2 = optimised_pass1(in_turn(40));
  EXPECT_LE(widest(many2), widest(few2)) << many2;
}

TEST_F(Pass1, AnAddressAStoreReadsOnItsStretchIsNotKeptPastIt) {
  // p->data is read for the test and, found again, as the address of the
  // store: the store reads it last, on the stretch where it was loaded, and
  // lets it go there instead of keeping it to the end of the function.
  auto body = [](int walks) {
    std::string t = "struct node { int val; struct node *next; int *data; }; "
                    "int t(struct node *p) { int r = 0; ";
    for (int j = 0; j < walks; ++j)
      t += "if (p) { r += p->val; p = p->next; } if (p && p->data) *p->data = r + " + std::to_string(j) + "; ";
    return t + "return r; }";
  };
  expect_bounded(optimised_pass1(body(2)), optimised_pass1(body(30)));
}

TEST_F(Pass1, AStatementsUnusedValueIsNotKept) {
  std::string d = pass1("void t(void) { g = h(2); h(3); }");
  for (const std::string& l : lines(d)) EXPECT_EQ(l.find("/11"), std::string::npos) << l;
  // Nothing reaches the exit once the live ranges are known.
  const BackDump* after = back_of("t");
  ASSERT_NE(after, nullptr);
  EXPECT_EQ(lines(after->pass2).back(), "exit |") << after->pass2;
}

// A variable read that finds its value in a slot takes the slot's work
// register over: the users still waiting for the old value keep the slot
// live through the new value node, and each read clears its entry in both.
TEST(Users, TakingAWorkRegisterOverCarriesTheWaitingUsersAndClearsThemOnRead) {
  auto node = [](uint8_t op, uint16_t number) {
    auto* e = static_cast<ENOD*>(mm_alloc(MM_FUNCTION, sizeof(ENOD), 1));
    e->op = op;
    e->number = number;
    return e;
  };
  auto user_of = [](ENOD* e, ENOD* user) {
    auto* u = static_cast<ENOD_USE*>(mm_alloc(MM_FUNCTION, sizeof(ENOD_USE), 1));
    *u = ENOD_USE{e->use_list, user, user->number};
    e->use_list = u;
    e->pending_users++;
  };
  ENOD* old = node(tASSIGN, 3);
  ENOD* read = node(tNAME, 4);
  ENOD* sum = node('R', 7);
  ENOD* product = node('O', 9);
  sum->left = old;
  product->left = old;
  user_of(old, sum);
  user_of(old, product);
  workreg* w = nullptr;
  wreg_new(&w);
  w->wr_node = old;
  wreg_assign(&old->be_wreg, w);

  rg_users_take(w, read);
  EXPECT_EQ(w->wr_node, read);
  EXPECT_EQ(read->pending_users, 2u);
  EXPECT_EQ(old->pending_users, 2u);

  rg_mark_consumed(sum->number, sum);
  EXPECT_EQ(old->pending_users, 1u);
  EXPECT_EQ(read->pending_users, 1u) << "the copied entry of a finished read stays";

  // A further take-over copies only the entry still waiting.
  ENOD* again = node(tNAME, 5);
  rg_users_take(w, again);
  EXPECT_EQ(again->pending_users, 1u);
  rg_mark_consumed(product->number, product);
  EXPECT_EQ(again->pending_users, 0u);
  EXPECT_EQ(rg_pending_uses(again), 0u);

  rg_users_free(old);
  EXPECT_EQ(old->use_list, nullptr);
  EXPECT_EQ(old->pending_users, 0u);
  wreg_release(&old->be_wreg);
  wreg_release(&w);
  mm_reset_pool(MM_FUNCTION);
}

TEST(ArgsCallsFirst, CallArgumentsMoveToTheEndKeepingTheirNumbers) {
  reset_front_end();
  SYMENT* f = test_object("f", BT_INT, DL_FUNC);
  auto name = [](const char* n) { return ex_new_ident(test_object(n, BT_INT)); };
  auto call = [&](TNODE* arg) { return ex_new_node(tCALL, ex_new_node(tADDR, ex_new_ident(f), nullptr), arg); };
  TNODE* x = name("x");
  TNODE* gy = call(ex_new_node(tARG, name("y"), nullptr));
  TNODE* z = name("z");
  TNODE* h = call(nullptr);
  TNODE* chain = ex_new_node(tARG, x, ex_new_node(tARG, gy, ex_new_node(tARG, z, ex_new_node(tARG, h, nullptr))));
  TNODE* c = call(chain);
  rg_args_calls_first(c, true);
  auto order = [&] {
    std::vector<std::pair<TNODE*, uint32_t>> got;
    for (TNODE* a = c->t_right; a; a = a->t_right) got.push_back({a->t_left, a->t_spare});
    return got;
  };
  std::vector<std::pair<TNODE*, uint32_t>> want{{x, 4}, {z, 2}, {gy, 3}, {h, 1}};
  EXPECT_EQ(order(), want);
  EXPECT_TRUE(rg_has_call(gy));
  EXPECT_FALSE(rg_has_call(x));
  // The optimiser took the call out of the second argument and put one in
  // the first: ordered again, each argument keeps its number.
  TNODE* w = name("w");
  TNODE* gx = call(ex_new_node(tARG, x, nullptr));
  c->t_right->t_left = gx;
  c->t_right->t_right->t_right->t_left = w;
  rg_args_calls_first(c, false);
  want = {{z, 2}, {w, 3}, {gx, 4}, {h, 1}};
  EXPECT_EQ(order(), want);
  reset_front_end();
}
}  // namespace

namespace {
class Pass2 : public ::testing::Test {
 protected:
  void TearDown() override { reset_front_end(); }
};

std::string pass2(const std::string& text) {
  back_compile((kDecls + text).c_str());
  const BackDump* d = back_of("t");
  return d ? d->pass2 : "<none>";
}

TEST_F(Pass2, ArgumentNodesGoAndTheCallReadsTheArgumentSlotsByPosition) {
  std::string d = pass2("int f(int, int); void t(int x, int y) { f(x, h(y)); }");
  EXPECT_EQ(ops(d), "entry dlocal dlocal nop tCALL nop tCALL exit");
  // h(y) first; then f reads x (argument 1) and h's result (argument 2).
  EXPECT_TRUE(has_line(d, "tCALL (0,0,0>5) | 1:w1/4004/0#1r2 2:w2/0/2 5:w3/10a/2[4000]")) << d;
  EXPECT_TRUE(has_line(d, "tCALL (0,0,0>3) | 2:w2/4004/0#1r2 3:w4/410a/0r1[4000] 5:w3/4004/0#2r2")) << d;
}

TEST_F(Pass2, DistancesCountBackFromTheLastUse) {
  std::string d = pass2("void t(int a) { int b; b = a * 2; }");
  // a: defined at the entry, last used by the multiplication.
  std::vector<std::string> v = lines(d);
  std::vector<std::string> want{"entry | 1:w1/a/5", "dlocal | 1:w1/0/4", "dlocal | 1:w1/0/3",
                                "nop | 1:w1/1100/2", "icon (0,0,0>3) | 1:w1/1100/1 3:w2/102/1"};
  ASSERT_GE(v.size(), want.size());
  for (size_t k = 0; k < want.size(); k++) EXPECT_EQ(v[k], want[k]);
  // b is never read: its move goes; the product keeps only the record at
  // its definition, whose value is touched once.
  EXPECT_EQ(v[5], "* (1,3,0>4) | 1:w1/4004/0r2 3:w2/4004/0r2 4:w3/410a/0r1[4000]");
  EXPECT_EQ(v[6], "exit |");
}

TEST_F(Pass2, GlobalsAssignedInARegisterAreWrittenBackAfterTheirLastChange) {
  std::string d = pass2("void t(int a) { int b; b = a + 1; g = b; }");
  EXPECT_EQ(ops(d), "entry dlocal dlocal nop icon + = nop = wback exit");
  EXPECT_TRUE(has_line(d, "wback (3,0,0>0) | 3:w5/4004/0r2")) << d;
  // A later call does not move it: it comes right after the assignment.
  d = pass2("void t(int a) { g = a; h(k); }");
  EXPECT_EQ(ops(d), "entry dlocal nop = wback load tCALL exit");
  // Local register variables are not written back.
  d = pass2("void t(int a) { int b; b = a; h(b); }");
  EXPECT_EQ(d.find("wback"), std::string::npos) << d;
}

TEST_F(Pass2, DeadAssignmentOfAVariableBecomesItsDebugLocation) {
  // x is never read; y's value stays in its slot, which the node names.
  std::string d = pass2("void t(int y) { int x; x = y; g = y; }");
  EXPECT_EQ(ops(d), "entry dlocal dlocal nop dlocal nop = wback exit");
  EXPECT_TRUE(has_line(d, "dlocal L1 | 1:w1/1000/2")) << d;
}

TEST_F(Pass2, MovesGetTheirFinalOperation) {
  std::string d = pass2("void t(int *p, int v) { *p = v; }");
  // A move written through its target's address is a store.
  EXPECT_TRUE(has_line(d, "tLREF (1,0,0>2) | 1:w1/4104/0r2 2:w2/5018/0r2")) << d;
}

TEST_F(Pass2, EmptyIfElseLeavesOnlyTheConditionAndTheNop) {
  std::string d = pass2("void t(int a) { if (a) {} else {} }");
  EXPECT_EQ(ops(d), "entry dlocal nop nop exit");
}

TEST_F(Pass2, DeletingTheOnlyJumpToALabelWithoutFallThroughDeletesTheLabel) {
  // entry, jump to 5, label 5 reached only by the jump, exit.
  snode* n[4];
  for (int k = 0; k < 4; k++) {
    n[k] = sn_new(1);
    if (k) {
      n[k - 1]->sn_succ = n[k];
      n[k]->sn_pred = n[k - 1];
    }
  }
  rg_first = n[0];
  rg_last = rg_tail = n[3];
  n[0]->sn_opr = OPR_ENTRY;
  n[1]->sn_opr = OPR_JUMP;
  n[1]->sn_label = 5;
  n[1]->sn_links = rg_links_new(1);
  n[1]->sn_links[0].lk_node = n[2];
  n[2]->sn_opr = OPR_LABEL_JUMPED;
  n[2]->sn_label = 5;
  n[2]->sn_links = rg_links_new(2);
  rg_link_add(n[2], n[1]);
  n[3]->sn_opr = OPR_EXIT;
  rg_delete_node(n[1]);
  EXPECT_EQ(rg_dump_nodes(rg_first), "entry |\nexit |\n");
  // The entry node is never deleted.
  rg_delete_node(rg_first);
  EXPECT_EQ(rg_dump_nodes(rg_first), "entry |\nexit |\n");
  rg_release_nodes(rg_first);
}
}  // namespace

namespace {
TEST(Driver, EachFunctionStartsFromAReleasedState) {
  back_compile("int g; void a(void) { int u; u = 1; g = u; } void b(void) { }  void c(void) { int v; v = 2; g = v; }");
  ASSERT_EQ(g_back.size(), 3u);
  EXPECT_EQ(g_back[0].slots, "u=1");
  EXPECT_EQ(g_back[2].slots, "v=1");
  // An empty body still has its entry and exit nodes.
  EXPECT_EQ(g_back[1].pass2, "entry |\nexit |\n");
  for (SYMENT* s = sy_next(nullptr); s; s = sy_next(s)) {
    EXPECT_EQ(s->se_bregs, nullptr) << s->se_name;
    EXPECT_EQ(s->se_bword, 0u) << s->se_name;
  }
  EXPECT_EQ(rg_first, nullptr);
  EXPECT_EQ(rg_next_slots, 1u);
  EXPECT_EQ(rg_var_slot_next, 1u);
  EXPECT_EQ(rg_pass_stage, 0);
  reset_front_end();
}
}  // namespace

namespace {
// Work-register names of one slot over a dump, in list order.
std::set<std::string> wregs_of_slot(const std::string& dump, const std::string& slot) {
  std::set<std::string> out;
  for (const std::string& l : lines(dump)) {
    size_t at = l.find(" " + slot + ":w");
    if (at == std::string::npos) continue;
    size_t from = at + slot.size() + 2;
    out.insert(l.substr(from, l.find('/', from) - from));
  }
  return out;
}

TEST(Paths, VariableAssignedOnOnePathOnly) {
  back_compile("int g; void t(int a) { int v; if (a) v = 1; g = v; }");
  // One warning for the path without the assignment, which defines the
  // slot (undefined) after the entry; the read itself finds the value in
  // the variable's slot (a NOP, no load and no warning 132).
  EXPECT_EQ(reported_numbers(), std::vector<int>{303});
  const std::string& d = back_of("t")->pass1;
  EXPECT_EQ(ops(d), "entry nop dlocal dlocal nop bfalse icon = nop label nop = exit");
  EXPECT_EQ(wregs_of_slot(d, "2").size(), 1u) << d;
  // An extern or static variable is never a register variable: no warning.
  back_compile("int g; void t(void) { static int s; extern int e; g = s + e; }");
  EXPECT_EQ(reported_numbers(), std::vector<int>{});
  reset_front_end();
}

TEST(Paths, ALoopVariableKeepsOneWorkRegisterAroundTheLoop) {
  back_compile("int g; void t(int a) { int i; i = 0; while (i < a) i = i + 1; g = i; }");
  const std::string& d = back_of("t")->pass2;
  EXPECT_EQ(wregs_of_slot(d, "2").size(), 1u) << d;
  // The parameter stays live to the loop's backward branch.
  EXPECT_NE(d.find("btrue (4,0,0>0) L10001 {1} | 1:w1/4000/8r3"), std::string::npos) << d;
  reset_front_end();
}
}  // namespace

namespace {
TEST(MultiplyAdd, AProductUsedOnceJoinsTheAdditionOrSubtraction) {
  // Pass 1 translates the product and the addition apart; the breach
  // optimiser of pass 2 joins them, the addend first and the factors after,
  // whichever side of the addition the product stands on.
  struct Row {
    const char* text;
    const char* ops;
    const char* fused;
  } rows[] = {
      {"int g; void t(int a, int b, int c) { g = a + b * c; }", "entry dlocal dlocal dlocal nop nop nop madd = wback exit", "madd (3,2,1>6)"},
      {"int g; void t(int a, int b, int c) { g = a - b * c; }", "entry dlocal dlocal dlocal nop nop nop msub = wback exit", "msub (3,2,1>6)"},
      {"int g; void t(int a, int b, int c) { g = b * c + a; }", "entry dlocal dlocal dlocal nop nop nop madd = wback exit", "madd (3,2,1>6)"},
  };
  for (const Row& row : rows) {
    back_compile(row.text);
    const std::string& d = back_of("t")->pass2;
    EXPECT_EQ(ops(d), row.ops) << d;
    EXPECT_NE(d.find(row.fused), std::string::npos) << d;
  }
  reset_front_end();
}
}  // namespace
