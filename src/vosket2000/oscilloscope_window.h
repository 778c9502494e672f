// The oscilloscope window: a canvas in twips that keeps what was drawn on it
// and paints it; every resize draws the graph of its oscilloscope again.
#pragma once

#include <QRectF>
#include <QString>
#include <QWidget>
#include <string>
#include <vector>

#include "oscilloscope.h"

namespace vosket {

class OscilloscopeWindow : public QWidget, public OscCanvas {
  Q_OBJECT
 public:
  OscilloscopeWindow();

  // What was drawn since the last cls(), in twips.
  struct Line { double x1, y1, x2, y2; bool grey; };
  struct Circle { double x, y, r; };
  struct Text { double x, y; std::string text; };
  std::vector<Line> lines;
  std::vector<Circle> circles;
  std::vector<Text> texts;

  Oscilloscope* objOsci = nullptr;
  // Sizes in twips used in place of the window's own (tests).
  int fixedWidth = 0, fixedHeight = 0;

  int width() override;
  int height() override;
  void cls() override;
  void line(double x1, double y1, double x2, double y2, bool grey) override;
  void circle(double x, double y, double radius) override;
  void print(double x, double y, const std::string& text) override;

  void Form_Resize();

  // The labels as painted, in pixels: those that overlap one before them are
  // left out.
  struct ShownLabel {
    QRectF rect;
    QString text;
  };
  std::vector<ShownLabel> shownLabels() const;

 protected:
  void paintEvent(QPaintEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
};

}  // namespace vosket
