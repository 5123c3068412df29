/*
 * Keeps one optional record per TrailPage in a two-slot array indexed by the enum value: Hydraulic
 * uses slot 0 and Velocity slot 1. calculations() therefore lists the pages in enum order.
 */
#include "pipeflow/CalculationTrail.h"

namespace gaspipe {

TrailCalculation& CalculationTrail::begin(TrailPage page, FrictionMethod method, PressureMode mode) {
  std::optional<TrailCalculation>& slot = m_records[static_cast<std::size_t>(page)];
  // emplace destroys the page's previous record first, so pointers and references obtained earlier
  // from record() or begin() no longer refer to it.
  slot.emplace(TrailCalculation{page, method, mode, {}});
  return *slot;
}

TrailCalculation* CalculationTrail::record(TrailPage page) {
  std::optional<TrailCalculation>& slot = m_records[static_cast<std::size_t>(page)];
  return slot ? &*slot : nullptr;
}

std::vector<const TrailCalculation*> CalculationTrail::calculations() const {
  std::vector<const TrailCalculation*> result;
  for (const std::optional<TrailCalculation>& slot : m_records) {
    if (slot) result.push_back(&*slot);
  }
  return result;
}

// Tests the two slots by index, matching the two enumerators of TrailPage.
bool CalculationTrail::empty() const { return !m_records[0] && !m_records[1]; }

void CalculationTrail::clear() {
  for (std::optional<TrailCalculation>& slot : m_records) slot.reset();
}

}  // namespace gaspipe
