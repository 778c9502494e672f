#include "debug_window.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>

#include "desktop/forms.h"

using kvn::desktop::setTwipsGeometry;

namespace vosket {

DebugWindow::DebugWindow() {
  setWindowTitle("VOSKET 2000   Debug");
  lblSend = new QLabel("Send String", this);
  setTwipsGeometry(lblSend, 120, 120, 2055, 255);
  txtSend = new QPlainTextEdit(this);
  setTwipsGeometry(txtSend, 120, 360, 13815, 615);
  lblReceive = new QLabel("Receive String", this);
  setTwipsGeometry(lblReceive, 120, 1200, 2655, 255);
  txtReceive = new QPlainTextEdit(this);
  setTwipsGeometry(txtReceive, 120, 1440, 13815, 615);
  txtSend->setReadOnly(true);
  txtReceive->setReadOnly(true);
  // Form_Load: the screen's width, a quarter of its height, at the left edge.
  QRect screen(0, 0, 1024, 768);
  if (QScreen* s = QGuiApplication::primaryScreen()) screen = s->availableGeometry();
  resize(screen.width(), screen.height() / 4);
  move(0, y());
  txtSend->clear();
  txtReceive->clear();
}

void DebugWindow::closeEvent(QCloseEvent* e) {
  emit unloaded();
  e->accept();
}

}  // namespace vosket
