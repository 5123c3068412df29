/*
 * Checks SplashModel, which types its title one letter per 50 timer ticks, drawing each letter at
 * a shrinking size before it lands, then hides and raises output 0. RecordingCanvas fakes a font
 * where every byte is 10 pixels wide and logs what is drawn and measured. startWith attaches the
 * canvas and callbacks before the Advance input that starts the timer, and runToEnd steps the
 * timer by hand, so no test waits on real time.
 */
#include "shell/SplashModel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Cp1251.h"

namespace gaspipe {
namespace {

// Measures every byte as 10 pixels wide and records what is drawn.
class RecordingCanvas : public SplashCanvas {
public:
  struct Letter {
    Text letter;
    int size;
    int left;
  };

  // Each measured line is logged, so tests can check which prefixes the model measures and how
  // often.
  int lineWidth(const Text& line) override {
    measured.push_back(line);
    return 10 * static_cast<int>(line.size());
  }
  void clear() override { ops.push_back("clear"); }
  void drawLetter(const Text& letter, int sizePt, int left, int top) override {
    ops.push_back("letter");
    letters.push_back({letter, sizePt, left});
    // Every letter is expected at top 50; only its left edge moves from letter to letter.
    EXPECT_EQ(top, 50);
  }
  void drawLine(const Text& line, int left, int top) override {
    ops.push_back("line " + line);
    EXPECT_EQ(left, 50);
    EXPECT_EQ(top, 50);
  }
  void copyToScreen() override { ops.push_back("repaint"); }

  std::vector<Text> measured;
  std::vector<std::string> ops;
  std::vector<Letter> letters;
};

class SplashModelTest : public ::testing::Test {
protected:
  void startWith(SplashModel& model) {
    model.setCanvas(&canvas);
    model.onOutput = [this](int index, const Value&) { outputs.push_back(index); };
    model.onHide = [this] { ++hides; };
    model.input(SplashInput::Advance, Value());
  }

  // Steps the timer while it runs; returns the number of ticks.
  static int runToEnd(SplashModel& model) {
    int ticks = 0;
    // The 100000 cap stops a timer that never stops from hanging the test.
    while (model.timer().isRunning() && ticks < 100000) {
      model.timer().tick();
      ++ticks;
    }
    return ticks;
  }

