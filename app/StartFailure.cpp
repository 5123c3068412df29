/*
 * Builds the one-line, newline-ended message printed when the window cannot open.
 */
#include "app/StartFailure.h"

namespace gaspipe {

std::string noWindowMessage(const std::string& reason) {
  return "gaspipe: cannot open the window: " + reason + "; see 'gaspipe --help' for the command line\n";
}

}  // namespace gaspipe
