#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

#include "engine/MessageService.h"
#include "engine/Value.h"

namespace gaspipe {

// One stored setting value (the splash switch, the switches of the
// calculation). Texts are Windows-1251.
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

// Time that only moves forward, for keeping repeated actions apart.
class SteadyClock {
public:
  virtual ~SteadyClock() = default;
  virtual std::chrono::steady_clock::time_point now() = 0;
};

// Writes a whole file, creating it or replacing an earlier one whole: the file
// holds the old content or the new one, never a part, and a failed write leaves
// the old file as it was.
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
  SettingValue* methodSwitch = nullptr;  // the code's friction rules
  SettingValue* trailSwitch = nullptr;   // the calculation trail in the report
  SettingValue* catalogueSwitch = nullptr;  // pipes picked from the catalogue by inner diameter
  ShellOpener* shell = nullptr;
  Clock* clock = nullptr;
  FileWriter* files = nullptr;
  SteadyClock* steadyClock = nullptr;  // null: the system's steady clock
};

}  // namespace gaspipe
