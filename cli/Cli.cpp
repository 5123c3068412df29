/*
 * Dispatches on the first argument to the help, version, eval, calc, batch or network handler and
 * turns each into an exit status. An argument that names none of these and does not start with
 * "--" is left to the window. Every handled command ends in checkedStatus, so output lost on a
 * failed write becomes failure status with the system's reason.
 */
#include "cli/Cli.h"

#include "cli/BatchCommand.h"
#include "cli/CalcCommand.h"
#include "cli/EvalCommand.h"
#include "cli/FileOutputBuffer.h"
#include "cli/NetworkCommand.h"
#include "cli/Usage.h"
#include "cli/Version.h"

namespace gaspipe::cli {

namespace {

// With no arguments it prints the overview. Otherwise it prints one subcommand's help, for example
// "help calc" prints commandHelp("calc").
int runHelp(const std::vector<std::string>& args, const Console& console) {
  if (args.empty()) {
    console.out << overviewHelp();
    return 0;
  }
  const std::string_view text = commandHelp(args.front());
  // An empty view means the name is not a known subcommand; the overview follows the error so the
  // user sees the valid names.
  if (text.empty()) {
    console.err << "gaspipe help: unknown subcommand '" << args.front() << "'\n" << overviewHelp();
    return kUsageStatus;
  }
  console.out << text;
  return 0;
}

// Everything written must have reached the output for the run to count.
int checkedStatus(int status, const Console& console) {
  console.out.flush();
  // Tested after the flush, so a failure in the buffered tail counts too.
  if (console.out) return status;
  console.err << "gaspipe: cannot write the output: " << outputFailureReason(console.out) << '\n';
  return kFailureStatus;
}

}  // namespace

std::optional<int> runCommandLine(const std::vector<std::string>& args, const Console& console) {
  // Nothing after the program's name starts the window.
  if (args.empty()) return std::nullopt;
  const std::string& command = args.front();
  const std::vector<std::string> rest(args.begin() + 1, args.end());

  int status = 0;
  if (command == "--help" || command == "-h") {
    status = runHelp({}, console);
  } else if (command == "--version") {
    console.out << versionLine() << '\n';
  } else if (command == "help") {
    status = runHelp(rest, console);
  } else if (command == "eval") {
    status = runEval(rest, console.out, console.err);
  } else if (command == "calc") {
    status = runCalc(rest, console);
  } else if (command == "batch") {
    status = runBatch(rest, console);
  } else if (command == "network") {
    status = runNetwork(rest, console);
  } else if (command.rfind("--", 0) == 0) {
    console.err << "gaspipe: unknown option '" << command << "'\n" << overviewHelp();
    status = kUsageStatus;
  } else {
    // Any other argument is for the window, which ignores it.
    return std::nullopt;
  }
  return checkedStatus(status, console);
}

}  // namespace gaspipe::cli
