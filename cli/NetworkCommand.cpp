/*
 * Implements the `network` subcommand: it parses the arguments into NetworkOptions, then reads an
 * optional pipe catalogue, the network JSON and any node or section CSV tables that JSON names. It
 * runs the network solver and writes the result as text, JSON or CSV, and can also write a report
 * document and a saved network file. Read and parse failures go through badFile, which names the
 * file, renders the message in the chosen language and yields kUsageStatus. Option errors go
 * through usageError. The steps run in a fixed order, so a failure at any step stops every step
 * after it.
 */
#include "cli/NetworkCommand.h"

#include <cstring>
#include <filesystem>
#include <memory>
#include <optional>
#include <variant>

#include "cli/FileInputBuffer.h"
#include "cli/NetworkOutput.h"
#include "cli/Usage.h"
#include "netedit/NetworkReportOf.h"
#include "netedit/SizedDiameters.h"
#include "network/NetworkCsvReader.h"
#include "network/NetworkJsonReader.h"
#include "network/NetworkJsonWriter.h"
#include "network/NetworkRun.h"
#include "report/NetworkReport.h"
#include "ui/FileSystemWriter.h"
#include "ui/SystemClock.h"

namespace gaspipe::cli {
namespace {

using network::kMaxNetworkFileBytes;
using network::MessageKind;
using network::NetworkMessage;

// Command-line choices. An empty file, catalogue or save string means the option was not given. An
// unset optional leaves the choice to runNetwork: the mode comes from the diameters, the method
// from the network file, and the language from the locale.
struct NetworkOptions {
  std::string file;
  std::optional<network::NetworkMode> mode;
  // Stays Text unless --json or --csv is given; parseOptions refuses the two together.
  enum class Format { Text, Json, Csv } format = Format::Text;
  std::string catalogue;
  std::optional<FrictionMethod> method;
  bool trail = false;
  bool report = false;
  std::string save;  // the network written here, sized pipes filled in
  std::optional<network::Language> language;
};

// Reads a whole input, refusing one larger than the network file limit.
// Returns why when it cannot.
std::optional<NetworkMessage> readAll(std::istream& in, std::string& text) {
  // Reads in 64 KiB chunks until a read yields nothing. The limit is checked before each append,
  // so text never grows past kMaxNetworkFileBytes, even for input that never reports its size.
  char buffer[1 << 16];
  for (;;) {
    in.read(buffer, sizeof buffer);
    const auto count = in.gcount();
    if (count <= 0) break;
    if (text.size() + static_cast<std::size_t>(count) > kMaxNetworkFileBytes) {
      // The limit is reported in MiB by shifting away 20 bits, so a limit of 16777216 bytes is
      // reported as 16.
      return NetworkMessage{MessageKind::InputTooLarge}.withNumber(static_cast<double>(kMaxNetworkFileBytes >> 20),
                                                                    network::Unit::MiB);
    }
    text.append(buffer, static_cast<std::size_t>(count));
  }
  // A read error ends the loop just as end of input does, so it is looked for afterwards. Only a
  // FileInputBuffer keeps an error number to give to strerror; any other stream buffer gets no
  // such report here.
  if (const auto* file = dynamic_cast<const FileInputBuffer*>(in.rdbuf()); file && file->error() != 0) {
    return NetworkMessage{MessageKind::CannotRead}.withDetail(std::strerror(file->error()));
  }
  return std::nullopt;
}

// A file by path, or standard input for "-".
std::optional<NetworkMessage> readInput(const std::string& path, const Console& console, std::string& text) {
  if (path == "-") return readAll(console.in, text);
  // openForReading gives either a nonzero error number or a descriptor that the FileInputBuffer
  // below reads from.
  const OpenedInput opened = openForReading(path);
  if (opened.error != 0) return NetworkMessage{MessageKind::CannotRead}.withDetail(std::strerror(opened.error));
  // Room for the whole file at once: a text grown by doubling holds up to
  // twice the file, and both copies while it grows.
  std::error_code failed;
  const auto size = std::filesystem::file_size(path, failed);
  // The buffer is reserved only when the size is known and within the limit. A larger file gets no
  // reservation and is refused by readAll once the limit is reached.
  if (!failed && size <= kMaxNetworkFileBytes) text.reserve(static_cast<std::size_t>(size));
  FileInputBuffer buffer(opened.descriptor, true);
  std::istream in(&buffer);
  return readAll(in, text);
}

// A table file named by the network file, beside it.
std::string besideOf(const std::string& networkFile, const std::string& tableFile) {
  // Empty names, absolute paths and a network read from standard input keep the table name
  // unchanged. Otherwise the network file's folder is put in front: "nets/a.json" with "nodes.csv"
  // gives "nets/nodes.csv", while "a.json", which has no slash, leaves "nodes.csv".
  if (tableFile.empty() || tableFile.front() == '/' || networkFile == "-") return tableFile;
  const auto slash = networkFile.rfind('/');
  return slash == std::string::npos ? tableFile : networkFile.substr(0, slash + 1) + tableFile;
}

// Prints "gaspipe network: FILE: message", writing "-" as standard input in the chosen language.
// It returns kUsageStatus, so a bad file exits with the same status as a usage error.
int badFile(const Console& console, const std::string& file, const NetworkMessage& message, network::Language language) {
  const bool russian = language == network::Language::Russian;
  console.err << "gaspipe network: " << (file == "-" ? (russian ? "стандартный ввод" : "standard input") : file) << ": "
              << network::renderMessage(message, language) << '\n';
  return kUsageStatus;
}

// Returns either the options or the exit status already returned by usageError, which has printed
// the reason.
std::variant<NetworkOptions, int> parseOptions(const std::vector<std::string>& args, const Console& console) {
  NetworkOptions options;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // Advances i past the value it takes, so that value is never read as an option or a FILE. It
    // returns nullopt when the option is the last argument.
    auto value = [&]() -> std::optional<std::string> {
      if (i + 1 >= args.size()) return std::nullopt;
      return args[++i];
    };
    if (arg == "--size" || arg == "--check") {
      const auto mode = arg == "--size" ? network::NetworkMode::Size : network::NetworkMode::Check;
      // Repeating the same mode is accepted; only --size together with --check is refused.
      if (options.mode && *options.mode != mode) return usageError(console.err, "network", "--size and --check exclude each other");
      options.mode = mode;
    } else if (arg == "--json" || arg == "--csv") {
      const auto format = arg == "--json" ? NetworkOptions::Format::Json : NetworkOptions::Format::Csv;
      if (options.format != NetworkOptions::Format::Text && options.format != format) {
        return usageError(console.err, "network", "--json and --csv exclude each other");
      }
      options.format = format;
    } else if (arg == "--trail") {
      options.trail = true;
    } else if (arg == "--report") {
      options.report = true;
    } else if (arg == "--save") {
      const auto file = value();
      if (!file) return usageError(console.err, "network", "--save needs a FILE");
      options.save = *file;
    } else if (arg == "--catalogue") {
      const auto file = value();
      if (!file) return usageError(console.err, "network", "--catalogue needs a FILE");
      options.catalogue = *file;
    } else if (arg == "--method") {
      const auto method = value();
      if (!method || (*method != "program" && *method != "code")) {
        return usageError(console.err, "network", "--method needs program or code");
      }
      options.method = *method == "code" ? FrictionMethod::Code : FrictionMethod::Program;
    } else if (arg == "--lang") {
      const auto language = value();
      if (!language || (*language != "ru" && *language != "en")) {
        return usageError(console.err, "network", "--lang needs ru or en");
      }
      options.language = *language == "ru" ? network::Language::Russian : network::Language::English;
    } else if (arg != "-" && arg.rfind('-', 0) == 0) {
      return usageError(console.err, "network", "unknown option '" + arg + "'");
    } else if (!options.file.empty()) {
      return usageError(console.err, "network", "only one FILE may be given");
    } else {
      options.file = arg;
    }
  }
  if (options.file.empty()) return usageError(console.err, "network", "a FILE (or - for standard input) is required");
  // The trail has no place in the CSV tables, so --trail with --csv is a usage error.
  if (options.trail && options.format == NetworkOptions::Format::Csv) {
    return usageError(console.err, "network", "--trail comes in the JSON and the text output, not with --csv");
  }
  return options;
}

// «Отчет по сети.doc» in the current folder, as `calc --report` writes «Отчет.doc».
bool writeNetworkReport(const network::Network& net, const network::NetworkResult& result, const Console& console,
                        network::Language language) {
  // The content comes from networkReportOf, dated with SystemClock's today. The file name is
  // relative, so the file goes into the current folder.
  SystemClock clock;
  FileSystemWriter files;
  if (files.write(report::networkReportFileName(), netedit::networkReportOf(net, result, clock.today()))) return true;
  if (language == network::Language::Russian) {
    console.err << "gaspipe network: отчёт «" << report::networkReportFileName()
                << "» не удалось записать в текущую папку\n";
  } else {
    console.err << "gaspipe network: the report \"" << report::networkReportFileName()
                << "\" could not be written in the current folder\n";
  }
  // The reason has been printed; runNetwork turns false into kFailureStatus.
  return false;
}

// The network file again, its tables in it, with each pipe a sizing chose as
// the section's diameter; ready for --check.
bool saveNetwork(network::Network net, const network::NetworkResult& result, const std::string& path,
                 const Console& console, network::Language language) {
  // net is a copy, so filling in the sized diameters and clearing the table names leaves the
  // caller's network untouched.
  if (result.mode == network::NetworkMode::Size) netedit::takeSizedDiameters(net, result);
  // With the CSV table names cleared, the saved file holds the nodes and sections itself instead
  // of pointing at tables beside the input.
  net.nodesFile.clear();
  net.sectionsFile.clear();
  if (console.files.write(path, network::writeNetworkJson(net))) return true;
  if (language == network::Language::Russian) {
    console.err << "gaspipe network: сеть не удалось сохранить в «" << path << "»\n";
  } else {
    console.err << "gaspipe network: the network could not be saved to \"" << path << "\"\n";
  }
  return false;
}

}  // namespace

