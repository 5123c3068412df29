#pragma once

#include <sys/resource.h>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace gaspipe::testing {

// How a program run by the tests ended and what it printed.
struct ChildResult {
  int status = -1;  // the exit status; -1 when a signal ended it
  int signal = 0;   // the signal that ended it, 0 if none
  std::string out;
  std::string err;
  long maxResidentKiB = 0;
};

// One run of a program, its standard streams connected to the test.
struct ChildRun {
  std::vector<std::string> args = {};  // args[0] is the program's path
  // Variables set (a value) or removed (none) on top of the test's environment.
  std::map<std::string, std::optional<std::string>> environment = {};
  // Writes the standard input piece by piece: called until it returns false.
  std::function<bool(std::string& piece)> input = {};
  std::string outputPath = {};     // standard output goes to this file instead of being read
  bool closeOutputAtOnce = false;  // the reading end of standard output is closed before the program starts
};

ChildResult runChild(const ChildRun& run);

// The whole of text as the input of a run.
std::function<bool(std::string&)> inputOf(std::string text);

}  // namespace gaspipe::testing
