#pragma once

#include <span>
#include <string_view>

namespace gaspipe::netedit {

// The network settings the window edits, each kept as the text typed.
// Category is "0".."3", method "program" or "code"; an empty permissible loss
// takes the category's own.
enum class Setting { Category, Method, Density, Alpha, LocalLosses, SourceNode, SourcePressure, PermissibleLoss };
inline constexpr int kSettingCount = 8;

struct SettingField {
  Setting setting;
  std::string_view key;  // the network file's name for it
  std::string_view caption;
};

std::span<const SettingField> settingFields();
const SettingField& settingField(Setting setting);

}  // namespace gaspipe::netedit
