#pragma once

#include <QGraphicsItem>
#include <optional>
#include <utility>
#include <vector>

#include "netedit/Schematic.h"
#include "netedit/TableColumns.h"

namespace gaspipe::netedit {

using TableRowRef = std::pair<TableKind, int>;

// The whole schematic as one item of the scene: it paints only what lies in
// the exposed part, lines and dots at a fixed width in pixels, and the labels
// only where the zoom leaves room for them, so a network of ten thousand
// sections draws as fast as a small one.
class SchematicPicture : public QGraphicsItem {
public:
  SchematicPicture();

  void setSchematic(Schematic schematic);
  const Schematic& schematic() const { return m_schematic; }

  // The node or section within reach (scene units) of a point, nodes first.
  std::optional<TableRowRef> rowAt(QPointF point, double reach) const;
  // A node's place or a section's middle; none for a row not drawn.
  std::optional<QPointF> placeOf(TableRowRef row) const;
  void choose(std::optional<TableRowRef> row);
  const std::optional<TableRowRef>& chosen() const { return m_chosen; }

  QRectF boundingRect() const override { return m_bounds; }
  void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

private:
  QPointF nodePlace(int node) const;

  Schematic m_schematic;
  std::vector<int> m_nodeOfRow;     // by table row, -1 for none
  std::vector<int> m_sectionOfRow;
  QRectF m_bounds;
  std::optional<TableRowRef> m_chosen;
};

}  // namespace gaspipe::netedit
