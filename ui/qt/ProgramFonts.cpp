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
// fonts-wine installs them outside the fontconfig folders. Each is registered
// once, when a font of it is first asked for.
void addFace(const char* file) {
  const QString path = QStringLiteral("/usr/share/wine/fonts/") + QLatin1String(file);
  if (QFile::exists(path)) QFontDatabase::addApplicationFont(path);
}

// The bitmap "MS Sans Serif" has its 8 pt size only, which the program's
// smaller captions take as well; larger sizes come from outline faces.
constexpr double kLargestBitmapSize = 8;

// Of a fallback order, the faces this system has: a face it lacks would send
// every font of the program through the font configuration's search for a
// stand-in, which is slow and picks the stand-in itself.
QStringList installed(const QStringList& faces) {
  // The font database builds this list afresh on every call.
  static const QStringList known = QFontDatabase::families();
  QStringList found;
  for (const QString& face : faces) {
    if (known.contains(face, Qt::CaseInsensitive)) found << face;
  }
  if (found.isEmpty()) found << faces.last();
  return found;
}

// Liberation Sans, Arimo and Nimbus Sans keep Arial's widths, close to the
// program's face; DejaVu Sans is always there.
const QStringList& outlineFaces() {
  static const QStringList faces =
      installed({QStringLiteral("Microsoft Sans Serif"), QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"),
                 QStringLiteral("Nimbus Sans"), QStringLiteral("DejaVu Sans")});
  return faces;
}

const QStringList& allFaces() {
  static const QStringList faces = installed(QStringList{QStringLiteral("MS Sans Serif")} + outlineFaces());
  return faces;
}

// A font names one face. Given a list, Qt asks the font configuration for the
// stand-ins of every face at each new size's first use, which costs more than
// building the whole window; a glyph the face lacks still comes from the
// configuration's stand-ins, looked up only when one is needed.
QFont oneFace(QFont font, const QStringList& faces) {
  if (!faces.isEmpty()) font.setFamilies({faces.first()});
  return font;
}

}  // namespace

const QStringList& programFaces(double pointSize) {
  static const bool added = (addFace("ms_sans_serif.ttf"), true);
  (void)added;
  return pointSize <= kLargestBitmapSize ? allFaces() : outlineFaces();
}

bool isLayoutFace(const QFont& font) {
  static const QString face = QStringLiteral("MS Sans Serif");
  return font.family() == face && font.pointSizeF() <= kLargestBitmapSize &&
         programFaces(font.pointSizeF()).first() == face;
}

QFont programFont(double pointSize, bool bold) {
  QFont font;
  font.setStyleHint(QFont::SansSerif);
  font.setPointSizeF(pointSize);
  font.setBold(bold);
  return oneFace(font, programFaces(pointSize));
}

QFont toolTipFont() {
  static const bool added = (addFace("tahoma.ttf"), true);
  (void)added;
  QFont font;
  // DejaVu Sans comes from the same design line as Verdana, Tahoma's wider
  // sibling; its condensed cut is the nearer width.
  static const QStringList faces =
      installed({QStringLiteral("Tahoma"), QStringLiteral("DejaVu Sans Condensed"), QStringLiteral("DejaVu Sans")});
  font.setStyleHint(QFont::SansSerif);
  font.setPointSizeF(8);
  return oneFace(font, faces);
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
  const QFontMetrics metrics(font);
  if (!wraps) {
    if (metrics.horizontalAdvance(caption) + 1 > place.width()) return false;
    if (keepClear.isEmpty()) return true;
  } else {
    const QRect lines = metrics.boundingRect(QRect(QPoint(0, 0), place), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                                             caption);
    if (lines.width() > place.width()) return false;
    // Glyphs stay inside their lines: the glyph by glyph look is needed only
    // where the lines reach past the place or near other text.
    if (lines.height() <= place.height() && keepClear.isEmpty()) return true;
  }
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
  // The face the windows were laid out for keeps a caption whose descenders
  // reach past the place's lower edge: they were cut there where the windows
  // were laid out. The faces that stand in for it fit wholly.
  if (isLayoutFace(font) &&
      captionFits(font, caption, place + QSize(0, QFontMetrics(font).descent()), wraps, keepClear)) {
    return font;
  }
  QStringList faces = font.families();
  if (faces.size() <= 1) {
    // A program font goes on from its face through the rest of the order.
    const QStringList& order = programFaces(font.pointSizeF());
    const qsizetype at = order.indexOf(font.family());
    faces = at >= 0 ? order.mid(at) : QStringList{font.family()};
  }
  const QStringList present = installed(faces);
  for (const QString& face : present) {
    QFont single = font;
    single.setFamilies({face});
    if (captionFits(single, caption, place, wraps, keepClear)) return single;
  }
  // Only outline faces come in other sizes.
  QStringList scalable;
  for (const QString& face : present) {
    if (QFontDatabase::isScalable(face)) scalable << face;
  }
  QFont smaller = oneFace(font, scalable);
  for (int pixels = QFontInfo(smaller).pixelSize() - 1; pixels >= 6; --pixels) {
    smaller.setPixelSize(pixels);
    if (captionFits(smaller, caption, place, wraps, keepClear)) return smaller;
  }
  return smaller;
}

}  // namespace gaspipe
