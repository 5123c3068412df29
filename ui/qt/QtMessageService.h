#pragma once

#include "engine/MessageService.h"

namespace gaspipe {

// Shows a modal message box with an OK button over the active window and
// waits until it is closed. An empty caption leaves the title bar empty; any
// other caption is shown whole.
class QtMessageService : public MessageService {
public:
  void show(const Text& text, const Text& caption, MessageIcon icon) override;
};

}  // namespace gaspipe
