/*
 * Qt Test checks of the velocity page's desktop view. Each test builds a World: a VelocityPage on
 * a fresh SectionState, recording message, shell and file services, a fixed clock, and a shown
 * VelocityPageView over that page. A test then drives either the page model (applyMode, calculate,
 * startReport) or the widgets (key and mouse clicks) and compares what the widgets show. Layout
 * tests walk the layout::velocity::kControls table through the layoutchecks helpers. The other
 * tests look widgets up by object name. Print and flow callbacks are logged as strings in
 * World::outputs, so a test can compare the exact sequence.
 */
#include <QGroupBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTextBlock>

#include <string>
#include <vector>

#include "MemoryFileWriter.h"
#include "engine/Cp1251.h"
#include "FixedClock.h"
#include "ui/RecordingMessageService.h"
#include "ui/RecordingShellOpener.h"
#include "ui/qt/ColouredTextWidget.h"
#include "ui/qt/LabelWidget.h"
#include "ui/qt/NumberFieldWidget.h"
#include "ui/qt/ProgressBarWidget.h"
#include "ui/qt/TextEdge.h"
#include "tests/ui/qt/LayoutChecks.h"
#include "velocity/VelocityLayout.h"
#include "velocity/qt/VelocityPageView.h"

using namespace gaspipe;

namespace {

// Reads the foreground of the first character fragment of the first block, so only the colour at
// the start of the first line is compared.
QColor firstLineColour(const ColouredTextWidget& field) {
  return field.document()->firstBlock().begin().fragment().charFormat().foreground().color();
}

// One page and its view on a fresh table of shared values.
struct World {
  // The lambdas capture this, so a World is used only where it is built and is never copied or
  // moved.
  World() {
    page.onPrintRequest = [this] { outputs.push_back("print"); };
    page.onFlowChanged = [this](const Value&) { outputs.push_back("flow"); };
    view.show();
  }
  template <typename W>
  W* find(const char* name) {
    return view.findChild<W*>(QString::fromLatin1(name));
  }
  // Puts the diameter into the shared state first, then has the page take it as an import from the
  // hydraulic page.
  void importDiameter(const char* diameter) {
    state.standardDiameter = Value::text(diameter);
    page.importFromHydraulic();
  }

  SectionState state;
  RecordingMessageService messages;
  RecordingShellOpener shell;
  // A fixed date, so anything the page dates comes out the same on every run.
  FixedClock clock{{5, 6, 2024}};
  test::MemoryFileWriter files;
  PlatformServices services{
      .messages = &messages, .shell = &shell, .clock = &clock, .files = &files};
  // Members are built in declaration order, so state and services exist before the page and the
  // page exists before its view; reordering them would hand unbuilt objects to the constructors.
  VelocityPage page{state, services};
  VelocityPageView view{page};
  std::vector<std::string> outputs;
};

}  // namespace

class VelocityPageViewTest : public QObject {
  Q_OBJECT

private slots:
  void shouldPlaceEveryElement_data();
  void shouldPlaceEveryElement();
  void shouldFitEveryCaptionInItsPlace_data();
  void shouldFitEveryCaptionInItsPlace();
  void shouldOverlapOnlyWhereMeant();
  void shouldShowInputFieldsAsTheModelHasThem();
  void shouldShowResultsWithTheirFirstLineColours();
  void shouldSwitchThePressureDropCaption();
  void shouldShowTheHelpTextInAnEditableWrappedBox();
  void shouldRequestPrintingFromTheButton();
  void shouldRunTheReportOnTheWindowTimerAndFillTheBar();
};

void VelocityPageViewTest::shouldPlaceEveryElement_data() {
  QTest::addColumn<int>("row");
  // Starts at row 1, skipping row 0; each remaining control becomes its own data row, named by its
  // id.
  for (int row = 1; row < int(std::size(layout::velocity::kControls)); ++row)
    QTest::newRow(layout::velocity::kControls[row].id.data()) << row;
}

void VelocityPageViewTest::shouldPlaceEveryElement() {
  QFETCH(int, row);
  World world;
  // The view's own geometry is checked in every data row, before the row's control.
  QCOMPARE(world.view.geometry(), QRect(11, 30, 420, 464));
  layoutchecks::checkPlaced(world.view, layout::velocity::kControls, layout::velocity::kControls[row]);
}

