// What the windows of the desktop programs need of a forms run time:
// lengths in twips, control arrays loaded from element 0, timers whose
// interval 0 never ticks, and one turn of the event loop.
#pragma once

#include <QAbstractButton>
#include <QLabel>
#include <QObject>
#include <QPushButton>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <map>

#include "failure.h"

namespace kvn::desktop {

// Twips (1/1440 inch) per pixel of the primary screen (15 at 96 dots per inch).
int twipsPerPixel();
int toPixels(int twips);
int toTwips(int pixels);
// Places a widget by Left, Top, Width, Height in twips, or moves it.  The
// twips are kept with the widget, so that reading them back gives the same
// numbers as long as the widget stays where they put it.
void setTwipsGeometry(QWidget* w, int left, int top, int width, int height);
void moveTwips(QWidget* w, int left, int top);
// Left, Top, Width, Height of a widget in twips.
int leftTwips(const QWidget* w);
int topTwips(const QWidget* w);
int widthTwips(const QWidget* w);
int heightTwips(const QWidget* w);

// Copies what a new control-array element takes over from element 0:
// geometry, font, palette, colours, tool tip, enabled state and the "text",
// "alignment", "wordWrap", "readOnly" and "editable" properties.
void copyControl(const QWidget* from, QWidget* to);

// Captions that fit their controls, the way the forms run time shows them at
// any font.  fitCaption breaks a button's caption into lines at blanks so
// that each line fits the width the style leaves for the label, and grows
// the button about its centre where a word or the lines need more room.
// fitLabel grows a label to the left (its right edge stays, so it keeps its
// place before its control) down to `minLeft` pixels, then breaks it into
// lines and grows it downwards up to `maxHeight` pixels.  Both are called
// again after a caption changes.
void fitCaption(QPushButton* b);
void fitLabel(QLabel* l, int minLeft, int maxHeight);
// For controls placed from the left: a check box or option button whose
// caption is longer than its width grows to the right up to `maxRight`
// pixels of its parent, then breaks its caption into lines and grows
// downwards; a word-wrapped label grows to the right for its longest word
// and downwards for its lines.
void fitChoiceCaption(QAbstractButton* b, int maxRight);
void fitWrappedLabel(QLabel* l, int maxRight);

// A control array: element 0 exists from the start; element i is loaded as an
// invisible copy of element 0 and unloaded again.  Element 0 can be neither
// loaded nor unloaded.
template <class W>
class ControlArray {
 public:
  explicit ControlArray(W* element0) { elements_[0] = element0; }
  ~ControlArray() {
    for (auto& [i, w] : elements_)
      if (i != 0 && w) delete w.data();
  }
  ControlArray(const ControlArray&) = delete;
  ControlArray& operator=(const ControlArray&) = delete;

  bool exists(int i) const {
    auto it = elements_.find(i);
    return it != elements_.end() && it->second;
  }
  // Element i; failure 340 when it is not loaded.
  W* operator[](int i) const {
    if (!exists(i)) raiseFailure(340, "", "Control array element '" + std::to_string(i) + "' doesn't exist");
    return elements_.at(i).data();
  }
  // Loads element i (failure 360 when it is loaded already).
  W* load(int i) {
    if (exists(i)) raiseFailure(360, "", "Object already loaded");
    if (i < 0) raiseFailure(kErrSubscript);
    W* e0 = elements_.at(0).data();
    W* w = new W(e0->parentWidget());
    copyControl(e0, w);
    w->setVisible(false);
    elements_[i] = w;
    return w;
  }
  // Unloads element i (failure 362 for element 0, 340 when not loaded).
  void unload(int i) {
    if (i == 0) raiseFailure(362, "", "Can't unload controls created at design time");
    W* w = (*this)[i];
    elements_.erase(i);
    delete w;
  }
  // Highest loaded index.
  int ubound() const {
    int u = 0;
    for (auto& [i, w] : elements_)
      if (w && i > u) u = i;
    return u;
  }

 private:
  std::map<int, QPointer<W>> elements_;
};

// A timer of a window: it ticks every `interval` milliseconds while enabled;
// an interval of 0 never ticks.  Tests call trigger() in place of waiting.
class FormTimer : public QObject {
  Q_OBJECT
 public:
  explicit FormTimer(QObject* parent = nullptr, int interval = 0, bool enabled = false);
  bool enabled() const { return enabled_; }
  void setEnabled(bool on);
  int interval() const { return interval_; }
  void setInterval(int ms);
  // Runs one tick now when the timer would tick at all (enabled, interval
  // above 0); returns whether it did.
  bool trigger();

 signals:
  void timeout();

 private:
  void update();
  QTimer timer_;
  int interval_;
  bool enabled_;
};

// One turn of the event loop: every pending event is processed.
void doEvents();

}  // namespace kvn::desktop
