#include "velocity/qt/VelocityPageView.h"

#include "velocity/VelocityLayout.h"

#include <QGroupBox>
#include <QPalette>
#include <QPlainTextEdit>
#include <QPushButton>

#include "ui/qt/ColouredTextWidget.h"
#include "ui/qt/FieldColours.h"
#include "ui/qt/LabelWidget.h"
#include "ui/qt/LayoutPlacement.h"
#include "ui/qt/NumberFieldWidget.h"
#include "ui/qt/ProgramFonts.h"
#include "ui/qt/ProgressBarWidget.h"
#include "ui/qt/QtTimerDriver.h"
#include "ui/qt/TextEdge.h"

namespace gaspipe {
namespace {

void makeWhite(QWidget& widget) {
  QPalette palette = widget.palette();
  palette.setColor(QPalette::Window, Qt::white);
  widget.setPalette(palette);
  widget.setAutoFillBackground(true);
}

}  // namespace

VelocityPageView::VelocityPageView(VelocityPage& page, QWidget* parent)
    : QWidget(parent), m_page(page) {
  place(*this, layout::velocity::kPage);
  setFont(programFont());
  makeWhite(*this);

  buildInputGroup();
  buildHelpBox();
  buildResultGroup();
  applyOverlaps(*this, layout::velocity::kOverlaps);

  m_reportTimer = new QtTimerDriver(m_page.reportRun().timer(), this);
  m_page.onBringToFront = [this] {
    raise();
    show();
  };
}

VelocityPageView::~VelocityPageView() { m_page.onBringToFront = nullptr; }

QList<QWidget*> VelocityPageView::focusOrder() { return focusChain(*this, layout::velocity::kControls); }

QGroupBox* VelocityPageView::makeGroup(const layout::Control& control) {
  auto* group = new QGroupBox(fromUtf8(control.caption), this);
  place(*group, control);
  makeWhite(*group);
  // The frame runs through the middle of the caption, as on the desktop the
  // page was laid out for, so the first row of labels sits inside it.
  group->setStyleSheet(QStringLiteral(
      "QGroupBox { border: 1px solid #c0c0c0; border-radius: 2px; margin-top: 6px; }"
      "QGroupBox::title { subcontrol-origin: margin; left: 7px; padding: 0 2px; }"));
  return group;
}

LabelWidget* VelocityPageView::addLabel(Label& label, QWidget* parent, const layout::Control& control) {
  auto* widget = new LabelWidget(label, parent);
  place(*widget, control);
  return widget;
}

NumberFieldWidget* VelocityPageView::addNumberField(NumberField& field, QWidget* parent,
                                                    const layout::Control& control) {
  auto* widget = new NumberFieldWidget(field, parent);
  place(*widget, control);
  setFieldColour(*widget, inputFieldColour());
  return widget;
}

ColouredTextWidget* VelocityPageView::addResultField(ColouredTextField& field, QWidget* parent,
                                                     const layout::Control& control) {
  auto* widget = new ColouredTextWidget(field, parent);
  place(*widget, control);
  setFieldColour(*widget, resultFieldColour());
  return widget;
}

void VelocityPageView::buildInputGroup() {
  namespace at = layout::velocity;
  QGroupBox* group = makeGroup(at::kInputGroup);
  addLabel(m_page.pressureLabel(), group, at::kPressureLabel);
  addNumberField(m_page.pressureField(), group, at::kPressureField);
  addLabel(m_page.diameterLabel(), group, at::kDiameterLabel);
  addNumberField(m_page.diameterField(), group, at::kDiameterField);
  addLabel(m_page.flowLabel(), group, at::kFlowLabel);
  addNumberField(m_page.flowField(), group, at::kFlowField);
}

void VelocityPageView::buildHelpBox() {
  auto* help = new QPlainTextEdit(this);
  place(*help, layout::velocity::kHelpBox);
  help->setFont(programFont());
  help->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  // Tab moves on to the next control, as everywhere else on the page.
  help->setTabChangesFocus(true);
  help->setWordWrapMode(QTextOption::WordWrap);
  help->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  help->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // The desktop's colour for button highlights; what the user types here is
  // never read.
  setFieldColour(*help, help->palette().color(QPalette::Active, QPalette::Light));
  QString text = fromText(m_page.helpText());
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  help->setPlainText(text);
}

void VelocityPageView::buildResultGroup() {
  namespace at = layout::velocity;
  QGroupBox* group = makeGroup(at::kResultGroup);
  addLabel(m_page.velocityLabel(), group, at::kVelocityLabel);
  addResultField(m_page.velocityField(), group, at::kVelocityField);
  addLabel(m_page.reynoldsLabel(), group, at::kReynoldsLabel);
  addResultField(m_page.reynoldsField(), group, at::kReynoldsField);
  addLabel(m_page.pressureDropCaption(), group, at::kPressureDropCaption);
  addResultField(m_page.pressureDropField(), group, at::kPressureDropField);
  addLabel(m_page.specificLossLabel(), group, at::kSpecificLossLabel);
  addResultField(m_page.specificLossField(), group, at::kSpecificLossField);

  auto* print = new QPushButton(fromUtf8(at::kPrintButton.caption), group);
  place(*print, at::kPrintButton);
  print->setFont(programFont(at::kPrintButton.pointSize));
  connect(print, &QPushButton::clicked, this, [this] { m_page.print(); });

  auto* progress = new ProgressBarWidget(m_page.progressBar(), group);
  place(*progress, at::kReportProgress);
}

}  // namespace gaspipe
