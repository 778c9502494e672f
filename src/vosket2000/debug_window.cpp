#include "debug_window.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>

#include "desktop/forms.h"

namespace vosket {

// Form_Load puts the window at the left edge, as wide as the screen and a
// quarter of its height.  The two boxes share the window's height and are
// made high enough for the longest frame at that width (a length byte of
// 255 with every data byte a doubled 16: 516 bytes of "ddd ", and the
// caption line), so that no answer is cut; the window grows for them up to
// three quarters of the screen.
DebugWindow::DebugWindow() {
  setWindowTitle("VOSKET 2000   Debug");
  lblSend = new QLabel("Send String", this);
  txtSend = new QPlainTextEdit(this);
  lblReceive = new QLabel("Receive String", this);
  txtReceive = new QPlainTextEdit(this);
  auto* lay = new QVBoxLayout(this);
  lay->setContentsMargins(kvn::desktop::toPixels(120), kvn::desktop::toPixels(120), kvn::desktop::toPixels(120),
                          kvn::desktop::toPixels(120));
  for (QWidget* w : {static_cast<QWidget*>(lblSend), static_cast<QWidget*>(txtSend),
                     static_cast<QWidget*>(lblReceive), static_cast<QWidget*>(txtReceive)})
    lay->addWidget(w, qobject_cast<QPlainTextEdit*>(w) ? 1 : 0);
  QRect screen(0, 0, 1024, 768);
  if (QScreen* s = QGuiApplication::primaryScreen()) screen = s->availableGeometry();
  QFontMetrics fm(txtSend->font());
  int room = screen.width() - 2 * kvn::desktop::toPixels(120) - 2 * txtSend->frameWidth() - 8 -
             txtSend->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
  int perLine = std::max(1, room / fm.horizontalAdvance("000 "));
  const int longestFrame = 4 + 2 * 255 + 2;
  int lines = (longestFrame + perLine - 1) / perLine + 1;
  int box = lines * fm.lineSpacing() + 2 * txtSend->frameWidth() + 2 * 4 + 2;
  int height = 2 * (box + lblSend->sizeHint().height() + lay->spacing()) + 2 * kvn::desktop::toPixels(120);
  for (QPlainTextEdit* t : {txtSend, txtReceive}) {
    t->setReadOnly(true);
    t->setMinimumHeight(std::min(box, screen.height() * 3 / 8));
    t->setWordWrapMode(QTextOption::WordWrap);  // lines break between bytes
  }
  resize(screen.width(), std::clamp(height, screen.height() / 4, screen.height() * 3 / 4));
  move(0, y());
  txtSend->clear();
  txtReceive->clear();
}

void DebugWindow::closeEvent(QCloseEvent* e) {
  emit unloaded();
  e->accept();
}

}  // namespace vosket
