#include "cycle_window.h"

#include <QCloseEvent>
#include <QTextBlock>
#include <QTextCursor>

#include "desktop/failure.h"
#include "desktop/textfile.h"

using kvn::desktop::setTwipsGeometry;
using kvn::desktop::toPixels;

namespace vosket {

CycleWindow::CycleWindow(kvn::desktop::Services services, std::function<void()> stopCyclic)
    : services_(services), stopCyclic_(std::move(stopCyclic)) {
  setWindowTitle("Vosket - displaying cyclic results");
  auto* l0 = new QLabel("lblDatafield(0)", this);
  setTwipsGeometry(l0, 120, 120, 1215, 255);
  lblDatafield = new kvn::desktop::ControlArray<QLabel>(l0);
  rtbDisplay = new QTextEdit(this);
  rtbDisplay->setReadOnly(true);
  rtbDisplay->setLineWrapMode(QTextEdit::NoWrap);
  cmdSave = new QPushButton("Save", this);
  setTwipsGeometry(cmdSave, 120, 400, 1095, 255);
  cmdSave->setVisible(false);
  connect(cmdSave, &QPushButton::clicked, this, &CycleWindow::cmdSave_Click);
}

CycleWindow::~CycleWindow() { delete lblDatafield; }

void CycleWindow::ShowTable(int n, const std::string& text) {
  move(0, 0);
  QLabel* l0 = (*lblDatafield)[0];
  setTwipsGeometry(l0, 120, 120, 1215, 255);
  l0->setText("Datafield 1");
  for (int j = 1; j < n; ++j) {
    QLabel* l = lblDatafield->load(j);
    setTwipsGeometry(l, 120, 120 + 260 * j, 1215, 255);
    l->setText("Datafield " + QString::number(j + 1));
    l->setVisible(true);
  }
  setTwipsGeometry(cmdSave, 120, 120 + 260 * n, 1095, 255);
  cmdSave->setVisible(true);
  setTwipsGeometry(rtbDisplay, 1440, 120, 3855, 260 * n + 260);
  resize(toPixels(5415), toPixels(260 * n + 800));
  text_ = text;
  rtbDisplay->setPlainText(QString::fromStdString(kvn::desktop::latin1ToUtf8(text)).remove('\r'));
  show();
}

void CycleWindow::AppendRow(int i, int code, const std::string& value, const std::string& text) {
  text_ = text;
  QTextBlock block = rtbDisplay->document()->findBlockByNumber(i);
  if (!block.isValid()) kvn::desktop::raiseFailure(kvn::desktop::kErrInvalidProperty);
  QTextCursor c(block);
  c.movePosition(QTextCursor::EndOfBlock);
  QTextCharFormat plain;
  c.insertText("\t", plain);
  QTextCharFormat f;
  f.setFontWeight(QFont::Bold);
  f.setForeground(code == 1 ? QColor(0, 0, 255) : code == 2 ? QColor(255, 0, 0) : QColor(0, 0, 0));
  c.insertText(QString::fromStdString(kvn::desktop::latin1ToUtf8(value)), f);
  rtbDisplay->setTextCursor(QTextCursor(rtbDisplay->document()));
}

void CycleWindow::unload() {
  close();
}

void CycleWindow::cmdSave_Click() {
  using namespace kvn::desktop;
  if (services_.messages->show("Do you want to save the collected data?", Icon::None,
                               Buttons::YesNoCancel) == Answer::Yes) {
    FileDialogRequest r;
    r.save = true;
    r.filter = "text (*.txt) | *.txt | all (*.*) | *.*";
    r.defaultExt = ".txt";
    QString name = services_.files->choose(r);
    if (!name.isEmpty()) {
      try {
        writeTextFile(name.toStdString(), text_);
      } catch (const Failure& f) {
        services_.messages->show("The results could not be saved:\r\n" +
                                     QString::fromStdString(f.description()),
                                 Icon::Exclamation);
      }
    }
  }
  if (stopCyclic_) stopCyclic_();
}

void CycleWindow::closeEvent(QCloseEvent* e) {
  if (stopCyclic_) stopCyclic_();
  e->accept();
}

}  // namespace vosket
