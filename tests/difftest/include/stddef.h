/* The kit's minimal headers for test programs: only what the simulator's
   host routines give (abort, exit, printf, putchar, memcpy, memset,
   strcmp, strlen) and the types they need. */
#ifndef KVN_STDDEF_H
#define KVN_STDDEF_H
typedef unsigned int size_t;
typedef int ptrdiff_t;
#ifndef NULL
#define NULL ((void *)0)
#endif
#define offsetof(t, m) ((size_t) & ((t *)0)->m)
#endif
