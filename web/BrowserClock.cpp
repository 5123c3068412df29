#include "web/BrowserClock.h"

#include <emscripten.h>

namespace gaspipe::web {

namespace {

// Day, month and year in one number: yyyymmdd.
EM_JS(int, localDateNumber, (), {
  const now = new Date();
  return now.getFullYear() * 10000 + (now.getMonth() + 1) * 100 + now.getDate();
});

}  // namespace

LocalDate BrowserClock::today() {
  const int date = localDateNumber();
  return LocalDate{date % 100, date / 100 % 100, date / 10000};
}

}  // namespace gaspipe::web
