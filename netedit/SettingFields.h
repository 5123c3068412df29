#pragma once

#include <span>
#include <string>
#include <string_view>

#include "pipeflow/PressureMode.h"

namespace gaspipe::netedit {

// The network settings the window edits, each kept as the text typed.
// Category is "0".."3", method "program" or "code"; an empty permissible loss
// takes the category's own.
enum class Setting { Category, Method, Density, Alpha, LocalLosses, SourceNode, SourcePressure, PermissibleLoss };
inline constexpr int kSettingCount = 8;

struct SettingField {
  Setting setting;
  std::string_view key;  // the network file's name for it
  std::string_view caption;  // without the unit, as the status line names the setting
};

std::span<const SettingField> settingFields();
const SettingField& settingField(Setting setting);
// The caption over the field, with its unit: the source pressure and the
// permissible loss in Pa at low pressure and in MPa at medium/high, the
// pressure marked as gauge.
std::string settingCaption(Setting setting, PressureMode mode);

}  // namespace gaspipe::netedit
