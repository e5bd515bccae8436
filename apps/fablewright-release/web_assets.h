#pragma once

#include <string_view>

namespace fw::release {

// The web player this build made: the page's template, style and script, and the interpreter
// compiled to WebAssembly with its loader script. Empty when Emscripten was not there to build it.
struct WebAssets {
  std::string_view page;
  std::string_view style;
  std::string_view script;
  std::string_view module_script;
  std::string_view module;
};

bool HasWebPlayer();
WebAssets BuiltWebAssets();

}  // namespace fw::release
