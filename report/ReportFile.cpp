/*
 * Joins the output list into the report file's bytes, with CR LF after each entry, and hands them
 * to the given FileWriter under the bare file name; fullPath only reports where that name resolves
 * now.
 */
#include "report/ReportFile.h"

#include <filesystem>
#include <system_error>

namespace gaspipe::report {

const std::string& ReportFile::fileName() {
  static const std::string name = "Отчет.doc";
  return name;
}

std::string ReportFile::fullPath() {
  std::error_code error;
  const std::filesystem::path directory = std::filesystem::current_path(error);
  // The error_code overload reports failure without throwing, and the bare name is returned
  // instead.
  if (error) return fileName();
  return (directory / fileName()).string();
}

Text ReportFile::content(const std::vector<Text>& outputList) {
  Text bytes;
  for (const Text& entry : outputList) {
    bytes += entry;
    bytes += "\r\n";
  }
  return bytes;
}

bool ReportFile::save(FileWriter& files, const std::vector<Text>& outputList) {
  return files.write(fileName(), content(outputList));
}

}  // namespace gaspipe::report
