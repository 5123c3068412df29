/*
 * Paints the schematic as one scene item and maps table rows to what is drawn. setSchematic
 * replaces the picture, rebuilds the row indexes and bounds, and drops a chosen row that is no
 * longer drawn. rowAt and placeOf hit-test and locate rows through those indexes. paint skips what
 * lies outside the exposed area, draws lines and dots at fixed pixel sizes, and then draws the
 * gathered labels in device pixels.
 */
#include "netedit/qt/SchematicPicture.h"

#include <QPainter>
#include <QStyleOptionGraphicsItem>
#include <algorithm>
#include <cmath>

#include "netedit/ResultColours.h"
#include "network/NetworkLayout.h"
#include "ui/qt/FieldColours.h"

namespace gaspipe::netedit {
namespace {

constexpr double kNodeRadius = 4.0;  // pixels
// Node ids are drawn once neighbouring nodes lie this many pixels apart,
// section labels (a pipe and a flow) once there is room for their length.
constexpr double kRoomForIds = 40.0;
constexpr double kRoomForSectionLabels = 140.0;

// Grows the vector with -1 slots, so rows missing from the picture read as none. For example, row
// 5 into an empty vector gives size 6, with slots 0 to 4 at -1 and slot 5 at the item. Negative
// rows are skipped, and a repeated row keeps the last item.
void index(std::vector<int>& of, int row, int at) {
  if (row < 0) return;
  if (static_cast<int>(of.size()) <= row) of.resize(row + 1, -1);
  of[row] = at;
}

// Projects p onto ab and clamps t to 0..1, so beyond an end the distance is measured to that end;
// a zero-length segment measures to a. For a=(0,0), b=(10,0), p=(15,3): t=1.5 is clamped to 1,
// nearest is (10,0), and the distance is about 5.83.
double distanceToSegment(QPointF p, QPointF a, QPointF b) {
  const QPointF d = b - a;
  const double length = QPointF::dotProduct(d, d);
  const double t = length > 0 ? std::clamp(QPointF::dotProduct(p - a, d) / length, 0.0, 1.0) : 0.0;
  const QPointF nearest = a + t * d;
  return std::hypot(p.x() - nearest.x(), p.y() - nearest.y());
}

}  // namespace

SchematicPicture::SchematicPicture() {
  setFlag(ItemUsesExtendedStyleOption);
  // Presses go to the view, which chooses or pans.
  setAcceptedMouseButtons(Qt::NoButton);
}

void SchematicPicture::setSchematic(Schematic schematic) {
  // Qt requires this before boundingRect changes, so that the scene drops its cached extent of the
  // item.
  prepareGeometryChange();
  m_schematic = std::move(schematic);
  m_nodeOfRow.clear();
  m_sectionOfRow.clear();
  // Points have no size, so the bounds are taken by hand: Qt unites only
  // rectangles that have one.
  double left = 0, top = 0, right = 0, bottom = 0;
  for (std::size_t n = 0; n < m_schematic.nodes.size(); ++n) {
    index(m_nodeOfRow, m_schematic.nodes[n].row, static_cast<int>(n));
    const SchematicNode& node = m_schematic.nodes[n];
    // The first node seeds all four edges. With no nodes they stay 0, and the bounds are just the
    // margin around the origin.
    left = n == 0 ? node.x : std::min(left, node.x);
    right = n == 0 ? node.x : std::max(right, node.x);
    top = n == 0 ? node.y : std::min(top, node.y);
    bottom = n == 0 ? node.y : std::max(bottom, node.y);
  }
  const QRectF bounds(QPointF(left, top), QPointF(right, bottom));
  for (std::size_t s = 0; s < m_schematic.sections.size(); ++s) index(m_sectionOfRow, m_schematic.sections[s].row, static_cast<int>(s));
  const double margin = network::kLayoutSpacing / 2;
  m_bounds = bounds.adjusted(-margin, -margin, margin, margin);
  // A chosen row that the new picture no longer draws is forgotten.
  if (m_chosen && !placeOf(*m_chosen)) m_chosen.reset();
  update();
}

QPointF SchematicPicture::nodePlace(int node) const {
  return QPointF(m_schematic.nodes[node].x, m_schematic.nodes[node].y);
}

std::optional<TableRowRef> SchematicPicture::rowAt(QPointF point, double reach) const {
  std::optional<TableRowRef> found;
  // Only items within reach count, and the nearest wins; with <=, a later item at equal distance
  // replaces an earlier one. A node within reach wins over any section, even a closer one.
  double best = reach;
  for (const SchematicNode& node : m_schematic.nodes) {
    const double distance = std::hypot(point.x() - node.x, point.y() - node.y);
    if (distance <= best) {
      best = distance;
      found = TableRowRef(TableKind::Nodes, node.row);
    }
  }
  if (found) return found;
  best = reach;
  for (const SchematicSection& section : m_schematic.sections) {
    const double distance = distanceToSegment(point, nodePlace(section.from), nodePlace(section.to));
    if (distance <= best) {
      best = distance;
      found = TableRowRef(TableKind::Sections, section.row);
    }
  }
  return found;
}

std::optional<QPointF> SchematicPicture::placeOf(TableRowRef row) const {
  const auto& of = row.first == TableKind::Nodes ? m_nodeOfRow : m_sectionOfRow;
  if (row.second < 0 || row.second >= static_cast<int>(of.size()) || of[row.second] < 0) return std::nullopt;
  if (row.first == TableKind::Nodes) return nodePlace(of[row.second]);
  const SchematicSection& section = m_schematic.sections[of[row.second]];
  return (nodePlace(section.from) + nodePlace(section.to)) / 2;
}

void SchematicPicture::choose(std::optional<TableRowRef> row) {
  // A row drawn nowhere becomes no choice; an unchanged choice causes no repaint.
  if (row && !placeOf(*row)) row.reset();
  if (row == m_chosen) return;
  m_chosen = row;
  update();
}

void SchematicPicture::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget*) {
  const QTransform toDevice = painter->worldTransform();
  // The length of the transform's first column is the zoom, even under rotation, and the floor
  // keeps the divisions finite. At zoom 2, reach is (4+2)/2 = 3 scene units.
  const double scale = std::max(std::hypot(toDevice.m11(), toDevice.m12()), 1e-9);
  const double reach = (kNodeRadius + 2) / scale;
  const QRectF exposed = option->exposedRect.adjusted(-reach, -reach, reach, reach);
  // Node ids appear once one layout spacing spans at least 40 pixels on screen.
  const bool labels = network::kLayoutSpacing * scale >= kRoomForIds;
  const bool sectionLabels = network::kLayoutSpacing * scale >= kRoomForSectionLabels;
  const QColor chosen = toQColor(kChosenItem);
  const auto isChosen = [this](TableKind kind, int row) { return m_chosen && *m_chosen == TableRowRef(kind, row); };

  painter->setRenderHint(QPainter::Antialiasing);
  struct Label {
    QPointF at;
    QString text;
    QColor colour;
  };
  std::vector<Label> texts;
  for (const SchematicSection& section : m_schematic.sections) {
    const QLineF line(nodePlace(section.from), nodePlace(section.to));
    // The line's box is padded by reach so that wide cosmetic pens at its ends are not cut off.
    if (!exposed.intersects(QRectF(line.p1(), line.p2()).normalized().adjusted(-reach, -reach, reach, reach))) continue;
    const QColor colour = isChosen(TableKind::Sections, section.row) ? chosen : toQColor(schematicColour(section));
    QPen pen(colour, schematicLineWidth(section));
    pen.setCosmetic(true);
    painter->setPen(pen);
    painter->drawLine(line);
    // Positions are mapped to device pixels now, because the transform is reset before the text is
    // drawn.
    if (sectionLabels) texts.push_back({toDevice.map(line.center()), QString::fromStdString(section.label), colour});
  }
  // The radius is in scene units, so the dot stays kNodeRadius pixels wide at any zoom.
  const double radius = kNodeRadius / scale;
  for (const SchematicNode& node : m_schematic.nodes) {
    const QPointF at(node.x, node.y);
    if (!exposed.contains(at)) continue;
    const QColor colour = isChosen(TableKind::Nodes, node.row) ? chosen : toQColor(schematicColour(node));
    painter->setPen(Qt::NoPen);
    painter->setBrush(colour);
    painter->drawEllipse(at, radius, radius);
    if (labels) {
      // The id sits to the right of the dot and below it by the font ascent. It takes the dot's
      // colour when the node's pressure is low, and navy otherwise.
      texts.push_back({toDevice.map(at) + QPointF(kNodeRadius + 1, kNodeRadius + painter->fontMetrics().ascent()),
                       QString::fromStdString(node.id), node.pressureLow ? colour : toQColor(kNavy)});
    }
  }
  // Labels in pixels, whatever the zoom.
  painter->save();
  // Text is drawn in device coordinates; restore brings the scene transform back.
  painter->resetTransform();
  for (const Label& label : texts) {
    painter->setPen(label.colour);
    painter->drawText(label.at, label.text);
  }
  painter->restore();
}

}  // namespace gaspipe::netedit
