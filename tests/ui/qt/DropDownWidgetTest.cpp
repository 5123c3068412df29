/*
 * Tests a combo-box widget bound to a drop-down list model. The model's items are CP1251 text and
 * the widget shows them as Unicode. A choice made with the keyboard flows back into the model's
 * index and its change callback.
 */
#include <QTest>

#include "engine/Cp1251.h"
#include "ui/DropDownList.h"
#include "ui/qt/DropDownWidget.h"

using gaspipe::DropDownList;
using gaspipe::DropDownWidget;

class DropDownWidgetTest : public QObject {
  Q_OBJECT

private slots:
  void shouldStartEmptyWithTheModelItems();
  void userChoiceShouldGoToTheModel();
};

void DropDownWidgetTest::shouldStartEmptyWithTheModelItems() {
  // The items are stored in CP1251, so the UTF-8 text at 372 shows that the widget converts them.
  DropDownList model({gaspipe::toCp1251("Сталь"), gaspipe::toCp1251("Полиэтилен")});
  DropDownWidget widget(model);

  QCOMPARE(widget.count(), 2);
  QCOMPARE(widget.itemText(1), QString::fromUtf8("Полиэтилен"));
  // No item is chosen at first: the index is -1 and the shown text is empty.
  QCOMPARE(widget.currentIndex(), -1);
  QCOMPARE(widget.currentText(), QString());
  QVERIFY(!widget.isEditable());
}

void DropDownWidgetTest::userChoiceShouldGoToTheModel() {
  DropDownList model({"A", "B", "C"});
  std::vector<int> reports;
  model.onChange = [&](int index) { reports.push_back(index); };
  DropDownWidget widget(model);
  widget.show();
  widget.setFocus();

  // Starting from no choice, the first Down selects item 0 and the second selects item 1. Each
  // step is reported, which gives {0, 1}.
  QTest::keyClick(&widget, Qt::Key_Down);
  QTest::keyClick(&widget, Qt::Key_Down);

  QCOMPARE(model.index(), 1);
  QCOMPARE(widget.currentIndex(), 1);
  QCOMPARE(reports, (std::vector<int>{0, 1}));
}

QTEST_MAIN(DropDownWidgetTest)
#include "DropDownWidgetTest.moc"
