/*
 * Qt tests of the main window and the windows it opens. Each test builds a ProgramWorld, the
 * program on a fake platform with a recorded splash switch, shell opener and messages. They check
 * fixed geometry, captions, and the placement of controls against the layout table. They also
 * check the start with or without the splash and the window's opacity, the stacking of pages and
 * buttons on tab changes, menu windows built on first use and then reused, and focus rings that
 * never enter the hidden page. The rest covers the menu by keyboard and the pixels of the menu,
 * the splash and the flat buttons. Every test that sends keys first waits for its window to be
 * active, so that the focus is real.
 */
#include <QApplication>
#include <QCheckBox>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTabBar>
#include <QTest>

#include "engine/Cp1251.h"
#include "hydraulic/qt/HydraulicPageView.h"
#include "shell/MainWindowLayout.h"
#include "shell/Program.h"
#include "netedit/qt/NetworkWindow.h"
#include "shell/qt/FlatButton.h"
#include "shell/qt/GradientMenuBar.h"
#include "shell/qt/InfoWindow.h"
#include "shell/qt/MainWindow.h"
#include "shell/qt/SettingsWindow.h"
#include "shell/qt/SplashWindow.h"
#include "ProgramWorld.h"
#include "ui/qt/FieldColours.h"
#include "ui/qt/ProgramFonts.h"
#include "ui/qt/TextEdge.h"
#include "tests/ui/qt/LayoutChecks.h"
#include "velocity/qt/VelocityPageView.h"

using namespace gaspipe;

namespace {

// Test strings are written in UTF-8 and go through the program's code page and back, as the
// program's own texts do.
QString text(const char* utf8) { return fromText(toCp1251(utf8)); }

// The splash switch is off unless a stored "0" says otherwise.
using World = test::ProgramWorld;

// Siblings from the bottom of the stack to its top.
QStringList stackingOf(QWidget& parent) {
  // Qt keeps children in stacking order, so the names run from bottom to top. Children that are
  // windows are skipped, since they do not stack among the siblings.
  QStringList names;
  for (QObject* child : parent.children()) {
    if (auto* widget = qobject_cast<QWidget*>(child); widget && !widget->isWindow()) {
      names << widget->objectName();
    }
  }
  return names;
}

// Renders the widget and reads one pixel, so the colour is what painting produces rather than a
// palette entry.
QColor pixel(QWidget& widget, QPoint at) { return widget.grab().toImage().pixelColor(at); }

// Looks up a top-level widget by object name. Null means that window was never built.
QWidget* findTopLevel(const QString& name) {
  for (QWidget* top : QApplication::topLevelWidgets()) {
    if (top->objectName() == name) return top;
  }
  return nullptr;
}

}  // namespace

