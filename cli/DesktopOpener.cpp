#include "cli/DesktopOpener.h"

#include <filesystem>

#ifndef __EMSCRIPTEN__
#include <spawn.h>
#include <sys/wait.h>

extern char** environ;
#endif

namespace gaspipe::cli {

#ifdef __EMSCRIPTEN__
// The command line compiled for node starts no other programs: nothing opens.
bool DesktopOpener::open(const std::string&) { return false; }
#else
bool DesktopOpener::open(const std::string& target) {
  std::error_code error;
  const std::string path = std::filesystem::absolute(target, error).string();
  if (error) return false;
  std::string program = "xdg-open";
  char* argv[] = {program.data(), const_cast<char*>(path.c_str()), nullptr};
  pid_t child = 0;
  if (posix_spawnp(&child, "xdg-open", nullptr, nullptr, argv, environ) != 0) return false;
  int status = 0;
  // xdg-open hands the file to the desktop and returns at once.
  waitpid(child, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}
#endif

}  // namespace gaspipe::cli
