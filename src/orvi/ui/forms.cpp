/*
 * Builds and runs the wizard, the project chooser, the splash and About windows, and the list of
 * application-note files with its text viewer. The wizard and the chooser report their outcome
 * through app_.DialogResult, which starts at 7 for "nothing chosen"; the chooser also puts the
 * chosen file into app_.ProjectFilePath. The wizard takes its texts from app_.table, so a project
 * must be loaded before it runs. The file list passes a selected name to the viewer or to
 * openDocument. Window places are kept by section name through app_.
 */
#include "orvi/ui/forms.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QElapsedTimer>
#include <QFrame>
#include <QKeyEvent>
#include <QLinearGradient>
#include <QPainter>
#include <QScreen>
#include <QScrollBar>
#include <QShortcut>
#include <QStyle>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QThread>

#include "desktop/forms.h"
#include "desktop/numbers.h"
#include "orvi/documents.h"
#include "orvi/general.h"
#include "orvi/header.h"
#include "orvi/ovix.h"
#include "orvi/profile.h"
#include "orvi/wizard.h"
#include "orvi/ui/mainform.h"

namespace orvi {

namespace kd = kvn::desktop;

namespace {

// Takes its measures in twips. The parent owns the button, so nothing here deletes it.
QPushButton* button(QWidget* parent, const char* caption, int left, int top, int width = 1080, int height = 350) {
  auto* b = new QPushButton(caption, parent);
  kd::setTwipsGeometry(b, left, top, width, height);
  return b;
}

// Places a window relative to the centre of another (twips).
void placeOver(QWidget* w, const QWidget* main, int dx, int dy) {
  if (!main) return;
  // Lines up the two centres, then shifts by dx and dy. With a main window at 3000 and 9000 wide,
  // a window 6330 wide and dx -20, left is 3000 + 4500 - 3165 - 20 = 4315. The window's size must
  // be set before the call, since it is part of the sum.
  int left = kd::leftTwips(main) + kd::widthTwips(main) / 2 - kd::widthTwips(w) / 2 + dx;
  int top = kd::topTwips(main) + kd::heightTwips(main) / 2 - kd::heightTwips(w) / 2 + dy;
  w->move(kd::toPixels(left), kd::toPixels(top));
}

std::string versionText() {
  return decimal(kVersionMajor) + "-" + decimal(kVersionMinor) + "-" + decimal(kVersionRevision);
}

}  // namespace

QPixmap productPicture(int width, int height) {
  QPixmap pm(width, height);
  QPainter p(&pm);
  QLinearGradient g(0, 0, width, height);
  g.setColorAt(0, QColor(0, 48, 96));
  g.setColorAt(1, QColor(0, 128, 160));
  p.fillRect(pm.rect(), g);
  p.setPen(Qt::white);
  QFont f = p.font();
  f.setBold(true);
  // A quarter of the shorter side, but at least 8 pixels: 42 for 310 by 170, and 8 for a 32 by 32
  // icon.
  f.setPixelSize(std::max(8, std::min(height / 4, width / 4)));
  p.setFont(f);
  p.drawText(pm.rect(), Qt::AlignCenter, kAppTitle);
  return pm;
}

// ---------------------------------------------------------------- wizard

WizardForm::WizardForm(App& app, MainForm& main, const std::string& wizard)
    : QDialog(&main), app_(app), main_(main), wizard_(wizard) {
  setObjectName("Wizard");
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  setFixedSize(kd::toPixels(6330), kd::toPixels(4260));
  auto* picture = new QLabel(this);
  kd::setTwipsGeometry(picture, 120, 120, 1620, 3480);
  picture->setScaledContents(true);
  // 108 by 232 pixels is the label's 1620 by 3480 twips at 15 twips to the pixel; at another scale
  // setScaledContents stretches the picture to fit.
  picture->setPixmap(productPicture(108, 232));
  text_ = new QLabel(this);
  text_->setObjectName("lblWizardText");
  text_->setWordWrap(true);
  text_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  text_->setAttribute(Qt::WA_TranslucentBackground);
  kd::setTwipsGeometry(text_, 1920, 120, 4305, 3495);
  auto* line = new QFrame(this);
  line->setFrameShape(QFrame::HLine);
  line->setFrameShadow(QFrame::Sunken);
  kd::setTwipsGeometry(line, 105, 3705, 6105, 30);
  ovix_ = button(this, "OViX", 105, 3840);
  back_ = button(this, "<< Back", 2040, 3840);
  forward_ = button(this, "Forward >>", 3240, 3840);
  // Shares the place of "Forward >>"; swapForwardAndDone shows one of the two and hides the other.
  done_ = button(this, "Done", 3240, 3840);
  cancel_ = button(this, "Cancel", 5160, 3840);
  ovix_->setObjectName("cmdOViX");
  back_->setObjectName("cmdBack");
  forward_->setObjectName("cmdForward");
  done_->setObjectName("cmdDone");
  cancel_->setObjectName("cmdCancel");
  // A caption wider than the 1080 twips its button is given ("Forward >>"
  // at most fonts) widens the button about its centre.
  for (QPushButton* b : {ovix_, back_, forward_, done_, cancel_}) {
    int extra = b->sizeHint().width() - b->width();
    // A button 72 pixels wide that needs 90 has an extra of 18: it moves 9 to the left and grows
    // to 90, so its centre stays.
    if (extra > 0) b->setGeometry(b->x() - extra / 2, b->y(), b->width() + extra, b->height());
  }
  connect(forward_, &QPushButton::clicked, this, [this] { forward(); });
  connect(back_, &QPushButton::clicked, this, [this] { back(); });
  connect(done_, &QPushButton::clicked, this, [this] { okClick(); });
  connect(cancel_, &QPushButton::clicked, this, [this] { close(); });
  // Starting OViX leaves the wizard open and its text unchanged; OvixStarted is set after a
  // successful launch and is not cleared by a failed one.
  connect(ovix_, &QPushButton::clicked, this, [this] {
    std::string error;
    if (!launchOvix(app_.ProjectFilePath, app_.ProjectFolder, *app_.starter, error))
      app_.showError(error);
    else
      app_.OvixStarted = true;
  });
}

void WizardForm::showText() { text_->setText(qs(wizardText(app_.table, wizard_, WizardTextIndex))); }

void WizardForm::run() {
  placeOver(this, &main_, -20, 470);
  // Set before anything can end the run, so Cancel, the window's close button and the early return
  // for too few texts all leave 7. Done alone changes it, to 6.
  app_.DialogResult = 7;
  setWindowTitle(qs(app_.table.getProjectValue(wizard_, "Caption", "")));
  back_->setEnabled(false);
  swapForwardAndDone(false);
  WizardTextIndex = 1;
  showText();
  try {
    WizardTextCount = kd::toInt16(kd::leadingNumber(app_.table.getProjectValue(wizard_, "NoOfTexts", "")));
  } catch (const kd::Failure&) {
    // A count that cannot be converted is treated as none and ends in the message below.
    WizardTextCount = 0;
  }
  // Two texts are the least that work: forward() swaps in "Done" when the index equals the count
  // after a step, and with a count of 1 the first step would already go from 1 to 2 and miss it.
  if (WizardTextCount <= 1) {
    app_.showError("Too few texts for '" + wizard_ + "'", "A wizard must at least contain two texts");
    return;
  }
  ovix_->setEnabled(!app_.table.getProjectValue("General", "OvixProjectFile", "").empty());
  // Comes after placeOver, so a saved place wins over the centred one, which serves when nothing
  // has been saved.
  app_.restoreFormPosition(this, "Wizard");
  app_.normalCursor();
  exec();
}

// Enter presses the button that leads on: "Forward >>" and, on the last
// text, "Done" in its place.  The one shown first takes the focus before the
// other is hidden, so the focus never passes on to "Cancel".
void WizardForm::swapForwardAndDone(bool last) {
  QPushButton* shown = last ? done_ : forward_;
  QPushButton* hidden = last ? forward_ : done_;
  // Must be read before the buttons change, because hiding a button takes its focus away.
  bool hadFocus = hidden->hasFocus();
  shown->show();
  shown->setDefault(true);
  if (hadFocus) shown->setFocus();
  hidden->setDefault(false);
  hidden->hide();
}

// With three texts, the first step goes to 2 and shows both "<< Back" and "Forward >>"; the second
// goes to 3 and puts "Done" in place of "Forward >>", so the index cannot run past the count by
// this button.
void WizardForm::forward() {
  ++WizardTextIndex;
  back_->setEnabled(true);
  showText();
  if (WizardTextIndex == WizardTextCount) swapForwardAndDone(true);
}

void WizardForm::back() {
  if (WizardTextIndex < 2) return;
  --WizardTextIndex;
  showText();
  if (WizardTextIndex == 1) back_->setEnabled(false);
  // Any text reached by going back has another after it, so "Forward >>" is right here whatever
  // was shown before.
  swapForwardAndDone(false);
}

void WizardForm::okClick() {
  // The result is set before close(), since closing ends exec() and the caller may read it
  // straight after.
  app_.DialogResult = 6;
  close();
}

// The position is saved here because the ways out meet here: QDialog's closeEvent() calls reject()
// for a visible dialog, and reject(), like accept(), ends in done().
void WizardForm::done(int r) {
  app_.saveFormPosition(this, "Wizard");
  QDialog::done(r);
}

void WizardForm::closeEvent(QCloseEvent* e) {
  QDialog::closeEvent(e);
}

// ------------------------------------------------------------ repository

RepositoryForm::RepositoryForm(App& app) : app_(app) {
  setObjectName("Repository");
  setWindowTitle("ORVI Project Repository");
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  setFixedSize(kd::toPixels(5985), kd::toPixels(3990));
  list_ = new QListWidget(this);
  list_->setObjectName("RepList");
  list_->setViewMode(QListView::IconMode);
  list_->setIconSize(QSize(32, 32));
  list_->setEditTriggers(QAbstractItemView::NoEditTriggers);  // labels are never renamed
  list_->setMovement(QListView::Static);
  list_->setResizeMode(QListView::Adjust);
  kd::setTwipsGeometry(list_, 120, 120, 4530, 3690);
  open_ = button(this, "&Open", 4800, 120, 1035, 375);
  cancel_ = button(this, "&Cancel", 4800, 600, 1035, 375);
  open_->setObjectName("cmdOpen");
  cancel_->setObjectName("cmdCancel");
  open_->setDefault(true);
  connect(open_, &QPushButton::clicked, this, [this] { openClick(); });
  connect(list_, &QListWidget::itemDoubleClicked, this, [this] { openClick(); });
  connect(cancel_, &QPushButton::clicked, this, [this] { cancelClick(); });
}

// Fills the list from the folders of the repository and returns false after showing an error. The
// path is cleared first, so it stays empty until openClick chooses a project. The caller needs a
// fresh window for each load, since items are added to the list without clearing it.
bool RepositoryForm::formLoad() {
  app_.ProjectFilePath.clear();
  app_.DialogResult = 7;
  if (QScreen* s = QGuiApplication::primaryScreen()) {
    QRect r = s->geometry();
    move(r.width() / 2 - width() / 2, r.height() / 2 - height() / 2);
  }
  try {
    QDir repo(qs(app_.repositoryPath()));
    if (!repo.exists()) kd::raiseFailure(76, "", "Path not found");
    // Names in a fixed order (by name), so the list is the same on every
    // file system.
    QStringList names;
    for (const QString& n : repo.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name)) {
      // Names of one or two characters are passed over and do not count towards the limit below.
      if (n.size() <= 2) continue;
      // 513 names are accepted and the next one raises the failure. Plain files count as well,
      // because folders are told apart in the later loop.
      if (names.size() == 513) kd::raiseFailure(kd::kErrSubscript);
      names << n;
    }
    QPixmap fallback;
    for (const QString& n : names) {
      QDir folder(repo.filePath(n));
      if (!QFileInfo(repo.filePath(n)).isDir()) continue;
      QStringList orv = folder.entryList({"*.orv"}, QDir::Files, QDir::Name);
      // A folder becomes an entry if it holds an ".orv" file whose General section gives a
      // Projectname; other folders are skipped without a message. Of several project files the
      // first by name is used.
      if (orv.isEmpty()) continue;
      std::string candidate = app_.repositoryPath() + ss(n) + "/" + ss(orv.first());
      std::string name = readProfileString("General", "Projectname", "", candidate);
      if (name.empty()) continue;
      QStringList bmp = folder.entryList({"*.bmp", "*.BMP"}, QDir::Files, QDir::Name);
      QPixmap picture;
      if (!bmp.isEmpty()) {
        // A folder without a bitmap gets the fallback picture, but a bitmap that is there and
        // cannot be loaded is an error for the whole list.
        if (!picture.load(folder.filePath(bmp.first()))) kd::raiseFailure(481, "", "Invalid picture");
      } else {
        // ORVI.BMP beside the program, or the built-in product picture.
        if (fallback.isNull() && !fallback.load(qs(app_.programFolder + "ORVI.BMP")))
          fallback = productPicture(32, 32);
        picture = fallback;
      }
      // Naming list_ as the parent adds the item and hands over its ownership. The file path
      // travels with it as user data, which openClick reads back, so two projects may share a
      // name.
      auto* item = new QListWidgetItem(QIcon(picture), qs(name), list_);
      item->setData(Qt::UserRole, qs(candidate));
    }
  } catch (const std::exception& e) {
    app_.showError("Can not load project repository", e.what());
    // Set before close(), so closeEvent finds a decided result and leaves it alone.
    app_.DialogResult = 2;
    close();
    return false;
  }
  // Needs the finished list, since the cell size is measured from the labels.
  layoutList();
  if (list_->count() == 0) {
    open_->setEnabled(false);
  } else {
    list_->setCurrentRow(0);
    open_->setEnabled(true);
  }
  app_.restoreFormPosition(this, "Repository");
  app_.normalCursor();
  return true;
}

