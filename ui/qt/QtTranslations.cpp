/*
 * Loads Qt's Russian base translations and installs them for the whole application, or cleans up
 * and reports failure.
 */
#include "ui/qt/QtTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace gaspipe {

QTranslator* installQtTranslations(QCoreApplication& application) {
  auto* translator = new QTranslator(&application);
  // Russian whatever the desktop's language: every other text is.
  const QLocale russian(QLocale::Russian, QLocale::Russia);
  if (!translator->load(russian, QStringLiteral("qtbase"), QStringLiteral("_"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath)) ||
      !QCoreApplication::installTranslator(translator)) {
    // Deleted now rather than left as an unused child of the application until it exits.
    delete translator;
    return nullptr;
  }
  return translator;
}

}  // namespace gaspipe
