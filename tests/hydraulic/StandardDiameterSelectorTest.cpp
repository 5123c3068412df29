/*
 * Tests StandardDiameterSelector, which walks a series' rows in order and selects the diameter of
 * the first row whose threshold the design diameter does not exceed, passing it to onSelected.
 * Past the last row it shows the series' overflow report through the message service instead. The
 * design diameter is read through a source callback. The table test covers each series' edges and
 * a failed diameter. Further tests cover rereading per row, comparing diameters that are not
 * reals, and the order of the series data.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "HydraulicPageHarness.h"
#include "hydraulic/StandardSeries.h"

namespace gaspipe::test {
namespace {

enum class Series { Steel, Polyethylene };

struct SelectionRow {
  const char* name;
  Series series;
  std::optional<double> designDiameter;  // none: the diameter step failed
  const char* standard;                  // nullptr: nothing selected
  // Whether a noSuchDiameter box is expected.
  bool overflowBox;
};

std::unique_ptr<StandardDiameterSelector> makeSelector(Series series) {
  // The selector is given the chosen series' rows and overflow report, so steel and polyethylene
  // run through the same code.
  const StandardSeries& data = series == Series::Steel ? steelSeries() : polyethyleneSeries();
  return std::make_unique<StandardDiameterSelector>(data.rows, data.overflowReport);
}

class StandardSelection : public ::testing::TestWithParam<SelectionRow> {};

TEST_P(StandardSelection, firstRowNotExceededWins) {
  const SelectionRow& row = GetParam();
  RecordingMessageService messages;
  auto selector = makeSelector(row.series);
  selector->setMessageService(&messages);
  selector->setDiameterSource(
      [&row] { return row.designDiameter ? Value::real(*row.designDiameter) : Value::mathError(1); });
  std::vector<Value> selected;
  // Only the selected value is kept; the second argument is ignored.
  selector->onSelected = [&selected](const Value& standard, const auto&) { selected.push_back(standard); };

  selector->select();

  if (row.standard == nullptr) {
    EXPECT_TRUE(selected.empty());
  } else {
    ASSERT_EQ(selected.size(), 1u);
    ASSERT_TRUE(selected[0].isText());
    EXPECT_EQ(selected[0].toText(), row.standard);
  }
  // Any box other than the one expected, or a missing one, fails the row.
  EXPECT_EQ(messages.messages(), row.overflowBox ? std::vector<Message>{noSuchDiameter()} : std::vector<Message>{});
}

// For steel, 125.0 selects 125 while 125.000001 selects 150, and zero or negative takes the first
// row, 16. Polyethylene thresholds lie above the size they select: 115.899716 selects 110, and
// 24.9 selects 20 while 24.904 selects 25. A failed diameter shows the box with polyethylene but
// not with steel.
INSTANTIATE_TEST_SUITE_P(
    Hydraulic, StandardSelection,
    ::testing::Values(SelectionRow{"SteelNextLarger", Series::Steel, 126.595165, "150", false},
                      SelectionRow{"SteelExactlyOnASize", Series::Steel, 125.0, "125", false},
                      SelectionRow{"SteelJustAboveASize", Series::Steel, 125.000001, "150", false},
                      SelectionRow{"SteelZero", Series::Steel, 0.0, "16", false},
                      SelectionRow{"SteelNegative", Series::Steel, -3.0, "16", false},
                      SelectionRow{"SteelBetween350And414", Series::Steel, 350.5, "414", false},
                      SelectionRow{"SteelLargest", Series::Steel, 1200.0, "1200", false},
                      SelectionRow{"SteelBeyondLargest", Series::Steel, 1200.001, nullptr, true},
                      // The diameter step has shown its own box.
                      SelectionRow{"SteelFailedDiameter", Series::Steel, std::nullopt, nullptr, false},
                      SelectionRow{"PolyethyleneNextSmaller", Series::Polyethylene, 115.899716, "110", false},
                      SelectionRow{"PolyethyleneFirstThreshold", Series::Polyethylene, 19.9, "20", false},
                      SelectionRow{"PolyethyleneSecondThreshold", Series::Polyethylene, 24.9, "20", false},
                      // Shown as 24.9, but the unrounded value is compared.
                      SelectionRow{"PolyethyleneUnroundedCompared", Series::Polyethylene, 24.904, "25", false},
                      SelectionRow{"PolyethyleneBand", Series::Polyethylene, 24.95, "25", false},
                      SelectionRow{"PolyethyleneNoFifty", Series::Polyethylene, 55.0, "40", false},
                      SelectionRow{"PolyethyleneNo180", Series::Polyethylene, 190.0, "160", false},
                      SelectionRow{"PolyethyleneZero", Series::Polyethylene, 0.0, "20", false},
                      SelectionRow{"PolyethyleneLargest", Series::Polyethylene, 500.0, "400", false},
                      SelectionRow{"PolyethyleneBeyondLargest", Series::Polyethylene, 500.01, nullptr, true},
                      SelectionRow{"PolyethyleneFailedDiameter", Series::Polyethylene, std::nullopt, nullptr, true}),
    [](const ::testing::TestParamInfo<SelectionRow>& info) { return std::string(info.param.name); });

TEST(StandardSelection, readsTheDiameterAfreshForEveryRow) {
  StandardDiameterSelector steel(steelSeries().rows, steelSeries().overflowReport);
  int reads = 0;
  // Too large for the first row; by the second read it has dropped.
  steel.setDiameterSource([&reads] { return Value::real(++reads == 1 ? 1000.0 : 20.0); });
  Value selected;
  steel.onSelected = [&selected](const Value& standard, const auto&) { selected = standard; };
  steel.select();
  // The first read, 1000, passes the first row; the second read, 20, selects 25 at the second row,
  // and the walk stops there, so two reads mean one read per row checked.
  EXPECT_EQ(reads, 2);
  EXPECT_EQ(selected.toText(), "25");
}

// A diameter that is not a real is compared by its own kind's rule, as a
// value compares: an integer with each threshold read as an integer, a text
// with each threshold as a text ("2" comes after "16" but before "25", "125"
// before "16").
TEST(StandardSelection, comparesOtherKindsOfDiameterByTheirOwnRule) {
  struct KindCase {
    Value diameter;
    const char* standard;
  };
  const KindCase cases[] = {{Value::integer(125), "125"}, {Value::integer(126), "150"}, {Value::text("2"), "25"},
                            {Value::text("125"), "16"}, {Value::text("3"), "32"}};
  for (const KindCase& c : cases) {
    // A fresh selector for each case, so nothing selected earlier carries over.
    StandardDiameterSelector steel(steelSeries().rows, steelSeries().overflowReport);
    steel.setDiameterSource([&c] { return c.diameter; });
    Value selected;
    steel.onSelected = [&selected](const Value& standard, const auto&) { selected = standard; };
    steel.select();
    EXPECT_EQ(selected.toText(), c.standard) << c.diameter.toText();
  }
}

TEST(StandardSelection, seriesHaveTheirSizesInOrder) {
  for (const StandardSeries* series : {&steelSeries(), &polyethyleneSeries()}) {
    const auto& rows = series->rows;
    for (std::size_t i = 1; i < rows.size(); ++i) {
      // Thresholds strictly rise and diameters never fall, both parsed from their texts; the
      // first-match walk selects the smallest fitting size only while this holds.
      EXPECT_LT(Value::text(rows[i - 1].threshold).toReal(), Value::text(rows[i].threshold).toReal());
      EXPECT_LE(Value::text(rows[i - 1].diameter).toReal(), Value::text(rows[i].diameter).toReal());
    }
  }
}

}  // namespace
}  // namespace gaspipe::test
