/*
 * Converts stored colour values to Qt colours and paints field backgrounds through the palette in
 * all colour groups.
 */
#include "ui/qt/FieldColours.h"

#include <QComboBox>
#include <QPalette>

#ifdef _WIN32
#include <windows.h>
#endif

namespace gaspipe {

QColor toQColor(ColourValue colour) {
  // Red is the lowest byte: 0x00C0DCC0 gives red 0xC0, green 0xDC and blue 0xC0.
  return QColor(static_cast<int>(colour & 0xFF), static_cast<int>((colour >> 8) & 0xFF),
                static_cast<int>((colour >> 16) & 0xFF));
}

QColor inactiveCaptionTextColour() {
#ifdef _WIN32
  return toQColor(static_cast<ColourValue>(GetSysColor(COLOR_INACTIVECAPTIONTEXT)));
#else
  return QColor(0xBF, 0xCD, 0xDB);
#endif
}

void setFieldColour(QWidget& field, const QColor& colour) {
  QPalette palette = field.palette();
  palette.setColor(QPalette::All, QPalette::Base, colour);
  // A list without typing paints its closed box in the button colour.
  if (qobject_cast<QComboBox*>(&field)) palette.setColor(QPalette::All, QPalette::Button, colour);
  field.setPalette(palette);
}

}  // namespace gaspipe
