/*
 * Shows the page's two message boxes through a message service, and does nothing when no service
 * is given.
 */
#include "hydraulic/HydraulicMessages.h"

#include "engine/Cp1251.h"

namespace gaspipe {

void showDataError(MessageService* messages, ErrorCaption caption) {
  if (messages == nullptr) return;
  // Only the caption depends on the step kind; the text and the missing icon are the same for
  // both.
  messages->show(toCp1251("Проверьте правильность исходных данных!"),
                 toCp1251(caption == ErrorCaption::Single ? "ОШИБКА!" : "ОШИБКА!!!"), MessageIcon::None);
}

void showNoSuchDiameter(MessageService* messages) {
  if (messages == nullptr) return;
  messages->show(toCp1251("Таких диаметров не существует! Может стоит проложить две параллельные ветки?"), Text(),
                 MessageIcon::Question);
}

}  // namespace gaspipe
