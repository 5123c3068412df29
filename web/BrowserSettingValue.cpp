#include "web/BrowserSettingValue.h"

#include <emscripten.h>

#include <cstdlib>
#include <string>

namespace gaspipe::web {

namespace {

// Returns a malloc'ed copy of the stored text, or 0 when nothing is stored or
// the storage cannot be read. Stored texts are Windows-1251 bytes written one
// byte per character, so they come back unchanged.
EM_JS(char*, storageRead, (const char* key), {
  let value = null;
  try {
    value = window.localStorage.getItem(UTF8ToString(key));
  } catch (e) {
    value = null;
  }
  if (value === null) return 0;
  const bytes = new Uint8Array(value.length + 1);
  for (let i = 0; i < value.length; ++i) bytes[i] = value.charCodeAt(i) & 0xff;
  const copy = _malloc(bytes.length);
  HEAPU8.set(bytes, copy);
  return copy;
});

EM_JS(int, storageWrite, (const char* key, const char* value, int length), {
  let text = "";
  for (let i = 0; i < length; ++i) text += String.fromCharCode(HEAPU8[value + i]);
  try {
    window.localStorage.setItem(UTF8ToString(key), text);
    return 1;
  } catch (e) {
    return 0;
  }
});

}  // namespace

const char* BrowserSettingValue::storageKey(Switch which) {
  switch (which) {
    case Switch::FrictionMethod:
      return "gaspipe:HKEY_CURRENT_USER\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\kx\\gaspipe_friction_method";
    case Switch::ReportTrail:
      return "gaspipe:HKEY_CURRENT_USER\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\kx\\gaspipe_report_trail";
    case Switch::CatalogueSizes:
      return "gaspipe:HKEY_CURRENT_USER\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\kx\\gaspipe_catalogue_sizes";
    case Switch::Splash:
      break;
  }
  return "gaspipe:HKEY_CURRENT_USER\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\kx\\trolvane4_61.exe";
}

std::optional<Text> BrowserSettingValue::read() {
  char* stored = storageRead(storageKey(m_which));
  if (stored == nullptr) return std::nullopt;
  // A stored string ends at its first zero byte.
  Text value(stored);
  std::free(stored);
  return value;
}

bool BrowserSettingValue::write(const Text& value) {
  return storageWrite(storageKey(m_which), value.data(), static_cast<int>(value.size())) != 0;
}

}  // namespace gaspipe::web
