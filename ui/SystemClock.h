#pragma once

#include "ui/PlatformServices.h"

namespace gaspipe {

// Today's date in the computer's local time zone.
class SystemClock : public Clock {
public:
  LocalDate today() override;
};

}  // namespace gaspipe
