/*
 * Embeds the web player's five files in the program's read-only data through the assembler's
 * .incbin and hands them out as string views that stay valid as long as the program runs. Each
 * FW_EMBED yields a start and an end symbol, whose distance is the file's length. Without
 * FW_WEB_PLAYER the views are empty and HasWebPlayer answers false, which callers can check first.
 */
#include "web_assets.h"

#ifdef FW_WEB_PLAYER
// The files go into the program as they are, by the assembler; the build names their paths.
#define FW_EMBED(symbol, path)                                                           \
  asm(".section .rodata\n.balign 16\n.global " #symbol "\n" #symbol ":\n.incbin \"" path \
      "\"\n.global " #symbol "_end\n" #symbol "_end:\n.byte 0\n.previous\n");            \
  extern "C" const char symbol[];                                                        \
  extern "C" const char symbol##_end[];

FW_EMBED(fw_web_page, FW_WEB_PAGE)
FW_EMBED(fw_web_style, FW_WEB_STYLE)
FW_EMBED(fw_web_script, FW_WEB_SCRIPT)
FW_EMBED(fw_web_module_script, FW_WEB_MODULE_SCRIPT)
FW_EMBED(fw_web_module, FW_WEB_MODULE)
#endif

namespace fw::release {

#ifdef FW_WEB_PLAYER
namespace {
// The end label stands before the closing zero byte, so the view leaves that byte out.
std::string_view Between(const char* begin, const char* end) {
  return {begin, static_cast<std::size_t>(end - begin)};
}
}  // namespace

bool HasWebPlayer() { return true; }

WebAssets BuiltWebAssets() {
  return {Between(fw_web_page, fw_web_page_end), Between(fw_web_style, fw_web_style_end),
          Between(fw_web_script, fw_web_script_end),
          Between(fw_web_module_script, fw_web_module_script_end),
          Between(fw_web_module, fw_web_module_end)};
}
#else
bool HasWebPlayer() { return false; }
WebAssets BuiltWebAssets() { return {}; }
#endif

}  // namespace fw::release
