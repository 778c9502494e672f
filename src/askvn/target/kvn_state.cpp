// The Korvane target's run state (the FPU flag and the CPU-defect
// switches) and its message texts, apart from the program's start so that
// the instruction engine can be used without it.
#include "kvn_target.h"

#include <cstdio>

int32_t kvn_fpu_flag;
KVN_DEFECT kvn_defects[KVN_DEFECT_COUNT];
bool kvn_defect_on_recorded;

const char *kvn_message_text(int letter, int number)
{
    static char buf[300];
    for (const KVN_MSG_TEXT *m = kvn_message_texts; m->text; m++) {
        if (m->letter == letter && m->number == number) {
            std::snprintf(buf, sizeof buf, "%3.3d: %s", number, m->text);
            return buf;
        }
    }
    return nullptr;
}
