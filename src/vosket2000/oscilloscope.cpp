/*
 * Collects a series of hexadecimal sample values and draws them as points over a labelled grid,
 * measured in twips. add() appends one value and tracks the positions of the smallest and largest;
 * the value that completes NoOfValues opens the window through the shared host and passes its
 * canvas to show(). There a scale search sets scale_ and yFactor_, yZero_ follows from them, and
 * the grid and plot methods read all three. NoOfValues, Float and Datalength therefore have to be
 * set before the first add(), and the search has to run before anything is plotted.
 */
#include "oscilloscope.h"

#include <cmath>
#include <cstdlib>

#include "convert.h"
#include "desktop/failure.h"
#include "desktop/numbers.h"

using kvn::desktop::checked16;
using kvn::desktop::checked32;
using kvn::desktop::raiseFailure;
using kvn::desktop::toInt16;

namespace vosket {

namespace {

// Shared by all oscilloscopes, in twips. A change reaches an existing object only when
// initialise() runs again, since drawW_ and drawH_ are computed there.
int screenW = 15360, screenH = 11520;
// Not owned: the host has to outlive its use here. While it is null, add() stores values without
// drawing them.
OscWindowHost* windowHost = nullptr;

const char* kSource = "Vosket2000 Oscilloscope";

// Single-precision quotient; failure 11 for a divisor 0, 6 when it overflows.
float divS(float a, float b) {
  if (b == 0) raiseFailure(kvn::desktop::kErrDivisionByZero);
  float q = a / b;
  if (std::isinf(q)) raiseFailure(kvn::desktop::kErrOverflow);
  return q;
}

// Double-precision counterpart of divS: a divisor of 0 is failure 11, but an infinite result is
// not checked here.
double divD(double a, double b) {
  if (b == 0) raiseFailure(kvn::desktop::kErrDivisionByZero);
  return a / b;
}

}  // namespace

void Oscilloscope::setScreenSize(int w, int h) {
  screenW = w;
  screenH = h;
}

void Oscilloscope::setWindowHost(OscWindowHost* host) { windowHost = host; }

Oscilloscope::Oscilloscope() {
  Float = false;
  Datalength = 16;
  initialise();
}

// Resets position, extremes and scaling but keeps the declared sizes, Float and the old value
// buffers. last_ = -1 is what makes the next add() allocate fresh buffers.
void Oscilloscope::initialise() {
  curMessage = -1;
  last_ = -1;
  minIdx_ = -1;
  maxIdx_ = -1;
  yFactor_ = -1;
  xStep_ = -1;
  yZero_ = 600;
  xOrigin_ = 600;
  scale_ = 1.0f;
  xDivisor_ = 1.0f;
  drawW_ = toInt16(screenW - 1200);
  drawH_ = toInt16(screenH - 1200);
}

// Both indexes are -1 until the first add(), so an oscilloscope without values is left untouched,
// curMessage included.
void Oscilloscope::ReInit() {
  if (minIdx_ == -1 && maxIdx_ == -1) return;
  initialise();
}

// Values the next message can carry, limited to those still missing. With 64 bytes of 16 bits a
// message holds 32 values; if NoOfValues is 100 and last_ is 95, only 100 - 1 - 95 = 4 are left to
// fetch.
int16_t Oscilloscope::NoOfValuesPerMessage() const {
  int16_t d = toInt16(divD(noOfBytes_, Datalength / 8.0));
  if (last_ == -1) return std::min<int16_t>(NoOfValues, d);
  int32_t missing = int32_t{NoOfValues} - 1 - last_;
  return static_cast<int16_t>(std::min<int32_t>(d, missing));
}

void Oscilloscope::add(const std::string& vData) {
  last_ = checked16(int32_t{last_} + 1);
  // The first value of a series sizes the buffer for the whole series, filled with 0. Both
  // extremes start at slot 0, so the comparisons below have a valid index from the start.
  if (last_ == 0) {
    minIdx_ = 0;
    maxIdx_ = 0;
    if (NoOfValues < 1) raiseFailure(kvn::desktop::kErrSubscript);
    if (Float) {
      fvals_.assign(static_cast<size_t>(NoOfValues), 0.0f);
    } else {
      ivals_.assign(static_cast<size_t>(NoOfValues), 0);
    }
  }
  if (last_ > NoOfValues - 1)
    raiseFailure(kvn::desktop::kObjectErrorBase + 1201, kSource,
                 "Oscilloscope: You cannot add more values than declared!");
  size_t i = static_cast<size_t>(last_);
  if (Float) {
    fvals_[i] = Convert::HexToSingle(vData);
    // The comparisons are strict, so of several equal extremes the first one keeps its index.
    if (fvals_[i] < fvals_[static_cast<size_t>(minIdx_)]) minIdx_ = last_;
    if (fvals_[static_cast<size_t>(maxIdx_)] < fvals_[i]) maxIdx_ = last_;
  } else {
    uint32_t bits = 0;
    if (vData.empty() || vData.size() > 8) raiseFailure(kvn::desktop::kErrTypeMismatch);
    for (char c : vData) {
      int d = std::isxdigit(static_cast<unsigned char>(c))
                  ? (c <= '9' ? c - '0' : (std::toupper(static_cast<unsigned char>(c)) - 'A' + 10))
                  : -1;
      if (d < 0) raiseFailure(kvn::desktop::kErrTypeMismatch);
      bits = bits * 16 + static_cast<uint32_t>(d);
    }
    // Up to 16 bits are read as a signed 16-bit number when Datalength is 16: "FFFE" becomes -2,
    // while with Datalength 32 it stays 65534.
    int32_t v = Datalength == 16 && bits <= 0xFFFF
                    ? static_cast<int16_t>(static_cast<uint16_t>(bits))
                    : static_cast<int32_t>(bits);
    ivals_[i] = v;
    if (v < ivals_[static_cast<size_t>(minIdx_)]) minIdx_ = last_;
    if (ivals_[static_cast<size_t>(maxIdx_)] < v) maxIdx_ = last_;
  }
  if (last_ + 1 == NoOfValues && windowHost) {
    if (OscCanvas* c = windowHost->OpenWindow(*this)) show(*c);
  }
}

// The search adds 1 to the scale per step.  Where the addition no longer
// changes a single-precision scale (beyond 2^24) the smallest scale that
// fits is searched directly; a drawing height of 0 or less has no fitting
// scale and fails with an overflow.  Both searches thus always end.
void Oscilloscope::scaleSearchSingle(float lo, float hi) {
  float H = drawH_;
  float r = hi - lo;
  // Raises scale_ until v / scale_ is no taller than the drawing height H. A negative v fits at
  // once when H is positive, so the scale then stays as it is.
  auto fitAbove = [&](float v) {
    while (divS(v, scale_) > H) {
      if (H <= 0) raiseFailure(kvn::desktop::kErrOverflow);
      float next = scale_ + 1.0f;
      if (next == scale_ || divS(v, scale_) / H > 1.0e6f) {
        // Jump close to the answer, then walk up to the first fitting scale.
        float s = std::floor(divS(v, H));
        // The jump has to end above the current scale; otherwise the search would stand still
        // where adding 1 is lost to rounding.
        if (s <= scale_) s = std::nextafter(scale_, INFINITY);
        scale_ = s;
        while (divS(v, scale_) > H) scale_ = std::max(scale_ + 1.0f, std::nextafter(scale_, INFINITY));
        return;
      }
      scale_ = next;
    }
  };
  if (r != 0) {
    // A span below 1 is enlarged by shrinking the scale from 1 to 1/2, 1/6, 1/42 and so on. A span
    // of 0.25 gives 0.5 at 1/2 and 1.5 at 1/6, where it stops; with H = 6000 yFactor_ becomes
    // about 4000.
    while (divS(r, scale_) < 1) {
      float inv = divS(1.0f, scale_);
      scale_ = divS(1.0f, (inv + 1.0f) * inv);
    }
    fitAbove(r);
    yFactor_ = toInt16(std::fabs(divS(H, divS(r, scale_))));
  } else {
    // All values are equal, so the span is 0 and the value itself is scaled against the height
    // instead.
    fitAbove(hi);
    // Has to come before the division by the scaled value, which would otherwise fail with 11
    // instead of this message.
    if (hi == 0)
      raiseFailure(kvn::desktop::kObjectErrorBase + 1203, kSource, "All Values are Zero.");
    yFactor_ = toInt16(std::fabs(divS(H, divS(hi, scale_))));
  }
}

void Oscilloscope::scaleSearchLong(int32_t lo, int32_t hi) {
  double H = drawH_;
  // Subtracted in 64 bits, so that a span too wide for 32 bits is caught instead of wrapping
  // round.
  int32_t r = checked32(int64_t{hi} - lo);
  double v = r != 0 ? r : hi;
  // With H = 6000 and v = 20000 the scales 1, 2 and 3 give 20000, 10000 and 6667; scale 4 gives
  // 5000 and fits.
  while (divD(v, scale_) > H) {
    if (H <= 0) raiseFailure(kvn::desktop::kErrOverflow);
    float next = scale_ + 1.0f;
    if (next == scale_ || divD(v, scale_) / H > 1.0e6) {
      float s = static_cast<float>(std::floor(v / H));
      if (s <= scale_) s = next;
      scale_ = s;
      while (divD(v, scale_) > H) scale_ = std::max(scale_ + 1.0f, std::nextafter(scale_, INFINITY));
      break;
    }
    scale_ = next;
  }
  if (r == 0 && hi == 0)
    raiseFailure(kvn::desktop::kObjectErrorBase + 1203, kSource, "All Values are Zero.");
  yFactor_ = toInt16(std::fabs(divD(H, divD(v, scale_))));
}

void Oscilloscope::show(OscCanvas& c) {
  c.cls();
  // A margin of 600 twips is kept on each side, hence 1200 off the outer size.
  drawH_ = toInt16(c.height() - 1200);
  drawW_ = toInt16(c.width() - 1200);
  // The search only starts from the current scale, so it is set back to 1 to make a redraw
  // independent of the one before.
  scale_ = 1.0f;
  xStep_ = toInt16(divD(drawW_, NoOfValues));
  if (last_ < 0 || minIdx_ < 0) return;
  size_t mi = static_cast<size_t>(minIdx_), ma = static_cast<size_t>(maxIdx_);
  if (Float) {
    scaleSearchSingle(fvals_[mi], fvals_[ma]);
    yZero_ = toInt16(divS(fvals_[ma], scale_) * static_cast<float>(yFactor_) + 600.0f);
  } else {
    scaleSearchLong(ivals_[mi], ivals_[ma]);
    // Places the largest value at y = 600, the top of the drawing area. For values from -100 to
    // 200 and H = 6000, yFactor_ is 20 and yZero_ 4600: 200 lands at 600 and -100 at 6600, the
    // bottom edge.
    yZero_ = toInt16(divD(ivals_[ma], scale_) * yFactor_ + 600.0);
  }
  xOrigin_ = 600;
  // When all values lie on one side of zero, the zero line is drawn at the nearest edge. yZero_
  // itself stays unclamped because the points are computed from it.
  int32_t y = yZero_ < 600 ? 600 : yZero_ > drawH_ + 600 ? drawH_ + 600 : yZero_;
  c.line(xOrigin_, y, drawW_ + 600, y, false);
  DrawSampleGrid(c, 0, NoOfValues);
  if (Float) {
    DrawValueGridSingle(c, fvals_[mi], fvals_[ma]);
  } else {
    DrawValueGrid(c, ivals_[mi], ivals_[ma]);
  }
  c.line(xOrigin_, 600, xOrigin_, drawH_ + 600, false);
  // Slots not yet filled in the current series still hold 0 from add() and are plotted as 0.
  // Samples are numbered from 1, so the first point lies one step right of the axis.
  for (int16_t i = 0; i < NoOfValues; ++i) {
    if (Float) {
      PlotPointSingle(c, static_cast<int16_t>(i + 1), fvals_[static_cast<size_t>(i)]);
    } else {
      PlotPoint(c, static_cast<int16_t>(i + 1), ivals_[static_cast<size_t>(i)]);
    }
  }
}

void Oscilloscope::DrawSampleGrid(OscCanvas& c, int16_t from, int16_t to) {
  // The step grows by powers of ten until lines are at least 150 twips apart: xStep_ = 90 gives
  // 90, then 900 at step 10. With xStep_ = 0 no step suffices, and the 16-bit check ends the loop
  // with a failure.
  int16_t step = 1;
  while (checked16(int32_t{xStep_} * step) < 150) step = checked16(int32_t{step} * 10);
  for (int32_t s = from; s <= to; s += step) {
    double x = static_cast<float>(s / xDivisor_ * xStep_ + xOrigin_);
    c.line(x, 600, x, drawH_ + 600, true);
    c.print(SampleToX(s), 300, std::to_string(s));
  }
}

void Oscilloscope::DrawValueGrid(OscCanvas& c, int32_t lo, int32_t hi) {
  int16_t step = 1;
  while (checked16(int32_t{yFactor_} * step) < 150) step = checked16(int32_t{step} * 10);
  int32_t start = checked32(int64_t{lo} + std::abs(lo % step));
  // Counted in 64 bits, so that stepping past a limit near the 32-bit maximum cannot overflow.
  for (int64_t v = start; v <= hi; v += step) {
    float y = static_cast<float>(yZero_ - divD(static_cast<double>(v), scale_) * yFactor_);
    c.line(600, y, drawW_ + 600, y, true);
    c.print(0, ValueToY(static_cast<double>(v)), std::to_string(v));
  }
}

void Oscilloscope::DrawValueGridSingle(OscCanvas& c, float lo, float hi) {
  float q = divS(150.0f, static_cast<float>(yFactor_));
  float step = 1.0f;
  // The smallest power of ten not below q in both cases, so that grid lines
  // and their labels lie at least 150 twips apart.
  if (q < 1) {
    while (step / 10.0f >= q) step = step / 10.0f;
  } else {
    while (step < q) step = step * 10.0f;
  }
  for (float v = lo; v <= hi;) {
    int16_t y = ValueToYSingle(v);
    c.line(600, y, drawW_ + 600, y, true);
    c.print(0, y, kvn::desktop::singleText(v));
    float next = v + step;
    if (next == v) break;  // the step is below the values' precision: no further line
    v = next;
  }
}

// Takes the 1-based sample number. With xStep_ = 90 sample 3 lies at x = 270 + 600 = 870; with
// yZero_ = 4600, yFactor_ = 20 and scale 1 the value 50 lies at y = 3600.
void Oscilloscope::PlotPoint(OscCanvas& c, int16_t s, int32_t v) {
  int16_t x = checked16(int32_t{toInt16(s / xDivisor_ * static_cast<double>(xStep_))} + xOrigin_);
  int16_t y = checked16(int32_t{yZero_} - toInt16(divD(v, scale_) * yFactor_));
  c.circle(x, y, 30);
}

void Oscilloscope::PlotPointSingle(OscCanvas& c, int16_t s, float v) {
  int16_t x = checked16(int32_t{toInt16(s / xDivisor_ * static_cast<float>(xStep_))} + xOrigin_);
  int16_t y = checked16(int32_t{yZero_} - toInt16(divS(v, scale_) * static_cast<float>(yFactor_)));
  c.circle(x, y, 30);
}

int16_t Oscilloscope::ValueToY(double v) const {
  return toInt16(yZero_ - divD(v, scale_) * yFactor_);
}

int16_t Oscilloscope::ValueToYSingle(float v) const {
  return toInt16(static_cast<float>(yZero_) - divS(v, scale_) * static_cast<float>(yFactor_));
}

int16_t Oscilloscope::SampleToX(double s) const {
  return toInt16(s / xDivisor_ * xStep_ + xOrigin_);
}

}  // namespace vosket
