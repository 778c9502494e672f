/*
 * Places and sizes widgets in twips, fits captions to their controls, copies controls for control
 * arrays and runs form timers. Twips are converted to whole pixels through twipsPerPixel, and the
 * exact twips are kept as dynamic properties on the widget so that the getters can return them
 * unrounded. The fitting functions measure with the widget's current font and size, so they must
 * run after both are set.
 */
#include "forms.h"

#include <algorithm>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QScreen>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionButton>
#include <QVariant>

namespace kvn::desktop {

int twipsPerPixel() {
  double dpi = 96;
  if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
    if (QScreen* s = app->primaryScreen()) dpi = s->logicalDotsPerInch();
  if (dpi <= 0) dpi = 96;
  // Rounds to whole twips: 96 dpi gives 15, 144 dpi gives 10. The lower bound of 1 below keeps
  // toPixels from dividing by zero.
  int t = static_cast<int>(1440.0 / dpi + 0.5);
  return t > 0 ? t : 1;
}

int toPixels(int twips) {
  int t = twipsPerPixel();
  // Integer division truncates toward zero, so half a pixel is added away from zero first. At 15
  // twips per pixel, 8 becomes 1, -8 becomes -1 and 7 becomes 0.
  return (twips >= 0 ? twips + t / 2 : twips - t / 2) / t;
}

int toTwips(int pixels) { return pixels * twipsPerPixel(); }

void setTwipsGeometry(QWidget* w, int left, int top, int width, int height) {
  w->setGeometry(toPixels(left), toPixels(top), toPixels(width), toPixels(height));
  w->setProperty("kvnTwipsWidth", width);
  w->setProperty("kvnTwipsHeight", height);
  // Repeats the move already made by setGeometry, but also records Left and Top.
  moveTwips(w, left, top);
}

void moveTwips(QWidget* w, int left, int top) {
  w->move(toPixels(left), toPixels(top));
  w->setProperty("kvnTwipsLeft", left);
  w->setProperty("kvnTwipsTop", top);
}

namespace {

int twipsOf(const QWidget* w, const char* name, int pixels) {
  // The stored twips count only while they still map to the widget's actual pixel. With 15 twips
  // per pixel, a Left of 100 lands on pixel 7 and reads back as 100; once layout or code moves the
  // widget to pixel 9, the result is 135.
  QVariant v = w->property(name);
  if (v.isValid() && toPixels(v.toInt()) == pixels) return v.toInt();
  return toTwips(pixels);
}

}  // namespace

int leftTwips(const QWidget* w) { return twipsOf(w, "kvnTwipsLeft", w->x()); }
int topTwips(const QWidget* w) { return twipsOf(w, "kvnTwipsTop", w->y()); }
int widthTwips(const QWidget* w) { return twipsOf(w, "kvnTwipsWidth", w->width()); }
int heightTwips(const QWidget* w) { return twipsOf(w, "kvnTwipsHeight", w->height()); }

namespace {

// The rectangle the style draws a button's label in, for a button of `size`.
QRect labelRect(const QPushButton* b, QSize size) {
  QStyleOptionButton opt;
  opt.initFrom(b);
  // Replaces the rectangle taken by initFrom, so the style answers for the requested size.
  opt.rect = QRect(QPoint(0, 0), size);
  opt.text = b->text();
  return b->style()->subElementRect(QStyle::SE_PushButtonContents, &opt, b);
}

// Words joined into lines no wider than `width` (a longer word stands alone).
QString wrapWords(const QString& text, const QFontMetrics& fm, int width) {
  QStringList lines;
  QString line;
  for (const QString& word : text.split(' ', Qt::SkipEmptyParts)) {
    QString joined = line.isEmpty() ? word : line + ' ' + word;
    // TextShowMnemonic leaves the "&" of a shortcut out of the measured width.
    if (!line.isEmpty() && fm.size(Qt::TextShowMnemonic, joined).width() > width) {
      lines << line;
      line = word;
    } else {
      line = joined;
    }
  }
  if (!line.isEmpty()) lines << line;
  return lines.join('\n');
}

}  // namespace

void fitCaption(QPushButton* b) {
  QString caption = b->text();
  // Undoes the line breaks of an earlier call, so that the caption is wrapped afresh for the
  // current text and size.
  caption.replace('\n', ' ');
  QFontMetrics fm(b->font());
  QRect inner = labelRect(b, b->size());
  QString wrapped = wrapWords(caption, fm, inner.width());
  QSize need = fm.size(Qt::TextShowMnemonic, wrapped);
  QSize extra(std::max(0, need.width() - inner.width()), std::max(0, need.height() - inner.height()));
  if (extra.width() > 0 || extra.height() > 0) {
    QRect g = b->geometry();
    // The odd pixel goes to the right and bottom: 5 extra pixels of width move the left edge by 2
    // and the right edge by 3.
    g.adjust(-extra.width() / 2, -extra.height() / 2, extra.width() - extra.width() / 2,
             extra.height() - extra.height() / 2);
    b->setGeometry(g);
  }
  if (wrapped != b->text()) b->setText(wrapped);
}

void fitLabel(QLabel* l, int minLeft, int maxHeight) {
  QFontMetrics fm(l->font());
  int margins = l->width() - l->contentsRect().width() + 2 * l->margin() + 2;
  int one = fm.horizontalAdvance(l->text()) + margins;
  QRect g = l->geometry();
  // QRect::right() is the last pixel inside, hence the + 1. A label at 100, 50 wide, that needs 80
  // moves its left edge to 70; with minLeft 90 it stops there, 60 wide, and is wrapped below.
  if (one > g.width()) g.setLeft(std::max(minLeft, g.right() + 1 - one));
  l->setGeometry(g);
  if (one > g.width()) {
    l->setWordWrap(true);
    int h = l->heightForWidth(g.width());
    if (h > g.height()) {
      // The inner max keeps a label that is already taller than maxHeight from shrinking.
      g.setHeight(std::min(h, std::max(maxHeight, g.height())));
      l->setGeometry(g);
    }
  }
}

void fitChoiceCaption(QAbstractButton* b, int maxRight) {
  QString caption = b->text();
  caption.replace('\n', ' ');
  if (caption != b->text()) b->setText(caption);
  QSize hint = b->sizeHint();
  if (hint.width() <= b->width()) return;
  // Never less than the present width, so a button already reaching past maxRight is not narrowed.
  int room = std::max(b->width(), maxRight - b->x());
  b->resize(std::min(hint.width(), room), b->height());
  if (hint.width() <= room) return;
  // What the indicator and its spacing take beside the text.
  QFontMetrics fm(b->font());
  int beside = hint.width() - fm.size(Qt::TextShowMnemonic, caption).width();
  b->setText(wrapWords(caption, fm, b->width() - beside));
  hint = b->sizeHint();
  // A single word wider than the room cannot be broken, so the button widens for it even beyond
  // maxRight.
  if (hint.width() > b->width()) b->resize(hint.width(), b->height());
  if (hint.height() > b->height()) b->resize(b->width(), hint.height());
}

void fitWrappedLabel(QLabel* l, int maxRight) {
  QFontMetrics fm(l->font());
  int margins = l->width() - l->contentsRect().width() + 2 * l->margin() + 2;
  int widest = 0;
  // A word-wrapped label breaks between words only, so its longest word sets the least useful
  // width.
  for (const QString& word : l->text().split(QRegularExpression("\\s+"), Qt::SkipEmptyParts))
    widest = std::max(widest, fm.horizontalAdvance(word) + margins);
  if (widest > l->width()) l->resize(std::max(l->width(), std::min(widest, maxRight - l->x())), l->height());
  int h = l->heightForWidth(l->width());
  // Lines that would run past the parent's bottom take the width there is.
  if (l->parentWidget() && l->y() + h > l->parentWidget()->height() && maxRight - l->x() > l->width()) {
    l->resize(maxRight - l->x(), l->height());
    h = l->heightForWidth(l->width());
  }
  if (h > l->height()) l->resize(l->width(), h);
}

void copyControl(const QWidget* from, QWidget* to) {
  to->setGeometry(from->geometry());
  to->setFont(from->font());
  to->setPalette(from->palette());
  to->setAutoFillBackground(from->autoFillBackground());
  to->setStyleSheet(from->styleSheet());
  to->setToolTip(from->toolTip());
  to->setEnabled(from->isEnabled());
  for (const char* name : {"text", "alignment", "wordWrap", "readOnly", "editable"}) {
    // Copied only where both widgets have the property; a push button, for instance, has "text"
    // but no "wordWrap". Parent and visibility are left to ControlArray::load.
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
  // Emits directly, leaving the countdown of timer_ as it is.
  emit timeout();
  return true;
}

void FormTimer::update() {
  if (enabled_ && interval_ > 0) {
    // Starting a running QTimer restarts it, so setting the interval or enabling again begins a
    // full new interval.
    timer_.start(interval_);
  } else {
    timer_.stop();
  }
}

// Handlers for input and timers can run inside this call, so callers must expect widgets and
// program state to have changed when it returns.
void doEvents() { QCoreApplication::processEvents(QEventLoop::AllEvents); }

}  // namespace kvn::desktop
