#include <iostream>

#include "cli/Cli.h"

// The command line for node: the same subcommands as the desktop program. There
// is no window here, so anything that would start one is refused.
int main(int argc, char** argv) {
  if (const std::optional<int> status = gaspipe::cli::runCommandLine(argc, argv)) return *status;
  std::cerr << "gaspipe: no window in this build; open gaspipe.html in a browser\n";
  return 2;
}
