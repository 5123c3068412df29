/*
 * Holds the one table of settings, with their file keys and captions, indexed by each Setting's
 * value. It adds the unit to the two pressure captions according to the pressure mode.
 */
#include "netedit/SettingFields.h"

#include <array>

namespace gaspipe::netedit {
namespace {

// The entries must stay in the order of the Setting enumerators, since settingField indexes by the
// enumerator's value.
constexpr std::array<SettingField, kSettingCount> kFields = {{
    {Setting::Category, "category", "Категория сети"},
    {Setting::Method, "method", "Коэффициент трения"},
    {Setting::Density, "density", "Плотность газа, кг/нм3"},
    {Setting::Alpha, "alpha", "Доля путевого расхода α"},
    {Setting::LocalLosses, "local_losses", "Местные потери, %"},
    {Setting::SourceNode, "node", "Узел питания"},
    {Setting::SourcePressure, "pressure", "Давление в узле питания"},
    {Setting::PermissibleLoss, "permissible_loss", "Допустимые потери давления"},
}};

}  // namespace

std::span<const SettingField> settingFields() { return kFields; }
const SettingField& settingField(Setting setting) { return kFields[static_cast<std::size_t>(setting)]; }

std::string settingCaption(Setting setting, PressureMode mode) {
  std::string caption(settingField(setting).caption);
  // Only low mode uses Pa; every other mode gets MPa.
  const char* unit = mode == PressureMode::Low ? ", Па" : ", МПа";
  // In low mode this gives «Давление в узле питания, Па (изб.)».
  if (setting == Setting::SourcePressure) return caption + unit + " (изб.)";
  if (setting == Setting::PermissibleLoss) return caption + unit;
  return caption;
}

}  // namespace gaspipe::netedit
