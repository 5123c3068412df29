/*
 * Drives a freshly started hydraulic page through the harness and checks its input side. It covers
 * what each category choice switches, the initial state of the lists, formulas and result fields,
 * which shared section values are published and in what form, and how the pressure, material,
 * flow, front-raising and caption-click paths behave. The events recorded by the harness hooks
 * show what the page tells other pages and in which order. The recorded message boxes show which
 * inputs it rejects.
 */
#include <gtest/gtest.h>

#include <string>

#include "HydraulicPageHarness.h"

namespace gaspipe::test {
namespace {

// One expected outcome of choosing a category: the item text, the loss default and its caption,
// whether the pressure field is enabled, the aField text, the mode event, and the velocity and
// pressure-drop formulas and captions.
struct CategoryRow {
  const char* name;
  int category;
  const char* itemText;
  const char* loss;
  const char* lossCaption;
  bool pressureEnabled;
  const char* aText;
  const char* modeEvent;
  const char* velocityFormula;
  const char* velocityLimit;
  const char* specificLossCaption;
  const char* pressureDropFormula;
  const char* pressureDropCaption;
};

// Formula templates with numbered placeholders, as the page reports them. Categories 0 to 2 share
// the low pair and category 3 takes the other. kLowDrop is also the drop formula at startup.
constexpr const char* kLowVelocity = "%1 / ((pi / 4) * (%2 * 0.001) ^ 2 * 3600)";
constexpr const char* kMediumHighVelocity = "(%1 / ((pi / 4) * (%2 * 0.001) ^ 2 * 3600)) / 10 / %3";
constexpr const char* kLowDrop = "626.1 * %1 * (%2^2) * %3 * %4 / ((%5/10)^5)";
constexpr const char* kMediumHighDrop = "%6 * %1 * %2^2 * %3 * %4*1.1 / 81 /pi/pi/((%5*0.1)^5)";

class CategoryChoice : public ::testing::TestWithParam<CategoryRow> {};

TEST_P(CategoryChoice, switchesEverythingInOrder) {
  const CategoryRow& row = GetParam();
  HydraulicPageHarness h;
  // Start from the other pressure mode so every switch is visible.
  h.page.categoryList().choose(row.category == 3 ? 0 : 3);
  // Events from the preparing choice are dropped, so only those of the switch under test are
  // compared.
  h.events.clear();

  h.page.categoryList().choose(row.category);

  EXPECT_TRUE(h.messages.messages().empty());
  // The shared category value holds the chosen item's CP1251 text, so the expected text is
  // converted before comparing.
  EXPECT_EQ(h.state.category.toText(), toCp1251(row.itemText));
  EXPECT_EQ(h.page.lossField().text(), row.loss);
  const Value loss = h.state.permissibleLoss;
  // After a choice the loss is published as a real, unlike the text it starts as.
  ASSERT_TRUE(loss.isReal());
  EXPECT_EQ(loss.toText(), row.loss);
  EXPECT_EQ(h.page.lossLabel().caption(), toCp1251(row.lossCaption));
  EXPECT_EQ(h.page.pressureField().isEnabled(), row.pressureEnabled);
  EXPECT_EQ(h.page.aField().text(), row.aText);
  EXPECT_EQ(h.page.velocityFormula(), row.velocityFormula);
  EXPECT_EQ(h.page.velocityLimit(), row.velocityLimit);
  EXPECT_EQ(h.page.specificLossCaption().caption(), toCp1251(row.specificLossCaption));
  EXPECT_EQ(h.page.pressureDropFormula(), row.pressureDropFormula);
  EXPECT_EQ(h.page.pressureDropCaption().caption(), toCp1251(row.pressureDropCaption));

  // The velocity page follows the mode once the coefficients are refreshed.
  EXPECT_EQ(h.events, (std::vector<std::string>{"coefficients", row.modeEvent}));
}

INSTANTIATE_TEST_SUITE_P(
    Hydraulic, CategoryChoice,
    ::testing::Values(
        CategoryRow{"LowPressureNetwork", 0, "Сеть низкого давления", "180",
                    "Допустимые потери давления в сети (даПа)", false, "626", "low", kLowVelocity, "7",
                    "Удельные потери (Па/м)", kLowDrop, "Падение давления на расч. длине газ-да (Па)"},
        CategoryRow{"Distribution", 1, "Распределительные газопроводы Н.Д.", "120",
                    "Допустимые потери давления в сети (даПа)", false, "626", "low", kLowVelocity, "7",
                    "Удельные потери (Па/м)", kLowDrop, "Падение давления на расч. длине газ-да (Па)"},
        CategoryRow{"ServiceLines", 2, "Газопроводы-вводы, внутренние газопроводы Н.Д.", "60",
                    "Допустимые потери давления в сети (даПа)", false, "626", "low", kLowVelocity, "7",
                    "Удельные потери (Па/м)", kLowDrop, "Падение давления на расч. длине газ-да (Па)"},
        CategoryRow{"MediumHigh", 3, "Сеть среднего и высокого давления", "0.18",
                    "Допустимые потери давления в сети (МПа)", true, "0.000194992762251849", "mediumHigh", kMediumHighVelocity,
                    "15", "Удельные потери (МПа/м)", kMediumHighDrop,
                    "Падение давления на расч. длине газ-да (МПа2)"}),
    [](const ::testing::TestParamInfo<CategoryRow>& info) { return std::string(info.param.name); });

// Before any choice both lists have index -1. The velocity formula differs from both category
// templates, while the friction formula and the low-pressure drop formula are already set. The
// standard diameter store is null, each of the six result fields reads 0, and nothing has been
// raised or shown.
TEST(HydraulicInputs, startsWithItsInitialState) {
  HydraulicPageHarness h;
  EXPECT_EQ(h.page.categoryList().index(), -1);
  EXPECT_EQ(h.page.materialList().index(), -1);
  EXPECT_FALSE(h.page.pressureField().isEnabled());
  EXPECT_EQ(h.page.aField().text(), "626");
  EXPECT_EQ(h.page.velocityFormula(), "%1/3600/pi/%2 / %2*4000000");
  EXPECT_EQ(h.page.frictionFormula(), "1/((1.82*lg(%1)-1.64)^2)");
  EXPECT_EQ(h.page.pressureDropFormula(), kLowDrop);
  EXPECT_EQ(h.page.velocityLimit(), "7");
  EXPECT_TRUE(h.page.standardDiameterStore().isNull());
  for (const char* field : {h.page.designDiameterField().text().c_str(), h.page.standardDiameterField().text().c_str(),
                            h.page.specificLossField().text().c_str(), h.page.velocityField().firstLine().c_str(),
                            h.page.reynoldsField().firstLine().c_str(), h.page.pressureDropField().firstLine().c_str()}) {
    EXPECT_STREQ(field, "0");
  }
  EXPECT_TRUE(h.events.empty());
  EXPECT_TRUE(h.messages.messages().empty());
}

// Pairs a name with a pointer to the SectionState member it checks. A null initial text stands for
// a null value.
struct SharedRow {
  const char* name;
  Value SectionState::*value;
  const char* initial;  // nullptr: the null value
};

// At startup the shared inputs hold text rather than reals, and the standard diameter and pressure
// drop begin null.
TEST(HydraulicInputs, publishesItsSharedValuesWithTheirInitialTexts) {
  HydraulicPageHarness h;
  for (const SharedRow& row :
       {SharedRow{"category", &SectionState::category, "Сеть низкого давления"},
        SharedRow{"material", &SectionState::material, "Сталь"},
        SharedRow{"permissibleLoss", &SectionState::permissibleLoss, "180"},
        SharedRow{"flow", &SectionState::flow, "1144"}, SharedRow{"density", &SectionState::density, "0.72"},
        SharedRow{"length", &SectionState::length, "41"},
        SharedRow{"designDiameter", &SectionState::designDiameter, "0"},
        SharedRow{"standardDiameter", &SectionState::standardDiameter, nullptr},
        SharedRow{"pressureDrop", &SectionState::pressureDrop, nullptr}}) {
    SCOPED_TRACE(row.name);
    const Value value = h.state.*row.value;
    if (row.initial == nullptr) {
      EXPECT_TRUE(value.isNull());
    } else {
      ASSERT_TRUE(value.isText());
      EXPECT_EQ(value.toText(), toCp1251(row.initial));
    }
  }
}

TEST(HydraulicInputs, fieldChangesWriteRealsIntoTheSharedValues) {
  HydraulicPageHarness h;
  struct Row {
    NumberField& field;
    const char* name;
    Value SectionState::*value;
  };
  // Each Row keeps a reference to the page's live field, so the edit goes through that field
  // rather than a copy.
  for (const Row& row : {Row{h.page.lossField(), "permissibleLoss", &SectionState::permissibleLoss},
                         Row{h.page.flowField(), "flow", &SectionState::flow},
                         Row{h.page.densityField(), "density", &SectionState::density},
                         Row{h.page.lengthField(), "length", &SectionState::length}}) {
    SCOPED_TRACE(row.name);
    // In every edit call here, the second argument equals the length of the text passed.
    row.field.edit("2.5", 3);
    const Value value = h.state.*row.value;
    ASSERT_TRUE(value.isReal());
    EXPECT_EQ(value.realPayload(), 2.5);
  }
  // Editing these four fields publishes their values but raises no hook event.
  EXPECT_TRUE(h.events.empty());
}

TEST(HydraulicInputs, averagePressureGoesToTheVelocityPage) {
  HydraulicPageHarness h;
  h.page.categoryList().choose(3);
  h.events.clear();
  // Category 3 enables the pressure field, and this edit reports the pressure once. The next edit,
  // with a trailing letter, adds no event, so exactly one is recorded.
  h.page.pressureField().edit("0.5", 3);
  h.page.pressureField().edit("0.5x", 4);
  EXPECT_EQ(h.events, std::vector<std::string>{"pressure 0.5"});
}

// A pressure of 0 left in the field is reported only where the pressure is
// read, at medium and high pressure; the low-pressure categories have no use
// for it and keep the field disabled.
TEST(HydraulicInputs, zeroPressureIsReportedOnlyWhereItIsRead) {
  HydraulicPageHarness h;
  // The zero is placed while the field is still disabled, before any category is chosen.
  h.page.pressureField().setText("0");
  h.page.categoryList().choose(0);
  h.page.categoryList().choose(1);
  EXPECT_TRUE(h.messages.messages().empty());
  EXPECT_EQ(h.page.aField().text(), "626");
  h.page.categoryList().choose(3);
  // Only the switch to category 3 reads the pressure. It shows one data error box and empties the
  // aField text.
  EXPECT_EQ(h.messages.messages(), std::vector<Message>{dataError()});
  EXPECT_EQ(h.page.aField().text(), "");
}

// Material 1 is chosen after 33 is typed into the loss field. This shows that a material choice
// sets only its coefficient tables and the published material name: the loss text and caption
// stay, the loss table stays null and no event is raised.
TEST(HydraulicInputs, materialSelectsItsCoefficientsOnly) {
  HydraulicPageHarness h;
  h.page.lossField().setText("33");
  h.events.clear();
  h.page.materialList().choose(1);
  const HydraulicInputGroup& group = h.page.inputGroup();
  EXPECT_EQ(group.bTable().read().toText(), "0.0446");
  EXPECT_EQ(group.mTable().read().toText(), "1.75");
  EXPECT_EQ(group.m1Table().read().toText(), "4.75");
  EXPECT_EQ(h.state.material.toText(), toCp1251("Полиэтилен"));
  EXPECT_EQ(h.page.lossField().text(), "33");
  EXPECT_EQ(h.page.lossLabel().caption(), toCp1251("Допустимые потери давления в сети (даПа)"));
  EXPECT_TRUE(group.lossTable().read().isNull());
  EXPECT_TRUE(h.events.empty());
}

TEST(HydraulicInputs, setFlowShowsTheValueAndPublishesIt) {
  HydraulicPageHarness h;
  // setFlow writes through the flow field, so the shown text and the published real agree.
  h.page.setFlow(Value::real(2000.5));
  EXPECT_EQ(h.page.flowField().text(), "2000.5");
  EXPECT_EQ(h.state.flow.realPayload(), 2000.5);

  // A text that is no number is put back by the field.
  h.page.setFlow(Value::text("12;5"));
  EXPECT_EQ(h.page.flowField().text(), "2000.5");
  EXPECT_EQ(h.state.flow.realPayload(), 2000.5);
}

TEST(HydraulicInputs, bringToFrontAsksTheView) {
  HydraulicPageHarness h;
  int calls = 0;
  // The hook is called once per bringToFront, and no harness event is recorded.
  h.page.onBringToFront = [&calls] { ++calls; };
  h.page.bringToFront();
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(h.events.empty());
}

TEST(HydraulicInputs, specificLossCaptionClickEmptiesTheSharedValue) {
  HydraulicPageHarness h;
  // Clicking the caption nulls the shared pressure drop whatever it held, here 39.9.
  h.state.pressureDrop = Value::real(39.9);
  h.page.specificLossCaption().click();
  EXPECT_TRUE(h.state.pressureDrop.isNull());
}

}  // namespace
}  // namespace gaspipe::test