  RecordingCanvas canvas;
  std::vector<int> outputs;
  int hides = 0;
};

std::vector<int> sizesOf(const std::vector<RecordingCanvas::Letter>& letters, std::size_t first,
                         std::size_t count) {
  std::vector<int> sizes;
  for (std::size_t i = first; i < first + count; ++i) sizes.push_back(letters[i].size);
  return sizes;
}

// Steps down by 5 including `to`: 250 to 5 and 255 to 10 each give 50 sizes, one per tick of a
// letter.
std::vector<int> descending(int from, int to) {
  std::vector<int> values;
  for (int v = from; v >= to; v -= 5) values.push_back(v);
  return values;
}

TEST_F(SplashModelTest, typesTheTitleFiftyTicksPerLetterThenHidesAndReports) {
  SplashModel model;
  ASSERT_EQ(model.title(), toCp1251("Ворнекс"));
  ASSERT_EQ(model.endCount(), 7);
  startWith(model);
  EXPECT_EQ(model.timer().intervalMs(), 1);
  EXPECT_TRUE(model.timer().isRunning());

  // Seven letters at 50 ticks each, minus one: the last letter has not landed, so the line shows
  // six letters and no output is raised yet.
  for (int i = 0; i < 7 * 50 - 1; ++i) model.timer().tick();
  EXPECT_TRUE(outputs.empty());
  EXPECT_FALSE(model.isHidden());
  EXPECT_EQ(model.line(), toCp1251("Ворнек"));

  model.timer().tick();
  EXPECT_EQ(model.line(), model.title());
  EXPECT_EQ(outputs, std::vector<int>{0});
  EXPECT_EQ(hides, 1);
  EXPECT_TRUE(model.isHidden());
  EXPECT_FALSE(model.timer().isRunning());
  EXPECT_EQ(model.index(), model.endCount());
}

TEST_F(SplashModelTest, firstLetterShrinksFrom250AndLaterOnesFrom255) {
  SplashModel model;
  startWith(model);
  runToEnd(model);
  ASSERT_EQ(canvas.letters.size(), 7u * 50u);
  EXPECT_EQ(sizesOf(canvas.letters, 0, 50), descending(250, 5));
  for (std::size_t letter = 1; letter < 7; ++letter) {
    EXPECT_EQ(sizesOf(canvas.letters, letter * 50, 50), descending(255, 10)) << "letter " << letter;
  }
}

TEST_F(SplashModelTest, letterEdgeIsMeasuredOncePerLetterOnTheLineWithoutIt) {
  SplashModel model;
  startWith(model);
  runToEnd(model);
  const Text title = model.title();
  // The empty line is not measured: the first letter sits at 50 + 0.
  std::vector<Text> expectedMeasures;
  // Only the line before each later letter is measured, prefixes of length 1 to size minus 1; with
  // 10 pixels per byte, letter n sits at 50 + 10n.
  for (std::size_t i = 1; i < title.size(); ++i) expectedMeasures.push_back(title.substr(0, i));
  EXPECT_EQ(canvas.measured, expectedMeasures);
  for (std::size_t i = 0; i < canvas.letters.size(); ++i) {
    const std::size_t letter = i / 50;
    EXPECT_EQ(canvas.letters[i].left, 50 + 10 * static_cast<int>(letter)) << "draw " << i;
    EXPECT_EQ(canvas.letters[i].letter, title.substr(letter, 1)) << "draw " << i;
  }
}

TEST_F(SplashModelTest, eachTickRedrawsFromBlackAndLandingDrawsOverWithoutClearing) {
  SplashModel model;
  startWith(model);
  for (int i = 0; i < 50; ++i) model.timer().tick();
  const Text first = model.title().substr(0, 1);
  // Each of the 50 ticks logs clear, letter, line and repaint; the first letter's landing adds its
  // line and a repaint without a clear, so 4 x 50 + 2 entries.
  ASSERT_EQ(canvas.ops.size(), 50u * 4u + 2u);
  EXPECT_EQ(std::vector<std::string>(canvas.ops.begin(), canvas.ops.begin() + 4),
            (std::vector<std::string>{"clear", "letter", "line ", "repaint"}));
  EXPECT_EQ(std::vector<std::string>(canvas.ops.end() - 6, canvas.ops.end()),
            (std::vector<std::string>{"clear", "letter", "line ", "repaint", "line " + first, "repaint"}));
  EXPECT_EQ(model.letterSize(), 5) << "reset after landing, wrapped to 255 on the next tick";
}

TEST_F(SplashModelTest, blankLandsAtOnceAndMovesTheNextLetter) {
  // The blank lands without ticks, so only A and B take 50 ticks each; B sits at 50 + 20 because
  // the measured "A " is 20 wide, and starts at 255.
  SplashModel model("A B");
  startWith(model);
  EXPECT_EQ(runToEnd(model), 100) << "only the two letters run the timer";
  EXPECT_EQ(model.line(), "A B");
  ASSERT_EQ(canvas.letters.size(), 100u);
  EXPECT_EQ(canvas.letters[50].letter, "B");
  EXPECT_EQ(canvas.letters[50].left, 50 + 20);
  EXPECT_EQ(canvas.letters[50].size, 255);
  EXPECT_EQ(canvas.measured, (std::vector<Text>{"A "}));
  EXPECT_EQ(outputs, std::vector<int>{0});
}

TEST_F(SplashModelTest, leadingBlankResetsSizeSoTheFirstLetterStartsAt255) {
  // The leading blank lands already during Advance, so the line is " " before any tick and A
  // starts at 50 + 10 = 60 with size 255.
  SplashModel model(" A");
  startWith(model);
  EXPECT_EQ(model.line(), " ");
  runToEnd(model);
  ASSERT_FALSE(canvas.letters.empty());
  EXPECT_EQ(canvas.letters.front().size, 255);
  EXPECT_EQ(canvas.letters.front().left, 60);
}

TEST_F(SplashModelTest, trailingBlankEndsTheSplashExactlyOnce) {
  // The trailing blank lands right after B, so the run still takes 100 ticks and output 0 and
  // onHide each happen once, leaving index at 3.
  SplashModel model("AB ");
  startWith(model);
  EXPECT_EQ(runToEnd(model), 100);
  EXPECT_EQ(model.line(), "AB ");
  EXPECT_EQ(outputs, std::vector<int>{0});
  EXPECT_EQ(hides, 1);
  EXPECT_EQ(model.index(), 3);
}

// No canvas is set, yet the seven letters still take 350 ticks and output 0 is raised.
TEST_F(SplashModelTest, withoutCanvasItStillEnds) {
  SplashModel model;
  model.onOutput = [this](int index, const Value&) { outputs.push_back(index); };
  model.input(SplashInput::Advance, Value());
  EXPECT_EQ(runToEnd(model), 350);
  EXPECT_EQ(outputs, std::vector<int>{0});
}

}  // namespace
}  // namespace gaspipe
