#include "cli/Cli.h"

#include <iostream>
#include <string>
#include <vector>

#include "cli/BatchCommand.h"
#include "cli/CalcCommand.h"
#include "cli/EvalCommand.h"
#include "cli/Usage.h"

namespace gaspipe::cli {

namespace {

int runHelp(const std::vector<std::string>& args) {
  if (args.empty()) {
    std::cout << overviewHelp();
    return 0;
  }
  const std::string_view text = commandHelp(args.front());
  if (text.empty()) {
    std::cerr << "gaspipe help: unknown subcommand '" << args.front() << "'\n" << overviewHelp();
    return kUsageStatus;
  }
  std::cout << text;
  return 0;
}

}  // namespace

std::optional<int> runCommandLine(int argc, char** argv) {
  if (argc < 2) return std::nullopt;
  const std::string command = argv[1];
  const std::vector<std::string> rest(argv + 2, argv + argc);

  if (command == "--help" || command == "-h") return runHelp({});
  if (command == "help") return runHelp(rest);
  if (command == "eval") return runEval(rest, std::cout, std::cerr);
  if (command == "calc") return runCalc(rest, std::cout, std::cerr);
  if (command == "batch") return runBatch(rest, std::cin, std::cout, std::cerr);
  if (command.rfind("--", 0) == 0) {
    std::cerr << "gaspipe: unknown option '" << command << "'\n" << overviewHelp();
    return kUsageStatus;
  }
  // Any other argument is for the window, which ignores it.
  return std::nullopt;
}

}  // namespace gaspipe::cli
