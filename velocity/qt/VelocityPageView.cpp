#include "velocity/qt/VelocityPageView.h"

#include <QGroupBox>
#include <QPalette>
#include <QPlainTextEdit>
#include <QPushButton>

#include "ui/qt/ColouredTextWidget.h"
#include "ui/qt/FieldColours.h"
#include "ui/qt/LabelWidget.h"
#include "ui/qt/NumberFieldWidget.h"
#include "ui/qt/ProgramFonts.h"
#include "ui/qt/ProgressBarWidget.h"
#include "ui/qt/QtTimerDriver.h"
#include "ui/qt/TextEdge.h"

namespace gaspipe {
namespace {

QString russian(const char* utf8) { return QString::fromUtf8(utf8); }

void makeWhite(QWidget& widget) {
  QPalette palette = widget.palette();
  palette.setColor(QPalette::Window, Qt::white);
  widget.setPalette(palette);
  widget.setAutoFillBackground(true);
}

}  // namespace

VelocityPageView::VelocityPageView(VelocityPage& page, QWidget* parent)
    : QWidget(parent), m_page(page) {
  setObjectName("velocityPage");
  setGeometry(11, 30, 420, 464);
  setFont(programFont());
  makeWhite(*this);

  buildInputGroup();
  buildHelpBox();
  buildResultGroup();

  m_reportTimer = new QtTimerDriver(m_page.reportRun().timer(), this);
  m_page.onBringToFront = [this] {
    raise();
    show();
  };
}

VelocityPageView::~VelocityPageView() { m_page.onBringToFront = nullptr; }

QGroupBox* VelocityPageView::makeGroup(const char* caption, const char* objectName,
                                       QRect geometry) {
  auto* group = new QGroupBox(russian(caption), this);
  group->setObjectName(objectName);
  group->setGeometry(geometry);
  makeWhite(*group);
  // The frame runs through the middle of the caption, as on the desktop the
  // page was laid out for, so the first row of labels sits inside it.
  group->setStyleSheet(QStringLiteral(
      "QGroupBox { border: 1px solid #c0c0c0; border-radius: 2px; margin-top: 6px; }"
      "QGroupBox::title { subcontrol-origin: margin; left: 7px; padding: 0 2px; }"));
  return group;
}

LabelWidget* VelocityPageView::addLabel(Label& label, QWidget* parent, const char* objectName,
                                        QRect geometry) {
  auto* widget = new LabelWidget(label, parent);
  widget->setObjectName(objectName);
  // A label that sizes itself keeps its measured extent; only its place is given.
  if (label.sizesToText())
    widget->move(geometry.topLeft());
  else
    widget->setGeometry(geometry);
  makeWhite(*widget);
  return widget;
}

NumberFieldWidget* VelocityPageView::addNumberField(NumberField& field, QWidget* parent,
                                                    const char* objectName, QRect geometry) {
  auto* widget = new NumberFieldWidget(field, parent);
  widget->setObjectName(objectName);
  widget->setGeometry(geometry);
  setFieldColour(*widget, inputFieldColour());
  return widget;
}

ColouredTextWidget* VelocityPageView::addResultField(ColouredTextField& field, QWidget* parent,
                                                     const char* objectName, QRect geometry) {
  auto* widget = new ColouredTextWidget(field, parent);
  widget->setObjectName(objectName);
  widget->setGeometry(geometry);
  setFieldColour(*widget, resultFieldColour());
  return widget;
}

void VelocityPageView::buildInputGroup() {
  QGroupBox* group = makeGroup("Исходные данные", "velocityInputGroup", {5, 5, 404, 101});
  addLabel(m_page.pressureLabel(), group, "velocityPressureLabel", {27, 12, 153, 27});
  addNumberField(m_page.pressureField(), group, "velocityPressureField", {27, 38, 140, 20});
  addLabel(m_page.diameterLabel(), group, "velocityDiameterLabel", {27, 62, 143, 15});
  addNumberField(m_page.diameterField(), group, "velocityDiameterField", {27, 76, 140, 20});
  addLabel(m_page.flowLabel(), group, "velocityFlowLabel", {212, 34, 118, 42});
  addNumberField(m_page.flowField(), group, "velocityFlowField", {212, 76, 110, 20});
}

void VelocityPageView::buildHelpBox() {
  auto* help = new QPlainTextEdit(this);
  help->setObjectName("velocityHelpBox");
  help->setGeometry(5, 125, 404, 100);
  help->setFont(programFont());
  help->setLineWrapMode(QPlainTextEdit::WidgetWidth);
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
  QGroupBox* group = makeGroup("Результат расчета", "velocityResultGroup", {5, 300, 404, 152});
  addLabel(m_page.velocityLabel(), group, "velocityVelocityLabel", {27, 13, 118, 17});
  addResultField(m_page.velocityField(), group, "velocityVelocityField", {27, 27, 125, 20});
  addLabel(m_page.reynoldsLabel(), group, "velocityReynoldsLabel", {212, 13, 100, 17});
  addResultField(m_page.reynoldsField(), group, "velocityReynoldsField", {212, 27, 140, 20});
  addLabel(m_page.pressureDropCaption(), group, "velocityPressureDropCaption",
           {212, 44, 139, 27});
  addResultField(m_page.pressureDropField(), group, "velocityPressureDropField",
                 {212, 72, 140, 20});
  addLabel(m_page.specificLossLabel(), group, "velocitySpecificLossLabel", {27, 55, 136, 12});
  addResultField(m_page.specificLossField(), group, "velocitySpecificLossField",
                 {27, 71, 125, 20});

  auto* print = new QPushButton(russian("Вывод на печать"), group);
  print->setObjectName("velocityPrintButton");
  print->setGeometry(3, 95, 392, 22);
  print->setFont(programFont(10));
  print->setToolTip(russian("Вывести результаты расчета на печать"));
  connect(print, &QPushButton::clicked, this, [this] { m_page.print(); });

  auto* progress = new ProgressBarWidget(m_page.progressBar(), group);
  progress->setObjectName("velocityReportProgress");
  progress->setGeometry(5, 122, 390, 20);
}

}  // namespace gaspipe
