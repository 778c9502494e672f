// The string state machine: a byte-class compressed trie with two special
// characters (tab = any number of blanks, newline = at least one blank),
// reporting every accepting prefix of a text, shortest first.
#include "ins_table.h"

#include "ins.h"
#include "msg.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

// Builds a state machine from a table of strings with nonzero values and runs it over text.
// fsm_build numbers the character classes the strings use, then threads the strings from state 1,
// with fsm_step following or adding transitions and fsm_blank_loop letting a state absorb blanks.
// State 0 does not exist, so a zero in a next array means no transition. Failures go through the
// replaceable fsm_fatal; if that returns, fsm_build hands back the machine as far as it got.
static void fsm_fatal_default(int number, const char *text, int32_t value)
{
    if (ins_messages) {
        if (number == 424)
            msg_fatal(ins_messages, nullptr, number, (int)value, text);
        else
            msg_fatal(ins_messages, nullptr, number, text);
    }
    std::fprintf(stderr, "F%03d: %s\n", number, text);
    std::exit(2);
}

void (*fsm_fatal)(int number, const char *text, int32_t value) = fsm_fatal_default;

// F422 carries the reason, F423 the string, F424 the value and the string.
static bool fsm_fail(int number, const char *text, int32_t value = 0)
{
    fsm_fatal(number, text, value);
    return false;
}

// Shares the state an earlier string made for this class, or adds one. A transition back to the
// same state is a blank loop and cannot also be a step: a tab followed by a blank in one string
// fails here.
static bool fsm_step(STR_FSM *m, int32_t *cur, int32_t cls)
{
    FSM_STATE *st = &m->state[*cur];
    if (!st->next)
        st->next = static_cast<uint16_t *>(std::calloc((size_t)m->class_count, sizeof(uint16_t)));
    uint16_t nx = st->next[cls];
    if (nx == 0) {
        if (m->states >= FSM_MAX_STATES - 1)
            return fsm_fail(422, "no more states");
        nx = (uint16_t)++m->states;
        st->next[cls] = nx;
    } else if (nx == *cur) {
        return fsm_fail(422, "loop detected");
    }
    *cur = nx;
    return true;
}

// Makes the state its own successor on a blank. A loop left by a shared prefix is kept, but a
// blank already leading to another state is refused, as a class has one successor per state.
static bool fsm_blank_loop(STR_FSM *m, int32_t cur)
{
    int32_t blank = m->classes[(unsigned char)' '];
    FSM_STATE *st = &m->state[cur];
    if (!st->next)
        st->next = static_cast<uint16_t *>(std::calloc((size_t)m->class_count, sizeof(uint16_t)));
    if (st->next[blank] == 0)
        st->next[blank] = (uint16_t)cur;
    else if (st->next[blank] != cur)
        return fsm_fail(422, "breaking back link");
    return true;
}

STR_FSM *fsm_build(void *, const FSM_STRING *strings, const int32_t *class_map, int32_t map_size)
{
    STR_FSM *m = static_cast<STR_FSM *>(std::calloc(1, sizeof(STR_FSM)));
    m->states = 1;
    m->map_size = map_size;
    int32_t n = 0;
    while (strings[n].text)
        n++;
    // Number the classes in the order they are met, strings last to first.
    int32_t number[256];
    for (int i = 0; i < 256; i++)
        number[i] = 0;
    // Class 0 is left for characters that occur in no string.
    int32_t next = 1;
    for (int32_t i = n - 1; i >= 0; i--) {
        for (const unsigned char *p = (const unsigned char *)strings[i].text; *p; p++) {
            int32_t c = class_map[*p] & 0xFF;
            if (number[c] == 0)
                number[c] = next++;
        }
    }
    m->class_count = next;
    for (int i = 0; i < 256 && i < map_size; i++)
        m->classes[i] = number[class_map[i] & 0xFF];
    for (int32_t i = n - 1; i >= 0; i--) {
        const FSM_STRING *s = &strings[i];
        if (s->value == 0) {
            fsm_fail(424, s->text, s->value);
            return m;
        }
        int32_t cur = 1;
        for (const unsigned char *p = (const unsigned char *)s->text; *p; p++) {
            bool ok;
            // With an empty machine, "a\nb" gives 1 to 2 on a, 2 to 3 on a blank, 3 to itself on
            // more blanks, and 3 to 4 on b.
            if (*p == '\t')
                ok = fsm_blank_loop(m, cur);
            else if (*p == '\n')
                ok = fsm_step(m, &cur, m->classes[(unsigned char)' ']) && fsm_blank_loop(m, cur);
            else
                ok = fsm_step(m, &cur, m->classes[*p]);
            if (!ok)
                return m;
        }
        // Strings go in last to first, so of two equal ones the earlier in the table is reported.
        if (m->state[cur].accept != 0) {
            fsm_fail(423, s->text);
            return m;
        }
        m->state[cur].accept = s->value;
    }
    return m;
}

void fsm_run(const STR_FSM *m, const char *text, fsm_callback cb, void *user)
{
    int32_t cur = 1;
    int32_t len = 0;
    const unsigned char *p = (const unsigned char *)text;
    for (;;) {
        const FSM_STATE *st = &m->state[cur];
        if (st->accept != 0)
            cb(text, len, st->accept, user);
        if (!st->next)
            break;
        unsigned char c = p[len];
        int32_t nx = st->next[m->classes[c]];
        // The terminator may share a class with other characters, so it is tested by itself to
        // keep the walk inside the text.
        if (c == 0 || nx == 0)
            break;
        cur = nx;
        len++;
    }
}
