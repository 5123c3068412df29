#pragma once

#include <QTest>
#include <QWidget>
#include <span>

#include "ui/ControlLayout.h"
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

}  // namespace gaspipe::layoutchecks
