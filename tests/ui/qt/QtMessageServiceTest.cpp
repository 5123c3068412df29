/*
 * Checks that QtMessageService shows a modal QMessageBox over the active window and returns only
 * once the box is dismissed. Each test queues a zero-delay timer before calling show(). Because
 * show() waits in a nested event loop, the timer fires while the box is open, records its text,
 * caption, icon, buttons, parent, modality or width, and clicks Ok to let show() return. Texts are
 * passed in as Cp1251 bytes and must show as the matching Unicode.
 */
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "engine/Cp1251.h"
#include "ui/qt/QtMessageService.h"

using gaspipe::MessageIcon;
using gaspipe::QtMessageService;

// Registering the enum lets QMessageBox::Icon serve as a data column.
Q_DECLARE_METATYPE(QMessageBox::Icon)

class QtMessageServiceTest : public QObject {
  Q_OBJECT

private slots:
  void shouldShowAModalBoxAndWaitForOk_data();
  void shouldShowAModalBoxAndWaitForOk();
  void shouldBeWideEnoughForItsCaption_data();
  void shouldBeWideEnoughForItsCaption();
};

void QtMessageServiceTest::shouldShowAModalBoxAndWaitForOk_data() {
  QTest::addColumn<int>("icon");
  QTest::addColumn<QMessageBox::Icon>("expectedIcon");

  QTest::newRow("no icon") << static_cast<int>(MessageIcon::None) << QMessageBox::NoIcon;
  QTest::newRow("question") << static_cast<int>(MessageIcon::Question) << QMessageBox::Question;
}

void QtMessageServiceTest::shouldShowAModalBoxAndWaitForOk() {
  QFETCH(int, icon);
  QFETCH(QMessageBox::Icon, expectedIcon);
  QWidget owner;
  owner.show();
  // The owner must be the active window, since the box is expected to take it as parent.
  QApplication::setActiveWindow(&owner);
  QVERIFY(QTest::qWaitForWindowActive(&owner));

  QString text, caption;
  // Starts at an icon no row expects, so a box that was never read fails the comparison.
  QMessageBox::Icon shownIcon = QMessageBox::Warning;
  QList<QAbstractButton*> buttons;
  QWidget* parent = nullptr;
  bool modal = false;
  bool stillWaiting = false;
  QTimer::singleShot(0, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    // If no modal box is open, the callback leaves every value unset and the checks below fail.
    if (!box) return;
    text = box->text();
    caption = box->windowTitle();
    shownIcon = box->icon();
    buttons = box->buttons();
    parent = box->parentWidget();
    modal = box->isModal();
    stillWaiting = true;
    // Clicking Ok ends the nested loop, so show() returns and the checks can run.
    box->button(QMessageBox::Ok)->click();
  });

  QtMessageService().show(gaspipe::toCp1251("Проверьте правильность исходных данных!"),
                          gaspipe::toCp1251("ОШИБКА!"), static_cast<MessageIcon>(icon));

  QVERIFY2(stillWaiting, "the box was not open while show() ran");
  QCOMPARE(text, QString::fromUtf8("Проверьте правильность исходных данных!"));
  QCOMPARE(caption, QString::fromUtf8("ОШИБКА!"));
  QCOMPARE(shownIcon, expectedIcon);
  QCOMPARE(buttons.size(), 1);
  QCOMPARE(parent, &owner);
  QVERIFY(modal);
}

// The box with the short text "Сделано в HiAsm." is narrower than its
// caption would need; an empty caption stays empty.
void QtMessageServiceTest::shouldBeWideEnoughForItsCaption_data() {
  QTest::addColumn<QString>("text");
  QTest::addColumn<QString>("caption");
  QTest::newRow("information box") << QString::fromUtf8("Сделано в HiAsm.") << QString("HiAsm Info");
  QTest::newRow("long caption") << QString("x") << QString::fromUtf8("Не удалось произвести запись в реестр");
  QTest::newRow("empty caption")
      << QString::fromUtf8("Таких диаметров не существует! Может стоит проложить две параллельные ветки?")
      << QString();
}

void QtMessageServiceTest::shouldBeWideEnoughForItsCaption() {
  QFETCH(QString, text);
  QFETCH(QString, caption);
  int width = 0;
  // The sentinel tells a box that never opened from one whose caption is empty.
  QString shownCaption = QStringLiteral("unset");
  QTimer::singleShot(0, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box) return;
    width = box->width();
    shownCaption = box->windowTitle();
    box->button(QMessageBox::Ok)->click();
  });
  // toStdString gives UTF-8 bytes, which toCp1251 turns into the service's single-byte text.
  QtMessageService().show(gaspipe::toCp1251(text.toStdString()), gaspipe::toCp1251(caption.toStdString()),
                          MessageIcon::None);
  // An empty caption must stay empty.
  QCOMPARE(shownCaption, caption);
  QFont bold = QApplication::font();
  bold.setBold(true);
  // The caption in the title bar's bold face, the window icon and three buttons.
  QVERIFY2(width >= QFontMetrics(bold).horizontalAdvance(caption) + 4 * 24,
           qPrintable(QString::number(width)));
}

QTEST_MAIN(QtMessageServiceTest)
#include "QtMessageServiceTest.moc"
