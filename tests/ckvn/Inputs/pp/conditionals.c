#define ONE 1
#define TWO (ONE + ONE)
#define EMPTY
#define F(x) ((x) * 2)
#if TWO == 2 && defined ONE && !defined NOTHING
two_ok
#endif
#if F(3) != 6
bad1
#elif F(4) == 8
elif_ok
#else
bad2
#endif
#ifdef EMPTY
empty_defined
#endif
#ifndef EMPTY
bad3
#else
ifndef_else_ok
#endif
#if 0
#error not shown
# if 1
bad4
# else
bad5
# endif
#elif ONE
elif_after_skip
#endif
#if (0x10 | 1) == 17 && (7 ^ 2) == 5 && (5 % 3) == 2 && (1 << 4) == 16
arith_ok
#endif
#if -1 > 0u
unsigned_ok
#endif
#if 'A' == 65 && '\n' == 10
chars_ok
#endif
#undef ONE
#ifdef ONE
bad6
#endif
#if ONE
bad7
#else
undef_ok
#endif
#define SUM(a, \
  b) ((a) + \
  (b))
#if SUM(1, \
  2) == 3 && \
  defined SUM
continued_ok SUM(4,\
5)
#endif
