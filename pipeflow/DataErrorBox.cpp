/*
 * Shows the fixed data-error box. ErrorCaption selects the short caption for input steps and the
 * longer one for check steps.
 */
#include "pipeflow/DataErrorBox.h"

#include "engine/Cp1251.h"

namespace gaspipe {

void showDataError(MessageService* messages, ErrorCaption caption) {
  if (messages == nullptr) return;
  messages->show(toCp1251("Проверьте правильность исходных данных!"),
                 toCp1251(caption == ErrorCaption::InputStep ? "ОШИБКА!" : "ОШИБКА!!!"), MessageIcon::None);
}

}  // namespace gaspipe
