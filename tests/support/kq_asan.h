#pragma once

// KQ_TEST_ASAN is defined in a build with AddressSanitizer (gcc's or clang's), which brings an
// allocator of its own: what a test learns of the C library's allocator does not hold there.
#if defined(__SANITIZE_ADDRESS__)
#define KQ_TEST_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define KQ_TEST_ASAN 1
#endif
#endif