void VelocityPageViewTest::shouldFitEveryCaptionInItsPlace_data() {
  QTest::addColumn<bool>("mediumHigh");
  QTest::newRow("low pressure") << false;
  QTest::newRow("medium and high pressure") << true;
}

void VelocityPageViewTest::shouldFitEveryCaptionInItsPlace() {
  QFETCH(bool, mediumHigh);
  World world;
  // The mode changes caption texts, so the fit is checked under both modes.
  world.page.applyMode(mediumHigh ? PressureMode::MediumHigh : PressureMode::Low);
  for (const layout::Control& control : layout::velocity::kControls) {
    // Only the two label kinds carry captions to measure.
    if (control.kind != layout::Kind::Label && control.kind != layout::Kind::SizingLabel) continue;
    layoutchecks::checkCaptionFits(world.view, control, layout::velocity::kOverlaps);
    // A failing QTest macro returns only from the helper, so the loop stops here at the first
    // caption that does not fit.
    if (QTest::currentTestFailed()) return;
  }
}

void VelocityPageViewTest::shouldOverlapOnlyWhereMeant() {
  World world;
  layoutchecks::checkOverlaps(world.view, layout::velocity::kControls, layout::velocity::kOverlaps);
}

void VelocityPageViewTest::shouldShowInputFieldsAsTheModelHasThem() {
  World world;
  auto* pressure = world.find<NumberFieldWidget>("velocityPressureField");
  auto* diameter = world.find<NumberFieldWidget>("velocityDiameterField");
  auto* flow = world.find<NumberFieldWidget>("velocityFlowField");
  QVERIFY(pressure && diameter && flow);
  // A fresh state shows pressure 0.325, disabled in the low-pressure mode, and flow 1144
  // read-only.
  QCOMPARE(pressure->text(), QString("0.325"));
  QVERIFY(!pressure->isEnabled());
  QCOMPARE(flow->text(), QString("1144"));
  QVERIFY(flow->isReadOnly());
  QCOMPARE(diameter->palette().color(QPalette::Base), QColor(192, 220, 192));

  world.page.applyMode(PressureMode::MediumHigh);
  // The medium and high pressure mode enables the pressure field.
  QVERIFY(pressure->isEnabled());

  // Typing goes through the number rule into the shared value.
  diameter->setFocus();
  // Selecting everything first makes the typed keys replace the current text.
  diameter->selectAll();
  // The number rule rejects the "x", so the field reads "150" and the same text reaches
  // state.checkedDiameter.
  QTest::keyClicks(diameter, "15x0");
  QCOMPARE(diameter->text(), QString("150"));
  QCOMPARE(world.state.checkedDiameter.toText(), std::string("150"));
}

void VelocityPageViewTest::shouldShowResultsWithTheirFirstLineColours() {
  World world;
  auto* velocity = world.find<ColouredTextWidget>("velocityVelocityField");
  auto* reynolds = world.find<ColouredTextWidget>("velocityReynoldsField");
  auto* drop = world.find<ColouredTextWidget>("velocityPressureDropField");
  QVERIFY(velocity && reynolds && drop);
  QCOMPARE(velocity->toPlainText(), QString("0"));
  QCOMPARE(velocity->palette().color(QPalette::Base), QColor(166, 202, 240));

  // The same diameter 200 is calculated under both modes; only the mode, and with it the velocity
  // limit and the result, changes.
  world.importDiameter("200");
  world.page.applyMode(PressureMode::MediumHigh);  // limit 15: 3.11 m/s stays black
  world.page.calculate();
  QCOMPARE(velocity->document()->firstBlock().text(), QString("3.11"));
  QCOMPARE(firstLineColour(*velocity), QColor(Qt::black));

  world.page.applyMode(PressureMode::Low);  // limit 7: 10.12 m/s is red
  world.page.calculate();
  QCOMPARE(velocity->document()->firstBlock().text(), QString("10.12"));
  QCOMPARE(firstLineColour(*velocity), QColor(Qt::red));
  // In the low-pressure mode the Reynolds number's first line is red as well.
  QCOMPARE(reynolds->document()->firstBlock().text(), QString("139646.9"));
  QCOMPARE(firstLineColour(*reynolds), QColor(Qt::red));
  // Earlier results stay as lines below the newest; only the first line is in view.
  QCOMPARE(drop->document()->blockCount(), 3);
  QCOMPARE(drop->document()->firstBlock().text(), QString("126.701699"));
}

