#include "hydraulic/StandardDiameterSelector.h"

#include <utility>

#include "hydraulic/HydraulicMessages.h"

namespace gaspipe {

StandardDiameterSelector::StandardDiameterSelector(std::vector<Row> rows, OverflowReport overflowReport)
    : m_rows(std::move(rows)), m_overflowReport(overflowReport) {}

void StandardDiameterSelector::select() {
  TData diameter;
  for (const Row& row : m_rows) {
    diameter = m_designDiameter ? m_designDiameter() : TData();
    // A null diameter (a failed diameter step) compares as "no" with every row.
    if (compareData(diameter, TData::text(row.threshold), Relation::LessEqual)) {
      if (onSelected) onSelected(TData::text(row.diameter));
      return;
    }
  }
  if (m_overflowReport == OverflowReport::Always || !diameter.isNull()) showNoSuchDiameter(m_messages);
}

}  // namespace gaspipe
