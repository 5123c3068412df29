#pragma once

#include "engine/Cp1251.h"
#include "pipeflow/SectionState.h"
#include "velocity/VelocityPage.h"

namespace gaspipe::test {

// Leaves a pipe in the section as the hydraulic page does (material UTF-8,
// flow and standard diameter), lets the velocity page take it over and
// calculates.
inline void calculateHandedOverPipe(SectionState& state, VelocityPage& page, const char* material, const char* flow,
                                    const char* diameter) {
  state.material = Value::text(toCp1251(material));
  state.flow = Value::text(flow);
  state.standardDiameter = Value::text(diameter);
  page.importFromHydraulic();
  page.calculate();
}

}  // namespace gaspipe::test
