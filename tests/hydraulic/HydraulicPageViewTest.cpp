#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTextBlock>
#include <QTextEdit>
#include <QTimer>
#include <QtTest>

#include "engine/Cp1251.h"
#include "hydraulic/qt/HydraulicPageView.h"
#include "ui/RecordingMessageService.h"
#include "ui/qt/QtTimerDriver.h"

namespace gaspipe {

class HydraulicPageViewTest : public QObject {
  Q_OBJECT

private:
  struct World {
    GlobalVarTable globals;
    RecordingMessageService messages;
    HydraulicPage page{globals, PlatformServices{&messages}};
    HydraulicPageView view{page, nullptr};
  };

  template <typename Widget>
  static Widget* find(World& world, const QString& name) {
    auto* widget = world.view.findChild<Widget*>(name);
    if (widget == nullptr) qFatal("no widget %s", qPrintable(name));
    return widget;
  }
  static QColor firstLineColour(QTextEdit* edit) {
    return edit->document()->firstBlock().begin().fragment().charFormat().foreground().color();
  }
  static QString firstLine(QTextEdit* edit) { return edit->document()->firstBlock().text(); }

private slots:
  void placesEveryControl_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QColor>("background");
    QTest::addColumn<QString>("hint");
    const QColor input(192, 220, 192);
    const QColor result(166, 202, 240);
    const QColor none;
    QTest::newRow("input group") << "hydraulicInputGroup" << QRect(5, 0, 404, 232) << none << "";
    QTest::newRow("result group") << "hydraulicResultGroup" << QRect(5, 297, 404, 152) << none << "";
    QTest::newRow("category list") << "hydraulicCategoryList" << QRect(25, 30, 345, 21) << input
                                   << "Выбор категории сети";
    QTest::newRow("loss label") << "hydraulicLossLabel" << QRect(27, 57, 122, 27) << none << "";
    QTest::newRow("loss field") << "hydraulicLossField" << QRect(25, 87, 120, 20) << input
                                << "Выбор допустимых потерь давления в зависимости от категории сети";
    QTest::newRow("pressure label") << "hydraulicPressureLabel" << QRect(212, 57, 154, 27) << none << "";
    QTest::newRow("pressure field") << "hydraulicPressureField" << QRect(212, 87, 155, 20) << input
                                    << "Выбор давления в сети среднего и высокого давлений";
    QTest::newRow("flow label") << "hydraulicFlowLabel" << QRect(27, 108, 117, 42) << none << "";
    QTest::newRow("flow field") << "hydraulicFlowField" << QRect(25, 150, 120, 20) << input
                                << "расчетный расход газа, м3/час, для нормальных условий";
    QTest::newRow("material list") << "hydraulicMaterialList" << QRect(212, 149, 155, 21) << input
                                   << "Выбор материала проектируемого газопровода";
    QTest::newRow("density label") << "hydraulicDensityLabel" << QRect(212, 173, 155, 27) << none << "";
    QTest::newRow("density field") << "hydraulicDensityField" << QRect(212, 203, 155, 20) << input
                                   << "Плотность газа";
    QTest::newRow("length field") << "hydraulicLengthField" << QRect(25, 203, 120, 20) << input
                                  << "Длина проектируемого газопровода";
    QTest::newRow("design label") << "hydraulicDesignDiameterLabel" << QRect(27, 15, 132, 12) << none << "";
    QTest::newRow("design field") << "hydraulicDesignDiameterField" << QRect(27, 33, 130, 20) << result
                                  << "Расчетный диаметр газопровода";
    QTest::newRow("standard field") << "hydraulicStandardDiameterField" << QRect(27, 70, 130, 20) << result
                                    << "Расчетный диаметр газопровода приведенный к стандартному ряду";
    QTest::newRow("specific-loss caption") << "hydraulicSpecificLossCaption" << QRect(27, 98, 136, 12) << none
                                           << "";
    QTest::newRow("specific-loss field")
        << "hydraulicSpecificLossField" << QRect(27, 116, 130, 20) << result
        << "Удельные потери давления: для сетей низкого давления^Р (Па/м), для сетей среднего и высокого "
           "давлений ^Р (МПа/м)";
    QTest::newRow("velocity field") << "hydraulicVelocityField" << QRect(212, 34, 140, 20) << result
                                    << "Расчетная скорость газа газопровода из стандартного ряда";
    QTest::newRow("reynolds field") << "hydraulicReynoldsField" << QRect(212, 70, 140, 20) << result << "";
    QTest::newRow("pressure-drop caption") << "hydraulicPressureDropCaption" << QRect(212, 89, 147, 27) << none
                                           << "";
    QTest::newRow("pressure-drop field") << "hydraulicPressureDropField" << QRect(212, 116, 140, 20) << result
                                         << "";
  }

