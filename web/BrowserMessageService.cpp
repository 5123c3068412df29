/*
 * Queues message boxes: show appends at the back, and dismissFirst removes the front box or does
 * nothing when the queue is empty.
 */
#include "web/BrowserMessageService.h"

namespace gaspipe::web {

void BrowserMessageService::show(const Text& text, const Text& caption, MessageIcon icon) {
  m_pending.push_back(Box{text, caption, icon});
}

void BrowserMessageService::dismissFirst() {
  if (!m_pending.empty()) m_pending.pop_front();
}

}  // namespace gaspipe::web
