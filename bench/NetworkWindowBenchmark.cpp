// The desktop network window's two figures, in one process on the offscreen
// (or any) platform, each beside its yardstick in the same run:
//   - opening a 10 000-section network until the schematic has been painted,
//     against reading the same file into the core's network alone;
//   - «Подобрать диаметры» on 1 000 sections from the click until both tables
//     have been painted with the results, against the core's sizing alone.
// Prints the median of each over the rounds and the median of the per-round
// ratios.
//
//   gaspipe_network_window_bench [rounds]    (default 11)

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "netedit/qt/NetworkWindow.h"
#include "netedit/qt/SchematicView.h"
#include "network/NetworkJsonReader.h"
#include "network/NetworkRun.h"
#include "pipeflow/PipeCatalogue.h"

namespace {

using Clock = std::chrono::steady_clock;

double millisecondsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

// A street network of n sections: node i hangs off node (i - 1) / 3, so every
// node feeds up to three, with lengths and loads that vary along it.
std::string treeNetwork(int sections) {
  std::string text =
      "{\"format\": \"gaspipe-network\", \"version\": 1, \"category\": 0, \"method\": \"program\",\n"
      " \"density\": 0.73, \"alpha\": 0.55, \"local_losses\": 10,\n"
      " \"source\": {\"node\": \"N0\", \"pressure\": 3000}, \"permissible_loss\": 1200,\n \"nodes\": [";
  for (int n = 0; n <= sections; ++n) {
    text += (n > 0 ? ",\n  " : "") + std::string("{\"id\": \"N") + std::to_string(n) + "\", \"demand\": " +
            std::to_string(n % 7 == 0 ? 0 : 1 + n % 5) + "}";
  }
  text += "],\n \"sections\": [";
  for (int s = 1; s <= sections; ++s) {
    text += (s > 1 ? ",\n  " : "") + std::string("{\"id\": \"") + std::to_string(s) + "\", \"from\": \"N" +
            std::to_string((s - 1) / 3) + "\", \"to\": \"N" + std::to_string(s) + "\", \"length\": " +
            std::to_string(40 + s % 11 * 10) + ", \"path_flow\": " + std::to_string(s % 3) + "}";
  }
  return text + "]}\n";
}

QString writeFile(const QTemporaryDir& folder, const char* name, const std::string& text) {
  const QString path = folder.filePath(QString::fromLatin1(name));
  QFile file(path);
  file.open(QIODevice::WriteOnly);
  file.write(text.data(), static_cast<qint64>(text.size()));
  return path;
}

void print(const char* what, const std::vector<double>& window, const std::vector<double>& core) {
  std::vector<double> ratios;
  for (std::size_t i = 0; i < window.size(); ++i) ratios.push_back(window[i] / core[i]);
  std::printf("%-40s window %8.1f ms   core alone %8.1f ms   ratio %6.2f\n", what, median(window), median(core),
              median(ratios));
}

}  // namespace

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 11;
  QTemporaryDir folder;
  const std::string large = treeNetwork(10000);
  const std::string street = treeNetwork(1000);
  const QString largePath = writeFile(folder, "large.gpnet.json", large);
  const QString streetPath = writeFile(folder, "street.gpnet.json", street);
  const auto& catalogue = gaspipe::flow::PipeCatalogue::standard();
  gaspipe::PlatformServices services;

  std::vector<double> openWindow, openCore, sizeWindow, sizeCore;
  for (int round = 0; round < rounds; ++round) {
    {
      gaspipe::netedit::NetworkWindow window(services, gaspipe::netedit::RecentNetworks(folder.filePath("recent.conf")));
      window.show();
      QApplication::processEvents();
      const auto start = Clock::now();
      window.openFile(largePath);
      window.schematic().viewport()->repaint();
      openWindow.push_back(millisecondsSince(start));
    }
    {
      const auto start = Clock::now();
      QFile file(largePath);
      file.open(QIODevice::ReadOnly);
      const QByteArray bytes = file.readAll();
      const auto read = gaspipe::network::readNetworkJson(std::string_view(bytes.constData(), bytes.size()));
      openCore.push_back(millisecondsSince(start));
      if (!std::holds_alternative<gaspipe::network::Network>(read)) return 1;
    }
    {
      gaspipe::netedit::NetworkWindow window(services, gaspipe::netedit::RecentNetworks(folder.filePath("recent.conf")));
      window.show();
      window.openFile(streetPath);
      QApplication::processEvents();
      auto* size = window.findChild<QPushButton*>(QStringLiteral("sizeButton"));
      const auto start = Clock::now();
      size->click();
      for (auto kind : {gaspipe::netedit::TableKind::Sections, gaspipe::netedit::TableKind::Nodes}) {
        window.table(kind).viewport()->repaint();
      }
      sizeWindow.push_back(millisecondsSince(start));
      if (!window.editor().hasResults()) return 1;
    }
    {
      const auto network = std::get<gaspipe::network::Network>(gaspipe::network::readNetworkJson(street));
      const auto start = Clock::now();
      const auto run = gaspipe::network::runNetwork(network, gaspipe::network::NetworkMode::Size, catalogue, false);
      sizeCore.push_back(millisecondsSince(start));
      if (!std::holds_alternative<gaspipe::network::NetworkResult>(run)) return 1;
    }
  }
  std::printf("%d rounds, medians\n", rounds);
  print("open 10 000 sections to schematic drawn", openWindow, openCore);
  print("size 1 000 sections to tables filled", sizeWindow, sizeCore);
  return 0;
}
