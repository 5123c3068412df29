/*
 * Joins the program name, version and, when known, the build commit into one line.
 */
#include "cli/Version.h"

namespace gaspipe::cli {

std::string versionLine() {
  std::string line = "gaspipe ";
  line += programVersion();
  // An empty commit adds nothing, giving just "gaspipe 4.62".
  if (!buildCommit().empty()) {
    line += " (commit ";
    line += buildCommit();
    line += ')';
  }
  return line;
}

}  // namespace gaspipe::cli
