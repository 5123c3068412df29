/*
 * Applies the layout table to built widgets. place() sets each widget's name, geometry, font and
 * hint; applyOverlaps stacks overlapping controls and tells captions what to avoid; focusChain
 * collects focusable widgets in table order. The other two find widgets by the names place() sets,
 * so it must run first.
 */
#include "ui/qt/LayoutPlacement.h"

#include <QLineEdit>
#include <QStyle>

#include "ui/qt/LabelWidget.h"
#include "ui/qt/ProgramFonts.h"

namespace gaspipe {

QString fromUtf8(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

QRect rectOf(const layout::Control& control) {
  return QRect(control.left, control.top, control.width, control.height);
}

void place(QWidget& widget, const layout::Control& control) {
  if (auto* label = qobject_cast<LabelWidget*>(&widget)) {
    label->setCaptionFont(programFont(control.pointSize, control.bold));
    label->setPlace(QSize(control.width, control.height));
  }
  widget.setObjectName(fromUtf8(control.id));
  // A self-sizing label has fixed its own size in fitToCaption, so only its position is set.
  if (control.kind == layout::Kind::SizingLabel) {
    widget.move(control.left, control.top);
  } else {
    widget.setGeometry(rectOf(control));
  }
  if (!control.hint.empty()) widget.setToolTip(fromUtf8(control.hint));
}

namespace {

// Where a control shows text that a caption overlapping it must leave clear:
// a label's glyphs, a frame's inside.
QList<QRectF> textArea(QWidget& control) {
  if (auto* label = qobject_cast<LabelWidget*>(&control)) return label->ink();
  if (qobject_cast<QLineEdit*>(&control) != nullptr) {
    // Insetting by the frame width leaves the edit's text area: a 100 by 20 edit with a 2-pixel
    // frame gives 96 by 16 at (2,2).
    const int frame = control.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &control);
    return {QRectF(control.rect().adjusted(frame, frame, -frame, -frame))};
  }
  return {QRectF(control.contentsRect())};
}

}  // namespace

void applyOverlaps(QWidget& root, std::span<const layout::Overlap> overlaps) {
  for (const layout::Overlap& overlap : overlaps) {
    auto* upper = root.findChild<QWidget*>(fromUtf8(overlap.upper));
    auto* lower = root.findChild<QWidget*>(fromUtf8(overlap.lower));
    // An overlap naming a control not built under this root is skipped.
    if (upper == nullptr || lower == nullptr) continue;
    // Nothing else overlaps the upper controls, so on top of all their
    // siblings is above the lower ones.
    upper->raise();
    auto* caption = qobject_cast<LabelWidget*>(upper);
    QWidget* other = lower;
    // When both are captions, the lower one adapts and keeps clear of the upper; otherwise the
    // upper caption keeps clear of the lower control.
    if (auto* lowerCaption = qobject_cast<LabelWidget*>(lower)) {
      // A caption under another one adapts to it.
      caption = lowerCaption;
      other = upper;
      if (!overlap.coveredText.empty()) caption->setCoveredTail(fromUtf8(overlap.coveredText));
    }
    if (caption == nullptr) continue;
    QList<QRectF> areas = caption->keepClear();
    // Areas are added to those already kept clear, shifted by the difference of the two positions:
    // other at (10,30), caption at (10,20) moves them down by 10.
    for (const QRectF& area : textArea(*other)) areas << area.translated(other->pos() - caption->pos());
    caption->setKeepClear(areas);
  }
}

QList<QWidget*> focusChain(QWidget& root, std::span<const layout::Control> controls) {
  QList<QWidget*> chain;
  for (const layout::Control& control : controls) {
    // Controls that take no focus, or have no widget under root, are left out.
    if (!layout::takesFocus(control.kind)) continue;
    if (auto* widget = root.findChild<QWidget*>(fromUtf8(control.id))) chain << widget;
  }
  return chain;
}

}  // namespace gaspipe
