#pragma once

#include <QList>
#include <QRect>
#include <QString>
#include <QWidget>
#include <span>
#include <string_view>

#include "ui/ControlLayout.h"

namespace gaspipe {

QString fromUtf8(std::string_view text);
QRect rectOf(const layout::Control& control);

// Gives a widget the object name, place and hint of its control. A label that
// sizes itself to its text only takes the position: it measures its own size;
// every label is told its font and the place its captions have to fit.
void place(QWidget& widget, const layout::Control& control);

// Stacks the upper control of each overlap above its siblings, so a field
// laid a pixel over the caption above it is drawn whole, and tells a caption
// which end of it a label laid over it replaces.
void applyOverlaps(QWidget& root, std::span<const layout::Overlap> overlaps);

// The widgets of the controls that take the focus, in the order of the table.
QList<QWidget*> focusChain(QWidget& root, std::span<const layout::Control> controls);

}  // namespace gaspipe