// Each project's label has a cell of its own under its icon, with room
// between cells: as wide as its longest word needs (at least twice the
// icon and 96 pixels, at most half the list) and as high as the icon and
// the most lines a label is broken into.
void RepositoryForm::layoutList() {
  // Measures in pixels. With icons of 32 the width starts at 96, the larger of 64 and 96; a
  // longest word of 120 raises it to 128.
  QFontMetrics fm(list_->font());
  const int icon = list_->iconSize().width(), gap = 12;
  int width = std::max(2 * icon, 96);
  for (int i = 0; i < list_->count(); ++i)
    for (const QString& word : list_->item(i)->text().split(' ', Qt::SkipEmptyParts))
      width = std::max(width, fm.horizontalAdvance(word) + 8);
  // The scroll bar's width is taken off even when no bar shows, so the columns still fit once one
  // appears.
  int room = list_->width() - 2 * list_->frameWidth() - list_->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
  // Keeps room for two columns: a room of 280 allows 140 per cell, of which 12 is the gap, so a
  // label gets at most 128.
  width = std::min(width, room / 2 - gap);
  int lines = fm.height();
  // The height of 10000 is just ample space for measuring; boundingRect returns what the wrapped
  // label really takes at this width.
  for (int i = 0; i < list_->count(); ++i)
    lines = std::max(lines, fm.boundingRect(QRect(0, 0, width, 10000), Qt::AlignHCenter | Qt::TextWordWrap,
                                            list_->item(i)->text())
                                .height());
  list_->setWordWrap(true);
  list_->setGridSize(QSize(width + gap, list_->iconSize().height() + lines + 8 + gap));
}

