#pragma once

// Whether this build runs under AddressSanitizer, which pads every block,
// keeps freed blocks aside for a while and reserves terabytes of address
// space for its shadow memory: tests of memory bounds allow for it.
namespace testsupport {

#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool kAddressSanitizer = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
inline constexpr bool kAddressSanitizer = true;
#else
inline constexpr bool kAddressSanitizer = false;
#endif
#else
inline constexpr bool kAddressSanitizer = false;
#endif

} // namespace testsupport
