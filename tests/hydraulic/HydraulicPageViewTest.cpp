/*
 * Builds the Qt view over a real hydraulic page and checks on live widgets what the model tests
 * check on the page alone. It verifies that every control of the layout data is placed, coloured
 * and captioned as described, and that widgets and models follow each other both ways. It also
 * checks that results appear with their colours and tooltips, that the standard diameter blinks on
 * a timer, that typing obeys the number rule, and that clicks and bringToFront reach the page.
 * Widgets are looked up by object name, and a missing name ends the run.
 */
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTextBlock>
#include <QTextEdit>
#include <QTimer>
#include <QtTest>

#include "engine/Cp1251.h"
#include "pipeflow/CalculationSettings.h"
#include "hydraulic/HydraulicLayout.h"
#include "hydraulic/qt/HydraulicPageView.h"
#include "tests/ui/qt/LayoutChecks.h"
#include "ui/RecordingMessageService.h"
#include "ui/qt/QtTimerDriver.h"

namespace gaspipe {

class HydraulicPageViewTest : public QObject {
  Q_OBJECT

private:
  // The order matters: state and messages come before the page that takes them, and the page comes
  // before the view that binds to it.
  struct World {
    SectionState state;
    RecordingMessageService messages;
    HydraulicPage page{state, PlatformServices{&messages}};
    HydraulicPageView view{page, nullptr};
  };

  // qFatal stops the whole run rather than failing one check, so a missing name is never used as a
  // null widget.
  template <typename Widget>
  static Widget* find(QWidget& view, const QString& name) {
    auto* widget = view.findChild<Widget*>(name);
    if (widget == nullptr) qFatal("no widget %s", qPrintable(name));
    return widget;
  }
  template <typename Widget>
  static Widget* find(World& world, const QString& name) {
    return find<Widget>(world.view, name);
  }
  // Reads the foreground colour of the first fragment of the first block, where a result field
  // shows its newest value.
  static QColor firstLineColour(QTextEdit* edit) {
    return edit->document()->firstBlock().begin().fragment().charFormat().foreground().color();
  }
  static QString firstLine(QTextEdit* edit) { return edit->document()->firstBlock().text(); }

private slots:
  // Every control of the layout data is bound: its widget stands at its
  // place inside its parent with its hint; fields and lists take the colour
  // of their group.
  void placesEveryControl_data() {
    QTest::addColumn<int>("row");
    // Each layout row from index 1 on becomes a data row named by its control id.
    for (int row = 1; row < int(std::size(layout::hydraulic::kControls)); ++row) {
      QTest::newRow(layout::hydraulic::kControls[row].id.data()) << row;
    }
  }

  void placesEveryControl() {
    QFETCH(int, row);
    const layout::Control& control = layout::hydraulic::kControls[row];
    World world;
    layoutchecks::checkPlaced(world.view, layout::hydraulic::kControls, control);
    // Once placement has failed, the colour check is skipped, so one fault is not reported twice.
    if (QTest::currentTestFailed()) return;
    if (layout::takesFocus(control.kind)) {
      // Focus-taking controls inside the result group take (166, 202, 240) as their base colour;
      // every other one takes (192, 220, 192).
      const QColor expected = control.parent == layout::hydraulic::kResultGroup.id ? QColor(166, 202, 240)
                                                                                  : QColor(192, 220, 192);
      QCOMPARE(layoutchecks::widgetOf(world.view, control.id)->palette().color(QPalette::Base), expected);
    }
  }

  // Each caption, in every text it can show, fits its place and is not
  // covered by a control laid over it.
  void captionsFitTheirPlaces_data() {
    QTest::addColumn<int>("category");
    QTest::newRow("low pressure") << 0;
    QTest::newRow("medium and high pressure") << 3;
  }

  // Captions differ between the two pressure modes, so each mode is chosen before the labels are
  // measured. The first failing label ends the test.
  void captionsFitTheirPlaces() {
    QFETCH(int, category);
    World world;
    world.page.categoryList().choose(category);
    for (const layout::Control& control : layout::hydraulic::kControls) {
      if (control.kind != layout::Kind::Label && control.kind != layout::Kind::SizingLabel) continue;
      layoutchecks::checkCaptionFits(world.view, control, layout::hydraulic::kOverlaps);
      if (QTest::currentTestFailed()) return;
    }
    // The unit label shows the end of the pressure caption in its place.
    QCOMPARE(find<QLabel>(world, "hydraulicPressureLabel")->text() + " " +
                 find<QLabel>(world, "hydraulicPressureUnitLabel")->text(),
             QString("Усредненное давление газа, абсолютное в сети (МПа)"));
  }

  void overlapsOnlyWhereMeant() {
    World world;
    layoutchecks::checkOverlaps(world.view, layout::hydraulic::kControls, layout::hydraulic::kOverlaps);
  }

