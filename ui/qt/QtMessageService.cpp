#include "ui/qt/QtMessageService.h"

#include <QApplication>
#include <QMessageBox>

#include "ui/qt/TextEdge.h"

namespace gaspipe {

void QtMessageService::show(const Text& text, const Text& caption, MessageIcon icon) {
  QMessageBox box(icon == MessageIcon::Question ? QMessageBox::Question : QMessageBox::NoIcon, fromText(caption),
                  fromText(text), QMessageBox::Ok, QApplication::activeWindow());
  box.setObjectName(QStringLiteral("messageBox"));
  box.setWindowModality(Qt::ApplicationModal);
  box.exec();
}

}  // namespace gaspipe
