#pragma once

#include "ui/PlatformServices.h"

namespace gaspipe::web {

// A file written by the page is handed to the browser as a download of that
// name, byte for byte; the browser puts it where the user keeps downloads.
class BrowserFileWriter : public FileWriter {
public:
  bool write(const std::string& path, std::string_view bytes) override;
};

}  // namespace gaspipe::web
