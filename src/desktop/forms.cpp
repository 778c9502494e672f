#include "forms.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QVariant>

namespace kvn::desktop {

int twipsPerPixel() {
  double dpi = 96;
  if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
    if (QScreen* s = app->primaryScreen()) dpi = s->logicalDotsPerInch();
  if (dpi <= 0) dpi = 96;
  int t = static_cast<int>(1440.0 / dpi + 0.5);
  return t > 0 ? t : 1;
}

int toPixels(int twips) {
  int t = twipsPerPixel();
  return (twips >= 0 ? twips + t / 2 : twips - t / 2) / t;
}

int toTwips(int pixels) { return pixels * twipsPerPixel(); }

void setTwipsGeometry(QWidget* w, int left, int top, int width, int height) {
  w->setGeometry(toPixels(left), toPixels(top), toPixels(width), toPixels(height));
  w->setProperty("kvnTwipsWidth", width);
  w->setProperty("kvnTwipsHeight", height);
  moveTwips(w, left, top);
}

void moveTwips(QWidget* w, int left, int top) {
  w->move(toPixels(left), toPixels(top));
  w->setProperty("kvnTwipsLeft", left);
  w->setProperty("kvnTwipsTop", top);
}

namespace {

int twipsOf(const QWidget* w, const char* name, int pixels) {
  QVariant v = w->property(name);
  if (v.isValid() && toPixels(v.toInt()) == pixels) return v.toInt();
  return toTwips(pixels);
}

}  // namespace

int leftTwips(const QWidget* w) { return twipsOf(w, "kvnTwipsLeft", w->x()); }
int topTwips(const QWidget* w) { return twipsOf(w, "kvnTwipsTop", w->y()); }
int widthTwips(const QWidget* w) { return twipsOf(w, "kvnTwipsWidth", w->width()); }
int heightTwips(const QWidget* w) { return twipsOf(w, "kvnTwipsHeight", w->height()); }

void copyControl(const QWidget* from, QWidget* to) {
  to->setGeometry(from->geometry());
  to->setFont(from->font());
  to->setPalette(from->palette());
  to->setAutoFillBackground(from->autoFillBackground());
  to->setStyleSheet(from->styleSheet());
  to->setToolTip(from->toolTip());
  to->setEnabled(from->isEnabled());
  for (const char* name : {"text", "alignment", "wordWrap", "readOnly", "editable"}) {
    QVariant v = from->property(name);
    if (v.isValid() && to->property(name).isValid()) to->setProperty(name, v);
  }
}

FormTimer::FormTimer(QObject* parent, int interval, bool enabled)
    : QObject(parent), interval_(interval), enabled_(enabled) {
  connect(&timer_, &QTimer::timeout, this, &FormTimer::timeout);
  update();
}

void FormTimer::setEnabled(bool on) {
  enabled_ = on;
  update();
}

void FormTimer::setInterval(int ms) {
  interval_ = ms;
  update();
}

bool FormTimer::trigger() {
  if (!enabled_ || interval_ <= 0) return false;
  emit timeout();
  return true;
}

void FormTimer::update() {
  if (enabled_ && interval_ > 0) {
    timer_.start(interval_);
  } else {
    timer_.stop();
  }
}

void doEvents() { QCoreApplication::processEvents(QEventLoop::AllEvents); }

}  // namespace kvn::desktop
