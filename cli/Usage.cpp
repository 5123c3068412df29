/*
 * Holds the command line's help texts as constexpr string views, together with the function that
 * reports a usage error. overviewHelp and commandHelp return views of these constants, which last
 * for the whole program, so callers may keep them. commandHelp returns an empty view for any name
 * it does not know, and callers can test that with empty(). usageError writes the command, the
 * message and a pointer to `gaspipe help COMMAND`, then returns kUsageStatus so that option
 * parsers can return its result directly.
 */
#include "cli/Usage.h"

namespace gaspipe::cli {

namespace {

// This is the text for `gaspipe --help`. It lists every way to start the program, including the
// window modes, which have no help of their own in commandHelp.
constexpr std::string_view kOverview =
    "gaspipe - gas pipeline diameter calculator\n"
    "\n"
    "Usage:\n"
    "  gaspipe                          start the window\n"
    "  gaspipe /ih                      the information box only\n"
    "  gaspipe network-window [FILE]    the network window, on the network FILE if given\n"
    "  gaspipe eval [--exact] FORMULA [ARG...]\n"
    "  gaspipe calc [OPTIONS]\n"
    "  gaspipe batch [--csv] FILE       FILE may be - for standard input\n"
    "  gaspipe network FILE [OPTIONS]   size or check a whole network\n"
    "  gaspipe --help                   this overview; `gaspipe help SUBCOMMAND` for one\n"
    "  gaspipe --version                the version and the build's commit where known\n"
    "\n"
    "Any other argument is ignored and the window starts; where no display can be\n"
    "opened, gaspipe says so and exits 2. The subcommands need no display.\n"
    "\n"
    "Arguments and output are UTF-8; the program works in Windows-1251 texts and\n"
    "writes \"?\" for a character that has no Windows-1251 byte. Output that\n"
    "cannot be written (a full disk, a closed pipe) is reported on standard error\n"
    "with exit status 1.\n";

// This is the help for eval. Its remark about "1,5" describes how the program's own decimal
// conversion reads an argument, which differs from the decimal comma accepted in calc's fields.
constexpr std::string_view kEval =
    "Usage: gaspipe eval [--exact] FORMULA [ARG...]\n"
    "\n"
    "Evaluates FORMULA once with one argument per ARG: %1 is the first ARG, read as\n"
    "a text by the program's decimal conversion (\"1,5\" reads as 15).\n"
    "\n"
    "  --exact   print the result with 17 significant digits (%.17g)\n"
    "\n"
    "Prints the result as the program shows reals and exits 0, or prints\n"
    "\"syntax error at P\" / \"calculation error at P\" and exits 1.\n";

// The calc options are listed in the order a user would fill the window's fields. The exit
// statuses distinguish a report that could not be written (1) from a usage error (2).
constexpr std::string_view kCalc =
    "Usage: gaspipe calc [OPTIONS]\n"
    "\n"
    "Runs one calculation as a user would in the window, in this order:\n"
    "  --category N           network category, 0 to 3\n"
    "  --material N           pipe material, 0 (steel) or 1 (polyethylene)\n"
    "  --loss T               permissible pressure loss field\n"
    "  --pressure T           average pressure field\n"
    "  --flow T               gas flow field\n"
    "  --density T            gas density field\n"
    "  --length T             design length field\n"
    "then \"Рассчитать\" on the hydraulic page. With --velocity or --diameter T the\n"
    "velocity page calculates too:\n"
    "  --velocity             calculate on the velocity page\n"
    "  --diameter T           velocity page diameter field (implies --velocity)\n"
    "  --velocity-pressure T  velocity page pressure field\n"
    "  --report               press \"Вывод на печать\" and write \"Отчет.doc\" into\n"
    "                         the current folder\n"
    "  --open                 open the report with the desktop's handler\n"
    "  --json                 print one JSON object instead of the readable block\n"
    "  --method M             friction factor \"как в программе\" (program, the default)\n"
    "                         or \"по СП 42-101-2003\" (code): by the flow regime and\n"
    "                         the roughness of the pipe material\n"
    "  --trail                add every step of the calculation: formula, arguments,\n"
    "                         result before and after rounding, regime, messages; in\n"
    "                         the JSON as \"trail\", in the report as \"Расчет\"\n"
    "  --catalogue-sizes      pick the smallest pipe of the material's catalogue whose\n"
    "                         inner diameter is not below the design diameter, and\n"
    "                         calculate with that inner diameter\n"
    "Field texts may use a decimal comma (\"0,72\" is 0.72).\n"
    "\n"
    "Exit status 0 when the run completed (whatever messages it produced); 1 when\n"
    "--report was given and the report could not be written (the output is printed\n"
    "all the same, in JSON with \"report\": null); 2 for a usage error.\n";

// The batch help explains the CSV column names, the per-row error objects and the exit statuses. A
// row that cannot be read raises the status to 1 without stopping the batch.
constexpr std::string_view kBatch =
    "Usage: gaspipe batch [--csv] FILE\n"
    "\n"
    "FILE is CSV (UTF-8, RFC 4180 quotes) whose first line names its columns, any of:\n"
    "category, material, loss, pressure, flow, density, length, velocity (0 or 1),\n"
    "diameter, velocity_pressure, method (program or code), catalogue_sizes (0 or 1).\n"
    "Each further line is\n"
    "one section, run as `calc` would run it with those options (an empty cell\n"
    "gives no option), each from a freshly started program. FILE may be - for\n"
    "standard input.\n"
    "\n"
    "Prints JSON Lines, one object per row as `calc --json` gives it with \"row\"\n"
    "added, or with --csv one CSV line per row. With --trail (JSON only) each object\n"
    "carries the \"trail\" of its calculation, as `calc --json --trail` gives it.\n"
    "A row that cannot be read gives\n"
    "{\"row\": n, \"error\": \"...\"} and the batch goes on; the exit status is then 1.\n"
    "Such rows are also a line longer than 1 MiB (\"line too long\") and a quote\n"
    "left open to the end of the input (the error names the line it opened on).\n"
    "The JSON is valid UTF-8 whatever the bytes of the input: a byte that is not\n"
    "UTF-8 is written as U+FFFD.\n"
    "\n"
    "Exit status 0 when every row ran, 1 when a row could not be read, 2 for a\n"
    "usage error or a FILE that cannot be read (the reason is given).\n";

// This help has to match parseOptions and runNetwork in cli/NetworkCommand.cpp. There, --size and
// --check exclude each other, as do --json and --csv; the mode defaults to check unless a section
// lacks a diameter; and a bad file exits 2 through badFile.
constexpr std::string_view kNetwork =
    "Usage: gaspipe network FILE [--size | --check] [--json | --csv]\n"
    "                            [--catalogue FILE] [--method program|code] [--trail]\n"
    "                            [--report] [--save OUT] [--lang ru|en]\n"
    "\n"
    "Reads a network file (JSON, \"format\": \"gaspipe-network\"; FILE may be - for\n"
    "standard input) and sizes or checks the whole network with the formulas of the\n"
    "hydraulic page. Its \"nodes\" and \"sections\" may name CSV files beside it.\n"
    "\n"
    "  --size        give every section without a diameter the smallest catalogue\n"
    "                pipe of its material that passes, along the main direction\n"
    "                from the source to the farthest end, then along each branch\n"
    "                from the pressure at its tee (the network must be a tree)\n"
    "  --check       solve the flows and node pressures of the given pipes, loops\n"
    "                included, by Newton's method\n"
    "                Without either: --check when every section has a diameter.\n"
    "  --json        one JSON object: mode, converged, iterations, nodes, sections,\n"
    "                loops or main direction, messages\n"
    "  --csv         the sections table, an empty line and the nodes table\n"
    "  --catalogue F the pipe sizes to choose from, CSV with the columns\n"
    "                material,label,outer_mm,wall_mm (the program's own otherwise)\n"
    "  --method M    friction factor program (the default) or code, as for calc\n"
    "  --trail       each section's steps, as calc --trail gives them\n"
    "  --report      write \"Отчет по сети.doc\" into the current folder (with\n"
    "                --trail, each section's steps in it too); exit status 1 when\n"
    "                it cannot be written\n"
    "  --save OUT    write the network file OUT with its tables in it and each\n"
    "                sized section's inner diameter filled in, ready for --check;\n"
    "                exit status 1 when it cannot be written\n"
    "  --lang L      the messages and the readable output in Russian (ru, with\n"
    "                decimal commas and table rows counted from 1) or English (en);\n"
    "                Russian by default when LANG starts with ru. JSON keys and\n"
    "                CSV columns stay as they are.\n"
    "\n"
    "Pressures and losses are in the file's unit: Pa for categories 0-2, MPa for 3.\n"
    "Exit status 0 when the run completed (even with sections or nodes outside\n"
    "their limits), 1 when the check did not converge, 2 for a usage error or a\n"
    "bad file, named with the place: a JSON pointer such as /sections/3/length or\n"
    "a CSV file's line. Ids in messages are quoted, with line breaks, tabs, quotes\n"
    "and backslashes escaped; a bad value is echoed up to 80 characters. In the\n"
    "--csv output an id starting with =, +, - or @ is written after a ' so that a\n"
    "spreadsheet does not take it for a formula.\n";

}  // namespace

// Returns the overview shown for --help.
std::string_view overviewHelp() { return kOverview; }

// Only eval, calc, batch and network have their own text. Any other name, network-window included,
// gives an empty view.
std::string_view commandHelp(std::string_view command) {
  if (command == "eval") return kEval;
  if (command == "calc") return kCalc;
  if (command == "batch") return kBatch;
  if (command == "network") return kNetwork;
  return {};
}

// Both lines go to the given stream, usually standard error. The returned kUsageStatus is the exit
// status callers pass on.
int usageError(std::ostream& err, std::string_view command, std::string_view message) {
  err << "gaspipe " << command << ": " << message << "\n"
      << "Try 'gaspipe help " << command << "' for more information.\n";
  return kUsageStatus;
}

}  // namespace gaspipe::cli