  void pageAndGroupsLook() {
    World world;
    QCOMPARE(world.view.geometry(), QRect(15, 31, 420, 464));
    QCOMPARE(world.view.palette().color(QPalette::Window), QColor(Qt::white));
    auto* inputs = find<QGroupBox>(world, "hydraulicInputGroup");
    QCOMPARE(inputs->title(), QString("Исходные данные"));
    QCOMPARE(inputs->palette().color(QPalette::WindowText), QColor(0, 0, 128));
    QCOMPARE(find<QGroupBox>(world, "hydraulicResultGroup")->title(), QString("Результат расчета"));
    auto* label = find<QLabel>(world, "hydraulicLossLabel");
    QCOMPARE(label->palette().color(QPalette::WindowText), QColor(Qt::black));
    QCOMPARE(find<QLabel>(world, "hydraulicDensityLabel")->font().pointSizeF(), 7.0);
    // A label that sizes itself takes its caption's one-line extent.
    auto* unit = find<QLabel>(world, "hydraulicPressureUnitLabel");
    // The unit label is placed by position only, and its height follows its font at one pixel more
    // than the line height.
    QCOMPARE(unit->pos(), QPoint(333, 67));
    QCOMPARE(unit->height(), unit->fontMetrics().height() + 1);
  }

  void widgetsMirrorTheModels() {
    World world;
    auto* pressure = find<QLineEdit>(world, "hydraulicPressureField");
    auto* category = find<QComboBox>(world, "hydraulicCategoryList");
    QCOMPARE(category->currentIndex(), -1);
    QVERIFY(!pressure->isEnabled());

    // Emitting activated imitates a user's pick, so the model index, the pressure field and the
    // captions must follow from the widget.
    emit category->activated(3);
    QCOMPARE(world.page.categoryList().index(), 3);
    QVERIFY(pressure->isEnabled());
    QCOMPARE(find<QLabel>(world, "hydraulicLossLabel")->text(), QString("Допустимые потери давления в сети (МПа)"));
    QCOMPARE(find<QLineEdit>(world, "hydraulicLossField")->text(), QString("0.18"));
    QCOMPARE(find<QLabel>(world, "hydraulicPressureDropCaption")->text(),
             QString("Падение давления на расч. длине газ-да (МПа2)"));

    // This checks the reverse direction: a choice made on the model moves the combo box.
    world.page.categoryList().choose(0);
    QCOMPARE(category->currentIndex(), 0);
    emit find<QComboBox>(world, "hydraulicMaterialList")->activated(0);
    // Category 0 with material 0 is the default steel section, whose drop of 503.819031 the
    // friction tests also expect.
    world.page.calculate();

    QCOMPARE(find<QLineEdit>(world, "hydraulicDesignDiameterField")->text(), QString("126.6"));
    QCOMPARE(find<QLineEdit>(world, "hydraulicStandardDiameterField")->text(), QString("150"));
    QCOMPARE(find<QLineEdit>(world, "hydraulicSpecificLossField")->text(), QString("39.911308"));
    QCOMPARE(find<QLabel>(world, "hydraulicSpecificLossCaption")->text(), QString("Удельные потери (Па/м)"));
    auto* velocity = find<QTextEdit>(world, "hydraulicVelocityField");
    QCOMPARE(firstLine(velocity), QString("17.98"));
    // Velocity and Reynolds show in red here, while the drop stays black because it is within the
    // 1800 Pa allowed.
    QCOMPARE(firstLineColour(velocity), QColor(255, 0, 0));
    auto* reynolds = find<QTextEdit>(world, "hydraulicReynoldsField");
    QCOMPARE(firstLine(reynolds), QString("186195.86"));
    QCOMPARE(firstLineColour(reynolds), QColor(255, 0, 0));
    auto* drop = find<QTextEdit>(world, "hydraulicPressureDropField");
    QCOMPARE(firstLine(drop), QString("503.819031"));
    QCOMPARE(firstLineColour(drop), QColor(0, 0, 0));
    QVERIFY(find<QLineEdit>(world, "hydraulicDesignDiameterField")->isReadOnly());
    QVERIFY(find<QLineEdit>(world, "hydraulicStandardDiameterField")->isReadOnly());
  }

