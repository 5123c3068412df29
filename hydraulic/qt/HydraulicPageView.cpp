#include "hydraulic/qt/HydraulicPageView.h"

#include <QGroupBox>
#include <QPalette>

#include "ui/qt/ColouredTextWidget.h"
#include "ui/qt/DropDownWidget.h"
#include "ui/qt/FieldColours.h"
#include "ui/qt/LabelWidget.h"
#include "ui/qt/NumberFieldWidget.h"
#include "ui/qt/ProgramFonts.h"
#include "ui/qt/QtTimerDriver.h"
#include "ui/qt/TextFieldWidget.h"

namespace gaspipe {

namespace {

const QColor kWhiteColour(255, 255, 255);
const QColor kBlackText(0, 0, 0);
const QColor kNavyCaption(0, 0, 128);

void paintWhite(QWidget& widget) {
  QPalette palette = widget.palette();
  palette.setColor(QPalette::Window, kWhiteColour);
  widget.setPalette(palette);
  widget.setAutoFillBackground(true);
}

// The group's caption is navy while every text inside stays black.
void setTextColour(QWidget& widget, const QColor& colour) {
  QPalette palette = widget.palette();
  palette.setColor(QPalette::WindowText, colour);
  widget.setPalette(palette);
}

template <typename Widget>
Widget* place(Widget* widget, const char* objectName, const QRect& geometry) {
  widget->setObjectName(QString::fromLatin1(objectName));
  widget->setGeometry(geometry);
  return widget;
}

// A read-only result field, sky blue.
template <typename Widget, typename Model>
Widget* addResultField(QWidget* parent, Model& model, const char* objectName, const QRect& geometry,
                       const char* hint = nullptr) {
  auto* field = place(new Widget(model, parent), objectName, geometry);
  setFieldColour(*field, resultFieldColour());
  if (hint != nullptr) field->setToolTip(QString::fromUtf8(hint));
  return field;
}

}  // namespace

HydraulicPageView::HydraulicPageView(HydraulicPage& page, QWidget* parent)
    : QWidget(parent), m_page(page) {
  setObjectName(QStringLiteral("hydraulicPage"));
  setGeometry(15, 31, 420, 464);
  setFont(programFont());
  paintWhite(*this);
  setTextColour(*this, kBlackText);

  // The input group comes first, as the page creates it.
  buildInputGroup();
  buildResultGroup();

  new QtTimerDriver(m_page.blinkTimer(), this);
  m_page.onBringToFront = [this] {
    raise();
    show();
  };
}

HydraulicPageView::~HydraulicPageView() { m_page.onBringToFront = nullptr; }

QGroupBox* HydraulicPageView::addGroup(const char* objectName, const char* title, const QRect& geometry) {
  auto* group = place(new QGroupBox(QString::fromUtf8(title), this), objectName, geometry);
  group->setFont(programFont());
  paintWhite(*group);
  setTextColour(*group, kNavyCaption);
  return group;
}

LabelWidget* HydraulicPageView::addLabel(QWidget* parent, Label& model, const char* objectName,
                                         const QRect& geometry, double pointSize) {
  auto* label = place(new LabelWidget(model, parent), objectName, geometry);
  if (pointSize != 8) label->setFont(programFont(pointSize));
  setTextColour(*label, kBlackText);
  return label;
}

NumberFieldWidget* HydraulicPageView::addInputField(QWidget* parent, NumberField& model, const char* objectName,
                                                    const QRect& geometry, const char* hint) {
  auto* field = place(new NumberFieldWidget(model, parent), objectName, geometry);
  setFieldColour(*field, inputFieldColour());
  field->setToolTip(QString::fromUtf8(hint));
  return field;
}

DropDownWidget* HydraulicPageView::addList(QWidget* parent, DropDownList& model, const char* objectName,
                                           const QRect& geometry, const char* hint) {
  auto* list = place(new DropDownWidget(model, parent), objectName, geometry);
  setFieldColour(*list, inputFieldColour());
  list->setToolTip(QString::fromUtf8(hint));
  return list;
}

void HydraulicPageView::buildInputGroup() {
  HydraulicInputGroup& inputs = m_page.inputGroup();
  QGroupBox* group = addGroup("hydraulicInputGroup", "Исходные данные", QRect(5, 0, 404, 232));

  addLabel(group, inputs.categoryLabel(), "hydraulicCategoryLabel", QRect(131, 14, 83, 16));
  addList(group, inputs.categoryList(), "hydraulicCategoryList", QRect(25, 30, 345, 21), "Выбор категории сети");
  addLabel(group, inputs.lossLabel(), "hydraulicLossLabel", QRect(27, 57, 122, 27));
  addInputField(group, inputs.lossField(), "hydraulicLossField", QRect(25, 87, 120, 20),
                "Выбор допустимых потерь давления в зависимости от категории сети");
  addLabel(group, inputs.pressureLabel(), "hydraulicPressureLabel", QRect(212, 57, 154, 27));
  addLabel(group, inputs.pressureUnitLabel(), "hydraulicPressureUnitLabel", QRect(333, 67, 33, 17));
  addInputField(group, inputs.pressureField(), "hydraulicPressureField", QRect(212, 87, 155, 20),
                "Выбор давления в сети среднего и высокого давлений");
  addLabel(group, inputs.flowLabel(), "hydraulicFlowLabel", QRect(27, 108, 117, 42));
  addInputField(group, inputs.flowField(), "hydraulicFlowField", QRect(25, 150, 120, 20),
                "расчетный расход газа, м3/час, для нормальных условий");
  addLabel(group, inputs.materialLabel(), "hydraulicMaterialLabel", QRect(212, 130, 122, 12));
  addList(group, inputs.materialList(), "hydraulicMaterialList", QRect(212, 149, 155, 21),
          "Выбор материала проектируемого газопровода");
  addLabel(group, inputs.densityLabel(), "hydraulicDensityLabel", QRect(212, 173, 155, 27), 7);
  addInputField(group, inputs.densityField(), "hydraulicDensityField", QRect(212, 203, 155, 20), "Плотность газа");
  addLabel(group, inputs.lengthLabel(), "hydraulicLengthLabel", QRect(27, 188, 122, 12));
  addInputField(group, inputs.lengthField(), "hydraulicLengthField", QRect(25, 203, 120, 20),
                "Длина проектируемого газопровода");
}

void HydraulicPageView::buildResultGroup() {
  HydraulicResultGroup& results = m_page.resultGroup();
  QGroupBox* group = addGroup("hydraulicResultGroup", "Результат расчета", QRect(5, 297, 404, 152));

  addLabel(group, results.designDiameterLabel(), "hydraulicDesignDiameterLabel", QRect(27, 15, 132, 12));
  addResultField<NumberFieldWidget>(group, results.designDiameterField(), "hydraulicDesignDiameterField",
                                    QRect(27, 33, 130, 20), "Расчетный диаметр газопровода");
  addLabel(group, results.standardDiameterLabel(), "hydraulicStandardDiameterLabel", QRect(27, 54, 125, 17));
  addResultField<TextFieldWidget>(group, results.standardDiameterField(), "hydraulicStandardDiameterField",
                                  QRect(27, 70, 130, 20),
                                  "Расчетный диаметр газопровода приведенный к стандартному ряду");
  addLabel(group, results.specificLossCaption(), "hydraulicSpecificLossCaption", QRect(27, 98, 136, 12));
  addResultField<TextFieldWidget>(group, results.specificLossField(), "hydraulicSpecificLossField",
                                  QRect(27, 116, 130, 20),
                                  "Удельные потери давления: для сетей низкого давления^Р (Па/м), для сетей "
                                  "среднего и высокого давлений ^Р (МПа/м)");
  addLabel(group, results.velocityLabel(), "hydraulicVelocityLabel", QRect(212, 19, 115, 15));
  addResultField<ColouredTextWidget>(group, results.velocityField(), "hydraulicVelocityField",
                                     QRect(212, 34, 140, 20),
                                     "Расчетная скорость газа газопровода из стандартного ряда");
  addLabel(group, results.reynoldsLabel(), "hydraulicReynoldsLabel", QRect(212, 53, 100, 17));
  addResultField<ColouredTextWidget>(group, results.reynoldsField(), "hydraulicReynoldsField",
                                     QRect(212, 70, 140, 20));
  addLabel(group, results.pressureDropCaption(), "hydraulicPressureDropCaption", QRect(212, 89, 147, 27));
  addResultField<ColouredTextWidget>(group, results.pressureDropField(), "hydraulicPressureDropField",
                                     QRect(212, 116, 140, 20));
}

}  // namespace gaspipe
