#include "netedit/qt/SchematicView.h"

#include <QGraphicsEllipseItem>
#include <QGraphicsLineItem>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QWheelEvent>
#include <cmath>

#include "netedit/ResultColours.h"
#include "ui/qt/FieldColours.h"
#include "network/NetworkLayout.h"

namespace gaspipe::netedit {
namespace {

// Item data: which table and which row an item stands for.
constexpr int kTableKey = 0;
constexpr int kRowKey = 1;
constexpr int kColourKey = 2;  // the item's own colour, while it is not chosen
constexpr double kNodeRadius = 4.0;
constexpr double kZoomStep = 1.15;

void tag(QGraphicsItem& item, TableKind table, int row, const QColor& colour) {
  item.setData(kTableKey, static_cast<int>(table));
  item.setData(kRowKey, row);
  item.setData(kColourKey, colour);
  item.setFlag(QGraphicsItem::ItemIsSelectable);
}

void paint(QGraphicsItem& item, const QColor& colour) {
  if (auto* line = qgraphicsitem_cast<QGraphicsLineItem*>(&item)) {
    QPen pen = line->pen();
    pen.setColor(colour);
    line->setPen(pen);
  } else if (auto* dot = qgraphicsitem_cast<QGraphicsEllipseItem*>(&item)) {
    dot->setPen(QPen(colour));
    dot->setBrush(colour);
  }
}

// A label that keeps its size at any zoom, beside the point it names.
void label(QGraphicsItem& owner, const std::string& text, QPointF at, const QColor& colour) {
  auto* item = new QGraphicsSimpleTextItem(QString::fromStdString(text), &owner);
  item->setFlag(QGraphicsItem::ItemIgnoresTransformations);
  item->setBrush(colour);
  item->setPos(owner.mapFromScene(at));
}

void grow(std::vector<QGraphicsItem*>& items, int row, QGraphicsItem* item) {
  if (row < 0) return;
  if (static_cast<int>(items.size()) <= row) items.resize(row + 1, nullptr);
  items[row] = item;
}

}  // namespace

SchematicView::SchematicView(QWidget* parent) : QGraphicsView(parent), m_scene(new QGraphicsScene(this)) {
  setScene(m_scene);
  setRenderHint(QPainter::Antialiasing);
  setDragMode(QGraphicsView::ScrollHandDrag);
  setTransformationAnchor(QGraphicsView::AnchorUnderMouse);
  setFocusPolicy(Qt::StrongFocus);
  connect(m_scene, &QGraphicsScene::selectionChanged, this, &SchematicView::followSelection);
}

void SchematicView::draw(const Schematic& schematic) {
  const auto kept = selectedRow();
  m_selecting = true;
  m_clearing = true;
  m_chosen = nullptr;
  m_scene->clear();
  m_clearing = false;
  m_sectionItems.clear();
  m_nodeItems.clear();
  const auto place = [&](int node) { return QPointF(schematic.nodes[node].x, schematic.nodes[node].y); };
  for (const SchematicSection& section : schematic.sections) {
    QPen pen(toQColor(schematicColour(section)), schematicLineWidth(section));
    pen.setCosmetic(true);
    auto* line = m_scene->addLine(QLineF(place(section.from), place(section.to)), pen);
    tag(*line, TableKind::Sections, section.row, pen.color());
    line->setToolTip(QString::fromStdString(section.label));
    label(*line, section.label, (place(section.from) + place(section.to)) / 2, pen.color());
    grow(m_sectionItems, section.row, line);
  }
  for (const SchematicNode& node : schematic.nodes) {
    const QColor colour = toQColor(schematicColour(node));
    auto* dot = m_scene->addEllipse(-kNodeRadius, -kNodeRadius, 2 * kNodeRadius, 2 * kNodeRadius, QPen(colour),
                                    QBrush(colour));
    dot->setPos(place(static_cast<int>(&node - schematic.nodes.data())));
    dot->setFlag(QGraphicsItem::ItemIgnoresTransformations);
    dot->setZValue(1);
    tag(*dot, TableKind::Nodes, node.row, colour);
    dot->setToolTip(QString::fromStdString(node.id));
    auto* id = new QGraphicsSimpleTextItem(QString::fromStdString(node.id), dot);
    id->setBrush(node.pressureLow ? colour : toQColor(kNavy));
    id->setPos(kNodeRadius + 1, kNodeRadius);
    grow(m_nodeItems, node.row, dot);
  }
  const QRectF bounds = m_scene->itemsBoundingRect();
  const double margin = network::kLayoutSpacing;
  m_scene->setSceneRect(bounds.adjusted(-margin, -margin, margin, margin));
  if (!m_fitted && !schematic.nodes.empty()) fitAll();
  if (kept) {
    if (QGraphicsItem* item = itemOf(kept->first, kept->second)) item->setSelected(true);
  }
  m_selecting = false;
}

void SchematicView::fitAll() {
  if (m_scene->items().isEmpty()) return;
  fitInView(m_scene->itemsBoundingRect(), Qt::KeepAspectRatio);
  m_fitted = true;
}

QGraphicsItem* SchematicView::itemOf(TableKind table, int row) const {
  const auto& items = table == TableKind::Sections ? m_sectionItems : m_nodeItems;
  return row >= 0 && row < static_cast<int>(items.size()) ? items[row] : nullptr;
}

void SchematicView::selectRow(TableKind table, int row) {
  m_selecting = true;
  m_scene->clearSelection();
  if (QGraphicsItem* item = itemOf(table, row)) {
    item->setSelected(true);
    ensureVisible(item);
  }
  m_selecting = false;
}

std::optional<std::pair<TableKind, int>> SchematicView::selectedRow() const {
  const auto selected = m_scene->selectedItems();
  if (selected.isEmpty()) return std::nullopt;
  const QGraphicsItem* item = selected.first();
  return std::make_pair(static_cast<TableKind>(item->data(kTableKey).toInt()), item->data(kRowKey).toInt());
}

void SchematicView::followSelection() {
  if (m_clearing) return;
  // The chosen item is drawn orange, as on the page.
  if (m_chosen != nullptr) paint(*m_chosen, m_chosen->data(kColourKey).value<QColor>());
  const auto selected = m_scene->selectedItems();
  m_chosen = selected.isEmpty() ? nullptr : selected.first();
  if (m_chosen != nullptr) paint(*m_chosen, toQColor(kChosenItem));
  if (m_selecting || !onChoose) return;
  if (const auto chosen = selectedRow()) onChoose(chosen->first, chosen->second);
}

void SchematicView::wheelEvent(QWheelEvent* event) {
  const double steps = event->angleDelta().y() / 120.0;
  if (steps == 0) return;
  const double factor = std::pow(kZoomStep, steps);
  scale(factor, factor);
  event->accept();
}

}  // namespace gaspipe::netedit