// Records the choice and turns on the wait pointer but does not close the window; whoever shows it
// has to watch DialogResult. Without a current item nothing changes.
void RepositoryForm::openClick() {
  QListWidgetItem* item = list_->currentItem();
  if (!item) return;
  app_.ProjectFilePath = ss(item->data(Qt::UserRole).toString());
  app_.DialogResult = 1;
  app_.busyCursor();
}

// Gives the same result as openClick. The path tells them apart: formLoad cleared it, and this
// leaves it as it is.
void RepositoryForm::cancelClick() { app_.DialogResult = 1; }

void RepositoryForm::closeEvent(QCloseEvent* e) {
  app_.saveFormPosition(this, "Repository");
  // A window closed with nothing chosen reports 2; a result already set by a button or by a failed
  // load is kept.
  if (app_.DialogResult == 7) app_.DialogResult = 2;
  e->accept();
}

// Escape arrives here, so the position and the undecided result get the same treatment as in
// closeEvent.
void RepositoryForm::reject() {
  app_.saveFormPosition(this, "Repository");
  if (app_.DialogResult == 7) app_.DialogResult = 2;
  QDialog::reject();
}

// ------------------------------------------------------------ splash, About

IntroForm::IntroForm() {
  setObjectName("Intro");
  setWindowFlags(Qt::SplashScreen | Qt::FramelessWindowHint | Qt::Tool);
  setFixedSize(310, 170);
  auto* picture = new QLabel(this);
  picture->setGeometry(0, 0, 310, 170);
  picture->setPixmap(productPicture(310, 170));
  if (QScreen* s = QGuiApplication::primaryScreen()) {
    QRect r = s->geometry();
    // Centres the splash within a 626 by 482 area that is itself centred. On a 1920 by 1080 screen
    // the area starts at 647, 299 and the splash at 805, 455.
    int areaTop = r.height() / 2 - 482 / 2, areaLeft = r.width() / 2 - 626 / 2;
    move(areaLeft + 626 / 2 - 310 / 2, areaTop + 482 / 2 - 170 / 2);
  }
}

