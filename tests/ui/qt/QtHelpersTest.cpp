/*
 * Covers the small Qt helpers around the engine. These are conversion between QString and the
 * engine's single-byte Text in both directions, reading a ColourValue as a QColor, colouring
 * fields in every palette group, choosing the program's font faces, and the system clock's local
 * date. Each test calls the helpers directly, with no model or window shared between tests.
 */
#include <QDate>
#include <QFontInfo>
#include <QLineEdit>
#include <QComboBox>
#include <QTest>

#include "engine/Cp1251.h"
#include "ui/SystemClock.h"
#include "ui/qt/FieldColours.h"
#include "ui/qt/ProgramFonts.h"
#include "ui/qt/TextEdge.h"

using gaspipe::ColourValue;

class QtHelpersTest : public QObject {
  Q_OBJECT

private slots:
  void textsShouldCrossTheEdgeBothWays_data();
  void textsShouldCrossTheEdgeBothWays();
  void charactersWithoutAByteShouldBecomeQuestionMarks();
  void colourValuesShouldReadAsBlueGreenRed_data();
  void colourValuesShouldReadAsBlueGreenRed();
  void fieldColourShouldHoldInEveryState();
  void programFontShouldPreferMsSansSerifAndFindAFace();
  void systemClockShouldTellTheLocalDate();
};

void QtHelpersTest::textsShouldCrossTheEdgeBothWays_data() {
  QTest::addColumn<QString>("shown");
  QTest::addColumn<QByteArray>("bytes");

  QTest::newRow("ascii") << "0.325" << QByteArray("0.325");
  QTest::newRow("cyrillic") << QString::fromUtf8("Отчет") << QByteArray("\xCE\xF2\xF7\xE5\xF2");
  QTest::newRow("yo and numero") << QString::fromUtf8("ё№") << QByteArray("\xB8\xB9");
  // CR LF passes through unchanged both ways, so neither direction converts line endings.
  QTest::newRow("line break") << "a\r\nb" << QByteArray("a\r\nb");
}

void QtHelpersTest::textsShouldCrossTheEdgeBothWays() {
  QFETCH(QString, shown);
  QFETCH(QByteArray, bytes);

  QCOMPARE(QByteArray::fromStdString(gaspipe::toText(shown)), bytes);
  // Decoding the bytes must give back the very QString that was encoded, so the conversion is
  // checked as a round trip.
  QCOMPARE(gaspipe::fromText(bytes.toStdString()), shown);
}

void QtHelpersTest::charactersWithoutAByteShouldBecomeQuestionMarks() {
  // U+4E2D has no byte in the code page, so toText puts '?' in its place and keeps the characters
  // around it.
  QCOMPARE(gaspipe::toText(QString::fromUtf8("a\u4E2Db")), gaspipe::Text("a?b"));
}

void QtHelpersTest::colourValuesShouldReadAsBlueGreenRed_data() {
  QTest::addColumn<uint>("value");
  QTest::addColumn<QColor>("expected");

  QTest::newRow("red") << 255u << QColor(255, 0, 0);
  QTest::newRow("black") << 0u << QColor(0, 0, 0);
  // The lowest byte is red: 0xF0CAA6 splits into A6 = 166 red, CA = 202 green, F0 = 240 blue.
  QTest::newRow("sky blue") << 0xF0CAA6u << QColor(166, 202, 240);
  // 0x800000 has 128 only in the third byte, which reads as blue.
  QTest::newRow("navy") << 0x800000u << QColor(0, 0, 128);
}

void QtHelpersTest::colourValuesShouldReadAsBlueGreenRed() {
  QFETCH(uint, value);
  QFETCH(QColor, expected);

  QCOMPARE(gaspipe::toQColor(static_cast<ColourValue>(value)), expected);
}

void QtHelpersTest::fieldColourShouldHoldInEveryState() {
  QLineEdit field;
  QComboBox list;

  gaspipe::setFieldColour(field, gaspipe::inputFieldColour());
  gaspipe::setFieldColour(list, gaspipe::inputFieldColour());

  // The colour must also hold when the window is inactive or the field is disabled, not only in
  // the active group.
  for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
    QCOMPARE(field.palette().color(group, QPalette::Base), QColor(192, 220, 192));
  // A combo box paints its face with the Button role, so that role gets the colour too.
  QCOMPARE(list.palette().color(QPalette::Active, QPalette::Button), QColor(192, 220, 192));
}

// "MS Sans Serif" (installed from fonts-wine) comes first where its 8 pt
// bitmap size serves; larger sizes take the outline faces; every font is
// drawn in the face it names.
void QtHelpersTest::programFontShouldPreferMsSansSerifAndFindAFace() {
  const struct {
    double points;
    bool bold;
    const char* firstFace;
  } rows[] = {{8, false, "MS Sans Serif"}, {7, false, "MS Sans Serif"}, {8, true, "MS Sans Serif"},
              {10, false, "Liberation Sans"}, {12, true, "Liberation Sans"}};
  for (const auto& row : rows) {
    const QFont font = gaspipe::programFont(row.points, row.bold);
    // The font names only its first-choice face; the fallbacks live in programFaces.
    QCOMPARE(font.families(), QStringList{row.firstFace});
    QCOMPARE(gaspipe::programFaces(row.points).value(0), QString(row.firstFace));
    // DejaVu Sans stays in every face list as a later fallback.
    QVERIFY(gaspipe::programFaces(row.points).contains("DejaVu Sans"));
    QCOMPARE(font.pointSizeF(), row.points);
    QCOMPARE(font.bold(), row.bold);
    // QFontInfo reports the face actually resolved, so this fails where the named face is not
    // installed.
    QCOMPARE(QFontInfo(font).family(), QString(row.firstFace));
  }
  // With no arguments programFont gives 8 pt regular.
  QCOMPARE(gaspipe::programFont().pointSizeF(), 8.0);
  QVERIFY(!gaspipe::programFont().bold());
}

void QtHelpersTest::systemClockShouldTellTheLocalDate() {
  const QDate before = QDate::currentDate();
  const gaspipe::LocalDate today = gaspipe::SystemClock().today();
  const QDate after = QDate::currentDate();

  const QDate told(today.year, today.month, today.day);
  // Reading the date before and after the call lets the test pass when midnight falls during it.
  QVERIFY2(told == before || told == after, qPrintable(told.toString(Qt::ISODate)));
}

QTEST_MAIN(QtHelpersTest)
#include "QtHelpersTest.moc"
