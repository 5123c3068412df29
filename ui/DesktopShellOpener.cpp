#include "ui/DesktopShellOpener.h"

#include <filesystem>

#if defined(_WIN32)
#include <windows.h>
#include <shellapi.h>
#elif !defined(__EMSCRIPTEN__)
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

extern char** environ;
#endif

namespace gaspipe {

namespace {

bool isSchemeCharacter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '+' || c == '.' ||
         c == '-';
}

// The target as the handler receives it: an address unchanged, a path absolute.
std::string handlerArgument(const std::string& target) {
  if (DesktopShellOpener::isAddress(target)) return target;
  std::error_code error;
  const std::filesystem::path path(std::u8string(target.begin(), target.end()));
  const std::filesystem::path absolute = std::filesystem::absolute(path, error);
  if (error) return {};
  const std::u8string text = absolute.u8string();
  return std::string(text.begin(), text.end());
}

#ifdef _WIN32
std::wstring wide(const std::string& utf8) {
  const int length = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
  std::wstring out(static_cast<std::size_t>(length), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), out.data(), length);
  return out;
}
#endif

}  // namespace

bool DesktopShellOpener::isAddress(const std::string& target) {
  const auto colon = target.find(':');
  if (colon == std::string::npos || colon < 2) return false;
  const bool letterFirst = (target[0] >= 'a' && target[0] <= 'z') || (target[0] >= 'A' && target[0] <= 'Z');
  if (!letterFirst) return false;
  for (std::size_t i = 1; i < colon; ++i)
    if (!isSchemeCharacter(target[i])) return false;
  return true;
}

bool DesktopShellOpener::open(const std::string& target) {
  const std::string argument = handlerArgument(target);
  if (argument.empty()) return false;
#if defined(_WIN32)
  // ShellExecute reports success with a value above 32.
  const auto result = reinterpret_cast<INT_PTR>(
      ShellExecuteW(nullptr, L"open", wide(argument).c_str(), nullptr, nullptr, SW_SHOWNORMAL));
  return result > 32;
#elif defined(__EMSCRIPTEN__)
  // The browser has no desktop handler to hand a file to.
  return false;
#else
  std::string program = "xdg-open";
  std::string path = argument;
  char* argv[] = {program.data(), path.data(), nullptr};
  // The handler starts with the default signal actions, whatever the command
  // line chose for itself (it ignores a closed pipe).
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  sigset_t defaults;
  sigemptyset(&defaults);
  sigaddset(&defaults, SIGPIPE);
  posix_spawnattr_setsigdefault(&attributes, &defaults);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);
  pid_t child = 0;
  const int spawned = posix_spawnp(&child, program.c_str(), nullptr, &attributes, argv, environ);
  posix_spawnattr_destroy(&attributes);
  if (spawned != 0) return false;
  int status = 0;
  // xdg-open hands the target to the desktop and returns at once.
  if (waitpid(child, &status, 0) != child) return false;
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
#endif
}

}  // namespace gaspipe
