#include <gtest/gtest.h>

#include <string>

#include "HydraulicPageHarness.h"
#include "pipeflow/CalculationSettings.h"

namespace gaspipe::test {
namespace {

// Field texts a row types after choosing category and material; empty means
// the field keeps its initial text.
struct TypedInputs {
  std::string loss{};
  std::string pressure{};
  std::string flow{};
  std::string length{};
};

void type(HydraulicPage& page, const TypedInputs& inputs) {
  if (!inputs.loss.empty()) page.lossField().setText(inputs.loss);
  if (!inputs.pressure.empty()) page.pressureField().setText(inputs.pressure);
  if (!inputs.flow.empty()) page.flowField().setText(inputs.flow);
  if (!inputs.length.empty()) page.lengthField().setText(inputs.length);
}

struct ResultRow {
  const char* name;
  int category;
  int material;
  TypedInputs inputs;
  const char* specificLoss;
  const char* designDiameter;
  const char* standardDiameter;
  const char* velocity;
  ColourValue velocityColour;
  const char* reynolds;
  ColourValue reynoldsColour;
  const char* pressureDrop;
  // Red when the drop over the design length exceeds the permissible loss.
  ColourValue pressureDropColour = kBlack;
};

class HydraulicResults : public ::testing::TestWithParam<ResultRow> {};

TEST_P(HydraulicResults, oneCalculationShowsEveryResult) {
  const ResultRow& row = GetParam();
  HydraulicPageHarness h;
  h.choose(row.category, row.material);
  type(h.page, row.inputs);
  h.messages.clear();

  h.page.calculate();

  EXPECT_TRUE(h.messages.messages().empty());
  EXPECT_EQ(h.page.specificLossField().text(), row.specificLoss);
  EXPECT_EQ(h.page.designDiameterField().text(), row.designDiameter);
  EXPECT_EQ(h.page.standardDiameterField().text(), row.standardDiameter);
  EXPECT_EQ(h.page.velocityField().firstLine(), row.velocity);
  EXPECT_EQ(h.page.velocityField().firstLineColour(), row.velocityColour);
  EXPECT_EQ(h.page.reynoldsField().firstLine(), row.reynolds);
  EXPECT_EQ(h.page.reynoldsField().firstLineColour(), row.reynoldsColour);
  EXPECT_EQ(h.page.pressureDropField().firstLine(), row.pressureDrop);
  EXPECT_EQ(h.page.pressureDropField().firstLineColour(), row.pressureDropColour);

  // The shown design diameter, not the unrounded one, is published.
  const Value design = h.state.designDiameter;
  ASSERT_TRUE(design.isReal());
  EXPECT_EQ(design.toText(), row.designDiameter);
  const Value standard = h.state.standardDiameter;
  ASSERT_TRUE(standard.isText());
  EXPECT_EQ(standard.toText(), row.standardDiameter);
}

INSTANTIATE_TEST_SUITE_P(
    Hydraulic, HydraulicResults,
    ::testing::Values(
        ResultRow{"LowPressureSteel", 0, 0, {}, "39.911308", "126.6", "150", "17.98", kRed, "186195.86", kRed,
                  "503.819031"},
        // 2235.6 Pa lost of the 1800 allowed.
        ResultRow{"LowPressurePolyethylene", 0, 1, {}, "39.911308", "115.9", "110", "33.44", kRed, "253903.45", kRed,
                  "2235.589838", kRed},
        ResultRow{"DistributionSteel", 1, 0, {}, "26.607539", "137.29", "150", "17.98", kRed, "186195.86", kRed,
                  "503.819031"},
        ResultRow{"DistributionPolyethylene", 1, 1, {}, "26.607539", "126.23", "125", "25.89", kRed, "223435.03",
                  kRed, "1209.426507", kRed},
        ResultRow{"ServiceLinesSteel", 2, 0, {}, "13.303769", "157.7", "200", "10.12", kRed, "139646.9", kRed,
                  "126.701698"},
        ResultRow{"ServiceLinesPolyethylene", 2, 1, {}, "13.303769", "146.06", "125", "25.89", kRed, "223435.03",
                  kRed, "1209.426507", kRed},
        // Sized for 0.18 MPa over 1.1 * 41 m in MPa/m: 39.91 mm, and the drop
        // 0.064996 MPa2 stays within 2 * 0.325 * 0.18.
        ResultRow{"MediumHighSteel", 3, 0, {}, "0.003991", "39.91", "40", "77.81", kRed, "698234.48", kRed,
                  "0.064996"},
        ResultRow{"MediumHighPolyethylene", 3, 1, {}, "0.003991", "34.39", "32", "121.58", kRed, "872793.1", kRed,
                  "0.190797", kRed},
        ResultRow{"SmallFlowIsLaminar", 0, 0, {.flow = "100"}, "39.911308", "47.76", "50", "14.15", kRed,
                  "48827.59", kBlack, "1258.867982"},
        ResultRow{"ThinPolyethyleneIsLaminar", 2, 1, {.flow = "30"}, "13.303769", "38.19", "32", "10.36", kRed,
                  "22887.93", kBlack, "1275.227062", kRed},
        ResultRow{"SmallLossIsSlow", 0, 0, {.loss = "10", .flow = "100"}, "2.217295", "85.13", "100", "3.54", kBlack,
                  "24413.79", kBlack, "46.782964"},
        ResultRow{"LongPolyethyleneIsSlow", 0, 1, {.loss = "5", .flow = "50", .length = "300"}, "0.151515", "118.26", "110", "1.46",
                  kBlack, "11097.18", kBlack, "64.715358", kRed},
        ResultRow{"MediumHighLimitIsFifteen", 3, 0, {.loss = "0.005", .pressure = "0.6"}, "0.000111", "72.3", "80", "10.54",
                  kBlack, "349117.24", kRed, "0.002303"},
        ResultRow{"MediumHighHigherPressure", 3, 0, {.pressure = "0.6", .flow = "100"}, "0.003991", "13.32", "16", "23.03", kRed,
                  "152586.21", kRed, "0.064613"}),
    [](const ::testing::TestParamInfo<ResultRow>& info) { return std::string(info.param.name); });

enum class Box { Data, Result, NoSuchDiameter };

struct FailureRow {
  const char* name;
  int category;
  int material;
  TypedInputs inputs;
  std::vector<Box> boxes;
  const char* specificLoss;
  const char* designDiameter;
  const char* standardDiameter;
};

class HydraulicFailures : public ::testing::TestWithParam<FailureRow> {};

TEST_P(HydraulicFailures, boxesInOrderAndFieldsKept) {
  const FailureRow& row = GetParam();
  HydraulicPageHarness h;
  h.choose(row.category, row.material);
  type(h.page, row.inputs);
  h.messages.clear();

  h.page.calculate();

  std::vector<Message> expected;
  for (Box box : row.boxes) {
    expected.push_back(box == Box::Data ? dataError() : box == Box::Result ? resultError() : noSuchDiameter());
  }
  EXPECT_EQ(h.messages.messages(), expected);
  EXPECT_EQ(h.page.specificLossField().text(), row.specificLoss);
  EXPECT_EQ(h.page.designDiameterField().text(), row.designDiameter);
  EXPECT_EQ(h.page.standardDiameterField().text(), row.standardDiameter);
  // The cycle runs to its end whatever failed.
  ASSERT_FALSE(h.events.empty());
  EXPECT_EQ(h.events.back(), "ended");
  EXPECT_TRUE(h.page.blinkTimer().isRunning());
}

INSTANTIATE_TEST_SUITE_P(
    Hydraulic, HydraulicFailures,
    ::testing::Values(
        // m1 reads 0: the root divides by zero; no diameter is selected, so the
        // Reynolds step fails; the results not computed are empty.
        FailureRow{"NothingChosen", -1, -1, {}, {Box::Data, Box::Data}, "39.911308", "", ""},
        // Without a category A is empty, so d is 0 and no box is shown.
        FailureRow{"MaterialWithoutCategory", -1, 0, {}, {}, "39.911308", "0", "16"},
        // A section that cannot exist: one box and no results.
        FailureRow{"ZeroLength", 0, 0, {.length = "0"}, {Box::Data}, "", "", ""},
        FailureRow{"NegativeLoss", 0, 1, {.loss = "-180"}, {Box::Data}, "", "", ""},
        FailureRow{"NegativeFlow", 0, 0, {.flow = "-1144"}, {Box::Data}, "", "", ""},
        FailureRow{"ZeroAbsolutePressure", 3, 0, {.pressure = "0"}, {Box::Data}, "", "", ""},
        // The pressure is not read while its field is disabled.
        FailureRow{"ZeroPressureLowPressure", 0, 0, {.pressure = "0"}, {}, "39.911308", "126.6", "150"},
        FailureRow{"PolyethyleneOverflow", 0, 1, {.flow = "100000"}, {Box::NoSuchDiameter, Box::Data},
                   "39.911308", "601.73", ""},
        FailureRow{"SteelOverflow", 0, 0, {.flow = "400000"}, {Box::NoSuchDiameter, Box::Data}, "39.911308",
                   "1317.86", ""}),
    [](const ::testing::TestParamInfo<FailureRow>& info) { return std::string(info.param.name); });

class HydraulicCalculation : public ::testing::Test {
protected:
  HydraulicCalculation() {
    h.choose(0, 0);
    h.messages.clear();
  }
  HydraulicPageHarness h;
};

TEST_F(HydraulicCalculation, outputsOfOneCycle) {
  h.events.clear();
  h.page.calculate();
  EXPECT_EQ(h.events, (std::vector<std::string>{"coefficients", "ended"}));
  EXPECT_EQ(h.page.reynoldsField().firstLine(), "186195.86");
}

TEST_F(HydraulicCalculation, pressureDropsAccumulateNewestOnTop) {
  h.page.calculate();
  h.page.flowField().setText("100");
  h.page.calculate();
  EXPECT_EQ(h.page.pressureDropField().plainText(), "1258.867982\r\n503.819031\r\n0");
  EXPECT_EQ(h.page.pressureDropField().firstLine(), "1258.867982");
}

TEST_F(HydraulicCalculation, sameStandardDiameterStillRunsTheVelocityStep) {
  h.page.calculate();
  h.state.standardDiameter = Value();
  h.page.flowField().setText("1160");
  h.page.calculate();
  EXPECT_EQ(h.page.designDiameterField().text(), "127.3");
  EXPECT_EQ(h.page.standardDiameterField().text(), "150");
  EXPECT_EQ(h.page.velocityField().firstLine(), "18.23");
  EXPECT_EQ(h.state.standardDiameter.toText(), "150");
}

// Nothing the page shows after a click comes from other inputs: without a
// standard diameter the checks of the previous one are not run on the new
// flow, and their fields are emptied with the diameter's.
TEST_F(HydraulicCalculation, aFailedSelectionEmptiesWhatItWouldHaveChecked) {
  h.page.calculate();
  h.page.flowField().setText("400000");
  h.messages.clear();
  h.page.calculate();

  EXPECT_EQ(h.messages.messages(), (std::vector<Message>{noSuchDiameter(), dataError()}));
  EXPECT_EQ(h.page.designDiameterField().text(), "1317.86");
  EXPECT_EQ(h.page.standardDiameterField().text(), "");
  EXPECT_TRUE(h.page.standardDiameterStore().isNull());
  EXPECT_TRUE(h.state.standardDiameter.isNull()) << "the velocity page imports no old diameter";
  for (const ColouredTextField* field : {&h.page.velocityField(), &h.page.reynoldsField(), &h.page.pressureDropField()}) {
    EXPECT_EQ(field->plainText(), "");
    EXPECT_TRUE(field->hint().empty());
  }
}

TEST_F(HydraulicCalculation, inputsThatCannotBeEmptyEveryResult) {
  h.page.calculate();
  h.page.flowField().setText("-1144");
  h.messages.clear();
  h.page.calculate();

  EXPECT_EQ(h.messages.messages(), std::vector<Message>{dataError()});
  EXPECT_EQ(h.page.specificLossField().text(), "");
  EXPECT_EQ(h.page.designDiameterField().text(), "");
  EXPECT_EQ(h.page.velocityField().firstLine(), "") << "not -17.98 in black";
  EXPECT_EQ(h.page.reynoldsField().firstLine(), "");
  EXPECT_EQ(h.page.pressureDropField().firstLine(), "");
  // Fixed inputs calculate again.
  h.page.flowField().setText("1144");
  h.page.calculate();
  EXPECT_EQ(h.page.velocityField().firstLine(), "17.98");
  EXPECT_EQ(h.page.pressureDropField().plainText(), "503.819031");
}

TEST_F(HydraulicCalculation, mediumHighDiameterIsSizedForTheLossInMegapascalsPerMetre) {
  h.page.categoryList().choose(3);
  h.page.calculate();
  // (P_start^2 - P_end^2) / (1.1 l) = 2 P q with A in MPa: q = 0.18 / (1.1 * 41) MPa/m.
  EXPECT_DOUBLE_EQ(h.page.specificLossResult().toReal(), 0.18 / (1.1 * 41));
  EXPECT_EQ(h.page.specificLossCaption().caption(), toCp1251("Удельные потери (МПа/м)"));
  // Back at low pressure the loss is in Pa/m again, and the diameters as before.
  h.page.categoryList().choose(0);
  h.page.calculate();
  EXPECT_EQ(h.page.specificLossField().text(), "39.911308");
  EXPECT_EQ(h.page.designDiameterField().text(), "126.6");
}

TEST_F(HydraulicCalculation, switchingMaterialSwitchesTheSeriesAtTheNextCalculation) {
  h.page.calculate();
  h.page.materialList().choose(1);
  EXPECT_EQ(h.page.standardDiameterStore().toText(), "150");
  h.page.calculate();
  EXPECT_EQ(h.page.standardDiameterField().text(), "110");
}

// The pressure drop reads the density from the shared value, which another
// page may have written, while the diameter reads the density field.
TEST_F(HydraulicCalculation, pressureDropTakesDensityFromTheSharedValue) {
  h.state.density = Value::real(1.44);
  h.page.calculate();
  EXPECT_EQ(h.page.designDiameterField().text(), "126.6");
  EXPECT_EQ(h.page.pressureDropField().firstLine(), "1007.638061");
}

TEST_F(HydraulicCalculation, typedLossSurvivesTheCycleButNotACategoryChange) {
  h.page.lossField().setText("10");
  h.page.calculate();
  EXPECT_EQ(h.page.lossField().text(), "10");
  EXPECT_EQ(h.page.specificLossField().text(), "2.217295");
  h.page.categoryList().choose(1);
  EXPECT_EQ(h.page.lossField().text(), "120");
}

TEST_F(HydraulicCalculation, aFieldFollowsTheCategoryAtEveryCycle) {
  HydraulicPageHarness fresh;
  EXPECT_EQ(fresh.page.aField().text(), "626");
  fresh.page.calculate();
  EXPECT_EQ(fresh.page.aField().text(), "");
  fresh.page.categoryList().choose(3);
  // The field reads "0.325" digit by digit, a little above the nearest double,
  // so A ends in ...849 rather than ...85.
  EXPECT_EQ(fresh.page.aField().text(), "0.000194992762251849");
  // At low pressure A is the table's and the pressure is not read: a zero
  // left in the disabled field brings no box.
  fresh.page.pressureField().setText("0");
  fresh.page.categoryList().choose(0);
  fresh.page.materialList().choose(0);
  fresh.messages.clear();
  fresh.page.calculate();
  EXPECT_EQ(fresh.page.aField().text(), "626");
  EXPECT_TRUE(fresh.messages.messages().empty());
}

struct CatalogueRow {
  const char* name;
  int material;
  TypedInputs inputs;
  const char* standardDiameter;  // the pipe's inner diameter
  const char* hint;              // UTF-8
  const char* velocity;
};

// A low-pressure hydraulic page with the catalogue switch on.
struct CataloguePage {
  explicit CataloguePage(int material) {
    settings.catalogueSizes = true;
    page.categoryList().choose(0);
    page.materialList().choose(material);
  }
  CalculationSettings settings;
  SectionState state;
  RecordingMessageService messages;
  PlatformServices services{&messages};
  HydraulicPage page{state, services, &settings};
};

class CatalogueSizes : public ::testing::TestWithParam<CatalogueRow> {};

// With the switch on, the pipe is the catalogue's smallest of the material
// whose inner diameter is not below the design diameter, and every check runs
// on that inner diameter.
TEST_P(CatalogueSizes, pickTheCataloguePipeByItsInnerDiameter) {
  const CatalogueRow& row = GetParam();
  CataloguePage c(row.material);
  HydraulicPage& page = c.page;
  RecordingMessageService& messages = c.messages;
  CalculationSettings& settings = c.settings;
  SectionState& state = c.state;
  type(page, row.inputs);
  page.calculate();

  EXPECT_TRUE(messages.messages().empty());
  EXPECT_EQ(page.standardDiameterField().text(), row.standardDiameter);
  EXPECT_EQ(fromCp1251(page.standardDiameterField().hint()), row.hint);
  EXPECT_EQ(page.velocityField().firstLine(), row.velocity);
  EXPECT_EQ(state.standardDiameter.toText(), row.standardDiameter)
      << "the velocity page takes the inner diameter";

  // Switched off, the standard series again, and no pipe named.
  settings.catalogueSizes = false;
  page.calculate();
  EXPECT_TRUE(page.standardDiameterField().hint().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Hydraulic, CatalogueSizes,
    ::testing::Values(
        // 126.6 mm: 133x4 is 125 mm inside, 159x4.5 is 150.
        CatalogueRow{"Steel", 0, {}, "150", "Труба 159х4.5: внутренний диаметр 150 мм", "17.98"},
        // 115.9 mm: the series' 110 is an outer diameter; 160x14.6 is 130.8 inside.
        CatalogueRow{"Polyethylene", 1, {}, "130.8", "Труба 160х14.6: внутренний диаметр 130.8 мм", "23.65"},
        // 85.44 mm: 90x8.2 is 73.6 mm inside, 110x10.0 is 90.
        CatalogueRow{"PolyethyleneOneTenByTen", 1, {.flow = "500"}, "90", "Труба 110х10.0: внутренний диаметр 90 мм",
                     "21.83"}),
    [](const ::testing::TestParamInfo<CatalogueRow>& info) { return std::string(info.param.name); });

TEST(CatalogueSizes, aDiameterBeyondTheCatalogueAsksTheQuestion) {
  CataloguePage c(1);
  c.page.flowField().setText("100000");  // 601.73 mm: beyond 630x57.2, 515.6 mm inside
  c.page.calculate();
  EXPECT_EQ(c.messages.messages(), (std::vector<Message>{noSuchDiameter(), dataError()}));
  EXPECT_EQ(c.page.standardDiameterField().text(), "");
}

}  // namespace
}  // namespace gaspipe::test
