#pragma once

#include "ui/PlatformServices.h"

namespace gaspipe::web {

// Today's local date as the browser tells it.
class BrowserClock : public Clock {
public:
  LocalDate today() override;
};

}  // namespace gaspipe::web
