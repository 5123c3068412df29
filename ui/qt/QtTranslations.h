#pragma once

class QCoreApplication;
class QTranslator;

namespace gaspipe {

// Qt's own texts in Russian, as the rest of the program speaks: the buttons
// of its questions (Сохранить / Не сохранять / Отмена), the file dialogs,
// the text fields' context menus. Read from Qt's translations
// (qtbase_ru.qm, Debian's qt6-translations-l10n); returns the translator,
// owned by the application, or nullptr when they are not installed and Qt
// keeps its English.
QTranslator* installQtTranslations(QCoreApplication& application);

}  // namespace gaspipe
