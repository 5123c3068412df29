/*
 * Builds a top-level window whose only content is a read-only plain-text box, filled from the
 * model's caption and text, and handles its closing. Closing tells the model to hide and then
 * reactivates the window that was active when showInFront ran. Escape goes through close() and so
 * takes the same path.
 */
#include "shell/qt/InfoWindow.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QScrollBar>
#include <QVBoxLayout>

#include "shell/qt/OuterGeometry.h"
#include "ui/qt/LayoutPlacement.h"
#include "ui/qt/ProgramFonts.h"
#include "ui/qt/TextEdge.h"

namespace gaspipe {

InfoWindow::InfoWindow(InfoWindowModel& model, const layout::Control& window, QWidget* parent)
    : QWidget(parent, Qt::Window), m_model(model), m_text(new QPlainTextEdit(this)) {
  setObjectName(fromUtf8(window.id));
  setWindowTitle(fromText(model.caption()));
  setFont(programFont());

  m_text->setObjectName(QStringLiteral("text"));
  m_text->setFont(programFont());
  // Qt keeps paragraphs apart by "\n"; the texts come with CR LF.
  QString text = fromText(model.text());
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  m_text->setPlainText(text);
  m_text->setReadOnly(true);
  // Keyboard selection is allowed as well as mouse selection, so text can be picked and copied
  // without a mouse, while editing stays off.
  m_text->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  m_text->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  m_text->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  m_text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  QPalette colours = m_text->palette();
  // Base and Text are set in all three colour groups, so the cream and navy stay the same when the
  // window is inactive or disabled.
  for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
    colours.setColor(group, QPalette::Base, QColor(255, 251, 240));
    colours.setColor(group, QPalette::Text, QColor(0, 0, 128));
  }
  // The selection stays visible when the box loses the focus.
  colours.setColor(QPalette::Inactive, QPalette::Highlight, colours.color(QPalette::Active, QPalette::Highlight));
  colours.setColor(QPalette::Inactive, QPalette::HighlightedText,
                   colours.color(QPalette::Active, QPalette::HighlightedText));
  m_text->setPalette(colours);

  auto* layout = new QVBoxLayout(this);
  // Zero margins let the text box fill the whole client area.
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(m_text);

  // Free sizing only sets the starting size, so the user can still resize the window and the text
  // rewraps to the new width.
  OuterGeometry::apply(*this, rectOf(window), OuterGeometry::Sizing::Free);
}

void InfoWindow::closeEvent(QCloseEvent* event) {
  // The model is told first. Accepting then lets Qt hide the widget, and the window remembered by
  // showInFront gets the focus back; nothing is activated if there was none or it has been
  // destroyed.
  m_model.hide();
  event->accept();
  m_previous.activate();
}

void InfoWindow::keyPressEvent(QKeyEvent* event) {
  // Escape calls close() rather than hide(), so closeEvent runs and the model learns of it. Other
  // keys get QWidget's default handling.
  if (event->key() == Qt::Key_Escape) {
    close();
    return;
  }
  QWidget::keyPressEvent(event);
}

}  // namespace gaspipe
