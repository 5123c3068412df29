#pragma once

#include <istream>
#include <ostream>
#include <string_view>

namespace gaspipe {
class FileWriter;
class ShellOpener;
}  // namespace gaspipe

namespace gaspipe::cli {

// What a command-line run reads and writes, and the platform services it asks
// for: the program's standard streams and the desktop, or a test's stand-ins.
struct Console {
  std::istream& in;
  std::ostream& out;
  std::ostream& err;
  ShellOpener& shell;  // opens the report for `calc --open`
  FileWriter& files;   // writes the report for `calc --report`
  std::string_view locale;  // the environment's LANG, empty where it is not set
};

}  // namespace gaspipe::cli
