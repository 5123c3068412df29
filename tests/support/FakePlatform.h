#pragma once

#include <ostream>

#include "FixedClock.h"
#include "MemoryFileWriter.h"
#include "engine/Cp1251.h"
#include "ui/MemorySettingValue.h"
#include "ui/PlatformServices.h"
#include "ui/RecordingMessageService.h"
#include "ui/RecordingShellOpener.h"

namespace gaspipe {

// Readable failure output for recorded boxes.
inline void PrintTo(const RecordingMessageService::Message& message, std::ostream* out) {
  *out << "{" << fromCp1251(message.caption) << ": " << fromCp1251(message.text)
       << (message.icon == MessageIcon::Question ? " (question)" : "") << "}";
}

}  // namespace gaspipe

namespace gaspipe::test {

// Every platform service a program or a page asks for, kept in memory: boxes
// and opened targets are recorded, the four switches held, the date fixed and
// files kept, so nothing waits for a user or reaches the desktop or the disk.
// The splash switch is stored as "1" (no splash), the others are missing, as
// on a first run.
struct FakePlatform {
  FakePlatform() = default;
  FakePlatform(const FakePlatform&) = delete;
  FakePlatform& operator=(const FakePlatform&) = delete;

  RecordingMessageService messages;
  MemorySettingValue splashSwitch{Text("1")};
  MemorySettingValue methodSwitch;
  MemorySettingValue trailSwitch;
  MemorySettingValue catalogueSwitch;
  RecordingShellOpener opener;
  FixedClock clock{LocalDate{1, 2, 2024}};
  MemoryFileWriter files;
  PlatformServices services{.messages = &messages,
                            .splashSwitch = &splashSwitch,
                            .methodSwitch = &methodSwitch,
                            .trailSwitch = &trailSwitch,
                            .catalogueSwitch = &catalogueSwitch,
                            .shell = &opener,
                            .clock = &clock,
                            .files = &files};
};

}  // namespace gaspipe::test
