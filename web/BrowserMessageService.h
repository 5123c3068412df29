#pragma once

#include <deque>

#include "engine/MessageService.h"

namespace gaspipe::web {

// Message boxes of the page. A box cannot stop the program's chain in a
// browser, so each box is queued where the chain raises it and the chain goes
// on; the page shows the queue as modal dialogs, one at a time in the order
// raised, and the user's OK takes the first one away.
class BrowserMessageService : public MessageService {
public:
  struct Box {
    Text text;
    Text caption;
    MessageIcon icon = MessageIcon::None;
  };

  void show(const Text& text, const Text& caption, MessageIcon icon) override;

  const std::deque<Box>& pending() const { return m_pending; }
  // The user pressed OK on the box in front.
  void dismissFirst();

private:
  std::deque<Box> m_pending;
};

}  // namespace gaspipe::web
