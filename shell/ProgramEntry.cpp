/*
 * Sorts a launch by its first argument into the information box, the network window or the
 * ordinary program, and finds the network file to open from the same arguments.
 */
#include "shell/ProgramEntry.h"

#include <string_view>

namespace gaspipe {
namespace {

constexpr std::string_view kNetworkWindow = "network-window";
constexpr std::string_view kNetworkFileEnding = ".gpnet.json";

bool isNetworkFile(std::string_view argument) {
  // The length check rejects a bare ".gpnet.json" that has no name before the ending.
  return argument.size() > kNetworkFileEnding.size() && argument.ends_with(kNetworkFileEnding);
}

}  // namespace

EntryKind entryKind(int argc, const char* const* argv) {
  if (argc < 2 || argv[1] == nullptr) return EntryKind::Program;
  const std::string_view first(argv[1]);
  if (first == "/ih") return EntryKind::InfoBox;
  if (first == kNetworkWindow || isNetworkFile(first)) return EntryKind::NetworkWindow;
  return EntryKind::Program;
}

std::string networkFileArgument(int argc, const char* const* argv) {
  if (entryKind(argc, argv) != EntryKind::NetworkWindow) return {};
  // A network file given first is itself the file to open. After "network-window", the next
  // argument is the file, or the result is empty when there is none.
  if (argv[1] != kNetworkWindow) return argv[1];
  return argc > 2 && argv[2] != nullptr ? argv[2] : std::string();
}

}  // namespace gaspipe
