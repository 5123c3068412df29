#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSet>
#include <QTabBar>
#include <QTest>

#include <random>

#include "engine/NumberText.h"
#include "hydraulic/qt/HydraulicPageView.h"
#include "shell/Program.h"
#include "shell/qt/MainWindow.h"
#include "ProgramWorld.h"
#include "ui/qt/NumberFieldWidget.h"
#include "ui/qt/TextEdge.h"
#include "velocity/qt/VelocityPageView.h"

using namespace gaspipe;

namespace {

// The program over the fake platform, so no box waits for a click and no
// file or browser is opened.
struct World : test::ProgramWorld {
  World() {
    // The network window's file dialogs and questions would wait for a user;
    // its own tests drive it.
    program->mainWindow().onOpenNetwork = [] {};
  }
};

// Keys a user presses: moving, choosing, editing, and what may reach a field.
const Qt::Key kKeys[] = {Qt::Key_Tab,    Qt::Key_Tab,   Qt::Key_Backtab, Qt::Key_Left,  Qt::Key_Right,
                         Qt::Key_Up,     Qt::Key_Down,  Qt::Key_Return,  Qt::Key_Space, Qt::Key_Escape,
                         Qt::Key_Alt,    Qt::Key_F10,   Qt::Key_Home,    Qt::Key_End,   Qt::Key_Backspace,
                         Qt::Key_Delete, Qt::Key_0,     Qt::Key_1,       Qt::Key_5,     Qt::Key_9,
                         Qt::Key_Period, Qt::Key_Comma, Qt::Key_Minus,   Qt::Key_E,     Qt::Key_A,
                         Qt::Key_X};
const Qt::KeyboardModifiers kModifiers[] = {Qt::NoModifier, Qt::NoModifier, Qt::NoModifier, Qt::NoModifier,
                                            Qt::ShiftModifier, Qt::ControlModifier};

}  // namespace

// Thousands of random clicks and keys on the main window and the windows it
// opens: the program keeps running, every number field keeps a number text
// (or the beginning of one) in step with its model, and the user never
// changes a control of the page that lies underneath.
class MainWindowMonkeyTest : public QObject {
  Q_OBJECT

private slots:
  void randomClicksAndKeys_data() {
    QTest::addColumn<unsigned>("seed");
    QTest::newRow("seed 1") << 1u;
    QTest::newRow("seed 20260101") << 20260101u;
    QTest::newRow("seed 4242") << 4242u;
  }

