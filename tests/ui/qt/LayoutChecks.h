#pragma once

#include <QFontInfo>
#include <QFontMetrics>
#include <QGlyphRun>
#include <QLabel>
#include <QStyle>
#include <QTest>
#include <QTextLayout>
#include <QWidget>
#include <span>

#include "ui/ControlLayout.h"
#include "ui/qt/ProgramFonts.h"
#include "ui/qt/LayoutPlacement.h"

// Checks that a view stands where its layout data says. Shared by the view
// tests of the pages and the main window.
namespace gaspipe::layoutchecks {

inline QWidget* widgetOf(QWidget& root, std::string_view id) {
  const QString name = fromUtf8(id);
  if (root.objectName() == name) return &root;
  return root.findChild<QWidget*>(name);
}

// One control of a table: its widget exists under the named parent, at its
// place (a label that sizes itself at its position, no wider than its place:
// its height is always one line of its font), inside its parent, with its
// hint and fixed caption.
inline void checkPlaced(QWidget& root, std::span<const layout::Control> controls, const layout::Control& control) {
  QWidget* widget = widgetOf(root, control.id);
  QVERIFY2(widget != nullptr, control.id.data());
  // As before it is first shown.
  widget->ensurePolished();
  QWidget* parent = widget->parentWidget();
  QVERIFY(parent != nullptr);
  // A window's controls lie in its client area, which may be a widget of its own.
  const QString parentId = fromUtf8(control.parent);
  QVERIFY2(parent->objectName() == parentId || parent->window()->objectName() == parentId,
           qPrintable(widget->objectName() + " lies in " + parent->objectName()));
  if (control.kind == layout::Kind::SizingLabel) {
    QCOMPARE(widget->pos(), QPoint(control.left, control.top));
    QVERIFY2(widget->width() <= control.width,
             qPrintable(QStringLiteral("%1 measures %2 wide").arg(widget->objectName()).arg(widget->width())));
  } else {
    QCOMPARE(widget->geometry(), rectOf(control));
  }
  QVERIFY(QRect(QPoint(0, 0), parent->size()).contains(widget->geometry()));
  QCOMPARE(widget->toolTip(), fromUtf8(control.hint));
  if (!control.caption.empty()) {
    const QVariant title = widget->property("title");
    const QVariant text = widget->property("text");
    QCOMPARE(title.isValid() ? title.toString() : text.toString(), fromUtf8(control.caption));
  }
  (void)controls;
}

// Siblings that overlap on screen are the overlaps the data lists, stacked as
// listed (a later child lies above an earlier one).
inline void checkOverlaps(QWidget& root, std::span<const layout::Control> controls,
                          std::span<const layout::Overlap> meant) {
  for (const layout::Control& a : controls) {
    for (const layout::Control& b : controls) {
      if (a.id >= b.id || a.parent.empty() || a.parent != b.parent) continue;
      QWidget* wa = widgetOf(root, a.id);
      QWidget* wb = widgetOf(root, b.id);
      QVERIFY(wa && wb);
      if (!wa->geometry().intersects(wb->geometry())) continue;
      const layout::Overlap* listed = nullptr;
      for (const layout::Overlap& overlap : meant) {
        if ((overlap.upper == a.id && overlap.lower == b.id) || (overlap.upper == b.id && overlap.lower == a.id)) {
          listed = &overlap;
        }
      }
      QVERIFY2(listed != nullptr, qPrintable(wa->objectName() + " overlaps " + wb->objectName()));
      QWidget* upper = widgetOf(root, listed->upper);
      QWidget* lower = widgetOf(root, listed->lower);
      const QObjectList& stack = upper->parent()->children();
      QVERIFY2(stack.indexOf(upper) > stack.indexOf(lower),
               qPrintable(upper->objectName() + " is not above " + lower->objectName()));
    }
  }
}

// The boxes of a caption's glyphs as a label draws it (left and top aligned,
// wrapped at word boundaries when the label wraps), in the label's
// coordinates.
inline QList<QRectF> captionInk(const QLabel& label) {
  QTextLayout layout(label.text(), label.font());
  QTextOption option(Qt::AlignLeft);
  option.setWrapMode(label.wordWrap() ? QTextOption::WordWrap : QTextOption::NoWrap);
  layout.setTextOption(option);
  const qreal leading = QFontMetricsF(label.font()).leading();
  QList<QRectF> ink;
  qreal y = 0;
  layout.beginLayout();
  for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
    line.setLineWidth(label.width());
    line.setPosition(QPointF(0, y));
    y += line.height() + leading;
  }
  layout.endLayout();
  for (int i = 0; i < layout.lineCount(); ++i) {
    for (const QGlyphRun& run : layout.lineAt(i).glyphRuns()) {
      const QList<quint32> glyphs = run.glyphIndexes();
      const QList<QPointF> positions = run.positions();
      for (qsizetype g = 0; g < glyphs.size(); ++g) {
        const QRectF box = run.rawFont().boundingRect(glyphs[g]);
        // Blanks have no ink.
        if (!box.isEmpty()) ink << box.translated(positions[g]);
      }
    }
  }
  return ink;
}

