#include "velocity/qt/VelocityPageView.h"

#include "velocity/VelocityBindings.h"
#include "velocity/VelocityLayout.h"

#include <QGroupBox>
#include <QPalette>
#include <QPlainTextEdit>

#include "ui/qt/BoundWidgets.h"
#include "ui/qt/FieldColours.h"
#include "ui/qt/LayoutPlacement.h"
#include "ui/qt/ProgramFonts.h"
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

  // The groups and the help box between them, then the bound controls inside
  // the groups.
  makeGroup(layout::velocity::kInputGroup);
  buildHelpBox();
  makeGroup(layout::velocity::kResultGroup);
  addBoundWidgets(*this, velocityBindings(m_page), layout::velocity::kResultGroup.id);
  applyOverlaps(*this, layout::velocity::kOverlaps);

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

}  // namespace gaspipe
