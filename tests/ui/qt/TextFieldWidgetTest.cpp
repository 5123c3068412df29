/*
 * Checks the two-way binding between a TextField model and its TextFieldWidget. Keystrokes reach
 * the model as one change per character, and text and enabled state set on the model show in the
 * widget, with Cp1251 bytes shown as Unicode.
 */
#include <QTest>

#include "engine/Cp1251.h"
#include "ui/TextField.h"
#include "ui/qt/TextFieldWidget.h"

using gaspipe::Text;
using gaspipe::TextField;
using gaspipe::TextFieldWidget;

class TextFieldWidgetTest : public QObject {
  Q_OBJECT

private slots:
  void typedTextShouldReachTheModelUnchanged();
  void shouldShowTextSetByTheProgram();
};

void TextFieldWidgetTest::typedTextShouldReachTheModelUnchanged() {
  TextField model;
  std::vector<Text> changes;
  model.onChange = [&](const Text& text) { changes.push_back(text); };
  TextFieldWidget widget(model);
  widget.show();
  widget.setFocus();

  QTest::keyClicks(&widget, "1,5");

  QCOMPARE(widget.text(), QString("1,5"));
  // The model reads "1,5" as 15.0, so the comma is not taken as a decimal point.
  QCOMPARE(model.value().toReal(), 15.0);
  // Each key press gives one change carrying the whole text so far.
  QCOMPARE(changes, (std::vector<Text>{"1", "1,", "1,5"}));
}

void TextFieldWidgetTest::shouldShowTextSetByTheProgram() {
  TextField model("0");
  TextFieldWidget widget(model);

  model.setText(gaspipe::toCp1251("Сталь"));
  QCOMPARE(widget.text(), QString::fromUtf8("Сталь"));

  model.setEnabled(false);
  QVERIFY(!widget.isEnabled());
}

QTEST_MAIN(TextFieldWidgetTest)
#include "TextFieldWidgetTest.moc"
