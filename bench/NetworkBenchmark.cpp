// Speed of whole networks: reading the file, sizing a tree or checking a
// grid with loops, and writing the JSON, against the floor of the check, the
// sparse factorisation of the grid's node matrix, in the same run.
// `gaspipe_network_bench --write-networks DIR` writes the benchmark's networks
// as files instead, for timing the command line (network_benchmark.sh).
#include <benchmark/benchmark.h>

#include <Eigen/SparseCholesky>
#include <Eigen/SparseCore>
#include <cstring>
#include <fstream>
#include <iostream>
#include <string>
#include <variant>

#include "cli/NetworkOutput.h"
#include "network/NetworkJsonReader.h"
#include "network/NetworkRun.h"

namespace {

using namespace gaspipe;

// A name made of a letter and numbers joined by "_".
std::string named(char letter, int a, int b = -1) {
  std::string out(1, letter);
  out += std::to_string(a);
  if (b >= 0) out.append("_").append(std::to_string(b));
  return out;
}

std::string nodeId(int i, int j) { return named('n', i, j); }

// An n x n street grid of 100 m steel sections, 150 mm inside unless said
// otherwise, fed at a corner at 3000 Pa, every other node taking a little gas.
std::string gridNetwork(int n, double demand, int diameter = 150) {
  std::string out = R"({"format": "gaspipe-network", "version": 1, "category": 0, "source": {"node": "n0_0", "pressure": 3000}, "nodes": [)";
  for (int i = 0; i < n; ++i) {
    for (int j = 0; j < n; ++j) {
      if (i + j > 0) out += ", ";
      out += std::string(R"({"id": ")") + nodeId(i, j) + R"(", "demand": )" +
             (i + j > 0 ? std::to_string(demand) : "0") + "}";
    }
  }
  out += R"(], "sections": [)";
  bool first = true;
  for (int i = 0; i < n; ++i) {
    for (int j = 0; j < n; ++j) {
      for (const auto& [di, dj, kind] : {std::tuple{0, 1, "h"}, std::tuple{1, 0, "v"}}) {
        if (i + di >= n || j + dj >= n) continue;
        if (!first) out += ", ";
        out += std::string(R"({"id": ")") + kind + nodeId(i, j).substr(1) + R"(", "from": ")" +
               nodeId(i, j) + R"(", "to": ")" + nodeId(i + di, j + dj) + R"(", "length": 100, "diameter": )" + std::to_string(diameter) + "}";
        first = false;
      }
    }
  }
  return out + "]}\n";
}

// A medium-pressure tree of the given number of sections: a main street with
// a side street of ten sections at every tee, no pipes given.
std::string treeNetwork(int sections) {
  std::string out = R"({"format": "gaspipe-network", "version": 1, "category": 3, "source": {"node": "S", "pressure": 0.6}, "permissible_loss": 0.5, "nodes": [{"id": "S"})";
  std::string list;
  std::string previous = "S";
  for (int k = 0, tee = 0; k < sections; ++tee) {
    const std::string main = named('m', tee);
    out += R"(, {"id": ")" + main + R"(", "demand": 0.5})";
    if (k > 0) list += ", ";
    list += std::string(R"({"id": "s)") + std::to_string(k) + R"(", "from": ")" + previous +
            R"(", "to": ")" + main + R"(", "length": 50, "path_flow": 0.2})";
    ++k;
    previous = main;
    std::string branch = main;
    for (int j = 0; j < 10 && k < sections; ++j) {
      const std::string end = named('b', tee, j);
      out += R"(, {"id": ")" + end + R"(", "demand": 0.3})";
      list += R"(, {"id": "s)" + std::to_string(k) + R"(", "from": ")" + branch + R"(", "to": ")" + end +
              R"(", "length": 40, "path_flow": 0.1})";
      ++k;
      branch = end;
    }
  }
  return out + R"(], "sections": [)" + list + "]}\n";
}

// Discards what it is given, counting the bytes.
class CountingBuffer : public std::streambuf {
public:
  std::size_t bytes = 0;

protected:
  std::streamsize xsputn(const char*, std::streamsize count) override {
    bytes += static_cast<std::size_t>(count);
    return count;
  }
  int_type overflow(int_type c) override {
    ++bytes;
    return c;
  }
};

