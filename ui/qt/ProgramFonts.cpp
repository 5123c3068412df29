#include "ui/qt/ProgramFonts.h"

#include <QStringList>

namespace gaspipe {

QFont programFont(double pointSize, bool bold) {
  QFont font;
  // Microsoft Sans Serif is the outline twin of the bitmap face; Liberation
  // Sans and Nimbus Sans keep Arial's widths, close to it; DejaVu Sans is
  // always there.
  font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Microsoft Sans Serif"),
                    QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"), QStringLiteral("Nimbus Sans"),
                    QStringLiteral("DejaVu Sans")});
  font.setStyleHint(QFont::SansSerif);
  font.setPointSizeF(pointSize);
  font.setBold(bold);
  return font;
}

QFont toolTipFont() {
  QFont font;
  // DejaVu Sans comes from the same design line as Verdana, Tahoma's wider
  // sibling; its condensed cut is the nearer width.
  font.setFamilies({QStringLiteral("Tahoma"), QStringLiteral("DejaVu Sans Condensed"), QStringLiteral("DejaVu Sans")});
  font.setStyleHint(QFont::SansSerif);
  font.setPointSizeF(8);
  return font;
}

}  // namespace gaspipe
