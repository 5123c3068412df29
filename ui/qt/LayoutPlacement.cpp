#include "ui/qt/LayoutPlacement.h"

namespace gaspipe {

QString fromUtf8(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

QRect rectOf(const layout::Control& control) {
  return QRect(control.left, control.top, control.width, control.height);
}

void place(QWidget& widget, const layout::Control& control) {
  widget.setObjectName(fromUtf8(control.id));
  if (control.kind == layout::Kind::SizingLabel) {
    widget.move(control.left, control.top);
  } else {
    widget.setGeometry(rectOf(control));
  }
  if (!control.hint.empty()) widget.setToolTip(fromUtf8(control.hint));
}

void stackOverlaps(QWidget& root, std::span<const layout::Overlap> overlaps) {
  for (const layout::Overlap& overlap : overlaps) {
    // Nothing else overlaps the upper controls, so on top of all their
    // siblings is above the lower ones.
    if (auto* upper = root.findChild<QWidget*>(fromUtf8(overlap.upper))) upper->raise();
  }
}

}  // namespace gaspipe