  // What the mends show on the desktop: the medium/high loss in MPa/m, the
  // pressure drop red over its budget with the excess in its tooltip, fields
  // a click did not compute emptied, the catalogue pipe in the standard
  // diameter's tooltip.
  void mendedResultsAsTheWindowShowsThem() {
    CalculationSettings settings;
    SectionState state;
    RecordingMessageService messages;
    // Settings are passed in so the test can switch catalogueSizes between calculations.
    HydraulicPage page{state, PlatformServices{&messages}, &settings};
    HydraulicPageView view{page, nullptr};
    auto* drop = view.findChild<QTextEdit*>("hydraulicPressureDropField");
    auto* standard = view.findChild<QLineEdit*>("hydraulicStandardDiameterField");
    // Kept to check that the tooltip returns to it once no diameter is computed.
    const QString seriesHint = standard->toolTip();

    page.categoryList().choose(0);
    page.materialList().choose(1);
    page.calculate();
    QCOMPARE(firstLine(drop), QString("2235.589838"));
    QCOMPARE(firstLineColour(drop), QColor(255, 0, 0));
    // The category 0 loss of 180 daPa is 1800 Pa. The excess named in the tooltip is 2235.589838 −
    // 1800 = 435.589838, and the over-budget drop turns red.
    QCOMPARE(drop->toolTip(), QString("Падение давления больше допустимого (1800 Па) на 435.589838 Па"));

    settings.catalogueSizes = true;
    page.calculate();
    // With catalogue sizes on, the standard diameter becomes the inner diameter of a catalogue
    // pipe, which the tooltip names.
    QCOMPARE(standard->text(), QString("130.8"));
    QCOMPARE(standard->toolTip(), QString("Труба 160х14.6: внутренний диаметр 130.8 мм"));

    // A negative flow empties the standard diameter, restores its tooltip and leaves the drop's
    // first line empty.
    page.flowField().setText("-1144");
    page.calculate();
    QCOMPARE(standard->text(), QString());
    QCOMPARE(standard->toolTip(), seriesHint);
    QCOMPARE(firstLine(drop), QString());

    page.flowField().setText("1144");
    page.categoryList().choose(3);
    page.calculate();
    // Category 3 switches the specific loss to MPa/m.
    QCOMPARE(find<QLabel>(view, "hydraulicSpecificLossCaption")->text(), QString("Удельные потери (МПа/м)"));
    QCOMPARE(view.findChild<QLineEdit*>("hydraulicSpecificLossField")->text(), QString("0.003991"));
  }

  void standardDiameterFieldBlinks() {
    World world;
    world.page.categoryList().choose(0);
    world.page.materialList().choose(0);
    world.page.calculate();
    auto* driver = world.view.findChild<QtTimerDriver*>();
    QVERIFY(driver != nullptr);
    // A calculation starts the blink timer at 250 ms.
    QVERIFY(driver->qtTimer().isActive());
    QCOMPARE(driver->qtTimer().interval(), 250);
    auto* standard = find<QLineEdit>(world, "hydraulicStandardDiameterField");
    // Eleven ticks alternate the field's enabled state, starting and ending enabled, after which
    // the timer has stopped.
    const bool expected[] = {true, false, true, false, true, false, true, false, true, false, true};
    for (bool enabled : expected) {
      world.page.blinkTimer().tick();
      QCOMPARE(standard->isEnabled(), enabled);
    }
    QVERIFY(!driver->qtTimer().isActive());
  }

  void typingObeysTheNumberRule_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<double>("published");
    // Each row types into the loss field and checks both the text kept and the real published. A
    // comma becomes a point, a letter or second point is dropped, and an open exponent stays shown
    // while 3 is published.
    QTest::newRow("comma is the point") << "0,72" << "0.72" << 0.72;
    QTest::newRow("point taken") << "1.5" << "1.5" << 1.5;
    QTest::newRow("letter put back") << "12a" << "12" << 12.0;
    QTest::newRow("second point put back") << "2.5.1" << "2.51" << 2.51;
    QTest::newRow("open exponent kept") << "3e" << "3e" << 3.0;
    QTest::newRow("exponent") << "1e2" << "1e2" << 100.0;
  }

  void typingObeysTheNumberRule() {
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(double, published);
    World world;
    auto* loss = find<QLineEdit>(world, "hydraulicLossField");
    // Selecting all and pressing backspace clears the 180 the field starts with, so only the typed
    // keys remain.
    loss->selectAll();
    QTest::keyClick(loss, Qt::Key_Backspace);
    QTest::keyClicks(loss, typed);
    QCOMPARE(loss->text(), shown);
    QCOMPARE(fromCp1251(world.page.lossField().text()), shown.toStdString());
    QCOMPARE(world.state.permissibleLoss.toReal(), published);
  }

  void specificLossCaptionClickEmptiesTheSharedValue() {
    World world;
    world.state.pressureDrop = Value::real(39.9);
    auto* caption = find<QLabel>(world, "hydraulicSpecificLossCaption");
    // The click lands at (2, 2), inside the caption.
    QTest::mouseClick(caption, Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
    QVERIFY(world.state.pressureDrop.isNull());
  }

  void bringToFrontRaisesTheView() {
    QWidget window;
    SectionState state;
    RecordingMessageService messages;
    HydraulicPage page(state, PlatformServices{&messages});
    // The view and the sibling are both children of window. The sibling is created later, so it
    // starts last among them.
    auto* view = new HydraulicPageView(page, &window);
    auto* sibling = new QWidget(&window);
    QCOMPARE(window.children().last(), sibling);
    page.bringToFront();
    // Raising the view moves it to the end of the window's child list, above the sibling.
    QCOMPARE(window.children().last(), view);
  }
};

}  // namespace gaspipe

// The generated moc file is included because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(gaspipe::HydraulicPageViewTest)
#include "HydraulicPageViewTest.moc"
