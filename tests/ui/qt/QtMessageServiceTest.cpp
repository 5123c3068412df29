#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "engine/Cp1251.h"
#include "ui/qt/QtMessageService.h"

using gaspipe::MessageIcon;
using gaspipe::QtMessageService;

Q_DECLARE_METATYPE(QMessageBox::Icon)

class QtMessageServiceTest : public QObject {
  Q_OBJECT

private slots:
  void shouldShowAModalBoxAndWaitForOk_data();
  void shouldShowAModalBoxAndWaitForOk();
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
  QApplication::setActiveWindow(&owner);
  QVERIFY(QTest::qWaitForWindowActive(&owner));

  QString text, caption;
  QMessageBox::Icon shownIcon = QMessageBox::Warning;
  QList<QAbstractButton*> buttons;
  QWidget* parent = nullptr;
  bool modal = false;
  bool stillWaiting = false;
  QTimer::singleShot(0, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box) return;
    text = box->text();
    caption = box->windowTitle();
    shownIcon = box->icon();
    buttons = box->buttons();
    parent = box->parentWidget();
    modal = box->isModal();
    stillWaiting = true;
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

QTEST_MAIN(QtMessageServiceTest)
#include "QtMessageServiceTest.moc"
