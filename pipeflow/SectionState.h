#pragma once

#include "engine/Cp1251.h"
#include "engine/Value.h"

namespace gaspipe {

// The initial texts of the section's number fields, for the fields and the
// state alike.
namespace section {
inline constexpr const char* kPermissibleLoss = "180";
inline constexpr const char* kPressure = "0.325";
inline constexpr const char* kFlow = "1144";
inline constexpr const char* kDensity = "0.72";
inline constexpr const char* kLength = "41";
inline constexpr const char* kDiameter = "0";
}  // namespace section

// The section both pages work on and the report prints. The hydraulic page
// writes the inputs and the pipe it found; the velocity page takes the pipe
// over, checks it and writes what it showed; the report reads. Each value is
// as its writer gave it: the field's initial text, the number typed, the text
// shown, or null where nothing was found.
struct SectionState {
  // Written by the hydraulic page's input group.
  Value category;  // the chosen item's text, set when the hydraulic page is built
  Value material{Value::text(toCp1251("Сталь"))};
  Value permissibleLoss{Value::text(section::kPermissibleLoss)};
  Value flow{Value::text(section::kFlow)};
  Value density{Value::text(section::kDensity)};
  Value length{Value::text(section::kLength)};

  // Written by the hydraulic page's result group.
  Value designDiameter{Value::text(section::kDiameter)};
  // The standard diameter as its field shows it; null after a calculation
  // that found no pipe, so the velocity page takes none over.
  Value standardDiameter;

  // Written by the velocity page's fields.
  Value checkedFlow{Value::text(section::kFlow)};
  Value checkedDiameter{Value::text(section::kDiameter)};
  Value checkedPressure{Value::text(section::kPressure)};

  // Written by the velocity page's calculation, null when its latest run gave
  // none: the velocity as shown (text), the pressure drop over the design
  // length and the specific loss, both rounded.
  Value shownVelocity;
  Value pressureDrop;
  Value specificLoss;
};

}  // namespace gaspipe
