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

// Labels are printed with their top left corner at the given point.  Where
// the grid lines lie closer than a line of text, a label that would run into
// one printed before it is left out, so that every label shown can be read.
std::vector<OscilloscopeWindow::ShownLabel> OscilloscopeWindow::shownLabels() const {
  std::vector<ShownLabel> shown;
  QFontMetricsF fm(font());
  double k = 1.0 / kvn::desktop::twipsPerPixel();
  for (const Text& t : texts) {
    QString text = QString::fromStdString(t.text);
    QRectF r(t.x * k, t.y * k, fm.horizontalAdvance(text), fm.height());
    bool clear = true;
    for (const ShownLabel& s : shown) clear = clear && !s.rect.intersects(r);
    if (clear) shown.push_back({r, text});
  }
  return shown;
}

void OscilloscopeWindow::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  double k = 1.0 / kvn::desktop::twipsPerPixel();
  QPen black(Qt::black, 0), grey(QColor(123, 123, 123), 0);
  // Grid first, then the labels, then the axes and the points over them.
  p.save();
  p.scale(k, k);
  for (const Line& l : lines) {
    if (!l.grey) continue;
    p.setPen(grey);
    p.drawLine(QPointF(l.x1, l.y1), QPointF(l.x2, l.y2));
  }
  p.restore();
  p.setPen(black);
  p.setFont(font());
  for (const ShownLabel& s : shownLabels()) p.drawText(s.rect, Qt::AlignLeft | Qt::AlignTop, s.text);
  p.scale(k, k);
  for (const Line& l : lines) {
    if (l.grey) continue;
    p.setPen(black);
    p.drawLine(QPointF(l.x1, l.y1), QPointF(l.x2, l.y2));
  }
  p.setPen(black);
  for (const Circle& c : circles) p.drawEllipse(QPointF(c.x, c.y), c.r, c.r);
}

}  // namespace vosket