int runNetwork(const std::vector<std::string>& args, const Console& console) {
  auto parsed = parseOptions(args, console);
  // The int alternative is an exit status from a usage error that has already been reported.
  if (const int* status = std::get_if<int>(&parsed)) return *status;
  const NetworkOptions& options = std::get<NetworkOptions>(parsed);
  // --lang wins; otherwise the language follows console.locale.
  const network::Language language = options.language.value_or(network::languageOfLocale(console.locale));

  std::optional<flow::PipeCatalogue> ownCatalogue;
  if (!options.catalogue.empty()) {
    std::string text;
    if (auto reason = readInput(options.catalogue, console, text)) {
      // The generic read kinds are turned into catalogue kinds, so the message says it was the
      // catalogue that failed, not the network.
      reason->kind = reason->kind == MessageKind::InputTooLarge ? MessageKind::CatalogueTooLarge
                                                                : MessageKind::CatalogueCannotBeRead;
      return badFile(console, options.catalogue, *reason, language);
    }
    auto catalogue = flow::PipeCatalogue::parse(text);
    if (auto* error = std::get_if<std::string>(&catalogue)) {
      return badFile(console, options.catalogue, NetworkMessage{MessageKind::BadCatalogue}.withDetail(*error), language);
    }
    ownCatalogue = std::get<flow::PipeCatalogue>(std::move(catalogue));
  }
  // The program's standard catalogue is used when no --catalogue is given. ownCatalogue must
  // outlive the run, because only a reference is kept.
  const flow::PipeCatalogue& catalogue = ownCatalogue ? *ownCatalogue : flow::PipeCatalogue::standard();

  std::string text;
  if (auto reason = readInput(options.file, console, text)) return badFile(console, options.file, *reason, language);
  auto read = network::readNetworkJson(text);
  if (auto* error = std::get_if<network::NetworkError>(&read)) return badFile(console, options.file, *error, language);
  network::Network& net = std::get<network::Network>(read);
  // Swapping with an empty string releases the JSON text's memory, which can be up to the file
  // limit, before the tables are read and the solver runs.
  std::string().swap(text);
  // The nodes table is read first, then the sections table. A network that names neither table
  // reads no CSV.
  for (const bool nodes : {true, false}) {
    const std::string& table = nodes ? net.nodesFile : net.sectionsFile;
    if (table.empty()) continue;
    const std::string path = besideOf(options.file, table);
    std::string csv;
    // The table path is resolved beside the network file, and read failures name that path.
    if (auto reason = readInput(path, console, csv)) return badFile(console, path, *reason, language);
    const auto error = nodes ? network::readNodesCsv(csv, table, net.nodes) : network::readSectionsCsv(csv, table, net.sections);
    if (error) return badFile(console, options.file, *error, language);
  }
  // --method overrides the friction method given in the network file.
  if (options.method) net.method = *options.method;

  // With no --size or --check, the mode is Check unless any section lacks a diameter. For example,
  // three sections of which one has no diameter select Size.
  network::NetworkMode mode = network::NetworkMode::Check;
  if (options.mode) {
    mode = *options.mode;
  } else {
    for (const auto& section : net.sections) {
      if (!section.diameter) mode = network::NetworkMode::Size;
    }
  }
  auto run = network::runNetwork(net, mode, catalogue, options.trail);
  // Errors from the solver exit with kUsageStatus through badFile, just like errors from reading
  // the file.
  if (auto* error = std::get_if<network::NetworkError>(&run)) return badFile(console, options.file, *error, language);
  const network::NetworkResult& result = std::get<network::NetworkResult>(run);

  switch (options.format) {
    case NetworkOptions::Format::Json: writeNetworkJson(console.out, net, result, options.trail, language); break;
    case NetworkOptions::Format::Csv: writeNetworkCsv(console.out, net, result); break;
    case NetworkOptions::Format::Text: writeNetworkText(console.out, net, result, options.trail, language); break;
  }
  // The report and the save come after the output has been written. A report that cannot be
  // written returns before the save is tried.
  if (options.report && !writeNetworkReport(net, result, console, language)) return kFailureStatus;
  if (!options.save.empty() && !saveNetwork(net, result, options.save, console, language)) return kFailureStatus;
  // Only a converged result exits 0, so a check that did not converge and a sizing stopped by a
  // formula both return kFailureStatus.
  return result.converged ? 0 : kFailureStatus;
}

}  // namespace gaspipe::cli
