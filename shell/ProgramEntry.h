#pragma once

namespace gaspipe {

enum class EntryKind {
  InfoBox,  // only the information box, then exit 0
  Program,  // the command line or the window
};

// Only the first argument is examined, and only "/ih" exactly, byte for byte,
// asks for the information box.
EntryKind entryKind(int argc, const char* const* argv);

}  // namespace gaspipe
