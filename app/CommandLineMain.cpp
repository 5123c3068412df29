#include <csignal>
#include <cstdlib>
#if defined(__GLIBC__)
#include <malloc.h>
#endif
#include <iostream>
#include <string>
#include <vector>

#include "app/WindowLauncher.h"
#include "cli/Cli.h"
#include "cli/FileInputBuffer.h"
#include "cli/FileOutputBuffer.h"
#include "ui/DesktopShellOpener.h"
#include "ui/FileSystemWriter.h"

// `gaspipe`: the command line, which loads no Qt; anything that is not a
// subcommand goes on to the window program.
int main(int argc, char** argv) {
  using namespace gaspipe;
#ifndef _WIN32
  // A closed pipe is then a failed write, reported like a full disk.
  std::signal(SIGPIPE, SIG_IGN);
#endif
#if defined(__GLIBC__)
  // Blocks of 128 KiB and more go back to the system as soon as they are
  // freed. glibc would otherwise raise that bound to the largest block freed
  // so far (a network file's text, the node ordering's workspace), and the
  // room freed before a network check would stay with the process during it.
  mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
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
  return startWindowProgram(argv);
}