// The whole run of `gaspipe network FILE --json` on a file already in memory.
void runWhole(benchmark::State& state, const std::string& text, network::NetworkMode mode) {
  int iterations = 0;
  int factorisations = 0;
  std::size_t bytes = 0;
  for (auto _ : state) {
    auto read = network::readNetworkJson(text);
    const auto& net = std::get<network::Network>(read);
    auto run = network::runNetwork(net, mode, flow::PipeCatalogue::standard(), false);
    const auto& result = std::get<network::NetworkResult>(run);
    CountingBuffer counter;
    std::ostream out(&counter);
    cli::writeNetworkJson(out, net, result, false, network::Language::English);
    iterations = result.iterations;
    factorisations = result.factorisations;
    bytes = counter.bytes;
    if (!result.converged) state.SkipWithError("the check did not converge");
  }
  state.counters["newton_iterations"] = iterations;
  state.counters["factorisations"] = factorisations;
  state.counters["file_MB"] = static_cast<double>(text.size()) / 1e6;
  state.counters["output_MB"] = static_cast<double>(bytes) / 1e6;
}

double gridDemand(int n) { return 1000.0 / (n * n); }  // about 1000 nm3/h in all

// A street grid whose pipes are far too small for what it takes: velocities
// of hundreds of m/s near the source, pressures far below zero, the flows
// far from any start, so Newton's method needs many more steps.
constexpr int kOverloadedDiameter = 50;
double overloadedDemand(int n) { return 20000.0 / (n * n); }  // about 20 000 nm3/h in all

void CheckGrid(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  runWhole(state, gridNetwork(n, gridDemand(n)), network::NetworkMode::Check);
  state.counters["sections"] = 2.0 * n * (n - 1);
}

void CheckOverloadedGrid(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  runWhole(state, gridNetwork(n, overloadedDemand(n), kOverloadedDiameter), network::NetworkMode::Check);
  state.counters["sections"] = 2.0 * n * (n - 1);
}

void SizeTree(benchmark::State& state) {
  runWhole(state, treeNetwork(static_cast<int>(state.range(0))), network::NetworkMode::Size);
  state.counters["sections"] = static_cast<double>(state.range(0));
}

// The yardstick: the grid's node matrix (the source's row left out) analysed
// once and factorised seven times by Eigen's SimplicialLDLT.
void FactoriseGridSevenTimes(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  auto row = [n](int i, int j) { return i * n + j - 1; };
  std::vector<Eigen::Triplet<double>> entries;
  for (int i = 0; i < n; ++i) {
    for (int j = 0; j < n; ++j) {
      for (const auto& [di, dj] : {std::pair{0, 1}, std::pair{1, 0}}) {
        if (i + di >= n || j + dj >= n) continue;
        const int a = row(i, j);
        const int b = row(i + di, j + dj);
        if (a >= 0) entries.emplace_back(a, a, 1.0);
        entries.emplace_back(b, b, 1.0);
        if (a >= 0) entries.emplace_back(std::max(a, b), std::min(a, b), -1.0);
      }
    }
  }
  Eigen::SparseMatrix<double> matrix(n * n - 1, n * n - 1);
  matrix.setFromTriplets(entries.begin(), entries.end());
  for (auto _ : state) {
    Eigen::SimplicialLDLT<Eigen::SparseMatrix<double>> solver;
    solver.analyzePattern(matrix);
    for (int k = 0; k < 7; ++k) solver.factorize(matrix);
    benchmark::DoNotOptimize(solver.info());
  }
}

BENCHMARK(CheckGrid)->Arg(50)->Arg(100)->Arg(200)->Arg(300)->Unit(benchmark::kMillisecond)->MinTime(0.5);
BENCHMARK(CheckOverloadedGrid)->Arg(100)->Arg(300)->Unit(benchmark::kMillisecond)->MinTime(0.5);
BENCHMARK(FactoriseGridSevenTimes)->Arg(50)->Arg(100)->Arg(200)->Arg(300)->Unit(benchmark::kMillisecond)->MinTime(0.5);
BENCHMARK(SizeTree)->Arg(10000)->Arg(30000)->Arg(100000)->Unit(benchmark::kMillisecond)->MinTime(0.5);

bool writeNetworks(const std::string& folder) {
  const std::pair<std::string, std::string> files[] = {{"grid100.json", gridNetwork(100, gridDemand(100))},
                                                       {"grid300.json", gridNetwork(300, gridDemand(300))},
                                                       {"overloaded100.json", gridNetwork(100, overloadedDemand(100), kOverloadedDiameter)},
                                                       {"overloaded300.json", gridNetwork(300, overloadedDemand(300), kOverloadedDiameter)},
                                                       {"tree100k.json", treeNetwork(100000)}};
  for (const auto& [name, text] : files) {
    std::ofstream out(folder + "/" + name, std::ios::binary);
    out << text;
    if (!out) return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && std::strcmp(argv[1], "--write-networks") == 0) return writeNetworks(argv[2]) ? 0 : 1;
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