void VelocityPageViewTest::shouldSwitchThePressureDropCaption() {
  World world;
  auto* caption = world.find<LabelWidget>("velocityPressureDropCaption");
  QVERIFY(caption);
  // The low-pressure caption ends in Pa; the medium and high pressure one ends in MPa2.
  QCOMPARE(caption->text(), QString::fromUtf8("Падение давления на расч. длине газ-да (Па)"));
  world.page.applyMode(PressureMode::MediumHigh);
  QCOMPARE(caption->text(), QString::fromUtf8("Падение давления на расч. длине газ-да (МПа2)"));
  // The caption keeps this size after its text changes.
  QCOMPARE(caption->size(), QSize(139, 27));
  // The specific loss is labelled in the unit of the category.
  auto* specificLoss = world.find<LabelWidget>("velocitySpecificLossLabel");
  // The mode is applied a second time; the label must still show the medium and high pressure
  // unit.
  world.page.applyMode(PressureMode::MediumHigh);
  QCOMPARE(specificLoss->text(), QString::fromUtf8("Удельные потери (МПа/м)"));
  world.page.applyMode(PressureMode::Low);
  QCOMPARE(specificLoss->text(), QString::fromUtf8("Удельные потери (Па/м)"));
}

void VelocityPageViewTest::shouldShowTheHelpTextInAnEditableWrappedBox() {
  World world;
  auto* help = world.find<QPlainTextEdit>("velocityHelpBox");
  QVERIFY(help);
  const QString text = help->toPlainText();
  QVERIFY(text.startsWith(QString::fromUtf8("На данной вкладке Вы можете подобрать диаметр")));
  QVERIFY(text.endsWith(QString::fromUtf8("для ламинарного режима движения газа.")));
  // The help text is five paragraphs, one block each.
  QCOMPARE(help->document()->blockCount(), 5);
  QVERIFY(!help->isReadOnly());
  QCOMPARE(help->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
  QCOMPARE(help->lineWrapMode(), QPlainTextEdit::WidgetWidth);
}

void VelocityPageViewTest::shouldRequestPrintingFromTheButton() {
  World world;
  auto* print = world.find<QPushButton>("velocityPrintButton");
  QVERIFY(print);
  QCOMPARE(print->text(), QString::fromUtf8("Вывод на печать"));
  QCOMPARE(print->toolTip(), QString::fromUtf8("Вывести результаты расчета на печать"));
  QCOMPARE(print->font().pointSizeF(), 10.0);
  // A left click must raise onPrintRequest alone, with no flow change logged.
  QTest::mouseClick(print, Qt::LeftButton);
  QCOMPARE(world.outputs, std::vector<std::string>{"print"});
}

void VelocityPageViewTest::shouldRunTheReportOnTheWindowTimerAndFillTheBar() {
  World world;
  auto* bar = world.find<ProgressBarWidget>("velocityReportProgress");
  QVERIFY(bar);
  QCOMPARE(bar->filledWidth(), 0);

  // startReport only starts the run; it then advances on the window timer, which fires only while
  // QTRY_VERIFY_WITH_TIMEOUT spins the event loop for up to 10 s.
  world.page.startReport();
  QVERIFY(world.page.reportRun().isRunning());
  QTRY_VERIFY_WITH_TIMEOUT(!world.page.reportRun().isRunning(), 10000);
  // A finished run writes one file and has the shell open one thing.
  QCOMPARE(world.files.contents.size(), std::size_t{1});
  QCOMPARE(world.shell.opened().size(), std::size_t{1});
  // A completed run leaves the bar's model at 28 and 390 pixels filled.
  QCOMPARE(bar->model().position(), 28);
  QCOMPARE(bar->filledWidth(), 390);
}

QTEST_MAIN(VelocityPageViewTest)
#include "VelocityPageViewTest.moc"