// Shows the splash and waits up to about a second for paintEvent to set painted_; false means that
// the time ran out first. painted_ is not reset, so a later call does not wait.
bool IntroForm::showPainted() {
  show();
  raise();
  QElapsedTimer t;
  t.start();
  // Only the paint and the window system's own events: no input reaches the
  // program before the chooser stands.
  while (!painted_ && t.elapsed() < 1000) {
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 20);
    if (!painted_) QThread::msleep(5);
  }
  return painted_;
}

void IntroForm::paintEvent(QPaintEvent* e) {
  QWidget::paintEvent(e);
  painted_ = true;
}

AboutForm::AboutForm(App& app, QWidget* main) : QDialog(main) {
  app.normalCursor();
  setObjectName("About");
  setWindowTitle(QString("About ") + kAppTitle);
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  resize(kd::toPixels(4905), kd::toPixels(3660));
  // placeOver reads the window's size, so the resize comes first. The fixed size set afterwards
  // keeps this top left corner, and any difference shows at the right and the bottom.
  placeOver(this, main, 0, 500);
  setFixedSize(333, 260);
  auto* picture = new QLabel(this);
  picture->setFrameShape(QFrame::Box);
  kd::setTwipsGeometry(picture, 105, 50, 4710, 2610);
  picture->setScaledContents(true);
  picture->setPixmap(productPicture(314, 174));
  auto* ok = new QPushButton("&OK", this);
  ok->setDefault(true);
  ok->adjustSize();
  // Uses the final window width: in 333 pixels a button 75 wide starts at 129. Both adjustSize()
  // and setFixedSize() must therefore come before it.
  ok->move((width() - ok->width()) / 2, 205);
  build_ = new QLabel(this);
  build_->setObjectName("labelbuild");
  build_->setText(qs("Build:  " + versionText()));
  build_->adjustSize();
  build_->move((width() - build_->width()) / 2, 185);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

// ------------------------------------------------------- short info window

InfoForm::InfoForm(App& app, QWidget* main) : QWidget(nullptr, Qt::Window), app_(app), main_(main) {
  setObjectName("Infowin");
  text_ = new QTextEdit(this);
  text_->setObjectName("Infotext");
  text_->setAcceptRichText(true);
  text_->setLineWrapMode(QTextEdit::NoWrap);
  // The text field takes the keys while it has the focus, so Escape has to be caught on its way
  // there.
  text_->installEventFilter(this);
  resize(kd::toPixels(7000), kd::toPixels(4000));
}

// Opens the window at its own place the first time and after each close; while it is open the
// place is left alone and showNormal() brings it back from a minimised state. showFile needs this
// call before it.
void InfoForm::showWindow() {
  if (!open_) {
    app_.busyCursor();
    open_ = true;
    if (main_) move(main_->x() + kd::toPixels(310), main_->y() + kd::toPixels(1260));
    text_->setGeometry(rect());
    // Overrides the offset from the main window just set, where a place has been saved.
    app_.restoreFormPosition(this, "Short Info");
    show();
    text_->setPlainText(qs(pending_));
    app_.normalCursor();
  } else {
    show();
    showNormal();
  }
  raise();
  activateWindow();
}

void InfoForm::sendToBack() {
  if (open_) lower();
}

void InfoForm::showFile(const std::string& path, const std::string& search) {
  // Without an open window the call has no effect, not even on the title.
  if (!open_) return;
  setWindowTitle(qs(path));
  text_->clear();
  // The length test must stand first: for a shorter path, size() - 3 would wrap round and substr
  // would throw. Paths ending in "RTF", in any letter case, keep the font already set.
  if (upperCase(path).size() < 3 || upperCase(path).substr(upperCase(path).size() - 3) != "RTF") {
    QFont f("Courier New", 8);
    f.setStyleHint(QFont::Monospace);
    text_->setFont(f);
  }
  text_->hide();
  std::string content;
  // An unreadable file shows an empty window.
  if (readWholeFile(path, content)) text_->setPlainText(qs(infoText(content)));
  text_->show();
  if (!search.empty()) {
    QTextDocument* doc = text_->document();
    // A hit is selected and scrolled into view; a miss leaves the cursor where it was and returns
    // a null cursor.
    auto find = [&](const QString& what, int from, QTextDocument::FindFlags flags) {
      QTextCursor c = doc->find(what, from, flags);
      if (!c.isNull()) {
        text_->setTextCursor(c);
        text_->ensureCursorVisible();
      }
      return c;
    };
    // Goes to the first whole-word hit, on to the next "@Date" after it, then back to the first
    // hit, which ends up selected. If the word is not found, "@Date" is looked for from the start
    // and stays selected.
    QTextCursor first = find(qs(search), 0, QTextDocument::FindWholeWords);
    find("@Date", first.isNull() ? 0 : first.position(), {});
    find(qs(search), 0, QTextDocument::FindWholeWords);
  }
  text_->setFocus();
}

void InfoForm::closeEvent(QCloseEvent* e) {
  // Makes the next showWindow call place the window and restore its position afresh.
  open_ = false;
  pending_.clear();
  app_.saveFormPosition(this, "Short Info");
  QWidget::closeEvent(e);
}

void InfoForm::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  text_->setGeometry(rect());
}

