/*
 * Reads the wall clock and turns it into a local calendar date through each platform's reentrant
 * localtime.
 */
#include "ui/SystemClock.h"

#include <chrono>
#include <ctime>

namespace gaspipe {

LocalDate SystemClock::today() {
  const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm local{};
#ifdef _WIN32
  localtime_s(&local, &now);
#else
  localtime_r(&now, &local);
#endif
  // tm_mon counts from zero and tm_year from 1900, so both are shifted to calendar numbers.
  return LocalDate{local.tm_mday, local.tm_mon + 1, local.tm_year + 1900};
}

}  // namespace gaspipe
