#pragma once

// std::expected where the C++ library has it. Older libraries (the one the WebAssembly build
// links) lack it; tl::expected has the same interface and stands in under the same name.
#if __has_include(<expected>)
#include <expected>
#endif

#if !defined(__cpp_lib_expected)
#include <tl/expected.hpp>

namespace std {
using tl::bad_expected_access;
using tl::expected;
using tl::unexpect;
using tl::unexpect_t;
using tl::unexpected;
}  // namespace std
#endif
