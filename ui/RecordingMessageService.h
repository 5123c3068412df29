#pragma once

#include <vector>

#include "engine/MessageService.h"

namespace gaspipe {

// Keeps every message box instead of showing it, in the order shown, for the
// tests and the command line. Whole in this header, so the engine's tests,
// which link the engine alone, record with it too.
class RecordingMessageService : public MessageService {
public:
  struct Message {
    Text text;
    Text caption;
    MessageIcon icon = MessageIcon::None;
    bool operator==(const Message&) const = default;
  };

  void show(const Text& text, const Text& caption, MessageIcon icon) override {
    m_messages.push_back(Message{text, caption, icon});
  }

  const std::vector<Message>& messages() const { return m_messages; }
  void clear() { m_messages.clear(); }

private:
  std::vector<Message> m_messages;
};

}  // namespace gaspipe
