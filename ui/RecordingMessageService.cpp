/*
 * Records each message box by appending its text, caption and icon in call order.
 */
#include "ui/RecordingMessageService.h"

namespace gaspipe {

void RecordingMessageService::show(const Text& text, const Text& caption, MessageIcon icon) {
  m_messages.push_back(Message{text, caption, icon});
}

}  // namespace gaspipe
