/*
 * Forwards open requests to the wrapped opener, holding back repeats of one target within the
 * quiet time.
 */
#include "ui/ThrottledShellOpener.h"

namespace gaspipe {

bool ThrottledShellOpener::open(const std::string& target) {
  if (!m_shell) return false;
  const std::chrono::steady_clock::time_point now = m_clock.now();
  const auto last = m_lastLaunch.find(target);
  if (last != m_lastLaunch.end() && now - last->second < kQuietTime) return true;
  if (!m_shell->open(target)) return false;
  // The time is stored only after a launch succeeds, so a failed one leaves the next request free
  // to retry.
  m_lastLaunch[target] = now;
  return true;
}

}  // namespace gaspipe
