#pragma once

#include <QFont>

namespace gaspipe {

// The program's text font, "MS Sans Serif", with the closest faces found on
// systems that do not have it.
QFont programFont(double pointSize = 8, bool bold = false);
// The font of the hints: "Tahoma" 8 pt, or the closest face available.
QFont toolTipFont();

}  // namespace gaspipe
