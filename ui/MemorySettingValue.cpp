/*
 * Each write is recorded before it is refused or kept, so refused writes are listed too.
 */
#include "ui/MemorySettingValue.h"

namespace gaspipe {

bool MemorySettingValue::write(const Text& value) {
  m_writes.push_back(value);
  if (m_failWrites) return false;
  m_stored = value;
  return true;
}

}  // namespace gaspipe
