/*
 * Opens http and https addresses in a new tab; any other target is reported as opened without any
 * action.
 */
#include "web/BrowserShellOpener.h"

#include <emscripten.h>

namespace gaspipe::web {

namespace {

EM_JS(int, openAddress, (const char* address), {
  return window.open(UTF8ToString(address), "_blank", "noopener") ? 1 : 0;
});

}  // namespace

bool BrowserShellOpener::open(const std::string& target) {
  // rfind from position 0 can only match at the start, so each test is a prefix check.
  const bool address = target.rfind("https://", 0) == 0 || target.rfind("http://", 0) == 0;
  if (!address) return true;
  // The result is true only when window.open gives back a window.
  return openAddress(target.c_str()) != 0;
}

}  // namespace gaspipe::web