bool InfoForm::eventFilter(QObject* o, QEvent* e) {
  if (o == text_ && e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Escape) {
    sendToBack();
    // True stops the key from reaching the text field; Escape puts the window behind the others
    // and leaves it open.
    return true;
  }
  return false;
}

// ---------------------------------------------- application-note files

StatusForm::StatusForm(App& app, QWidget* main) : QWidget(main, Qt::Window), app_(app), main_(main) {
  setObjectName("Status");
  setWindowTitle("Application Note Files");
  setFixedSize(kd::toPixels(6600), kd::toPixels(4200));
  auto* panel = new QFrame(this);
  panel->setAutoFillBackground(true);
  QPalette pal = panel->palette();
  pal.setColor(QPalette::Window, Qt::white);
  panel->setPalette(pal);
  kd::setTwipsGeometry(panel, 60, 60, 5100, 4080);
  tree_ = new QTreeWidget(panel);
  tree_->setObjectName("outStatus");
  tree_->setHeaderHidden(true);
  tree_->setGeometry(0, 0, panel->width(), panel->height());
  spare_ = new QTreeWidget(panel);
  spare_->setHeaderHidden(true);
  spare_->setGeometry(tree_->geometry());
  spare_->hide();
  path_ = new QLabel(this);
  path_->setObjectName("lblPath");
  // Not for display: getProjectStatus keeps the folder in this label and editClick builds its path
  // from it.
  path_->hide();
  view_ = button(this, "&View", 5280, 120);
  edit_ = button(this, "&Open", 5280, 600);
  close_ = button(this, "&Close", 5280, 1080);
  view_->setDefault(true);
  connect(view_, &QPushButton::clicked, this, [this] { viewClick(); });
  connect(edit_, &QPushButton::clicked, this, [this] { editClick(); });
  connect(close_, &QPushButton::clicked, this, [this] { close(); });
  connect(tree_, &QTreeWidget::itemDoubleClicked, this, [this] { viewClick(); });
  // View is taken by both Enter and Escape.
  for (QKeySequence k : {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)})
    connect(new QShortcut(k, this), &QShortcut::activated, this, [this] { viewClick(); });
  connect(tree_, &QTreeWidget::itemExpanded, this, [this](QTreeWidgetItem* i) {
    i->setIcon(0, style()->standardIcon(QStyle::SP_DirOpenIcon));
  });
  connect(tree_, &QTreeWidget::itemCollapsed, this, [this](QTreeWidgetItem* i) {
    i->setIcon(0, style()->standardIcon(QStyle::SP_DirClosedIcon));
  });
  // One viewer serves all files of the list; viewClick opens it again or reuses it.
  info_ = new InfoForm(app, main);
}

