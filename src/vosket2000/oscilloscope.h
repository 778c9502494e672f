// The oscilloscope of a data record: it stores the values of one series of
// answers and scales and draws them as a point graph on a canvas measured in
// twips (x to the right, y downwards).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace vosket {

// What the oscilloscope draws on.  Sizes are the window's outer size in twips.
class OscCanvas {
 public:
  virtual ~OscCanvas() = default;
  virtual int width() = 0;
  virtual int height() = 0;
  virtual void cls() = 0;
  // A line in the foreground colour (black) or in grey (123, 123, 123).
  virtual void line(double x1, double y1, double x2, double y2, bool grey) = 0;
  virtual void circle(double x, double y, double radius) = 0;
  // A label with its top left corner at (x, y).
  virtual void print(double x, double y, const std::string& text) = 0;
};

class Oscilloscope;

// Opens the oscilloscope window for a graph and gives its canvas.
class OscWindowHost {
 public:
  virtual ~OscWindowHost() = default;
  virtual OscCanvas* OpenWindow(Oscilloscope& osc) = 0;
};

class Oscilloscope {
 public:
  Oscilloscope();

  // The screen size (twips) that new and reset oscilloscopes take their
  // drawing size from, and the window host of every oscilloscope.
  static void setScreenSize(int widthTwips, int heightTwips);
  static void setWindowHost(OscWindowHost* host);

  void setNOOFBYTES(int16_t n) { noOfBytes_ = n; }
  int16_t Datalength = 16;
  int16_t NoOfMessages = 0;
  int16_t NoOfValues = 0;
  bool Float = false;
  int16_t curMessage = -1;

  void add(const std::string& vData);
  int16_t NoOfValuesPerMessage() const;
  void ReInit();
  // Scales and draws the whole graph.  Failures: 11 when a scale becomes 0,
  // object-error base + 1203 "All Values are Zero.", 6 for a coordinate or
  // step beyond 16 bits or a drawing area without room.
  void show(OscCanvas& canvas);

  // State read by tests and the window.
  int16_t lastIndex() const { return last_; }
  int16_t minIndex() const { return minIdx_; }
  int16_t maxIndex() const { return maxIdx_; }
  float scale() const { return scale_; }
  double value(int i) const { return Float ? fvals_[i] : ivals_[i]; }

  int16_t ValueToY(double v) const;
  int16_t ValueToYSingle(float v) const;
  int16_t SampleToX(double s) const;

 private:
  void initialise();
  void scaleSearchSingle(float lo, float hi);
  void scaleSearchLong(int32_t lo, int32_t hi);
  void DrawSampleGrid(OscCanvas& c, int16_t from, int16_t to);
  void DrawValueGrid(OscCanvas& c, int32_t lo, int32_t hi);
  void DrawValueGridSingle(OscCanvas& c, float lo, float hi);
  void PlotPoint(OscCanvas& c, int16_t s, int32_t v);
  void PlotPointSingle(OscCanvas& c, int16_t s, float v);

  int16_t noOfBytes_ = 0;
  int16_t last_ = -1;
  std::vector<int32_t> ivals_;
  std::vector<float> fvals_;
  int16_t minIdx_ = -1, maxIdx_ = -1;
  float scale_ = 1.0f;
  int16_t yFactor_ = -1;
  int16_t xStep_ = -1;
  int16_t xOrigin_ = 600;
  int16_t yZero_ = 600;
  float xDivisor_ = 1.0f;
  int16_t drawW_ = 0, drawH_ = 0;
};

}  // namespace vosket
