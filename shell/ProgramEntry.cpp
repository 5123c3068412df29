#include "shell/ProgramEntry.h"

#include <string_view>

namespace gaspipe {

EntryKind entryKind(int argc, const char* const* argv) {
  if (argc < 2 || argv[1] == nullptr) return EntryKind::Program;
  return std::string_view(argv[1]) == "/ih" ? EntryKind::InfoBox : EntryKind::Program;
}

}  // namespace gaspipe
