#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

#include "desktop/failure.h"
#include "oscilloscope.h"

using namespace vosket;
using kvn::desktop::Failure;

namespace {

struct Canvas : OscCanvas {
  int w = 15360, h = 11520;
  struct Line { double x1, y1, x2, y2; bool grey; };
  std::vector<Line> lines;
  std::vector<std::pair<double, double>> circles;
  std::vector<std::pair<double, std::string>> labels;  // y (or x for samples) and text
  int width() override { return w; }
  int height() override { return h; }
  void cls() override {
    lines.clear();
    circles.clear();
    labels.clear();
  }
  void line(double x1, double y1, double x2, double y2, bool grey) override {
    lines.push_back({x1, y1, x2, y2, grey});
  }
  void circle(double x, double y, double) override { circles.emplace_back(x, y); }
  void print(double x, double y, const std::string& t) override {
    labels.emplace_back(x == 0 ? y : x, t);
  }
  // The drawing area, from the zero line (drawn first, across the area) and
  // the value axis (the black upright line at the left edge).
  double drawingWidth() const { return lines.at(0).x2 - 600; }
  double drawingHeight() const {
    for (const Line& l : lines)
      if (!l.grey && l.x1 == 600 && l.x2 == 600) return l.y2 - 600;
    return -1;
  }
};

// The scaling of the last graph, read back through the oscilloscope's
// mapping from values and samples to canvas coordinates.
int yZero(const Oscilloscope& o) { return o.ValueToY(0); }
int yFactor(const Oscilloscope& o) { return o.ValueToY(0) - o.ValueToY(o.scale()); }
int xStep(const Oscilloscope& o) { return o.SampleToX(1) - o.SampleToX(0); }

std::string hex16(int v) {
  char b[8];
  std::snprintf(b, sizeof b, "%X", static_cast<unsigned>(v) & 0xFFFF);
  return b;
}

Oscilloscope integers(const std::vector<int>& values) {
  Oscilloscope o;
  o.NoOfValues = static_cast<int16_t>(values.size());
  o.setNOOFBYTES(248);
  for (int v : values) o.add(hex16(v));
  return o;
}

}  // namespace

TEST(Oscilloscope, ValuesPerMessage) {
  Oscilloscope o;
  o.NoOfValues = 200;
  o.setNOOFBYTES(248);
  EXPECT_EQ(o.NoOfValuesPerMessage(), 124);
  for (int i = 0; i < 124; ++i) o.add("1");
  EXPECT_EQ(o.NoOfValuesPerMessage(), 76);
  for (int i = 0; i < 76; ++i) o.add("1");
  EXPECT_EQ(o.NoOfValuesPerMessage(), 0);
  try {
    o.add("1");
    FAIL();
  } catch (const Failure& f) {
    EXPECT_EQ(f.number(), -2147220303);
    EXPECT_EQ(f.description(), "Oscilloscope: You cannot add more values than declared!");
  }
  Oscilloscope f;
  f.Datalength = 32;
  f.NoOfValues = 100;
  f.setNOOFBYTES(248);
  EXPECT_EQ(f.NoOfValuesPerMessage(), 62);
}

TEST(Oscilloscope, ScalesARisingSeries) {
  std::vector<int> v;
  for (int i = 0; i < 100; ++i) v.push_back(i);
  Oscilloscope o = integers(v);
  Canvas c;
  o.show(c);
  EXPECT_EQ(c.drawingHeight(), 10320);
  EXPECT_EQ(c.drawingWidth(), 14160);
  EXPECT_EQ(xStep(o), 142);
  EXPECT_EQ(o.scale(), 1.0f);
  EXPECT_EQ(yFactor(o), 104);
  EXPECT_EQ(yZero(o), 10896);
  ASSERT_FALSE(c.lines.empty());
  EXPECT_EQ(c.lines[0].y1, 10896);  // the zero line
  // Sample grid every 10 samples: 0, 10, ..., 100.
  EXPECT_EQ(c.labels[0].second, "0");
  EXPECT_EQ(c.labels[1].second, "10");
  EXPECT_EQ(c.labels[1].first, 10 * 142 + 600);
  ASSERT_EQ(c.circles.size(), 100u);
  EXPECT_EQ(c.circles[99].second, 600);  // the largest value at the top
  EXPECT_EQ(c.circles[0].first, 142 + 600);
}