// Reads the list before the window is shown, so a failure closes it and returns false. The saved
// place is restored after the centring and takes precedence.
bool StatusForm::open() {
  placeOver(this, main_, -20, 400);
  if (!getProjectStatus()) {
    app_.normalCursor();
    close();
    return false;
  }
  tree_->setFocus();
  app_.normalCursor();
  app_.restoreFormPosition(this, "Files");
  show();
  raise();
  return true;
}

bool StatusForm::getProjectStatus() {
  app_.busyCursor();
  spare_->clear();
  // Clones are needed because an item belongs to one tree and tree_->clear() deletes its own.
  for (int i = 0; i < tree_->topLevelItemCount(); ++i) spare_->addTopLevelItem(tree_->topLevelItem(i)->clone());
  spare_->expandAll();
  spare_->show();
  tree_->hide();
  tree_->clear();
  names_.clear();
  try {
    std::vector<AppNoteFile> files;
    if (!app_.ProjectFolder.empty()) {
      files = listAppNoteFiles(app_.ProjectFilePath, app_.ProjectFolder);
      std::string label = app_.ProjectFolder;
      // "/notes/a/" becomes "/notes/a", while the root "/" alone is kept.
      if (label.size() > 1 && label.back() == '/') label.pop_back();
      path_->setText(qs(label));
    } else {
      path_->setText("No path specified");
    }
    for (const AppNoteFile& f : files) {
      // names_ runs parallel to the top-level items, the name at index 0 belonging to the first
      // item. selectedFile relies on this, so the tree must not be sorted or filled in another
      // order.
      names_.push_back(f.name);
      auto* top = new QTreeWidgetItem(tree_, {qs(f.entry)});
      top->setIcon(0, style()->standardIcon(QStyle::SP_DirOpenIcon));
      for (const std::string& item : f.items) {
        auto* leaf = new QTreeWidgetItem(top, {qs(item)});
        leaf->setIcon(0, style()->standardIcon(QStyle::SP_FileIcon));
      }
      top->setExpanded(true);
    }
  } catch (const std::exception& e) {
    app_.showError("Fatal Error [GetProjectStatus]", e.what());
    // Both are emptied together, so a half-read list leaves no item without its name or name
    // without its item.
    tree_->clear();
    names_.clear();
    tree_->show();
    spare_->hide();
    return false;
  }
  // Gives the buttons a file to work on before the user has picked one.
  if (tree_->topLevelItemCount()) tree_->setCurrentItem(tree_->topLevelItem(0));
  tree_->show();
  spare_->hide();
  app_.normalCursor();
  return true;
}

