#pragma once

#include "engine/MessageService.h"

namespace gaspipe {

// Which caption a failed step's box carries: the input-side steps say
// "ОШИБКА!", the hydraulic page's velocity, friction and pressure-drop checks
// of the standard diameter "ОШИБКА!!!".
enum class ErrorCaption { InputStep, CheckStep };

// The box of a failed calculation step. A missing service shows nothing.
void showDataError(MessageService* messages, ErrorCaption caption);

}  // namespace gaspipe
