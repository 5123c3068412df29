/*
 * Finds the window program and hands the call over to it. ownFolder asks the platform for this
 * executable's path and only falls back to argv[0]; startWindowProgram then tries two paths under
 * that folder in turn, collecting every one that is not a regular file for the error line. On
 * POSIX a successful execv never returns, so the code after it runs only on failure; on Windows
 * the child is awaited and its status returned.
 */
#include "app/WindowLauncher.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#ifdef _WIN32
#include <process.h>
#include <windows.h>
#else
#include <unistd.h>
#endif

#include "app/StartFailure.h"

#ifndef GASPIPE_WINDOW_INSTALL_DIR
// Taken relative to this program's folder; with this default the second candidate normalises to
// the same path as the first.
#define GASPIPE_WINDOW_INSTALL_DIR "."
#endif

namespace gaspipe {

namespace {

#ifdef _WIN32
constexpr const char* kWindowProgram = "gaspipe-window.exe";
#else
constexpr const char* kWindowProgram = "gaspipe-window";
#endif

// The folder of this program's own file, whatever folder it was started from.
std::filesystem::path ownFolder(const char* argv0) {
  std::error_code error;
#if defined(_WIN32)
  wchar_t buffer[MAX_PATH];
  const DWORD length = GetModuleFileNameW(nullptr, buffer, MAX_PATH);
  if (length > 0 && length < MAX_PATH) return std::filesystem::path(std::wstring(buffer, length)).parent_path();
#elif defined(__linux__)
  const auto self = std::filesystem::read_symlink("/proc/self/exe", error);
  if (!error) return self.parent_path();
#endif
  // Otherwise argv0 is resolved against the current folder, so a bare name such as "gaspipe"
  // yields the current folder.
  return std::filesystem::absolute(argv0 != nullptr ? argv0 : "", error).parent_path();
}

}  // namespace

int startWindowProgram(char** argv) {
  const std::filesystem::path folder = ownFolder(argv[0]);
  const std::filesystem::path candidates[] = {
      folder / kWindowProgram,
      (folder / GASPIPE_WINDOW_INSTALL_DIR / kWindowProgram).lexically_normal(),
  };
  std::string tried;
  for (const auto& candidate : candidates) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(candidate, error)) {
      tried += (tried.empty() ? "" : ", ") + candidate.string();
      continue;
    }
    const std::string path = candidate.string();
#ifdef _WIN32
    const intptr_t status = _spawnv(_P_WAIT, path.c_str(), argv);
    if (status != -1) return static_cast<int>(status);
#else
    // The command line ignores a closed pipe to report it; the window takes
    // the default again.
    std::signal(SIGPIPE, SIG_DFL);
    execv(path.c_str(), argv);
#endif
    // Reached only when execv failed, or when _spawnv returned -1; errno holds the cause in both
    // cases.
    std::fprintf(stderr, "gaspipe: cannot start %s: %s\n", path.c_str(), std::strerror(errno));
    return kNoWindowStatus;
  }
  std::fprintf(stderr, "gaspipe: the window program is missing (looked for %s)\n", tried.c_str());
  return kNoWindowStatus;
}

}  // namespace gaspipe