// Where a control shows its text: a caption its glyphs, a field the inside
// of its frame; in its parent's coordinates.
inline QList<QRectF> textArea(QWidget& control) {
  control.ensurePolished();
  if (auto* label = qobject_cast<QLabel*>(&control)) {
    QList<QRectF> ink = captionInk(*label);
    for (QRectF& glyphs : ink) glyphs.translate(label->pos());
    return ink;
  }
  const int frame = control.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &control);
  return {QRectF(control.geometry().adjusted(frame, frame, -frame, -frame))};
}

// A caption fits its place: a self-sizing one on one line no wider than the
// place, a wrapping one no taller than its place; and none of its glyphs lies
// where a control overlapping it shows text.
inline void checkCaptionFits(QWidget& root, const layout::Control& control, std::span<const layout::Overlap> overlaps) {
  auto* label = qobject_cast<QLabel*>(widgetOf(root, control.id));
  QVERIFY2(label != nullptr, control.id.data());
  label->ensurePolished();
  const bool wraps = control.kind == layout::Kind::Label;
  const QString fits = QStringLiteral("\"%1\" in %2 %3 px fits %4 x %5")
                           .arg(label->text(), QFontInfo(label->font()).family())
                           .arg(QFontInfo(label->font()).pixelSize())
                           .arg(control.width)
                           .arg(control.height);
  if (wraps) {
    // In the face the windows were laid out for, a descender may be cut at the
    // place's lower edge, as it was where they were laid out.
    const int cut = isLayoutFace(label->font()) ? QFontMetrics(label->font()).descent() : 0;
    const QRectF place(0, 0, control.width, control.height + cut);
    for (const QRectF& glyph : captionInk(*label)) QVERIFY2(place.contains(glyph), qPrintable("not: " + fits));
  } else {
    QVERIFY2(QFontMetrics(label->font()).horizontalAdvance(label->text()) + 1 <= control.width,
             qPrintable("not: " + fits));
  }
  QVERIFY(!label->autoFillBackground());
  const QList<QRectF> ink = textArea(*label);
  QVERIFY(!ink.isEmpty());
  for (const layout::Overlap& overlap : overlaps) {
    if (overlap.lower != control.id && overlap.upper != control.id) continue;
    QWidget* other = widgetOf(root, overlap.lower == control.id ? overlap.upper : overlap.lower);
    QVERIFY(other != nullptr);
    for (const QRectF& text : textArea(*other)) {
      for (const QRectF& glyph : ink) {
        QVERIFY2(!glyph.intersects(text),
                 qPrintable(QStringLiteral("\"%1\" at %2,%3 %4 x %5 runs into %6")
                                .arg(label->text())
                                .arg(glyph.x())
                                .arg(glyph.y())
                                .arg(glyph.width())
                                .arg(glyph.height())
                                .arg(other->objectName())));
      }
    }
  }
}

}  // namespace gaspipe::layoutchecks
