#pragma once

#include "engine/Cp1251.h"
#include "engine/SharedValues.h"
#include "velocity/VelocityPage.h"

namespace gaspipe::test {

// Hands the velocity page a pipe as the hydraulic page leaves it in the shared
// values (material, flow and standard diameter; names and material UTF-8),
// takes it over and calculates.
inline void calculateHandedOverPipe(SharedValues& globals, VelocityPage& page, const char* material,
                                    const char* flow, const char* diameter) {
  globals.bind(toCp1251("Материал газопровода")).value = Value::text(toCp1251(material));
  globals.bind(toCp1251("Стандартный расход 1")).value = Value::text(flow);
  globals.bind(toCp1251("стандартный диаметр 1")).value = Value::text(diameter);
  page.input(VelocityInput::ImportFromHydraulic, Value());
  page.input(VelocityInput::Calculate, Value());
}

}  // namespace gaspipe::test
