#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include "ui/qt/QtSettingValue.h"

using gaspipe::QtSettingValue;
using gaspipe::Text;

namespace {

const QString kValueKey = QStringLiteral("SOFTWARE/Microsoft/Windows/CurrentVersion/kx/trolvane4_61.exe");

}  // namespace

class QtSettingValueTest : public QObject {
  Q_OBJECT

private slots:
  void init();
  void missingFileShouldReadAsNoValue();
  void writtenTextsShouldReadBack();
  void shouldKeepTheValueUnderTheKeyPathAndValueName();
  void keyWithoutTheValueShouldReadAsEmptyText();
  void valueShouldEndAtItsFirstZeroCharacter();
  void writeShouldFailWhereNoFileCanBeMade();

private:
  std::unique_ptr<QTemporaryDir> m_folder;
  QString m_path;
};

void QtSettingValueTest::init() {
  m_folder = std::make_unique<QTemporaryDir>();
  QVERIFY(m_folder->isValid());
  m_path = m_folder->filePath("settings.ini");
}

void QtSettingValueTest::missingFileShouldReadAsNoValue() {
  QtSettingValue value(m_path);

  QVERIFY(!value.read().has_value());
  QCOMPARE(value.location(), m_path);
}

void QtSettingValueTest::writtenTextsShouldReadBack() {
  QtSettingValue value(m_path);

  QVERIFY(value.write("1"));
  QCOMPARE(value.read(), std::optional<Text>("1"));

  QVERIFY(value.write("0"));
  QCOMPARE(QtSettingValue(m_path).read(), std::optional<Text>("0"));
}

void QtSettingValueTest::shouldKeepTheValueUnderTheKeyPathAndValueName() {
  QVERIFY(QtSettingValue(m_path).write("1"));

  QSettings file(m_path, QSettings::IniFormat);
  QCOMPARE(file.value(kValueKey).toString(), QString("1"));
  QCOMPARE(file.allKeys(), QStringList{kValueKey});
}

void QtSettingValueTest::keyWithoutTheValueShouldReadAsEmptyText() {
  {
    QSettings file(m_path, QSettings::IniFormat);
    file.setValue("SOFTWARE/Microsoft/Windows/CurrentVersion/kx/other.exe", "1");
  }

  QCOMPARE(QtSettingValue(m_path).read(), std::optional<Text>(""));
}

void QtSettingValueTest::valueShouldEndAtItsFirstZeroCharacter() {
  {
    QSettings file(m_path, QSettings::IniFormat);
    file.setValue(kValueKey, QString("0") + QChar(0) + QString("junk"));
  }

  QCOMPARE(QtSettingValue(m_path).read(), std::optional<Text>("0"));
}

void QtSettingValueTest::writeShouldFailWhereNoFileCanBeMade() {
  QFile blocker(m_folder->filePath("blocker"));
  QVERIFY(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  QtSettingValue value(m_folder->filePath("blocker/settings.ini"));

  QVERIFY(!value.write("1"));
  QVERIFY(!value.read().has_value());
}

QTEST_GUILESS_MAIN(QtSettingValueTest)
#include "QtSettingValueTest.moc"
