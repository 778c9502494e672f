// The generic message catalogue: warnings 100-155, errors 200-333 and
// fatal errors 400-424.  A null entry has no text.
#ifndef ASKVN_MSG_TEXTS_H
#define ASKVN_MSG_TEXTS_H

extern const char *const msg_warning_table[56];
extern const char *const msg_error_table[134];
extern const char *const msg_fatal_table[25];

#endif
