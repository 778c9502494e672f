// The messages a test's run collected, as the program would print them.
#ifndef ASKVN_TEST_MSGTEXT_H
#define ASKVN_TEST_MSGTEXT_H

#include "msg.h"

#include <cstdio>
#include <string>

// Prints every pending message of the collector into the stream (a
// temporary file of the test) and answers all that the stream holds.
inline std::string flushed_messages(MSG_OBJ *msgs, FILE *out)
{
    msg_flush_all(msgs, out);
    std::string s;
    std::rewind(out);
    for (int c; (c = std::fgetc(out)) != EOF;)
        s += (char)c;
    return s;
}

#endif
