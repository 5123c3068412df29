/*
 * Records every requested target, then answers with the outcome fixed at construction.
 */
#include "ui/RecordingShellOpener.h"

namespace gaspipe {

bool RecordingShellOpener::open(const std::string& target) {
  m_opened.push_back(target);
  return m_succeeds;
}

}  // namespace gaspipe
