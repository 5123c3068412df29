#pragma once

#include <QColor>
#include <QWidget>

#include "ui/Colours.h"

namespace gaspipe {

// A colour carried as a value (0x00BBGGRR) as Qt's colour.
QColor toQColor(ColourValue colour);

// Input fields and lists are pale green, result fields sky blue.
inline QColor inputFieldColour() { return QColor(192, 220, 192); }
inline QColor resultFieldColour() { return QColor(166, 202, 240); }

// The desktop's colour for the text of an inactive window caption; where the
// desktop has no such colour, the pale grey-blue of an inactive caption.
QColor inactiveCaptionTextColour();

// Gives a field (line edit, text box, list) its background colour, in every
// state, through its palette.
void setFieldColour(QWidget& field, const QColor& colour);

}  // namespace gaspipe
