#ifndef DRAVELLO_TESTS_SANITIZED_H
#define DRAVELLO_TESTS_SANITIZED_H

// DRAVELLO_TESTS_SANITIZED is defined in builds with the address or the
// thread sanitizer, which run several times slower and take more memory.

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define DRAVELLO_TESTS_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#define DRAVELLO_TESTS_SANITIZED 1
#endif
#endif

#endif
