#pragma once

#include "engine/MessageService.h"

namespace gaspipe {

// Which caption a failed step's box carries: the input-side steps say
// "ОШИБКА!", the velocity, friction and pressure-drop steps "ОШИБКА!!!".
enum class ErrorCaption { Single, Triple };

// The box of a failed calculation step. A missing service shows nothing.
void showDataError(MessageService* messages, ErrorCaption caption);
// The box shown when the design diameter lies beyond the standard series.
void showNoSuchDiameter(MessageService* messages);

}  // namespace gaspipe
