#include "ui/qt/QtShellOpener.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QRegularExpression>

namespace gaspipe {

QUrl QtShellOpener::urlFor(const std::string& target) {
  const QString text = QString::fromStdString(target);
  // A scheme has at least two letters, so a drive letter ("C:\...") stays a path.
  static const QRegularExpression scheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]+:"));
  if (scheme.match(text).hasMatch()) return QUrl(text);
  return QUrl::fromLocalFile(QFileInfo(text).absoluteFilePath());
}

bool QtShellOpener::open(const std::string& target) { return QDesktopServices::openUrl(urlFor(target)); }

}  // namespace gaspipe
