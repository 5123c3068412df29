#pragma once

#include <optional>
#include <vector>

#include "ui/PlatformServices.h"

namespace gaspipe {

// A setting value held in memory, for the tests and the command line. It can
// be told to refuse writes, as a registry key that cannot be created does.
class MemorySettingValue : public SettingValue {
public:
  explicit MemorySettingValue(std::optional<Text> stored = std::nullopt) : m_stored(std::move(stored)) {}

  std::optional<Text> read() override { return m_stored; }
  bool write(const Text& value) override;
  // As if built again with stored: writes accepted, none recorded.
  void reset(std::optional<Text> stored) {
    m_stored = std::move(stored);
    m_failWrites = false;
    m_writes.clear();
  }

  void setFailWrites(bool fail) { m_failWrites = fail; }
  const std::optional<Text>& stored() const { return m_stored; }
  // Every write asked for, also the refused ones, in order.
  const std::vector<Text>& writes() const { return m_writes; }

private:
  std::optional<Text> m_stored;
  bool m_failWrites = false;
  std::vector<Text> m_writes;
};

}  // namespace gaspipe