TEST(Oscilloscope, EqualValues) {
  Oscilloscope pos = integers(std::vector<int>(5, 500));
  Canvas c;
  pos.show(c);
  EXPECT_EQ(yFactor(pos), 21);
  EXPECT_EQ(yZero(pos), 11100);
  EXPECT_EQ(c.lines[0].y1, 10920);  // zero line held at the plot's bottom
  for (auto& p : c.circles) EXPECT_EQ(p.second, 600);
  Oscilloscope neg = integers(std::vector<int>(5, -500));
  neg.show(c);
  EXPECT_EQ(c.lines[0].y1, 600);
  for (auto& p : c.circles) EXPECT_EQ(p.second, 600);
  Oscilloscope zero = integers(std::vector<int>(5, 0));
  try {
    zero.show(c);
    FAIL();
  } catch (const Failure& f) {
    EXPECT_EQ(f.number(), -2147220301);
    EXPECT_EQ(f.description(), "All Values are Zero.");
  }
}

TEST(Oscilloscope, SmallFloatRangeScalesDown) {
  Oscilloscope o;
  o.Float = true;
  o.Datalength = 32;
  o.NoOfValues = 2;
  o.add("3A83126F");  // 0.001
  o.add("3B03126F");  // 0.002
  Canvas c;
  o.show(c);
  EXPECT_NEAR(o.scale(), 0.00055371, 1e-8);
  EXPECT_EQ(yFactor(o), 5714);
}

// Float value grid lines (horizontal, grey, from x 600) lie at least 150
// twips apart: values 0 to 5 get a line every 0.1.
TEST(Oscilloscope, FloatValueGridKeepsItsDistance) {
  Oscilloscope o;
  o.Float = true;
  o.Datalength = 32;
  o.NoOfValues = 6;
  for (const char* hex : {"00000000", "3F800000", "40000000", "40400000", "40800000", "40A00000"})
    o.add(hex);
  Canvas c;
  o.show(c);
  std::vector<double> ys;
  for (auto& l : c.lines)
    if (l.grey && l.x1 == 600 && l.y1 == l.y2) ys.push_back(l.y1);
  ASSERT_EQ(ys.size(), 51u);
  for (size_t i = 1; i < ys.size(); ++i) EXPECT_GE(std::fabs(ys[i] - ys[i - 1]), 150.0);
}

TEST(Oscilloscope, IntegerValueGrid) {
  std::vector<int> v = {-37, 120};
  Oscilloscope o = integers(v);
  Canvas c;
  c.h = 157 * 60 + 1200;  // a y factor of 60
  o.show(c);
  ASSERT_EQ(yFactor(o), 60);
  // Labels: the sample grid first, then the value grid from -30 up to 120.
  std::vector<std::string> grid;
  for (auto& l : c.labels) {
    if (l.second == "-30") grid.clear();
    grid.push_back(l.second);
  }
  ASSERT_FALSE(grid.empty());
  EXPECT_EQ(grid.size(), 16u);
  EXPECT_EQ(grid.back(), "120");
}

TEST(Oscilloscope, TiesKeepTheFirstIndexAndResetForgets) {
  Oscilloscope o = integers({5, 4, 9, 1, 7, 6, 9, 8, 1, 3});
  EXPECT_EQ(o.minIndex(), 3);
  EXPECT_EQ(o.maxIndex(), 2);
  o.ReInit();
  EXPECT_EQ(o.lastIndex(), -1);
  EXPECT_EQ(o.minIndex(), -1);
  EXPECT_EQ(o.NoOfValues, 10);
}

// The scale search ends for any window and range: a minimised window and an
// enormous float range fail or finish, never hang.
TEST(Oscilloscope, ScaleSearchAlwaysEnds) {
  Oscilloscope small = integers({1, 1000});
  Canvas tiny;
  tiny.h = 600;
  tiny.w = 600;
  EXPECT_THROW(small.show(tiny), Failure);
  Oscilloscope huge;
  huge.Float = true;
  huge.Datalength = 32;
  huge.NoOfValues = 2;
  huge.add("FF7FFFFF");  // -3.4E+38
  huge.add("7F7FFFFF");  // +3.4E+38
  Canvas c;
  try {
    huge.show(c);
    EXPECT_LE(static_cast<double>(yFactor(huge)), 10320.0);
  } catch (const Failure& f) {
    EXPECT_EQ(f.number(), kvn::desktop::kErrOverflow);
  }
  Oscilloscope big;
  big.Float = true;
  big.Datalength = 32;
  big.NoOfValues = 2;
  big.add("00000000");  // 0
  big.add("4B800000");  // 2^24
  big.show(c);
  EXPECT_EQ(big.scale(), std::floor(16777216.0f / 10320.0f) + 1.0f);
}
