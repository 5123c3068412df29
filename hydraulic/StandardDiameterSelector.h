#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/MessageService.h"
#include "engine/Value.h"

namespace gaspipe {

// Brings the design diameter to a standard inner diameter: the rows are
// tried in order, and the first whose threshold the design diameter does not
// exceed gives its standard diameter.
class StandardDiameterSelector {
public:
  struct Row {
    Text threshold;
    Text diameter;
    // The pipe as its maker lists it, where the row is a catalogue size.
    Text pipe = {};
  };

  // Which design diameters that fit no row bring the overflow box.
  enum class OverflowReport {
    // every one, also the error value of a failed diameter step
    Always,
    // only a computed diameter; a failed diameter step has had its own box
    ComputedDiameterOnly,
  };

  StandardDiameterSelector(std::vector<Row> rows, OverflowReport overflowReport);
  StandardDiameterSelector(const StandardDiameterSelector&) = delete;
  StandardDiameterSelector& operator=(const StandardDiameterSelector&) = delete;

  // Reads the design diameter afresh for every row, so a step that changes it
  // meanwhile is seen at once.
  void setDiameterSource(std::function<Value()> designDiameter) { m_designDiameter = std::move(designDiameter); }
  void setMessageService(MessageService* messages) { m_messages = messages; }

  void select();

  const std::vector<Row>& rows() const { return m_rows; }

  // The chosen standard diameter, as its text value, and its row.
  std::function<void(const Value& standardDiameter, const Row& row)> onSelected;

private:
  std::vector<Row> m_rows;
  // Each row's threshold read as a real at its first comparison with a real
  // design diameter, and kept for the next ones.
  std::vector<std::optional<double>> m_thresholds;
  OverflowReport m_overflowReport;
  std::function<Value()> m_designDiameter;
  MessageService* m_messages = nullptr;
};

}  // namespace gaspipe