class MainWindowTest : public QObject {
  Q_OBJECT

private slots:
  void windowHasFixedOuterGeometryAndNoMaximize() {
    World world;
    MainWindow& window = *world.window;
    world.window->start();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The outer frame sits at 20,105 and measures 451 by 561. Equal minimum and maximum sizes fix
    // it in place.
    QCOMPARE(window.frameGeometry(), QRect(20, 105, 451, 561));
    QCOMPARE(window.minimumSize(), window.maximumSize());
    QVERIFY(!(window.windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(window.windowFlags() & Qt::WindowMinimizeButtonHint);
    QCOMPARE(window.windowTitle(), text("Расчет диаметра газопровода. Версия 4.62"));
    QVERIFY(!window.windowIcon().isNull());
  }

  void childrenSitAtTheirPlaces() {
    namespace at = layout::mainwindow;
    World world;
    MainWindow& window = *world.window;
    window.start();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The velocity page's view is built when first asked for, under the
    // hydraulic page as if it had been built at start.
    QVERIFY(window.findChild<VelocityPageView*>() == nullptr);
    const QObjectList& siblings = window.velocityView().parentWidget()->children();
    // A lower index among the children means lower in the stack, so the velocity view lies under
    // the hydraulic view.
    QVERIFY(siblings.indexOf(&window.velocityView()) < siblings.indexOf(&window.hydraulicView()));
    QVERIFY(window.velocityView().isVisible());
    // Every non-window control of the layout table must sit where the table places it.
    for (const layout::Control& control : at::kControls) {
      if (control.kind != layout::Kind::Window) layoutchecks::checkPlaced(window, at::kControls, control);
    }
    // The tab captions keep their trailing blanks.
    QCOMPARE(window.tabControl().tabText(0), text("Гидравлический расчет     "));
    QCOMPARE(window.tabControl().tabText(1), text("Расчет скорости газа         "));
    QCOMPARE(window.calculateButton().font().pointSize(), 12);
    QVERIFY(window.calculateButton().font().bold());
    QCOMPARE(window.menu().items(),
             QStringList({text("О программе"), text("Лицензионное соглашение"), text("Настройки"), text("Сеть…")}));
    // Choosing item 2 builds the settings window, so its box can be checked against its own layout
    // entry.
    window.menu().onChoose(2);
    layoutchecks::checkPlaced(window.settingsWindow(), std::span(&at::kSplashOffBox, 1), at::kSplashOffBox);
  }

  void opacityFollowsSplashSwitch_data() {
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("splashRuns");
    QTest::newRow("off") << "1" << false;
    QTest::newRow("on") << "0" << true;
  }

  void opacityFollowsSplashSwitch() {
    QFETCH(QString, stored);
    QFETCH(bool, splashRuns);
    // The world starts with this stored text: "1" skips the splash and "0" runs it. Before start,
    // the window is fully transparent in both cases.
    World world(stored.toStdString());
    MainWindow& window = *world.window;
    QCOMPARE(window.windowOpacity(), 0.0);
    window.start();
    QCOMPARE(window.windowOpacity(), splashRuns ? 0.0 : 1.0);
    // The offscreen desktop composes no windows: a transparent main window
    // stays unmapped instead.
    QCOMPARE(window.isVisible(), !splashRuns);
    // The splash window exists only when it runs, since windows are built on first use.
    QCOMPARE(findTopLevel("splashWindow") != nullptr, splashRuns);
    if (splashRuns) {
      QVERIFY(window.splashWindow().isVisible());
      QVERIFY(window.splashWindow().timerDriver().qtTimer().isActive());
    }
    // Drives the program's own timer instead of waiting for it: up to 1000 ticks until the splash
    // ends. After that the window must be opaque and shown.
    TickTimer& timer = world.program->splash().timer();
    for (int i = 0; i < 1000 && timer.isRunning(); ++i) timer.tick();
    QCOMPARE(window.windowOpacity(), 1.0);
    QVERIFY(window.isVisible());
    // Without a splash the window was never built; with one, it is hidden once it is done.
    QVERIFY(findTopLevel("splashWindow") == nullptr || !window.splashWindow().isVisible());
  }

  // The splash draws on black, the key colour, and is shaped to the other
  // pixels, so only the navy title shows, with or without a compositing
  // desktop.
  void splashShowsOnlyNavyText() {
    World world(Text("0"));
    world.window->start();
    SplashWindow& splash = world.window->splashWindow();
    // The outer geometry is 819 by 362 at 100,300 with no frame, and the top-left corner lies
    // outside the shape.
    QCOMPARE(splash.frameGeometry(), QRect(100, 300, 819, 362));
    QVERIFY(splash.windowFlags() & Qt::FramelessWindowHint);
    QVERIFY(!splash.mask().contains(QPoint(0, 0)));
    TickTimer& timer = world.program->splash().timer();
    // Checked after one tick and again after 150 more, so the picture is tested at two stages.
    for (int ticks : {1, 3 * 50}) {
      for (int i = 0; i < ticks; ++i) timer.tick();
      const QImage picture = splash.picture();
      const QRegion shape = splash.mask();
      int navy = 0;
      for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
          const QColor c = picture.pixelColor(x, y);
          // The picture is painted inside kPaintBox, so its pixels are shifted by that box's
          // corner into window coordinates.
          const QPoint at = QPoint(x, y) + SplashWindow::kPaintBox.topLeft();
          const bool black = c == QColor(Qt::black);
          // Antialiased edges blend navy with the black around it.
          QVERIFY(c.red() == 0 && c.green() == 0 && c.blue() <= 128);
          if (!black) ++navy;
          // Inside the window, a pixel must be in the shape exactly when it is not black. A
          // mismatch in either direction fails.
          if (splash.rect().contains(at) && shape.contains(at) == black) {
            QFAIL(qPrintable(QStringLiteral("the window's shape does not follow the picture at %1,%2").arg(x).arg(y)));
          }
        }
      }
      // More than 100 non-black pixels show that the title was actually drawn.
      QVERIFY(navy > 100);
    }
  }

  void tabChangesKeepButtonsOnTop_data() {
    QTest::addColumn<QList<int>>("tabs");
    QTest::addColumn<QString>("topPage");
    QTest::newRow("second") << QList<int>{1} << "velocityPage";
    QTest::newRow("secondThenFirst") << QList<int>{1, 0} << "hydraulicPage";
    QTest::newRow("firstAgain") << QList<int>{0} << "hydraulicPage";
    QTest::newRow("backAndForth") << QList<int>{1, 0, 1} << "velocityPage";
  }

