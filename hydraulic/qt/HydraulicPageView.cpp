/*
 * Builds the Qt widgets of the hydraulic page. The view places itself, sets the program font, a
 * white background and black text, then adds the input group and the result group with navy
 * captions. It binds the controls to the page's models inside the result group and applies
 * overlaps. The page's onBringToFront is pointed at this view and cleared in the destructor, so
 * the page never calls a destroyed view.
 */
#include "hydraulic/qt/HydraulicPageView.h"

#include "hydraulic/HydraulicBindings.h"
#include "hydraulic/HydraulicLayout.h"

#include <QGroupBox>
#include <QPalette>

#include "ui/qt/BoundWidgets.h"
#include "ui/qt/LabelWidget.h"
#include "ui/qt/LayoutPlacement.h"
#include "ui/qt/ProgramFonts.h"

namespace gaspipe {

namespace {

const QColor kWhiteColour(255, 255, 255);
const QColor kBlackText(0, 0, 0);
const QColor kNavyCaption(0, 0, 128);

void paintWhite(QWidget& widget) {
  QPalette palette = widget.palette();
  palette.setColor(QPalette::Window, kWhiteColour);
  widget.setPalette(palette);
  // Without auto-fill the Window colour set in the palette is not painted.
  widget.setAutoFillBackground(true);
}

// The group's caption is navy while every text inside stays black.
void setTextColour(QWidget& widget, const QColor& colour) {
  QPalette palette = widget.palette();
  palette.setColor(QPalette::WindowText, colour);
  widget.setPalette(palette);
}

}  // namespace

HydraulicPageView::HydraulicPageView(HydraulicPage& page, QWidget* parent)
    : QWidget(parent), m_page(page) {
  place(*this, layout::hydraulic::kPage);
  setFont(programFont());
  paintWhite(*this);
  setTextColour(*this, kBlackText);

  // The input group comes first, as the page creates it.
  addGroup(layout::hydraulic::kInputGroup);
  addGroup(layout::hydraulic::kResultGroup);
  addBoundWidgets(*this, hydraulicBindings(m_page), layout::hydraulic::kResultGroup.id);
  // The groups' captions are navy; every caption inside them stays black.
  for (LabelWidget* label : findChildren<LabelWidget*>()) setTextColour(*label, kBlackText);
  applyOverlaps(*this, layout::hydraulic::kOverlaps);

  m_page.onBringToFront = [this] {
    raise();
    show();
  };
}

HydraulicPageView::~HydraulicPageView() { m_page.onBringToFront = nullptr; }

// The order comes from layout::hydraulic::kControls, not from the order widgets were created.
QList<QWidget*> HydraulicPageView::focusOrder() { return focusChain(*this, layout::hydraulic::kControls); }

QGroupBox* HydraulicPageView::addGroup(const layout::Control& control) {
  auto* group = new QGroupBox(fromUtf8(control.caption), this);
  place(*group, control);
  group->setFont(programFont());
  paintWhite(*group);
  setTextColour(*group, kNavyCaption);
  return group;
}

}  // namespace gaspipe
