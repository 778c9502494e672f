// Death tests end their child process in the middle of a run, with the
// run's records still allocated; the leak check has nothing to say there.
#ifndef ASKVN_TEST_DEATH_H
#define ASKVN_TEST_DEATH_H

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#include <sanitizer/lsan_interface.h>
#define ASKVN_NO_LEAK_CHECK() __lsan_disable()
#endif
#endif
#ifndef ASKVN_NO_LEAK_CHECK
#define ASKVN_NO_LEAK_CHECK() ((void)0)
#endif

#endif
