/*
 * Checks QtSettingValue, which keeps one text value in an INI file at a given path under a fixed
 * key path, with separate value names for its switches. init() gives each test a fresh temporary
 * folder and a settings path not yet created. The tests cover missing, keyless and unusable files,
 * writes read back, and failure when the file cannot be made or replaced. Results are checked by
 * reading the same file through QSettings.
 */
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <random>

#include "ReadOnlyFolder.h"

#include "ui/qt/QtSettingValue.h"

using gaspipe::QtSettingValue;
using gaspipe::Text;

namespace {

// QSettings stores the first segment as the INI section and the rest joined by backslashes, as the
// text in oversizedFileWithZero shows.
const QString kValueKey = QStringLiteral("SOFTWARE/Microsoft/Windows/CurrentVersion/kx/trolvane4_61.exe");

// Bytes that are no settings file at all, the same in every run.
QByteArray randomBytes(int size) {
  // A fixed seed makes the bytes the same in every run, so failures repeat.
  std::mt19937 random(20240605);
  QByteArray bytes(size, '\0');
  for (char& byte : bytes) byte = static_cast<char>(random() & 0xFF);
  return bytes;
}

// A well-formed settings file that holds the value "0", grown past any sane
// size by further keys.
QByteArray oversizedFileWithZero() {
  // A valid INI file: the value under its key in the SOFTWARE section, then a padding section.
  QByteArray bytes = "[SOFTWARE]\nMicrosoft\\Windows\\CurrentVersion\\kx\\trolvane4_61.exe=0\n[padding]\n";
  // Each line adds about 110 bytes, and the loop stops once the file passes 2 MiB.
  for (int line = 0; bytes.size() < 2 * 1024 * 1024; ++line)
    bytes += "key" + QByteArray::number(line) + "=" + QByteArray(100, 'x') + "\n";
  return bytes;
}

}  // namespace

class QtSettingValueTest : public QObject {
  Q_OBJECT

private slots:
  void init();
  void missingFileShouldReadAsNoValue();
  void writtenTextsShouldReadBack();
  void shouldKeepTheValueUnderTheKeyPathAndValueName();
  void eachSwitchShouldKeepAValueOfItsOwnBesideTheSplashSwitch();
  void keyWithoutTheValueShouldReadAsEmptyText();
  void valueShouldEndAtItsFirstZeroCharacter();
  void writeShouldFailWhereNoFileCanBeMade();
  void unusableFileShouldReadAsNoValueAndBeReplacedByTheWrite_data();
  void unusableFileShouldReadAsNoValueAndBeReplacedByTheWrite();
  void brokenFileThatCannotBeReplacedShouldFailTheWrite();

private:
  // Reassigning the pointer in each init() destroys the previous folder together with its files.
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
  // location() reports the path just as given, even before the file exists.
  QCOMPARE(value.location(), m_path);
}

void QtSettingValueTest::writtenTextsShouldReadBack() {
  QtSettingValue value(m_path);

  QVERIFY(value.write("1"));
  QCOMPARE(value.read(), std::optional<Text>("1"));

  QVERIFY(value.write("0"));
  // A new instance reads the value, so it is on disk rather than held in memory.
  QCOMPARE(QtSettingValue(m_path).read(), std::optional<Text>("0"));
}

void QtSettingValueTest::shouldKeepTheValueUnderTheKeyPathAndValueName() {
  QVERIFY(QtSettingValue(m_path).write("1"));

  QSettings file(m_path, QSettings::IniFormat);
  QCOMPARE(file.value(kValueKey).toString(), QString("1"));
  // The write adds no key beside the value itself.
  QCOMPARE(file.allKeys(), QStringList{kValueKey});
}

void QtSettingValueTest::eachSwitchShouldKeepAValueOfItsOwnBesideTheSplashSwitch() {
  QVERIFY(QtSettingValue(m_path).write("1"));
  QVERIFY(QtSettingValue(m_path, QtSettingValue::Switch::FrictionMethod).write("0"));
  QVERIFY(QtSettingValue(m_path, QtSettingValue::Switch::ReportTrail).write("1"));

  QSettings file(m_path, QSettings::IniFormat);
  const QString key = QStringLiteral("SOFTWARE/Microsoft/Windows/CurrentVersion/kx/");
  // The splash value keeps its own key beside the two switch keys under the same path.
  QCOMPARE(file.allKeys(), QStringList({key + "gaspipe_friction_method", key + "gaspipe_report_trail", kValueKey}));
  QCOMPARE(file.value(key + "gaspipe_friction_method").toString(), QString("0"));
  QCOMPARE(QtSettingValue(m_path).read(), std::optional<Text>("1"));
  QCOMPARE(QtSettingValue(m_path, QtSettingValue::Switch::ReportTrail).read(), std::optional<Text>("1"));
}

