/*
 * Measures whether the texts of a window fit where they are drawn and lists those that do not.
 * cutTexts walks the top widget and its descendants, picks a check by widget type and gathers a
 * line of text for each fault. The checks share no state and read the current geometry and fonts,
 * so the layout must be settled before the call.
 */
#include "captions.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QRegularExpression>
#include <QTabBar>

namespace kvn_test {

namespace {

// Turns line breaks into blanks so that a fault stays on one line of the list.
QString shown(const QString& text) { return QString(text).replace('\n', ' '); }

// The room the style leaves for a button's text, and the text's size.
bool buttonFits(QAbstractButton* b) {
  QStyleOptionButton opt;
  opt.initFrom(b);
  opt.text = b->text();
  opt.icon = b->icon();
  opt.iconSize = b->iconSize();
  QStyle::SubElement room = qobject_cast<QCheckBox*>(b)      ? QStyle::SE_CheckBoxContents
                            : qobject_cast<QRadioButton*>(b) ? QStyle::SE_RadioButtonContents
                                                             : QStyle::SE_PushButtonContents;
  QRect r = b->style()->subElementRect(room, &opt, b);
  // TextShowMnemonic measures the caption as drawn, without the ampersand that marks a shortcut;
  // line breaks still add height.
  QSize need = QFontMetrics(b->font()).size(Qt::TextShowMnemonic, b->text());
  if (room != QStyle::SE_PushButtonContents) need.rwidth() += 2;  // the focus frame's margin
  return need.width() <= r.width() && need.height() <= r.height();
}

bool labelFits(QLabel* l) {
  // Rich text passes unmeasured, because its markup would be counted as characters.
  if (l->text().isEmpty() || l->textFormat() == Qt::RichText) return true;
  QFontMetrics fm(l->font());
  // A negative indent means automatic: QLabel then uses half the width of an x when it has a
  // frame, and nothing otherwise.
  int indent = l->indent() >= 0 ? l->indent() : l->frameWidth() > 0 ? fm.horizontalAdvance('x') / 2 : 0;
  int room = l->contentsRect().width() - 2 * l->margin() - indent;
  if (!l->wordWrap()) {
    QSize need = fm.size(0, l->text());
    return need.width() <= room && need.height() <= l->contentsRect().height();
  }
  // Wrapping breaks only between words, so a single word wider than the room is cut however tall
  // the label is.
  for (const QString& word : l->text().split(QRegularExpression("\\s+"), Qt::SkipEmptyParts))
    if (fm.horizontalAdvance(word) > room) return false;
  return l->heightForWidth(l->width()) <= l->height();
}

bool groupTitleFits(QGroupBox* g) {
  if (g->title().isEmpty()) return true;
  QStyleOptionGroupBox opt;
  opt.initFrom(g);
  opt.text = g->title();
  opt.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
  QRect r = g->style()->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxLabel, g);
  // right() is the last column inside the rectangle, so a title ending in column 99 still fits a
  // group 100 wide.
  return r.right() < g->width() && QFontMetrics(g->font()).horizontalAdvance(g->title()) <= r.width();
}

// Inside every ancestor up to `top`.
bool inside(QWidget* w, QWidget* top) {
  // Each parent is tested because any of them clips its children. `top` is tested too before the
  // loop ends, and a widget that is `top` itself passes at once.
  for (QWidget* p = w->parentWidget(); p && w != top; p = p->parentWidget()) {
    QRect r(w->mapTo(p, QPoint(0, 0)), w->size());
    if (!p->rect().contains(r)) return false;
    if (p == top) break;
  }
  return true;
}

}  // namespace

QStringList cutTexts(QWidget* top) {
  QStringList cut;
  QList<QWidget*> all = top->findChildren<QWidget*>();
  all.prepend(top);
  for (QWidget* w : all) {
    // isVisibleTo looks at hiding below `top` only, so a window that was never shown can be
    // measured.
    if (w != top && !w->isVisibleTo(top)) continue;
    if (auto* b = qobject_cast<QAbstractButton*>(w); b && !b->text().isEmpty()) {
      if (!buttonFits(b)) cut << "button: " + shown(b->text());
      else if (!inside(b, top)) cut << "button outside its window: " + shown(b->text());
    } else if (auto* l = qobject_cast<QLabel*>(w)) {
      // Panels (a label with a frame) are whole even when empty.
      bool panel = l->frameShape() != QFrame::NoFrame;
      if (!labelFits(l)) cut << "label: " + shown(l->text());
      else if ((panel || !l->text().isEmpty()) && !inside(l, top))
        cut << "label outside its window: " + (panel ? l->objectName() + " " : QString()) + shown(l->text());
    } else if (auto* g = qobject_cast<QGroupBox*>(w)) {
      if (!groupTitleFits(g)) cut << "group: " + g->title();
    } else if (auto* t = qobject_cast<QTabBar*>(w)) {
      QFontMetrics fm(t->font());
      for (int i = 0; i < t->count(); ++i) {
        QRect r = t->tabRect(i);
        if (!t->rect().contains(r) || fm.horizontalAdvance(t->tabText(i)) > r.width())
          cut << "tab: " + t->tabText(i);
      }
    } else if (auto* v = qobject_cast<QListView*>(w); v && v->viewMode() == QListView::IconMode && v->model()) {
      // Each label stands under its icon, broken at blanks, centred in the
      // item's rectangle less the style's text margins; labels keep 4
      // pixels from one another.
      QFontMetrics fm(v->font());
      int margin = v->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, v) + 1;
      QList<QRect> labels;
      for (int i = 0; i < v->model()->rowCount(); ++i) {
        QModelIndex x = v->model()->index(i, 0);
        QString text = x.data().toString();
        QRect r = v->visualRect(x).adjusted(margin, 0, -margin, 0);
        // The rectangle starts at the item's top, not under the icon. Each label is off by the
        // same icon height, so comparing labels with one another still works.
        QRect label = fm.boundingRect(r, Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, text);
        bool fits = label.width() <= r.width() && v->iconSize().height() + label.height() <= r.height();
        for (const QString& word : text.split(' ', Qt::SkipEmptyParts))
          fits = fits && fm.horizontalAdvance(word) <= r.width();
        if (!fits) cut << "list item: " + text;
        // With an earlier label ending in column 50, one starting at 54 in the same rows is
        // reported and one at 55 is not.
        for (const QRect& o : labels)
          if (o.adjusted(-4, -4, 4, 4).intersects(label)) cut << "list items touch: " + text;
        labels << label;
      }
    }
  }
  return cut;
}

}  // namespace kvn_test
