#pragma once

#include <QGraphicsView>
#include <functional>
#include <optional>
#include <utility>

#include "netedit/Schematic.h"
#include "netedit/TableColumns.h"
#include "netedit/qt/SchematicPicture.h"

namespace gaspipe::netedit {

// The schematic drawn from the editor's picture: nodes as dots with their
// ids, sections as lines with their labels, coloured as the tables are and
// the main direction thicker. The wheel zooms about the pointer, dragging the
// background pans, and a click on a node or a section chooses its table row.
class SchematicView : public QGraphicsView {
  Q_OBJECT

public:
  explicit SchematicView(QWidget* parent = nullptr);

  // Draws the picture anew, keeping the zoom and the chosen row; the first
  // picture with nodes is fitted into the view.
  void draw(const Schematic& schematic);
  // Chooses the node or section of a table row and brings it into view; a
  // row drawn nowhere clears the choice.
  void selectRow(TableKind table, int row);
  std::optional<TableRowRef> selectedRow() const { return m_picture->chosen(); }
  // Where a row is drawn, in the scene: a node's place, a section's middle.
  std::optional<QPointF> placeOf(TableKind table, int row) const { return m_picture->placeOf({table, row}); }
  void fitAll();
  // Scales the picture about the view's centre, as «Крупнее» and «Мельче» do.
  void zoom(double factor);

  // A node or a section was chosen in the picture.
  std::function<void(TableKind table, int row)> onChoose;

protected:
  void wheelEvent(QWheelEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

private:
  // Scroll bars only while the picture is zoomed by hand.
  void showScrollBars(bool shown);

  SchematicPicture* m_picture;
  bool m_fitted = false;
  // Until the user zooms, the picture is fitted again as the view's size changes.
  bool m_zoomed = false;
  QSize m_fittedSize;  // the viewport's size at the last fit
};

}  // namespace gaspipe::netedit
