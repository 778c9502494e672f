/*
 * Shows the growing results as a text box beside a column of field labels. ShowTable must come
 * first: it lays out the rows and fills the box with one text block per field, and AppendRow then
 * finds a field's block by its number. The box is for display only, while a separate copy of the
 * text, handed over whole with each new value, is what Save writes. Saving and closing both end in
 * the same stop callback.
 */
#include "cycle_window.h"

#include <QCloseEvent>
#include <QScrollBar>
#include <QTextBlockFormat>
#include <algorithm>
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
  // Wrapping would spread one field over several rows and push the later fields away from their
  // labels.
  rtbDisplay->setLineWrapMode(QTextEdit::NoWrap);
  cmdSave = new QPushButton("Save", this);
  setTwipsGeometry(cmdSave, 120, 400, 1095, 255);
  cmdSave->setVisible(false);
  connect(cmdSave, &QPushButton::clicked, this, &CycleWindow::cmdSave_Click);
}

// The label array is created without a Qt parent, so it is deleted by hand; this runs before
// QWidget destroys the child widgets.
CycleWindow::~CycleWindow() { delete lblDatafield; }

void CycleWindow::ShowTable(int n, const std::string& text) {
  move(origin_);
  QLabel* l0 = (*lblDatafield)[0];
  setTwipsGeometry(l0, 120, 120, 1215, 255);
  l0->setText("Datafield 1");
  for (int j = 1; j < n; ++j) {
    QLabel* l = lblDatafield->load(j);
    setTwipsGeometry(l, 120, 120 + 260 * j, 1215, 255);
    l->setText("Datafield " + QString::number(j + 1));
    l->setVisible(true);
  }
  // Save goes one step below the last label: with n = 3 the labels stand at 120, 380 and 640 twips
  // and the button at 900.
  setTwipsGeometry(cmdSave, 120, 120 + 260 * n, 1095, 255);
  kvn::desktop::fitCaption(cmdSave);
  cmdSave->setVisible(true);
  setTwipsGeometry(rtbDisplay, 1440, 120, 3855, 260 * n + 260);
  text_ = text;
  // The box gets bare line feeds, while text_ keeps CR LF for the file.
  rtbDisplay->setPlainText(QString::fromStdString(text).remove('\r'));
  // Each line of the text is as high as the labels' step, so that a field's
  // results stand beside its label; the box is made high enough for every
  // line and the scroll bar under them.
  rtbDisplay->document()->setDocumentMargin(1);
  QTextCursor all(rtbDisplay->document());
  all.select(QTextCursor::Document);
  QTextBlockFormat rows;
  rows.setLineHeight(toPixels(260), QTextBlockFormat::FixedHeight);
  all.mergeBlockFormat(rows);
  int frame = 2 * rtbDisplay->frameWidth();
  // The 2 is the document margin of 1 pixel, above and below.
  int need = n * toPixels(260) + 2 + frame + rtbDisplay->horizontalScrollBar()->sizeHint().height();
  if (need > rtbDisplay->height()) rtbDisplay->resize(rtbDisplay->width(), need);
  int bottom = std::max(rtbDisplay->geometry().bottom(), cmdSave->geometry().bottom()) + toPixels(120);
  // QRect::bottom() is the last row inside the rectangle, so 1 is added to get a height.
  resize(toPixels(5415), std::max(toPixels(260 * n + 800), bottom + 1));
  // The window may be made larger; the text box grows with it.
  setMinimumSize(size());
  show();
}

void CycleWindow::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  QRect g = rtbDisplay->geometry();
  // The margin right of the box in the initial layout, 120 twips, is kept at every width.
  int right = toPixels(5415 - 1440 - 3855);
  rtbDisplay->resize(std::max(toPixels(3855), width() - g.left() - right), std::max(g.height(), height() - g.top() - toPixels(120)));
}

void CycleWindow::AppendRow(int i, int code, const std::string& value, const std::string& text) {
  text_ = text;
  QTextBlock block = rtbDisplay->document()->findBlockByNumber(i);
  // A field number beyond the rows laid out by ShowTable ends here as a failure.
  if (!block.isValid()) kvn::desktop::raiseFailure(kvn::desktop::kErrInvalidProperty);
  QTextCursor c(block);
  c.movePosition(QTextCursor::EndOfBlock);
  QTextCharFormat plain;
  c.insertText("\t", plain);
  QTextCharFormat f;
  f.setFontWeight(QFont::Bold);
  f.setForeground(code == 1 ? QColor(0, 0, 255) : code == 2 ? QColor(255, 0, 0) : QColor(0, 0, 0));
  c.insertText(QString::fromStdString(value), f);
  // Nothing selected, and the newest value in view.
  c.clearSelection();
  // The cursor c is separate from the box's own, and ensureCursorVisible follows the latter, so it
  // has to be set first.
  rtbDisplay->setTextCursor(c);
  rtbDisplay->ensureCursorVisible();
}

// Closing goes through closeEvent, so unloading calls the stop callback too.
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
  // Reached after every answer, including No, Cancel, an empty file name and a failed write. The
  // callback may therefore run here and once more when the window closes.
  if (stopCyclic_) stopCyclic_();
}

void CycleWindow::closeEvent(QCloseEvent* e) {
  if (stopCyclic_) stopCyclic_();
  e->accept();
}

}  // namespace vosket
