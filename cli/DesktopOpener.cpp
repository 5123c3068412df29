#include "cli/DesktopOpener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <filesystem>

extern char** environ;

namespace gaspipe::cli {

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

}  // namespace gaspipe::cli
