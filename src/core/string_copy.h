#pragma once

#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>

namespace fw {

// Puts `from` in place of `to`'s text, in `to`'s own buffer. `from` must not lie in that buffer:
// a plain assign has to allow for it, which costs on a path taken for every row printed.
inline void CopyInto(std::string& to, std::string_view from) {
#if defined(__cpp_lib_string_resize_and_overwrite)
  to.resize_and_overwrite(from.size(), [from](char* buffer, std::size_t) {
    if (!from.empty()) std::memcpy(buffer, from.data(), from.size());
    return from.size();
  });
#else  // the WebAssembly build's older C++ library
  to.assign(from.data(), from.size());
#endif
}

}  // namespace fw