  void randomClicksAndKeys() {
    QFETCH(unsigned, seed);
    World world;
    MainWindow& window = *world.window;
    window.start();
    QVERIFY(QTest::qWaitForWindowActive(&window));

    QWidget* pages[] = {&window.hydraulicView(), &window.velocityView()};
    QStringList hiddenEdits;
    int edits[2] = {0, 0};
    // A user's own change to a control, which must lie on the page on top.
    const auto userChanged = [&](QWidget* control) {
      const int page = window.velocityView().isAncestorOf(control) ? 1 : 0;
      ++edits[page];
      if (page != window.tabControl().currentIndex()) hiddenEdits << control->objectName();
    };
    for (QWidget* page : pages) {
      for (auto* edit : page->findChildren<QLineEdit*>()) {
        connect(edit, &QLineEdit::textEdited, this, [=] { userChanged(edit); });
      }
      for (auto* list : page->findChildren<QComboBox*>()) {
        connect(list, &QComboBox::activated, this, [=] { userChanged(list); });
      }
      for (auto* box : page->findChildren<QPlainTextEdit*>()) {
        connect(box, &QPlainTextEdit::textChanged, this, [=] { userChanged(box); });
      }
      for (auto* button : page->findChildren<QAbstractButton*>()) {
        connect(button, &QAbstractButton::clicked, this, [=] { userChanged(button); });
      }
    }

    std::mt19937 random(seed);
    const auto pick = [&random](int count) { return std::uniform_int_distribution<int>(0, count - 1)(random); };
    constexpr int kEvents = 3000;
    QSet<QString> windowsSeen;
    // The last actions, told when a check fails.
    QStringList trail;
    const auto remember = [&](const QString& action) {
      trail << action;
      if (trail.size() > 12) trail.removeFirst();
    };
    for (int event = 0; event < kEvents; ++event) {
      QList<QWidget*> windows;
      for (QWidget* top : QApplication::topLevelWidgets()) {
        if (top->isVisible()) windows << top;
      }
      QVERIFY(!windows.isEmpty());
      QWidget* target = windows[pick(int(windows.size()))];
      windowsSeen << target->objectName();
      const int action = pick(100);
      if (action < 45) {
        // A click lands on whatever lies on top at that point of the window;
        // while a list is open, its popup takes every click, and one outside
        // it closes it.
        const QPoint point(pick(target->width()), pick(target->height()));
        QWidget* widget = target->childAt(point);
        if (widget == nullptr) widget = target;
        if (QWidget* popup = QApplication::activePopupWidget()) {
          const QPoint global = target->mapToGlobal(point);
          widget = popup->childAt(popup->mapFromGlobal(global));
          if (widget == nullptr) widget = popup;
          target = widget->window();
          remember(QStringLiteral("click through the open list"));
          QTest::mouseClick(widget, Qt::LeftButton, {}, widget->mapFromGlobal(global));
          continue;
        }
        // A click brings its window to the front with the keyboard.
        if (!target->isActiveWindow()) {
          target->activateWindow();
          QCoreApplication::processEvents();
        }
        const Qt::MouseButton button = pick(10) == 0 ? Qt::RightButton : Qt::LeftButton;
        remember(QStringLiteral("click %1 on %2").arg(int(button)).arg(widget->objectName()));
        QTest::mouseClick(widget, button, {}, widget->mapFrom(target, point));
      } else if (action < 93) {
        // Keys go to the control with the focus, or to the window; a list
        // that has closed takes no keys.
        QWidget* focused = QApplication::focusWidget();
        QWidget* receiver = focused != nullptr && focused->isVisible() ? focused : target;
        const Qt::Key key = kKeys[pick(int(std::size(kKeys)))];
        const Qt::KeyboardModifiers modifiers = kModifiers[pick(int(std::size(kModifiers)))];
        remember(QStringLiteral("key %1+%2 to %3 on tab %4")
                     .arg(int(modifiers), 0, 16)
                     .arg(QKeySequence(key).toString(), receiver->objectName())
                     .arg(window.tabControl().currentIndex()));
        QTest::keyClick(receiver, key, modifiers);
      } else if (action < 96) {
        remember(QStringLiteral("close %1").arg(target->objectName()));
        if (target != &window) target->close();
      } else {
        remember(QStringLiteral("wait"));
        // Timers (the blink, the report run) tick between user actions.
        QTest::qWait(2);
      }

      for (QWidget* page : pages) {
        for (auto* field : page->findChildren<NumberFieldWidget*>()) {
          const Text text = field->model().text();
          QVERIFY2(numberFieldValue(text) || becomesNumberText(text),
                   qPrintable(field->objectName() + " holds " + fromText(text)));
          QCOMPARE(field->text(), fromText(text));
        }
      }
      QVERIFY2(hiddenEdits.isEmpty(), qPrintable(hiddenEdits.join(", ") + QStringLiteral(" changed at event %1 after: ").arg(event) +
                                                  trail.join("; ")));
      QVERIFY(window.isVisible());
    }
    // The run reached both pages and some of the other windows.
    QVERIFY2(edits[0] > 0 && edits[1] > 0, qPrintable(QStringLiteral("%1 %2").arg(edits[0]).arg(edits[1])));
    QVERIFY2(windowsSeen.size() >= 3, qPrintable(windowsSeen.values().join(", ")));
  }
};

QTEST_MAIN(MainWindowMonkeyTest)
#include "MainWindowMonkeyTest.moc"