  void tabChangesKeepButtonsOnTop() {
    QFETCH(QList<int>, tabs);
    QFETCH(QString, topPage);
    World world;
    world.window->start();
    // Tabs are set through the tab control, so the model's tab change does the raising.
    for (int tab : tabs) world.window->tabControl().setCurrentIndex(tab);
    const QStringList stack = stackingOf(*world.window->centralWidget());
    // The last three siblings of the central widget must be the page on top and then the two
    // buttons.
    QCOMPARE(stack.mid(stack.size() - 3), QStringList({topPage, "calculateButton", "siteButton"}));
    // The buttons must be visible unless the window itself is not shown.
    QVERIFY(world.window->calculateButton().isVisible() || !world.window->isVisible());
  }

  void calculateFollowsSelectedTab() {
    World world;
    world.window->start();
    world.program->hydraulicPage().categoryList().choose(0);
    world.program->hydraulicPage().materialList().choose(0);
    QTest::mouseClick(&world.window->calculateButton(), Qt::LeftButton);
    // The calculation on the first tab passes its diameter to the velocity page.
    const Text diameter = world.program->velocityPage().diameterField().text();
    QVERIFY(!diameter.empty());
    world.window->tabControl().setCurrentIndex(1);
    world.program->velocityPage().diameterField().setText("80");
    // On the second tab only the velocity page calculates, so nothing imports over the typed 80.
    QTest::mouseClick(&world.window->calculateButton(), Qt::LeftButton);
    QCOMPARE(world.program->velocityPage().diameterField().text(), Text("80"));
    QTest::mouseClick(&world.window->siteButton(), Qt::LeftButton);
    QCOMPARE(world.opener.opened(), std::vector<std::string>{MainWindowModel::kSiteAddress});
  }

  void menuItemsOpenOneWindowEach_data() {
    QTest::addColumn<int>("item");
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QRect>("outer");
    // Each row gives the menu index, the window's object name, its caption and its outer frame.
    QTest::newRow("help") << 0 << "helpWindow" << text("Помощь") << QRect(35, 105, 643, 496);
    QTest::newRow("licence") << 1 << "licenceWindow" << text("Лицензионное соглашение")
                             << QRect(35, 105, 502, 382);
    QTest::newRow("settings") << 2 << "settingsWindow" << text("Настройки") << QRect(35, 105, 242, 172);
  }

  void menuItemsOpenOneWindowEach() {
    QFETCH(int, item);
    QFETCH(QString, window);
    QFETCH(QString, caption);
    QFETCH(QRect, outer);
    World world;
    world.window->start();
    GradientMenuBar& menu = world.window->menu();
    const QRect itemArea = menu.itemRect(item);
    // Two clicks on the same item still leave one visible window of that name, so a second choice
    // reuses the first window.
    QTest::mouseClick(&menu, Qt::LeftButton, {}, itemArea.center());
    QTest::mouseClick(&menu, Qt::LeftButton, {}, itemArea.center());
    int found = 0;
    QWidget* shown = nullptr;
    for (QWidget* top : QApplication::topLevelWidgets()) {
      if (top->objectName() == window && top->isVisible()) {
        ++found;
        shown = top;
      }
    }
    QCOMPARE(found, 1);
    QCOMPARE(shown->windowTitle(), caption);
    QCOMPARE(shown->frameGeometry(), outer);
    // The icon is the main window's own, compared by cache key.
    QCOMPARE(shown->windowIcon().cacheKey(), world.window->windowIcon().cacheKey());
  }

  // «Сеть…», the fourth item, opens one resizable network window, and again
  // the same one.
  void networkItemOpensTheNetworkWindow() {
    World world;
    world.window->start();
    GradientMenuBar& menu = world.window->menu();
    const QRect itemArea = menu.itemRect(3);
    // Opening the item twice yields a single NetworkWindow child of the main window, shown as a
    // window of its own.
    for (int time = 0; time < 2; ++time) {
      QTest::mouseClick(&menu, Qt::LeftButton, {}, itemArea.center());
      QTest::mouseClick(&menu, Qt::LeftButton, {}, itemArea.center());
    }
    const auto windows = world.window->findChildren<netedit::NetworkWindow*>();
    QCOMPARE(windows.size(), 1);
    netedit::NetworkWindow& network = *windows.first();
    QVERIFY(network.isVisible());
    QVERIFY(network.isWindow());
    QCOMPARE(network.windowTitle(), text("Новая сеть[*] — Сеть"));
    // Unlike the fixed windows, the network window can be resized.
    QVERIFY(network.minimumWidth() < network.maximumWidth());
    QCOMPARE(network.windowIcon().cacheKey(), world.window->windowIcon().cacheKey());
  }

