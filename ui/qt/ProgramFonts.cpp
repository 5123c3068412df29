#include "ui/qt/ProgramFonts.h"

#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGlyphRun>
#include <QRawFont>
#include <QTextLayout>
#include <QRect>
#include <QStringList>

namespace gaspipe {

namespace {

// Free faces made to the metrics of the Windows dialog fonts, as Debian's
// fonts-wine installs them outside the fontconfig folders. Registered once,
// when the first font is asked for.
void addMetricCompatibleFaces() {
  static const bool added = [] {
    for (const char* file : {"ms_sans_serif.ttf", "tahoma.ttf", "tahomabd.ttf"}) {
      const QString path = QStringLiteral("/usr/share/wine/fonts/") + QLatin1String(file);
      if (QFile::exists(path)) QFontDatabase::addApplicationFont(path);
    }
    return true;
  }();
  (void)added;
}

// The bitmap "MS Sans Serif" has its 8 pt size only, which the program's
// smaller captions take as well; larger sizes come from outline faces.
constexpr double kLargestBitmapSize = 8;

// Liberation Sans, Arimo and Nimbus Sans keep Arial's widths, close to the
// program's face; DejaVu Sans is always there.
QStringList outlineFaces() {
  return {QStringLiteral("Microsoft Sans Serif"), QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"),
          QStringLiteral("Nimbus Sans"), QStringLiteral("DejaVu Sans")};
}

}  // namespace

QFont programFont(double pointSize, bool bold) {
  addMetricCompatibleFaces();
  QFont font;
  QStringList faces = outlineFaces();
  if (pointSize <= kLargestBitmapSize) faces.prepend(QStringLiteral("MS Sans Serif"));
  font.setFamilies(faces);
  font.setStyleHint(QFont::SansSerif);
  font.setPointSizeF(pointSize);
  font.setBold(bold);
  return font;
}

QFont toolTipFont() {
  addMetricCompatibleFaces();
  QFont font;
  // DejaVu Sans comes from the same design line as Verdana, Tahoma's wider
  // sibling; its condensed cut is the nearer width.
  font.setFamilies({QStringLiteral("Tahoma"), QStringLiteral("DejaVu Sans Condensed"), QStringLiteral("DejaVu Sans")});
  font.setStyleHint(QFont::SansSerif);
  font.setPointSizeF(8);
  return font;
}

QList<QRectF> captionInk(const QFont& font, const QString& caption, int width, bool wraps) {
  QTextLayout layout(caption, font);
  QTextOption option(Qt::AlignLeft);
  option.setWrapMode(wraps ? QTextOption::WordWrap : QTextOption::NoWrap);
  layout.setTextOption(option);
  // Lines follow each other as a painter's wrapped text puts them.
  const qreal leading = QFontMetricsF(font).leading();
  qreal y = 0;
  layout.beginLayout();
  for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
    line.setLineWidth(width);
    line.setPosition(QPointF(0, y));
    y += line.height() + leading;
  }
  layout.endLayout();
  QList<QRectF> ink;
  for (const QGlyphRun& run : layout.glyphRuns()) {
    const QList<quint32> glyphs = run.glyphIndexes();
    const QList<QPointF> positions = run.positions();
    for (qsizetype i = 0; i < glyphs.size(); ++i) {
      const QRectF box = run.rawFont().boundingRect(glyphs[i]);
      if (!box.isEmpty()) ink << box.translated(positions[i]);
    }
  }
  return ink;
}

bool captionFits(const QFont& font, const QString& caption, QSize place, bool wraps,
                 const QList<QRectF>& keepClear) {
  if (!wraps && QFontMetrics(font).horizontalAdvance(caption) + 1 > place.width()) return false;
  // A wrapped caption is cut at its place's edges: every glyph has to lie
  // inside it.
  const QRectF inside(QPointF(0, 0), QSizeF(place));
  for (const QRectF& glyph : captionInk(font, caption, place.width(), wraps)) {
    if (wraps && !inside.contains(glyph)) return false;
    for (const QRectF& clear : keepClear) {
      if (glyph.intersects(clear)) return false;
    }
  }
  return true;
}

QFont fittingCaptionFont(const QFont& font, const QString& caption, QSize place, bool wraps,
                         const QList<QRectF>& keepClear) {
  const QStringList faces = font.families().isEmpty() ? QStringList{font.family()} : font.families();
  for (const QString& face : faces) {
    QFont single = font;
    single.setFamilies({face});
    // A face that is not installed would be replaced by some other one.
    if (QFontInfo(single).family().compare(face, Qt::CaseInsensitive) != 0) continue;
    if (captionFits(single, caption, place, wraps, keepClear)) return single;
  }
  // Only outline faces come in other sizes.
  QStringList scalable;
  for (const QString& face : faces) {
    if (QFontDatabase::isScalable(face)) scalable << face;
  }
  QFont smaller = font;
  smaller.setFamilies(scalable);
  for (int pixels = QFontInfo(smaller).pixelSize() - 1; pixels >= 6; --pixels) {
    smaller.setPixelSize(pixels);
    if (captionFits(smaller, caption, place, wraps, keepClear)) return smaller;
  }
  return smaller;
}

}  // namespace gaspipe
