#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/MessageService.h"
#include "engine/TData.h"

namespace gaspipe {

// One stored setting value (the splash switch). Texts are Windows-1251.
class SettingValue {
public:
  virtual ~SettingValue() = default;
  // None when the key or the value is missing or cannot be read.
  virtual std::optional<Text> read() = 0;
  // False when the value could not be written.
  virtual bool write(const Text& value) = 0;
};

// Opens a document or web address with the desktop's default handler.
class ShellOpener {
public:
  virtual ~ShellOpener() = default;
  // target is a local path or an address, UTF-8. False when nothing opened.
  virtual bool open(const std::string& target) = 0;
};

struct LocalDate {
  int day = 1;
  int month = 1;
  int year = 2000;
};

class Clock {
public:
  virtual ~Clock() = default;
  virtual LocalDate today() = 0;
};

// Writes a whole file, creating it or replacing its content (a longer earlier
// content is cut off).
class FileWriter {
public:
  virtual ~FileWriter() = default;
  // path is UTF-8; false when the file could not be written.
  virtual bool write(const std::string& path, std::string_view bytes) = 0;
};

// The services a page may ask of the platform, handed down by the program.
struct PlatformServices {
  MessageService* messages = nullptr;
  SettingValue* splashSwitch = nullptr;
  ShellOpener* shell = nullptr;
  Clock* clock = nullptr;
  FileWriter* files = nullptr;
};

}  // namespace gaspipe
