#include "netedit/qt/SchematicView.h"

#include <QMouseEvent>
#include <QResizeEvent>
#include <QWheelEvent>
#include <cmath>

#include "network/NetworkLayout.h"

namespace gaspipe::netedit {
namespace {

constexpr double kZoomStep = 1.15;
constexpr double kReach = 6.0;  // pixels from a node or a line that still choose it

}  // namespace

SchematicView::SchematicView(QWidget* parent) : QGraphicsView(parent), m_picture(new SchematicPicture) {
  setScene(new QGraphicsScene(this));
  scene()->addItem(m_picture);
  setRenderHint(QPainter::Antialiasing);
  setDragMode(QGraphicsView::ScrollHandDrag);
  setTransformationAnchor(QGraphicsView::AnchorUnderMouse);
  setFocusPolicy(Qt::StrongFocus);
}

void SchematicView::draw(const Schematic& schematic) {
  m_picture->setSchematic(schematic);
  const double margin = network::kLayoutSpacing;
  scene()->setSceneRect(m_picture->boundingRect().adjusted(-margin, -margin, margin, margin));
  if (!m_fitted && !schematic.nodes.empty()) fitAll();
}

void SchematicView::fitAll() {
  if (m_picture->schematic().nodes.empty()) return;
  // A fitted picture needs no scroll bars; were they left to come and go, each
  // would change the viewport, the fit with it, and so the other bar, for ever.
  showScrollBars(false);
  fitInView(m_picture->boundingRect(), Qt::KeepAspectRatio);
  m_fitted = true;
  m_zoomed = false;
  m_fittedSize = viewport()->size();
}

void SchematicView::showScrollBars(bool shown) {
  const Qt::ScrollBarPolicy policy = shown ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff;
  if (horizontalScrollBarPolicy() != policy) setHorizontalScrollBarPolicy(policy);
  if (verticalScrollBarPolicy() != policy) setVerticalScrollBarPolicy(policy);
}

void SchematicView::selectRow(TableKind table, int row) {
  m_picture->choose(TableRowRef(table, row));
  if (const auto place = placeOf(table, row)) ensureVisible(QRectF(*place, *place));
}

void SchematicView::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) {
    const double scale = std::max(std::hypot(transform().m11(), transform().m12()), 1e-9);
    if (const auto row = m_picture->rowAt(mapToScene(event->position().toPoint()), kReach / scale)) {
      m_picture->choose(row);
      if (onChoose) onChoose(row->first, row->second);
      event->accept();
      return;
    }
  }
  // Anywhere else the press starts a pan.
  QGraphicsView::mousePressEvent(event);
}

void SchematicView::zoom(double factor) {
  m_zoomed = true;
  showScrollBars(true);
  scale(factor, factor);
}

void SchematicView::resizeEvent(QResizeEvent* event) {
  QGraphicsView::resizeEvent(event);
  // Fitted again only when the room for the picture did change.
  if (m_fitted && !m_zoomed && viewport()->size() != m_fittedSize) fitAll();
}

void SchematicView::wheelEvent(QWheelEvent* event) {
  const double steps = event->angleDelta().y() / 120.0;
  if (steps == 0) return;
  zoom(std::pow(kZoomStep, steps));
  event->accept();
}

}  // namespace gaspipe::netedit
