#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "cli/Cli.h"
#include "cli/FileInputBuffer.h"
#include "cli/FileOutputBuffer.h"
#include "ui/DesktopShellOpener.h"
#include "ui/FileSystemWriter.h"

// The command line for node: the same subcommands as the desktop program,
// through the same standard streams. There is no window here, so anything that
// would start one is refused.
int main(int argc, char** argv) {
  using namespace gaspipe;
  cli::FileInputBuffer input(0, false);
  cli::FileOutputBuffer output(1);
  std::istream in(&input);
  std::ostream out(&output);
  DesktopShellOpener shell;
  FileSystemWriter files;
  const std::vector<std::string> args(argv + 1, argv + argc);
  const char* locale = std::getenv("LANG");
  if (const auto status = cli::runCommandLine(args, {in, out, std::cerr, shell, files, locale ? locale : ""})) {
    return *status;
  }
  std::cerr << "gaspipe: no window in this build; open gaspipe.html in a browser\n";
  return 2;
}
