#include "oscilloscope_window.h"

#include <QPainter>

#include "desktop/failure.h"
#include "desktop/forms.h"

namespace vosket {

OscilloscopeWindow::OscilloscopeWindow() {
  setWindowTitle("VOSKET 2000      Oscilloscope");
  setAutoFillBackground(true);
  QPalette p = palette();
  p.setColor(QPalette::Window, Qt::white);
  setPalette(p);
}

int OscilloscopeWindow::width() {
  return fixedWidth ? fixedWidth : kvn::desktop::toTwips(frameGeometry().width());
}

int OscilloscopeWindow::height() {
  return fixedHeight ? fixedHeight : kvn::desktop::toTwips(frameGeometry().height());
}

void OscilloscopeWindow::cls() {
  lines.clear();
  circles.clear();
  texts.clear();
  update();
}

void OscilloscopeWindow::line(double x1, double y1, double x2, double y2, bool grey) {
  lines.push_back({x1, y1, x2, y2, grey});
  update();
}

void OscilloscopeWindow::circle(double x, double y, double radius) {
  circles.push_back({x, y, radius});
  update();
}

void OscilloscopeWindow::print(double x, double y, const std::string& text) {
  texts.push_back({x, y, text});
  update();
}

void OscilloscopeWindow::Form_Resize() {
  if (!objOsci) return;
  try {
    objOsci->show(*this);
  } catch (const kvn::desktop::Failure&) {
    // A failure while drawing during a resize leaves the drawing where it stopped.
  }
}

void OscilloscopeWindow::resizeEvent(QResizeEvent*) { Form_Resize(); }

void OscilloscopeWindow::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  double k = 1.0 / kvn::desktop::twipsPerPixel();
  p.scale(k, k);
  QPen black(Qt::black, 0), grey(QColor(123, 123, 123), 0);
  for (const Line& l : lines) {
    p.setPen(l.grey ? grey : black);
    p.drawLine(QPointF(l.x1, l.y1), QPointF(l.x2, l.y2));
  }
  p.setPen(black);
  for (const Circle& c : circles) p.drawEllipse(QPointF(c.x, c.y), c.r, c.r);
  QFont f = font();
  f.setPointSizeF(f.pointSizeF() / k);
  p.setFont(f);
  for (const Text& t : texts)
    p.drawText(QRectF(t.x, t.y, 3000, 400), Qt::AlignLeft | Qt::AlignTop, QString::fromStdString(t.text));
}

}  // namespace vosket
