/*
 * Tests a line-edit widget bound to a number field model while typing, while the program sets
 * text, and when the enabled and read-only states change. Each data row types keys into a field
 * with some initial text. It then checks the text, the caret position, the model's text and how
 * many times the model reported a value.
 */
#include <QSignalSpy>
#include <QTest>

#include "engine/Cp1251.h"
#include "ui/NumberField.h"
#include "ui/qt/NumberFieldWidget.h"

using gaspipe::NumberField;
using gaspipe::NumberFieldWidget;

class NumberFieldWidgetTest : public QObject {
  Q_OBJECT

private slots:
  void typingShouldFollowTheNumberRule_data();
  void typingShouldFollowTheNumberRule();
  void shouldShowTextSetByTheProgram();
  void shouldFollowTheEnabledStateOfTheModel();
};

void NumberFieldWidgetTest::typingShouldFollowTheNumberRule_data() {
  QTest::addColumn<QString>("initial");
  QTest::addColumn<QString>("keys");
  QTest::addColumn<QString>("expectedText");
  QTest::addColumn<int>("expectedCaret");
  QTest::addColumn<int>("expectedChanges");

  // The comma becomes a point, and each of the three keys reports a value.
  QTest::newRow("comma is the point") << "" << "1,5" << "1.5" << 3 << 3;
  QTest::newRow("point starts a fraction") << "" << "1.5" << "1.5" << 3 << 3;
  // A trailing exponent marker stays in the text but does not report a value, so only the "1"
  // counts.
  QTest::newRow("open exponent is kept") << "" << "1e" << "1e" << 2 << 1;
  QTest::newRow("upper-case exponent") << "" << "1E5" << "1E5" << 3 << 2;
  QTest::newRow("letter after number is put back") << "" << "12q" << "12" << 2 << 2;
  // Neither the minus nor the blank is accepted here; only the 5 goes in.
  QTest::newRow("minus, blank and five") << "" << "- 5" << "5" << 1 << 1;
  // A field that has just been given text keeps it when a rejected key is typed, and reports
  // nothing.
  QTest::newRow("fresh field keeps its text") << "1144" << "z" << "1144" << 4 << 0;
}

void NumberFieldWidgetTest::typingShouldFollowTheNumberRule() {
  QFETCH(QString, initial);
  QFETCH(QString, keys);
  QFETCH(QString, expectedText);
  QFETCH(int, expectedCaret);
  QFETCH(int, expectedChanges);
  NumberField model(gaspipe::toCp1251(initial.toStdString()));
  int changes = 0;
  model.onChange = [&](double) { ++changes; };
  NumberFieldWidget widget(model);
  widget.setObjectName("flowField");
  widget.show();
  widget.setFocus();

  QTest::keyClicks(&widget, keys);

  QCOMPARE(widget.text(), expectedText);
  QCOMPARE(widget.cursorPosition(), expectedCaret);
  // The model's text must match the widget's text after every keystroke, not only the value it
  // reports.
  QCOMPARE(QString::fromStdString(model.text()), expectedText);
  QCOMPARE(changes, expectedChanges);
}

void NumberFieldWidgetTest::shouldShowTextSetByTheProgram() {
  NumberField model("180");
  NumberFieldWidget widget(model);

  model.setText("0.18");
  QCOMPARE(widget.text(), QString("0.18"));

  model.setText("abc");
  // Text that is not a number is refused, and the last valid text stays on screen.
  QCOMPARE(widget.text(), QString("0.18"));
}

void NumberFieldWidgetTest::shouldFollowTheEnabledStateOfTheModel() {
  NumberField model("0.325");
  NumberFieldWidget widget(model);

  model.setEnabled(false);
  QVERIFY(!widget.isEnabled());
  // Read-only is set while the field is disabled, to show that the two states are followed
  // separately.
  model.setReadOnly(true);
  QVERIFY(widget.isReadOnly());
  model.setEnabled(true);
  QVERIFY(widget.isEnabled());
}

QTEST_MAIN(NumberFieldWidgetTest)
#include "NumberFieldWidgetTest.moc"
