#include "hydraulic/StandardDiameterSelector.h"

#include <utility>

#include "engine/Cp1251.h"
#include "engine/NumberText.h"

namespace gaspipe {

namespace {

// The box shown when the design diameter lies beyond the standard series.
void showNoSuchDiameter(MessageService* messages) {
  if (messages == nullptr) return;
  messages->show(toCp1251("Таких диаметров не существует! Может стоит проложить две параллельные ветки?"), Text(),
                 MessageIcon::Question);
}

}  // namespace

StandardDiameterSelector::StandardDiameterSelector(std::vector<Row> rows, OverflowReport overflowReport)
    : m_rows(std::move(rows)), m_thresholds(m_rows.size()), m_overflowReport(overflowReport) {}

void StandardDiameterSelector::select() {
  Value diameter;
  for (std::size_t i = 0; i < m_rows.size(); ++i) {
    const Row& row = m_rows[i];
    diameter = m_designDiameter ? m_designDiameter() : Value();
    // A null diameter (a failed diameter step) compares as "no" with every row.
    bool fits = false;
    if (diameter.isReal()) {
      std::optional<double>& threshold = m_thresholds[i];
      if (!threshold) threshold = decimalFromText(row.threshold);  // as the text value reads as a real
      fits = diameter.realPayload() <= *threshold;
    } else {
      fits = compareData(diameter, Value::text(row.threshold), Relation::LessEqual);
    }
    if (fits) {
      if (onSelected) onSelected(Value::text(row.diameter), row);
      return;
    }
  }
  if (m_overflowReport == OverflowReport::Always || !diameter.isNull()) showNoSuchDiameter(m_messages);
}

}  // namespace gaspipe