  void infoWindowKeepsPlaceSizeAndScrollWhenClosed() {
    World world;
    world.window->start();
    world.window->menu().onChoose(0);
    InfoWindow& help = world.window->helpWindow();
    QVERIFY(QTest::qWaitForWindowExposed(&help));
    QVERIFY(help.textBox().isReadOnly());
    QCOMPARE(help.textBox().lineWrapMode(), QPlainTextEdit::WidgetWidth);
    QCOMPARE(help.textBox().horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    // The text box fills the whole window and wraps to its width, so it never scrolls sideways.
    QCOMPARE(help.textBox().geometry(), help.rect());
    // The window is moved, resized and scrolled halfway before closing. Reopening must keep all
    // three, and the box must still fill the window.
    help.setGeometry(60, 130, 300, 200);
    QScrollBar* scroll = help.textBox().verticalScrollBar();
    QVERIFY(scroll->maximum() > 0);
    scroll->setValue(scroll->maximum() / 2);
    const int position = scroll->value();
    help.close();
    QVERIFY(!help.isVisible());
    // Closing the view also hides the program's help model.
    QVERIFY(!world.program->help().isVisible());
    world.window->menu().onChoose(0);
    QVERIFY(help.isVisible());
    QCOMPARE(help.geometry(), QRect(60, 130, 300, 200));
    QCOMPARE(scroll->value(), position);
    QCOMPARE(help.textBox().geometry(), help.rect());
  }

  void settingsBoxStoresEveryClick() {
    World world;
    world.window->start();
    world.window->menu().onChoose(2);
    QCheckBox& box = world.window->settingsWindow().checkBox();
    // The box starts ticked because the world stores nothing that turns the splash on. Unticking
    // stores "0" at once.
    QVERIFY(box.isChecked());
    QTest::mouseClick(&box, Qt::LeftButton);
    QVERIFY(!box.isChecked());
    QCOMPARE(world.splashSwitch.stored(), std::optional<Text>("0"));
    // The stored change concerns the next start; the running window stays opaque.
    QCOMPARE(world.window->windowOpacity(), 1.0);
    world.window->settingsWindow().close();
    world.window->menu().onChoose(2);
    // The reopened window shows the stored state, not a fresh one.
    QVERIFY(!box.isChecked());
  }

  void closingMainWindowClosesChildren() {
    // With the splash on and help, licence and settings opened, closing the main window must hide
    // every other window and stop the splash timer.
    World world(Text("0"));
    world.window->start();
    for (int item : {0, 1, 2}) world.window->menu().onChoose(item);
    QVERIFY(world.window->helpWindow().isVisible());
    QVERIFY(world.window->splashWindow().isVisible());
    QVERIFY(world.window->close());
    for (QWidget* top : QApplication::topLevelWidgets()) {
      QVERIFY2(!top->isVisible(), qPrintable(top->objectName()));
    }
    QVERIFY(!world.program->splash().timer().isRunning());
    QVERIFY(!world.program->settings().isVisible());
  }

  // Tearing the window down while one of its child windows is active moves
  // the focus after the pages are gone; nothing may look at them then.
  void destroyingWithAChildWindowActiveEndsCleanly() {
    World world;
    world.window->start();
    world.window->menu().onChoose(0);
    InfoWindow& help = world.window->helpWindow();
    help.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&help));
    // Destroys the main window while help is active. Afterwards no window may be active.
    world.window.reset();
    QVERIFY(QApplication::activeWindow() == nullptr);
  }

  // Tab walks the enabled controls of the page on top in reading order, then
  // the two buttons and the tab bar, and comes round again; Shift+Tab walks
  // back. Nothing of the page underneath is ever reached.
  void tabStaysOnTheVisiblePage_data() {
    QTest::addColumn<int>("tab");
    QTest::addColumn<int>("category");
    QTest::addColumn<QStringList>("ring");
    // The two buttons and the tab bar close every ring, after the page's own controls.
    const QStringList buttons{"calculateButton", "siteButton", "tabBar"};
    const QStringList hydraulicResults{"hydraulicDesignDiameterField", "hydraulicVelocityField",
                                       "hydraulicStandardDiameterField", "hydraulicReynoldsField",
                                       "hydraulicSpecificLossField", "hydraulicPressureDropField"};
    // With category 0 there is no pressure field. Category 3, in the next row, adds it after the
    // loss field.
    QTest::newRow("hydraulic, low pressure")
        << 0 << 0
        << QStringList{"hydraulicCategoryList", "hydraulicLossField", "hydraulicFlowField", "hydraulicMaterialList",
                       "hydraulicLengthField", "hydraulicDensityField"} +
               hydraulicResults + buttons;
    QTest::newRow("hydraulic, medium and high pressure")
        << 0 << 3
        << QStringList{"hydraulicCategoryList", "hydraulicLossField", "hydraulicPressureField", "hydraulicFlowField",
                       "hydraulicMaterialList", "hydraulicLengthField", "hydraulicDensityField"} +
               hydraulicResults + buttons;
    const QStringList velocityRest{"velocityDiameterField", "velocityFlowField",         "velocityHelpBox",
                                   "velocityVelocityField", "velocityReynoldsField",     "velocitySpecificLossField",
                                   "velocityPressureDropField", "velocityPrintButton"};
    // The velocity page's ring is the same without the pressure field, which is inserted at the
    // front for category 3.
    QTest::newRow("velocity, low pressure") << 1 << 0 << velocityRest + buttons;
    QTest::newRow("velocity, medium and high pressure")
        << 1 << 3 << QStringList{"velocityPressureField"} + velocityRest + buttons;
  }

  void tabStaysOnTheVisiblePage() {
    QFETCH(int, tab);
    QFETCH(int, category);
    QFETCH(QStringList, ring);
    World world;
    MainWindow& window = *world.window;
    window.start();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    world.program->hydraulicPage().categoryList().choose(category);
    // The tab bar gets an object name here so it can appear in the expected lists.
    window.tabControl().tabBar()->setObjectName("tabBar");
    window.tabControl().setCurrentIndex(tab);
    window.tabControl().tabBar()->setFocus();
    QStringList forward;
    // Goes round the ring twice, recording the focus after each Tab. Starting on the tab bar, the
    // first Tab lands on the page's first control.
    for (int i = 0; i < 2 * ring.size(); ++i) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      forward << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(forward, ring + ring);
    QStringList backward;
    // Going backward, each name is taken before its Shift+Tab and prepended. After one round the
    // list reads in forward order, and the focus is back on the tab bar.
    for (int i = 0; i < ring.size(); ++i) {
      backward.prepend(QApplication::focusWidget()->objectName());
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    }
    QCOMPARE(backward, ring);
    QCOMPARE(QApplication::focusWidget()->objectName(), ring.last());
  }

  // Typing after any number of Tabs never reaches the page underneath.
  void typingNeverReachesTheHiddenPage() {
    World world;
    MainWindow& window = *world.window;
    window.start();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // Category 3 shows the pressure field on both pages. The velocity one is hidden under the
    // first tab, and its text is kept to compare afterwards.
    const Text pressure = world.program->velocityPage().pressureField().text();
    world.program->hydraulicPage().categoryList().choose(3);
    // Forty Tabs go round the hydraulic ring more than once, and the focus must never enter the
    // velocity view.
    for (int tabs = 0; tabs < 40; ++tabs) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      QVERIFY(!window.velocityView().isAncestorOf(QApplication::focusWidget()));
    }
    QCOMPARE(world.program->velocityPage().pressureField().text(), pressure);
  }

  void ctrlTabSwitchesTabs() {
    World world;
    MainWindow& window = *world.window;
    window.start();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QWidget* field = window.hydraulicView().findChild<QWidget*>("hydraulicLengthField");
    field->setFocus();
    // Ctrl+Tab moves to the next tab and takes the focus onto the new page. The two Ctrl+Shift
    // presses after it move back and then forward.
    QTest::keyClick(field, Qt::Key_Tab, Qt::ControlModifier);
    QCOMPARE(window.tabControl().currentIndex(), 1);
    // The model follows the tab bar's index.
    QCOMPARE(world.program->mainWindow().selectedTab(), 1);
    // The focus left the page that went under.
    QVERIFY(window.velocityView().isAncestorOf(QApplication::focusWidget()));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(window.tabControl().currentIndex(), 0);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(window.tabControl().currentIndex(), 1);
  }

  void spaceOrEnterPressesAFocusedFlatButton_data() {
    QTest::addColumn<int>("key");
    QTest::newRow("space") << int(Qt::Key_Space);
    QTest::newRow("enter") << int(Qt::Key_Return);
    QTest::newRow("keypad enter") << int(Qt::Key_Enter);
  }

  void spaceOrEnterPressesAFocusedFlatButton() {
    QFETCH(int, key);
    World world;
    MainWindow& window = *world.window;
    window.start();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    window.siteButton().setFocus();
    // Each of these keys presses the focused site button once, which opens the site.
    QTest::keyClick(&window.siteButton(), Qt::Key(key));
    QCOMPARE(world.opener.opened().size(), std::size_t{1});
    world.program->hydraulicPage().categoryList().choose(0);
    world.program->hydraulicPage().materialList().choose(0);
    window.calculateButton().setFocus();
    QTest::keyClick(&window.calculateButton(), Qt::Key(key));
    // Calculating with the first entries gives a standard diameter of 150, which reaches the
    // velocity page.
    QCOMPARE(world.program->velocityPage().diameterField().text(), Text("150"));
    // A focused flat button shows it with a dotted rectangle inside its frame.
    const QImage face = window.calculateButton().grab().toImage();
    // At least one of two neighbouring pixels near the corner, where the dotted rectangle runs,
    // differs from the face colour.
    QVERIFY(face.pixelColor(3, 3) != FlatButton::faceColour() || face.pixelColor(4, 3) != FlatButton::faceColour());
  }

  void escapeClosesTheChildWindows_data() {
    QTest::addColumn<int>("item");
    QTest::addColumn<QString>("window");
    QTest::newRow("help") << 0 << "helpWindow";
    QTest::newRow("licence") << 1 << "licenceWindow";
    QTest::newRow("settings") << 2 << "settingsWindow";
  }

  void escapeClosesTheChildWindows() {
    QFETCH(int, item);
    QFETCH(QString, window);
    World world;
    world.window->start();
    world.window->menu().onChoose(item);
    QWidget* shown = findTopLevel(window);
    QVERIFY(shown);
    QVERIFY(QTest::qWaitForWindowExposed(shown));
    // Escape goes to the focused control, or to the window itself when nothing inside has the
    // focus.
    QWidget* focused = shown->focusWidget() ? shown->focusWidget() : shown;
    QTest::keyClick(focused, Qt::Key_Escape);
    QVERIFY(!shown->isVisible());
    // Escape must hide the program's model of that window as well, not only the view.
    const bool modelVisible = item == 0   ? world.program->help().isVisible()
                              : item == 1 ? world.program->licence().isVisible()
                                          : world.program->settings().isVisible();
    QVERIFY(!modelVisible);
  }

  void enterInAnInputFieldCalculatesItsPage_data() {
    QTest::addColumn<int>("key");
    QTest::newRow("enter") << int(Qt::Key_Return);
    QTest::newRow("keypad enter") << int(Qt::Key_Enter);
  }

  void enterInAnInputFieldCalculatesItsPage() {
    QFETCH(int, key);
    World world;
    MainWindow& window = *world.window;
    window.start();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    world.program->hydraulicPage().categoryList().choose(0);
    world.program->hydraulicPage().materialList().choose(0);
    QWidget* length = window.hydraulicView().findChild<QWidget*>("hydraulicLengthField");
    length->setFocus();
    QTest::keyClick(length, Qt::Key(key));
    // Enter in the length field calculates the hydraulic page, giving a standard diameter of 150.
    QCOMPARE(world.program->hydraulicPage().standardDiameterField().text(), Text("150"));

    // On the velocity page Enter in its diameter field calculates that page.
    window.tabControl().setCurrentIndex(1);
    QWidget* diameter = window.velocityView().findChild<QWidget*>("velocityDiameterField");
    diameter->setFocus();
    QTest::keyClick(diameter, Qt::Key_End);
    QTest::keyClicks(diameter, "0");  // 1500 mm
    QTest::keyClick(diameter, Qt::Key(key));
    QCOMPARE(world.program->velocityPage().velocityField().firstLine(), Text("0.18"));
    // Only the velocity page recalculated, so the hydraulic result is still 150.
    QCOMPARE(world.program->hydraulicPage().standardDiameterField().text(), Text("150"));
  }

  void helpBoxPassesTabOnAndStaysEditable() {
    World world;
    MainWindow& window = *world.window;
    window.start();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    window.tabControl().setCurrentIndex(1);
    auto* help = window.velocityView().findChild<QPlainTextEdit*>("velocityHelpBox");
    help->setFocus();
    const QString before = help->toPlainText();
    // Tab leaves the help box for the next control instead of being typed into it. Shift+Tab
    // returns, and the text stays unchanged until letters are typed.
    QTest::keyClick(help, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget()->objectName(), QString("velocityVelocityField"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), help);
    QCOMPARE(help->toPlainText(), before);
    QTest::keyClicks(help, "ab");
    QCOMPARE(help->toPlainText().size(), before.size() + 2);
  }

  // Alt or F10 select the first menu item in the look of an item being
  // chosen; Left and Right move; Enter chooses; Escape gives the focus back.
  void menuByKeyboard_data() {
    QTest::addColumn<int>("key");
    QTest::newRow("alt") << int(Qt::Key_Alt);
    QTest::newRow("f10") << int(Qt::Key_F10);
  }

  void menuByKeyboard() {
    QFETCH(int, key);
    World world;
    MainWindow& window = *world.window;
    window.start();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    GradientMenuBar& menu = window.menu();
    QWidget* field = window.hydraulicView().findChild<QWidget*>("hydraulicFlowField");
    field->setFocus();
    QTest::keyClick(field, Qt::Key(key));
    // The key puts the menu into keyboard mode on item 0 and takes the focus from the field.
    QVERIFY(menu.isKeyboardMode());
    QCOMPARE(menu.chosenItem(), 0);
    const QImage image = menu.grab().toImage();
    const QRect first = menu.itemRect(0);
    // The item's corner has the frame colour, and just inside its top edge the blue is within 12
    // of sky blue.
    QCOMPARE(image.pixelColor(first.topLeft()), GradientMenuBar::frameColour());
    const QColor top = image.pixelColor(first.left() + 2, first.top() + 1);
    QVERIFY(std::abs(top.blue() - GradientMenuBar::skyBlue().blue()) < 12);

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    QCOMPARE(menu.chosenItem(), 1);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left);
    // From item 1, the first Left goes to 0 and the second wraps round.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left);
    QCOMPARE(menu.chosenItem(), 3);  // round to the last, «Сеть…»
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QVERIFY(!menu.isKeyboardMode());
    // Escape gives the focus back to the field that held it.
    QCOMPARE(QApplication::focusWidget(), field);

    QTest::keyClick(field, Qt::Key(key));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    // Right then Enter chooses item 1, the licence, opening both its model and its window and
    // leaving the menu.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QVERIFY(!menu.isKeyboardMode());
    QVERIFY(world.program->licence().isVisible());
    QVERIFY(window.licenceWindow().isVisible());

    // The same key again leaves the menu; Alt held with another key does not
    // select it.
    field->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    field->setFocus();
    QTest::keyClick(field, Qt::Key(key));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
    QVERIFY(!menu.isKeyboardMode());
    // Alt stays down while Right is pressed and is then released: a combination, not a lone Alt.
    QTest::keyPress(field, Qt::Key_Alt);
    QTest::keyClick(field, Qt::Key_Right, Qt::AltModifier);
    QTest::keyRelease(field, Qt::Key_Alt);
    QVERIFY(!menu.isKeyboardMode());
  }

  // Windows that are not shown at start are not built at start; once built
  // they stay.
  void windowsNotShownAtStartAreBuiltOnFirstUse() {
    World world;
    MainWindow& window = *world.window;
    window.start();
    // A plain start without the splash builds none of these four windows.
    for (const char* name : {"helpWindow", "licenceWindow", "settingsWindow", "splashWindow"}) {
      QVERIFY2(findTopLevel(name) == nullptr, name);
    }
    window.menu().onChoose(0);
    QWidget* help = findTopLevel("helpWindow");
    QVERIFY(help != nullptr && help->isVisible());
    help->close();
    window.menu().onChoose(0);
    // Reopening finds the same object, so closing only hid the window.
    QCOMPARE(findTopLevel("helpWindow"), help);
    window.menu().onChoose(2);
    // The settings box shows the stored switch when it is built on first use.
    QVERIFY(window.settingsWindow().checkBox().isChecked());
    // Choosing other items does not build the licence window.
    QVERIFY(findTopLevel("licenceWindow") == nullptr);
  }

  void fixedWindowsOfferNoMaximize() {
    World world;
    world.window->start();
    // Both the main window and the settings window must have a fixed size and a minimize button
    // but no maximize button.
    for (QWidget* fixed : {static_cast<QWidget*>(world.window.get()),
                           static_cast<QWidget*>(&world.window->settingsWindow())}) {
      QVERIFY(!(fixed->windowFlags() & Qt::WindowMaximizeButtonHint));
      QVERIFY(fixed->windowFlags() & Qt::WindowMinimizeButtonHint);
      QCOMPARE(fixed->minimumSize(), fixed->maximumSize());
    }
  }

  void menuColoursDerivedFromSkyBlue() {
    // The frame and shadow colours are pinned to exact values.
    QCOMPARE(GradientMenuBar::frameColour(), QColor(16, 52, 90));
    QCOMPARE(GradientMenuBar::shadowColour(), QColor(246, 249, 253));
  }

  // Bold whatever the face: with a bitmap face that has no bold, each letter
  // is drawn twice, a pixel apart, as Windows does.
  void menuCaptionsAreBold() {
    GradientMenuBar menu(text("Настройки"));
    menu.resize(menu.sizeHint());
    // Counts dark pixels (grey below 96) as the amount of ink a caption puts down.
    const auto ink = [](const QImage& image) {
      int dark = 0;
      for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) dark += qGray(image.pixel(x, y)) < 96 ? 1 : 0;
      }
      return dark;
    };
    // The same caption, drawn in the program's regular 8-point font on white, serves as the
    // baseline.
    QImage regular(menu.size(), QImage::Format_RGB32);
    regular.fill(Qt::white);
    {
      QPainter painter(&regular);
      painter.setFont(programFont(8));
      painter.setPen(Qt::black);
      painter.drawText(regular.rect(), Qt::AlignCenter | Qt::TextSingleLine, text("Настройки"));
    }
    // The menu caption must use more than a quarter more ink than the regular text. Against 300
    // regular pixels, the limit is 300 * 5 / 4 = 375, so 400 passes and 370 fails.
    QVERIFY2(ink(menu.grab().toImage()) > ink(regular) * 5 / 4,
             qPrintable(QString("menu %1, regular %2").arg(ink(menu.grab().toImage())).arg(ink(regular))));
  }

  void menuItemHighlight_data() {
    QTest::addColumn<bool>("pressed");
    QTest::newRow("hover") << false;
    QTest::newRow("chosen") << true;
  }

  void menuItemHighlight() {
    QFETCH(bool, pressed);
    // CRLF-separated captions with an empty line between them give two items; the blank line is no
    // item.
    GradientMenuBar menu(text("О программе\r\n\r\nНастройки"));
    menu.resize(menu.sizeHint());
    menu.show();
    QVERIFY(QTest::qWaitForWindowExposed(&menu));
    QCOMPARE(menu.items().size(), 2);
    const QRect area = menu.itemRect(1);
    QTest::mouseMove(&menu, area.center());
    // Hovering shades the item from the inactive caption colour at the top to sky blue at the
    // bottom, and pressing turns that upside down.
    if (pressed) QTest::mousePress(&menu, Qt::LeftButton, {}, area.center());
    const QImage image = menu.grab().toImage();
    // Both corners of the highlighted item carry the frame colour.
    QCOMPARE(image.pixelColor(area.topLeft()), GradientMenuBar::frameColour());
    QCOMPARE(image.pixelColor(area.bottomRight()), GradientMenuBar::frameColour());
    const QColor top = image.pixelColor(area.left() + 2, area.top() + 1);
    const QColor bottom = image.pixelColor(area.left() + 2, area.bottom() - 1);
    const QColor sky = GradientMenuBar::skyBlue();
    const QColor caption = inactiveCaptionTextColour();
    auto near = [](const QColor& a, const QColor& b) {
      return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue()) < 24;
    };
    QVERIFY(near(pressed ? bottom : top, caption));
    QVERIFY(near(pressed ? top : bottom, sky));
    // The other item stays at rest.
    QCOMPARE(image.pixelColor(menu.itemRect(0).topLeft()), menu.palette().color(QPalette::Button));
    // The press is released so the menu does not end the test mid-press.
    if (pressed) QTest::mouseRelease(&menu, Qt::LeftButton, {}, area.center());
  }

  void flatButtonStates() {
    FlatButton button(QStringLiteral("X"));
    button.resize(60, 25);
    // At rest the corner has the frame colour and the inside the face colour.
    QCOMPARE(pixel(button, {0, 0}), FlatButton::frameColour());
    QCOMPARE(pixel(button, {30, 2}), FlatButton::faceColour());
    // Pressed, the corner loses the frame colour. Disabled, it shows the frame colour again.
    button.setDown(true);
    QVERIFY(pixel(button, {0, 0}) != FlatButton::frameColour());
    button.setDown(false);
    button.setEnabled(false);
    QCOMPARE(pixel(button, {0, 0}), FlatButton::frameColour());
  }
};

QTEST_MAIN(MainWindowTest)
#include "MainWindowTest.moc"
