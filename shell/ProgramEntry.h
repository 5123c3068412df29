#pragma once

#include <string>

namespace gaspipe {

enum class EntryKind {
  InfoBox,        // only the information box, then exit 0
  Program,        // the command line or the window
  NetworkWindow,  // the network window alone, on a file when one is named
};

// Only the first argument is examined: "/ih" exactly, byte for byte, asks for
// the information box; "network-window", or a network file ("*.gpnet.json",
// as the file manager passes one), for the network window.
EntryKind entryKind(int argc, const char* const* argv);

// The network file the network window opens: the argument after
// "network-window", or the network file given first; empty for none.
std::string networkFileArgument(int argc, const char* const* argv);

}  // namespace gaspipe
