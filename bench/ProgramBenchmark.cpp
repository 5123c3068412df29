// Speed of the whole program logic without a window: one hydraulic calculation
// cycle on a running program, and one command-line section (a freshly built
// program, category, material, "Рассчитать" on both pages), as a batch row
// runs it.
#include <benchmark/benchmark.h>

#include <memory>

#include "cli/CalcRun.h"
#include "engine/Value.h"
#include "hydraulic/HydraulicPage.h"
#include "shell/Program.h"
#include "ui/FileSystemWriter.h"
#include "ui/MemorySettingValue.h"
#include "ui/PlatformServices.h"
#include "ui/RecordingMessageService.h"
#include "ui/RecordingShellOpener.h"

namespace {

using namespace gaspipe;

// A started program with a category and a material chosen, as a user leaves it
// before pressing "Рассчитать".
struct RunningProgram {
  RecordingMessageService messages;
  MemorySettingValue splashSwitch{Text("1")};
  PlatformServices services;
  std::unique_ptr<Program> program;

  RunningProgram(int category, int material) {
    services.messages = &messages;
    services.splashSwitch = &splashSwitch;
    program = std::make_unique<Program>(services);
    program->start();
    program->hydraulicPage().categoryList().choose(category);
    program->hydraulicPage().materialList().choose(material);
  }
};

void hydraulicCycle(benchmark::State& state) {
  const int category = static_cast<int>(state.range(0));
  const int material = static_cast<int>(state.range(1));
  auto running = std::make_unique<RunningProgram>(category, material);
  int cycles = 0;
  for (auto _ : state) {
    // The pressure-drop field keeps one line per cycle; a fresh program now
    // and then keeps the field as short as a user's session would.
    if (++cycles % 256 == 0) {
      state.PauseTiming();
      running = std::make_unique<RunningProgram>(category, material);
      state.ResumeTiming();
    }
    running->program->hydraulicPage().calculate();
  }
  if (!running->messages.messages().empty()) state.SkipWithError("the cycle showed a message");
}
BENCHMARK(hydraulicCycle)->Args({0, 0})->Args({0, 1})->Args({3, 0})->Unit(benchmark::kMicrosecond);

void commandLineSection(benchmark::State& state) {
  cli::CalcOptions options;
  options.category = static_cast<int>(state.range(0));
  options.material = static_cast<int>(state.range(1));
  options.velocity = true;
  RecordingShellOpener shell(false);
  FileSystemWriter files;  // no report is asked for
  for (auto _ : state) {
    benchmark::DoNotOptimize(cli::runCalculation(options, shell, files));
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(commandLineSection)->Args({0, 0})->Args({3, 1})->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