// Climbs from the current item to its top-level item, so a selected leaf yields the file it
// belongs to. With nothing selected, or an index outside names_, the result is empty and fileItem
// is not written.
std::string StatusForm::selectedFile(QTreeWidgetItem** fileItem) const {
  QTreeWidgetItem* item = tree_->currentItem();
  if (!item) return {};
  while (item->parent()) item = item->parent();
  int index = tree_->indexOfTopLevelItem(item);
  if (index < 0 || static_cast<size_t>(index) >= names_.size()) return {};
  if (fileItem) *fileItem = item;
  return names_[static_cast<size_t>(index)];
}

void StatusForm::viewClick() {
  if (tree_->topLevelItemCount() == 0) return;
  std::string name = selectedFile();
  if (name.empty()) return;
  // The viewer must be open first, since showFile ignores the call otherwise.
  info_->showWindow();
  QTreeWidgetItem* item = tree_->currentItem();
  // A leaf's text becomes the word to search for; a top-level item opens the file without a
  // search. The folder and the name are joined as they are, so ProjectFolder has to end in "/".
  info_->showFile(app_.ProjectFolder + name, item->parent() ? ss(item->text(0)) : std::string());
}

void StatusForm::editClick() {
  std::string name = selectedFile();
  if (name.empty()) return;
  // The label lost its closing slash in getProjectStatus, so one is added here. Its text "No path
  // specified" does not get this far, because names_ is then empty. A main window that is no
  // DocumentHost makes the button do nothing.
  if (auto* docs = dynamic_cast<DocumentHost*>(main_)) openDocument(ss(path_->text()) + "/" + name, *docs);
}

void StatusForm::closeEvent(QCloseEvent* e) {
  app_.saveFormPosition(this, "Files");
  QWidget::closeEvent(e);
}

}  // namespace orvi
