#pragma once

#include <QGraphicsView>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "netedit/Schematic.h"
#include "netedit/TableColumns.h"

class QGraphicsItem;

namespace gaspipe::netedit {

// The schematic drawn from the editor's picture: nodes as dots with their
// ids, sections as lines with their labels, coloured as the tables are and
// the main direction thicker. The wheel zooms about the pointer, dragging the
// background pans, and a click on a node or a section chooses its table row.
class SchematicView : public QGraphicsView {
  Q_OBJECT

public:
  explicit SchematicView(QWidget* parent = nullptr);

  // Draws the picture anew, keeping the zoom and the selection's row; the
  // first picture with nodes is fitted into the view.
  void draw(const Schematic& schematic);
  // Selects the item of a table row, and brings it into view; a row of no
  // item clears the selection.
  void selectRow(TableKind table, int row);
  // The table row of the selected item, if any.
  std::optional<std::pair<TableKind, int>> selectedRow() const;
  // The item drawn for a table row, or nullptr.
  QGraphicsItem* itemOf(TableKind table, int row) const;
  void fitAll();

  // A node or a section was chosen in the picture.
  std::function<void(TableKind table, int row)> onChoose;

protected:
  void wheelEvent(QWheelEvent* event) override;

private:
  void followSelection();

  QGraphicsScene* m_scene;
  std::vector<QGraphicsItem*> m_sectionItems;  // by table row
  std::vector<QGraphicsItem*> m_nodeItems;
  QGraphicsItem* m_chosen = nullptr;
  bool m_clearing = false;
  bool m_fitted = false;
  bool m_selecting = false;
};

}  // namespace gaspipe::netedit