  void placesEveryControl() {
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    QFETCH(QColor, background);
    QFETCH(QString, hint);
    World world;
    QWidget* widget = find<QWidget>(world, name);
    QCOMPARE(widget->geometry(), geometry);
    QCOMPARE(widget->toolTip(), hint);
    if (background.isValid()) QCOMPARE(widget->palette().color(QPalette::Base), background);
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
    QCOMPARE(unit->pos(), QPoint(333, 67));
    QCOMPARE(unit->height(), unit->fontMetrics().height() + 1);
  }

  void widgetsMirrorTheModels() {
    World world;
    auto* pressure = find<QLineEdit>(world, "hydraulicPressureField");
    auto* category = find<QComboBox>(world, "hydraulicCategoryList");
    QCOMPARE(category->currentIndex(), -1);
    QVERIFY(!pressure->isEnabled());

    emit category->activated(3);
    QCOMPARE(world.page.categoryList().index(), 3);
    QVERIFY(pressure->isEnabled());
    QCOMPARE(find<QLabel>(world, "hydraulicLossLabel")->text(), QString("Допустимые потери давления в сети (МПа)"));
    QCOMPARE(find<QLineEdit>(world, "hydraulicLossField")->text(), QString("0.18"));
    QCOMPARE(find<QLabel>(world, "hydraulicPressureDropCaption")->text(),
             QString("Падение давления на расч. длине газ-да (МПа2)"));

    world.page.categoryList().choose(0);
    QCOMPARE(category->currentIndex(), 0);
    emit find<QComboBox>(world, "hydraulicMaterialList")->activated(0);
    world.page.input(HydraulicInput::Calculate, TData());

    QCOMPARE(find<QLineEdit>(world, "hydraulicDesignDiameterField")->text(), QString("126.6"));
    QCOMPARE(find<QLineEdit>(world, "hydraulicStandardDiameterField")->text(), QString("150"));
    QCOMPARE(find<QLineEdit>(world, "hydraulicSpecificLossField")->text(), QString("39.911308"));
    QCOMPARE(find<QLabel>(world, "hydraulicSpecificLossCaption")->text(), QString("Удельные потери (Па/м)"));
    auto* velocity = find<QTextEdit>(world, "hydraulicVelocityField");
    QCOMPARE(firstLine(velocity), QString("17.98"));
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

  void standardDiameterFieldBlinks() {
    World world;
    world.page.categoryList().choose(0);
    world.page.materialList().choose(0);
    world.page.calculate();
    auto* driver = world.view.findChild<QtTimerDriver*>();
    QVERIFY(driver != nullptr);
    QVERIFY(driver->qtTimer().isActive());
    QCOMPARE(driver->qtTimer().interval(), 250);
    auto* standard = find<QLineEdit>(world, "hydraulicStandardDiameterField");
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
    QTest::newRow("comma skipped") << "1,5" << "15" << 15.0;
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
    loss->selectAll();
    QTest::keyClick(loss, Qt::Key_Backspace);
    QTest::keyClicks(loss, typed);
    QCOMPARE(loss->text(), shown);
    QCOMPARE(fromCp1251(world.page.lossField().text()), shown.toStdString());
    QCOMPARE(world.globals.find(toCp1251("Допустимые потери"))->value.toReal(), published);
  }

  void specificLossCaptionClickEmptiesTheSharedValue() {
    World world;
    THIGlobalVar(world.globals, toCp1251("Удельные потери")).write(TData::real(39.9));
    auto* caption = find<QLabel>(world, "hydraulicSpecificLossCaption");
    QTest::mouseClick(caption, Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
    QVERIFY(world.globals.find(toCp1251("Удельные потери"))->value.isNull());
  }

  void bringToFrontRaisesTheView() {
    QWidget window;
    GlobalVarTable globals;
    RecordingMessageService messages;
    HydraulicPage page(globals, PlatformServices{&messages});
    auto* view = new HydraulicPageView(page, &window);
    auto* sibling = new QWidget(&window);
    QCOMPARE(window.children().last(), sibling);
    page.input(HydraulicInput::BringToFront, TData());
    QCOMPARE(window.children().last(), view);
  }
};

}  // namespace gaspipe

QTEST_MAIN(gaspipe::HydraulicPageViewTest)
#include "HydraulicPageViewTest.moc"
