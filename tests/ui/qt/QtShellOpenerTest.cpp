/*
 * Checks that QtShellOpener turns a target into a URL and opens it. Scheme addresses are kept as
 * given, while relative paths become file URLs against the current folder and absolute paths
 * become file URLs as they stand. open() hands the URL to QDesktopServices, where UrlCatcher is
 * registered as the https handler and records what arrives.
 */
#include <QDesktopServices>
#include <QDir>
#include <QTest>

#include "ui/qt/QtShellOpener.h"

using gaspipe::QtShellOpener;

// Stands in for the desktop's handler of one scheme.
class UrlCatcher : public QObject {
  Q_OBJECT

public:
  QList<QUrl> urls;

public slots:
  // The slot's name must match the string passed to setUrlHandler.
  void catchUrl(const QUrl& url) { urls.append(url); }
};

class QtShellOpenerTest : public QObject {
  Q_OBJECT

private slots:
  void shouldTellAddressesFromPaths_data();
  void shouldTellAddressesFromPaths();
  void addressShouldGoToTheDesktopHandler();
};

void QtShellOpenerTest::shouldTellAddressesFromPaths_data() {
  QTest::addColumn<QString>("target");
  QTest::addColumn<QUrl>("expected");

  QTest::newRow("web address") << "https://vornex.example/" << QUrl("https://vornex.example/");
  QTest::newRow("mail address") << "mailto:info@vornex.example" << QUrl("mailto:info@vornex.example");
  // The relative name is resolved against the current folder and must keep its Cyrillic letters.
  QTest::newRow("relative Cyrillic file")
      << QString::fromUtf8("Отчет.doc") << QUrl::fromLocalFile(QDir::current().filePath(QString::fromUtf8("Отчет.doc")));
  QTest::newRow("absolute path") << "/tmp/report.doc" << QUrl::fromLocalFile("/tmp/report.doc");
}

void QtShellOpenerTest::shouldTellAddressesFromPaths() {
  QFETCH(QString, target);
  QFETCH(QUrl, expected);

  QCOMPARE(QtShellOpener::urlFor(target.toStdString()), expected);
}

void QtShellOpenerTest::addressShouldGoToTheDesktopHandler() {
  UrlCatcher catcher;
  QDesktopServices::setUrlHandler("https", &catcher, "catchUrl");

  const bool opened = QtShellOpener().open("https://vornex.example/");

  // The handler is removed before any check can return early, so it never outlives the catcher.
  QDesktopServices::unsetUrlHandler("https");
  QVERIFY(opened);
  QCOMPARE(catcher.urls, QList<QUrl>{QUrl("https://vornex.example/")});
}

QTEST_MAIN(QtShellOpenerTest)
#include "QtShellOpenerTest.moc"
