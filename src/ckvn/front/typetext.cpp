// Text forms of types: the type of a node, the two type words, and the
// declarator levels.  Texts are owned strings; each call's result stays
// valid until the buffer it names is reused (ten rotating word texts).
#include <cstdio>
#include <string>

#include "fe_services.h"
#include "t_types.h"
#include "tree.h"

namespace {
const char* const kBasic[] = {"notype", "void", "char", "int", "float", "double", "struct",
                              "st_tag", "union", "un_tag", "enum", "typedef", "bit"};
const char* const kLevel[] = {"", "()", "[]", "*"};
const char* const kClass[] = {"Unknown", "INT", "UINT", "FLOAT", "BOOL", "AGGR", "PTR", "USER"};

std::string g_type_text;
std::string g_word_text[10];
int g_word_next;
std::string g_level_text;

std::string word_text(uint32_t tw, uint32_t mw) {
  std::string t;
  if (mw) {
    t += tgt_memory_name(mw);
    t += ' ';
  }
  static const struct {
    uint32_t bit;
    const char* text;
  } kBits[] = {{TW_VOLATILE, "volatile "}, {TW_CONST, "const "},   {TW_RESTRICT, "restrict "},
               {TW_SIGNED, "signed "},     {TW_UNSIGNED, "unsigned "}, {TW_SHORT, "short "},
               {TW_LONG, "long "},         {TW_BITFIELD, "bitfield "}};
  for (const auto& b : kBits)
    if (tw & b.bit) t += b.text;
  if (tw & TW_TQUAL) tgt_qualifier_name(t, tw & TW_TQUAL);
  uint32_t basic = tw_basic(tw);
  if (basic >= 16)
    tgt_type_name(t, basic);
  else if (basic <= 12)
    t += kBasic[basic];
  return t;
}
}  // namespace

const char* ex_type_text(const TNODE* n) {
  // The enum tag is named through the value symbol of a leaf.
  bool leaf = n->t_op == tNAME || n->t_op == tIDENT || n->t_op == tVARDEST || n->t_op == tSTRING || n->t_left;
  const SYMENT* value = leaf ? n->t_value.sym : nullptr;
  const TDESC& td = n->t_type;
  std::string t;
  uint32_t dw = td.td_decl;
  int top = 0;
  for (int i = 15; i >= 1; --i)
    if ((dw >> (2 * i)) & 3) {
      top = i;
      break;
    }
  for (int i = top; i >= 1; --i) t += kLevel[(dw >> (2 * i)) & 3];
  t += ty_word_text(td.td_type, td.td_mem);
  if (tw_basic(td.td_type) == BT_ENUM && value && value->se_tag) {
    t += ' ';
    t += value->se_tag->se_name;
    t += ' ';
  }
  uint32_t cls = td_class(td);
  t += " \"";
  t += kClass[cls <= 7 ? cls : 0];
  char w[24];
  std::snprintf(w, sizeof w, "(%ld)\"", static_cast<long>(td_width(td)));
  t += w;
  if (dw) t += kLevel[dw & 3];
  if (t.size() >= 400) er_report(MSG_TEXT | ER_ERROR, "string buffer overflow");
  g_type_text = t;
  return g_type_text.c_str();
}

const char* ty_word_text(uint32_t tw, uint32_t mw) {
  std::string& b = g_word_text[g_word_next];
  g_word_next = (g_word_next + 1) % 10;
  b = word_text(tw, mw);
  return b.c_str();
}

const char* ex_level_text(uint32_t dw) {
  static const char* const kName[] = {"", "function", "array", "pointer"};
  g_level_text.clear();
  for (uint32_t w = dw; w & 3; w >>= 2) {
    g_level_text += ' ';
    g_level_text += kName[w & 3];
  }
  return g_level_text.c_str();
}
