#pragma once

#include <string>
#include <vector>

#include "engine/Value.h"
#include "ui/PlatformServices.h"

namespace gaspipe::report {

// The report file "Отчет.doc": the output list written byte for byte, each
// entry followed by CR LF, in the current directory.
class ReportFile {
public:
  // UTF-8, relative to the current directory.
  static const std::string& fileName();
  // The file name resolved against the current directory now; the bare name
  // when the current directory cannot be found.
  static std::string fullPath();
  static Text content(const std::vector<Text>& outputList);

  // Creates the file or cuts an earlier one to the new content.
  static bool save(FileWriter& files, const std::vector<Text>& outputList);
};

}  // namespace gaspipe::report
