/*
 * Drives the Qt main window over a Program whose switches are held in memory, opening the settings
 * window through menu item 2 after start. The tests check the settings window's frame and where
 * its four check boxes sit, that the two long captions fit their boxes when word-wrapped, and that
 * each click both stores its switch and changes the program's state at once. World owns the
 * in-memory services; the program is built from them and the window from the program, so that
 * order is needed.
 */
#include <QCheckBox>
#include <QFontMetrics>
#include <QStyleOptionButton>
#include <QTest>

#include "engine/Cp1251.h"
#include "shell/MainWindowLayout.h"
#include "shell/Program.h"
#include "shell/qt/GradientMenuBar.h"
#include "shell/qt/MainWindow.h"
#include "shell/qt/SettingsWindow.h"
#include "FixedClock.h"
#include "ui/MemorySettingValue.h"
#include "ui/RecordingMessageService.h"
#include "ui/RecordingShellOpener.h"
#include "tests/ui/qt/LayoutChecks.h"

using namespace gaspipe;

namespace {

// A program whose three switches are held in memory, with its main window.
struct World {
  // PlatformServices keeps only addresses, so the services it points to are World members; window
  // is declared after program, so it is destroyed first and never outlives the program it refers
  // to.
  World() {
    PlatformServices s;
    s.messages = &messages;
    s.splashSwitch = &splashSwitch;
    s.methodSwitch = &methodSwitch;
    s.trailSwitch = &trailSwitch;
    s.catalogueSwitch = &catalogueSwitch;
    s.shell = &opener;
    s.clock = &clock;
    program = std::make_unique<Program>(s);
    window = std::make_unique<MainWindow>(*program);
  }

  RecordingMessageService messages;
  MemorySettingValue splashSwitch{Text("1")};
  // A stored "1" for the method switch makes the program start with FrictionMethod::Code and the
  // code-method box ticked.
  MemorySettingValue methodSwitch{Text("1")};
  // Nothing is stored for the trail and catalogue switches, so their boxes start unticked.
  MemorySettingValue trailSwitch;
  MemorySettingValue catalogueSwitch;
  RecordingShellOpener opener;
  FixedClock clock{LocalDate{1, 2, 2024}};
  std::unique_ptr<Program> program;
  std::unique_ptr<MainWindow> window;
};

}  // namespace

class SettingsWindowTest : public QObject {
  Q_OBJECT

private slots:
  // The window grows by the three rows of the calculation's switches; the
  // splash switch stays where it was.
  void threeSwitchesAtTheirPlaces() {
    namespace at = layout::mainwindow;
    World world;
    world.window->start();
    world.window->menu().onChoose(2);
    SettingsWindow& settings = world.window->settingsWindow();
    QVERIFY(QTest::qWaitForWindowExposed(&settings));
    // With the three added rows the frame is expected at (35, 105), 242 by 172.
    QCOMPARE(settings.frameGeometry(), QRect(35, 105, 242, 172));
    for (const layout::Control& box : {at::kSplashOffBox, at::kCodeMethodBox, at::kReportTrailBox, at::kCatalogueSizesBox}) {
      layoutchecks::checkPlaced(settings, at::kSettingsControls, box);
    }
    // The splash box keeps its place at (5, 10), 205 by 20.
    QCOMPARE(QRect(5, 10, 205, 20), settings.checkBox().geometry());
  }

  // The long captions wrap inside their boxes instead of running out of the window.
  void longCaptionsFitTheirBoxes_data() {
    QTest::addColumn<bool>("catalogue");
    QTest::newRow("method") << false;
    QTest::newRow("catalogue") << true;
  }

  void longCaptionsFitTheirBoxes() {
    QFETCH(bool, catalogue);
    World world;
    world.window->start();
    world.window->menu().onChoose(2);
    SettingsWindow& settings = world.window->settingsWindow();
    QCheckBox& box = catalogue ? settings.catalogueSizesBox() : settings.codeMethodBox();
    QStyleOptionButton option;
    option.initFrom(&box);
    // The contents rectangle tells where the caption starts to the right of the tick mark, so the
    // space left for text is the box width minus its left edge.
    const QRect text = box.style()->subElementRect(QStyle::SE_CheckBoxContents, &option, &box);
    // The caption is measured word-wrapped in that width with a 1000-pixel tall bound, so its
    // height is not clipped, then compared with the box's width and height.
    const QRect needed = QFontMetrics(box.font()).boundingRect(QRect(text.left(), 0, box.width() - text.left(), 1000),
                                                               Qt::TextWordWrap, box.text());
    QVERIFY2(needed.width() <= box.width() - text.left(), qPrintable(QString::number(needed.width())));
    QVERIFY2(needed.height() <= box.height(), qPrintable(QString::number(needed.height())));
  }

  void switchesFollowTheStoreAndEveryClickIsStored() {
    World world;
    world.window->start();
    QCOMPARE(world.program->frictionMethod(), FrictionMethod::Code);
    world.window->menu().onChoose(2);
    SettingsWindow& settings = world.window->settingsWindow();
    QVERIFY(settings.codeMethodBox().isChecked());
    QVERIFY(!settings.reportTrailBox().isChecked());

    // Clicking at y 22 hits the caption's second wrapped line, so the wrapped part also toggles
    // the box; unticking stores "0" and moves the program to FrictionMethod::Program.
    QTest::mouseClick(&settings.codeMethodBox(), Qt::LeftButton, {}, QPoint(150, 22));  // on the second line
    QVERIFY(!settings.codeMethodBox().isChecked());
    QCOMPARE(world.methodSwitch.stored(), std::optional<Text>("0"));
    QCOMPARE(world.program->frictionMethod(), FrictionMethod::Program);

    // The trail switch starts unset, so one click ticks the box and stores "1".
    QTest::mouseClick(&settings.reportTrailBox(), Qt::LeftButton);
    QCOMPARE(world.trailSwitch.stored(), std::optional<Text>("1"));
    QVERIFY(world.program->isTrailOn());

    // Clicking at y 8 on the catalogue box ticks it, stores "1" and turns on catalogueSizes in the
    // calculation settings.
    QTest::mouseClick(&settings.catalogueSizesBox(), Qt::LeftButton, {}, QPoint(150, 8));
    QCOMPARE(world.catalogueSwitch.stored(), std::optional<Text>("1"));
    QVERIFY(world.program->calculationSettings().catalogueSizes);
    // The splash switch was written once, at start, so none of the settings clicks touched it.
    QCOMPARE(world.splashSwitch.writes().size(), std::size_t{1});
  }
};

QTEST_MAIN(SettingsWindowTest)
#include "SettingsWindowTest.moc"
