#include "ui/qt/QtMessageService.h"

#include <QApplication>
#include <QGridLayout>
#include <QMessageBox>
#include <QSpacerItem>

#include "ui/qt/TextEdge.h"
#include "ui/qt/WindowCaption.h"

namespace gaspipe {

void QtMessageService::show(const Text& text, const Text& caption, MessageIcon icon) {
  QMessageBox box(icon == MessageIcon::Question ? QMessageBox::Question : QMessageBox::NoIcon, fromText(caption),
                  fromText(text), QMessageBox::Ok, QApplication::activeWindow());
  box.setObjectName(QStringLiteral("messageBox"));
  box.setWindowModality(Qt::ApplicationModal);
  if (caption.empty()) {
    showEmptyCaption(box);
  } else if (auto* grid = qobject_cast<QGridLayout*>(box.layout())) {
    // The box sizes itself to its text and buttons; a spacer across it keeps
    // the caption from being cut in the title bar.
    grid->addItem(new QSpacerItem(titleBarWidthFor(box.windowTitle(), box.font()), 0, QSizePolicy::Minimum,
                                  QSizePolicy::Fixed),
                  grid->rowCount(), 0, 1, grid->columnCount());
  }
  box.exec();
}

}  // namespace gaspipe