void QtSettingValueTest::keyWithoutTheValueShouldReadAsEmptyText() {
  {
    QSettings file(m_path, QSettings::IniFormat);
    file.setValue("SOFTWARE/Microsoft/Windows/CurrentVersion/kx/other.exe", "1");
  }

  // The file exists but lacks this key, so the read gives empty text rather than no value.
  QCOMPARE(QtSettingValue(m_path).read(), std::optional<Text>(""));
}

void QtSettingValueTest::valueShouldEndAtItsFirstZeroCharacter() {
  {
    QSettings file(m_path, QSettings::IniFormat);
    // A value with an embedded NUL is stored through QSettings directly.
    file.setValue(kValueKey, QString("0") + QChar(0) + QString("junk"));
  }

  QCOMPARE(QtSettingValue(m_path).read(), std::optional<Text>("0"));
}

void QtSettingValueTest::writeShouldFailWhereNoFileCanBeMade() {
  // A plain file named blocker makes its path impossible to use as a folder.
  QFile blocker(m_folder->filePath("blocker"));
  QVERIFY(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  QtSettingValue value(m_folder->filePath("blocker/settings.ini"));

  QVERIFY(!value.write("1"));
  // After the failed write there is still no file to read.
  QVERIFY(!value.read().has_value());
}

void QtSettingValueTest::unusableFileShouldReadAsNoValueAndBeReplacedByTheWrite_data() {
  QTest::addColumn<QByteArray>("content");
  QTest::addColumn<bool>("readFirst");

  QTest::newRow("random bytes") << randomBytes(4096) << true;
  QTest::newRow("random bytes, written unread") << randomBytes(4096) << false;
  QTest::newRow("random bytes past 1 MiB") << randomBytes(1024 * 1024 + 1) << true;
  QTest::newRow("well-formed past 1 MiB") << oversizedFileWithZero() << true;
  QTest::newRow("well-formed past 1 MiB, written unread") << oversizedFileWithZero() << false;
}

void QtSettingValueTest::unusableFileShouldReadAsNoValueAndBeReplacedByTheWrite() {
  QFETCH(QByteArray, content);
  QFETCH(bool, readFirst);
  {
    QFile file(m_path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
  }
  QtSettingValue value(m_path);

  // Rows with readFirst false check that write() replaces the file even when nothing read it
  // first.
  if (readFirst) QVERIFY(!value.read().has_value());
  QVERIFY(value.write("1"));

  QCOMPARE(value.read(), std::optional<Text>("1"));
  QSettings file(m_path, QSettings::IniFormat);
  QCOMPARE(file.allKeys(), QStringList{kValueKey});
  QCOMPARE(file.status(), QSettings::NoError);  // known only once all keys were parsed
  // The replacement holds only the new key, far below the 2 MiB of padding that was there.
  QVERIFY(QFileInfo(m_path).size() < 1024);
}

void QtSettingValueTest::brokenFileThatCannotBeReplacedShouldFailTheWrite() {
  const QByteArray broken = randomBytes(4096);
  {
    QFile file(m_path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(broken);
  }
  // The folder is made read-only, so the broken file can neither be replaced nor removed; where
  // that cannot be done the test is skipped.
  gaspipe::test::ReadOnlyFolder readOnly(m_folder->path().toStdString());
  if (!readOnly.made()) QSKIP("no way to make a folder read-only for this user here");
  QtSettingValue value(m_path);

  QVERIFY(!value.read().has_value());
  QVERIFY(!value.write("1"));

  QFile file(m_path);
  QVERIFY(file.open(QIODevice::ReadOnly));
  // The failed write leaves the broken bytes exactly as they were.
  QCOMPARE(file.readAll(), broken);
}

QTEST_GUILESS_MAIN(QtSettingValueTest)
#include "QtSettingValueTest.moc"
