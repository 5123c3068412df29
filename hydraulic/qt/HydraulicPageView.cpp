#include "hydraulic/qt/HydraulicPageView.h"

#include "hydraulic/HydraulicLayout.h"

#include <QGroupBox>
#include <QPalette>

#include "ui/qt/ColouredTextWidget.h"
#include "ui/qt/DropDownWidget.h"
#include "ui/qt/FieldColours.h"
#include "ui/qt/LabelWidget.h"
#include "ui/qt/LayoutPlacement.h"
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

// A read-only result field, sky blue.
template <typename Widget, typename Model>
Widget* addResultField(QWidget* parent, Model& model, const layout::Control& control) {
  auto* field = new Widget(model, parent);
  place(*field, control);
  setFieldColour(*field, resultFieldColour());
  return field;
}

}  // namespace

HydraulicPageView::HydraulicPageView(HydraulicPage& page, QWidget* parent)
    : QWidget(parent), m_page(page) {
  place(*this, layout::hydraulic::kPage);
  setFont(programFont());
  paintWhite(*this);
  setTextColour(*this, kBlackText);

  // The input group comes first, as the page creates it.
  buildInputGroup();
  buildResultGroup();
  applyOverlaps(*this, layout::hydraulic::kOverlaps);

  new QtTimerDriver(m_page.blinkTimer(), this);
  m_page.onBringToFront = [this] {
    raise();
    show();
  };
}

HydraulicPageView::~HydraulicPageView() { m_page.onBringToFront = nullptr; }

QList<QWidget*> HydraulicPageView::focusOrder() { return focusChain(*this, layout::hydraulic::kControls); }

QGroupBox* HydraulicPageView::addGroup(const layout::Control& control) {
  auto* group = new QGroupBox(fromUtf8(control.caption), this);
  place(*group, control);
  group->setFont(programFont());
  paintWhite(*group);
  setTextColour(*group, kNavyCaption);
  return group;
}

LabelWidget* HydraulicPageView::addLabel(QWidget* parent, Label& model, const layout::Control& control) {
  auto* label = new LabelWidget(model, parent);
  place(*label, control);
  setTextColour(*label, kBlackText);
  return label;
}

NumberFieldWidget* HydraulicPageView::addInputField(QWidget* parent, NumberField& model,
                                                    const layout::Control& control) {
  auto* field = new NumberFieldWidget(model, parent);
  place(*field, control);
  setFieldColour(*field, inputFieldColour());
  return field;
}

DropDownWidget* HydraulicPageView::addList(QWidget* parent, DropDownList& model, const layout::Control& control) {
  auto* list = new DropDownWidget(model, parent);
  place(*list, control);
  setFieldColour(*list, inputFieldColour());
  return list;
}

void HydraulicPageView::buildInputGroup() {
  namespace at = layout::hydraulic;
  HydraulicInputGroup& inputs = m_page.inputGroup();
  QGroupBox* group = addGroup(at::kInputGroup);

  addLabel(group, inputs.categoryLabel(), at::kCategoryLabel);
  addList(group, inputs.categoryList(), at::kCategoryList);
  addLabel(group, inputs.lossLabel(), at::kLossLabel);
  addInputField(group, inputs.lossField(), at::kLossField);
  addLabel(group, inputs.pressureLabel(), at::kPressureLabel);
  addLabel(group, inputs.pressureUnitLabel(), at::kPressureUnitLabel);
  addInputField(group, inputs.pressureField(), at::kPressureField);
  addLabel(group, inputs.flowLabel(), at::kFlowLabel);
  addInputField(group, inputs.flowField(), at::kFlowField);
  addLabel(group, inputs.materialLabel(), at::kMaterialLabel);
  addList(group, inputs.materialList(), at::kMaterialList);
  addLabel(group, inputs.densityLabel(), at::kDensityLabel);
  addInputField(group, inputs.densityField(), at::kDensityField);
  addLabel(group, inputs.lengthLabel(), at::kLengthLabel);
  addInputField(group, inputs.lengthField(), at::kLengthField);
}

void HydraulicPageView::buildResultGroup() {
  namespace at = layout::hydraulic;
  HydraulicResultGroup& results = m_page.resultGroup();
  QGroupBox* group = addGroup(at::kResultGroup);

  addLabel(group, results.designDiameterLabel(), at::kDesignDiameterLabel);
  addResultField<NumberFieldWidget>(group, results.designDiameterField(), at::kDesignDiameterField);
  addLabel(group, results.standardDiameterLabel(), at::kStandardDiameterLabel);
  addResultField<TextFieldWidget>(group, results.standardDiameterField(), at::kStandardDiameterField);
  addLabel(group, results.specificLossCaption(), at::kSpecificLossCaption);
  addResultField<TextFieldWidget>(group, results.specificLossField(), at::kSpecificLossField);
  addLabel(group, results.velocityLabel(), at::kVelocityLabel);
  addResultField<ColouredTextWidget>(group, results.velocityField(), at::kVelocityField);
  addLabel(group, results.reynoldsLabel(), at::kReynoldsLabel);
  addResultField<ColouredTextWidget>(group, results.reynoldsField(), at::kReynoldsField);
  addLabel(group, results.pressureDropCaption(), at::kPressureDropCaption);
  addResultField<ColouredTextWidget>(group, results.pressureDropField(), at::kPressureDropField);
}

}  // namespace gaspipe
