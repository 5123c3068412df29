#include <gtest/gtest.h>

#include <variant>

#include "engine/Cp1251.h"
#include "network/NetworkJsonReader.h"
#include "network/NetworkRun.h"
#include "report/NetworkReport.h"
#include "report/PngImage.h"

namespace gaspipe::report {
namespace {

// A tee with two ends; section "б" is far too small for its flow.
constexpr const char* kNetwork = R"({"format": "gaspipe-network", "version": 1, "category": 0,
  "source": {"node": "ГРП", "pressure": 3000},
  "nodes": [{"id": "ГРП"}, {"id": "Т"}, {"id": "К<1>", "demand": 40}, {"id": "К2", "demand": 900}],
  "sections": [{"id": "а", "from": "ГРП", "to": "Т", "length": 100},
               {"id": "б", "from": "Т", "to": "К<1>", "length": 60, "diameter": 10},
               {"id": "в&г", "from": "Т", "to": "К2", "length": 200}]})";

struct Run {
  network::Network network;
  network::NetworkResult result;
};

Run sized(bool trail) {
  auto network = std::get<network::Network>(network::readNetworkJson(kNetwork));
  auto result = std::get<network::NetworkResult>(
      network::runNetwork(network, network::NetworkMode::Size, flow::PipeCatalogue::standard(), trail));
  return {std::move(network), std::move(result)};
}

std::string reportOf(const Run& run) {
  const NetworkReportInput input{run.network, run.result, {{0, 0}, {0, -100}, {-50, -200}, {50, -200}}, {7, 3, 2026}};
  return fromCp1251(networkReport(input));
}

TEST(NetworkReport, isTheSingleReportsDocumentWithTheNetworksParts) {
  const std::string report = reportOf(sized(false));
  EXPECT_EQ(report.rfind("<html xmlns:o=\"urn:schemas-microsoft-com:office:office\"", 0), 0u);
  EXPECT_NE(report.find("charset=windows-1251"), std::string::npos);
  EXPECT_NE(report.find("<title>Отчет по сети</title>"), std::string::npos);
  for (const char* part : {"Расчетные параметры:", "Главное направление:", "Участки:", "Узлы:", "Схема сети:",
                           "Методика расчета:", "07.03.2026г."}) {
    EXPECT_NE(report.find(part), std::string::npos) << part;
  }
  EXPECT_NE(report.find("ГРП – Т – К2</b>, длина 300 м"), std::string::npos);
  // Ids are escaped; what Windows-1251 cannot hold is a character reference.
  EXPECT_NE(report.find(">в&amp;г<"), std::string::npos);
  EXPECT_NE(report.find(">К&lt;1&gt;<"), std::string::npos);
  EXPECT_NE(report.find("&times;"), std::string::npos);
  EXPECT_EQ(report.find("&#215;"), std::string::npos);
  EXPECT_EQ(report.find('?'), std::string::npos);
  // The velocity of the 10 mm pipe breaks its limit.
  EXPECT_NE(report.find("color:red"), std::string::npos);
  EXPECT_EQ(report.find("Ход расчета по участкам"), std::string::npos);
  EXPECT_EQ(report.substr(report.size() - 9), "</html>\r\n");
}

TEST(NetworkReport, holdsEachSectionsStepsWithTheTrail) {
  const std::string report = reportOf(sized(true));
  const auto steps = report.find("Ход расчета по участкам:");
  ASSERT_NE(steps, std::string::npos);
  EXPECT_LT(report.find("Участок «а»", steps), report.find("Участок «б»", steps));
  EXPECT_NE(report.find("Число Рейнольдса", steps), std::string::npos);
}

// Reads back the pixels of a PNG this writer made: stored deflate blocks, two bits a pixel.
std::vector<int> pixelsOf(const std::string& png, int width, int height) {
  std::string data;
  for (std::size_t at = 8; at < png.size();) {
    const std::size_t length = (static_cast<unsigned char>(png[at]) << 24) | (static_cast<unsigned char>(png[at + 1]) << 16) |
                               (static_cast<unsigned char>(png[at + 2]) << 8) | static_cast<unsigned char>(png[at + 3]);
    if (png.compare(at + 4, 4, "IDAT") == 0) data += png.substr(at + 8, length);
    at += 12 + length;
  }
  std::string raw;
  for (std::size_t at = 2; at + 5 <= data.size() - 4;) {
    const std::size_t length = static_cast<unsigned char>(data[at + 1]) | (static_cast<unsigned char>(data[at + 2]) << 8);
    raw += data.substr(at + 5, length);
    at += 5 + length;
  }
  const int rowBytes = (width + 3) / 4;
  std::vector<int> pixels;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const auto byte = static_cast<unsigned char>(raw[y * (rowBytes + 1) + 1 + x / 4]);
      pixels.push_back((byte >> (6 - 2 * (x % 4))) & 3);
    }
  }
  return pixels;
}

TEST(PngImage, writesThePixelsDrawn) {
  PngImage image(300, 250);  // more than one stored block of 64 KiB
  image.line(0, 0, 299, 0, 1, PngImage::Red);
  image.square(150, 125, 3, PngImage::Black);
  const std::string png = image.png();
  ASSERT_EQ(png.substr(0, 8), "\x89PNG\r\n\x1A\n");
  const std::vector<int> pixels = pixelsOf(png, 300, 250);
  ASSERT_EQ(pixels.size(), 300u * 250u);
  EXPECT_EQ(pixels[0], PngImage::Red);
  EXPECT_EQ(pixels[299], PngImage::Red);
  EXPECT_EQ(pixels[300], PngImage::White);
  EXPECT_EQ(pixels[124 * 300 + 149], PngImage::Black);
  EXPECT_EQ(pixels[126 * 300 + 151], PngImage::Black);
  EXPECT_EQ(pixels[127 * 300 + 151], PngImage::White);
}

TEST(PngImage, base64MatchesTheStandardsExamples) {
  EXPECT_EQ(base64("f"), "Zg==");
  EXPECT_EQ(base64("fo"), "Zm8=");
  EXPECT_EQ(base64("foobar"), "Zm9vYmFy");
}

}  // namespace
}  // namespace gaspipe::report
