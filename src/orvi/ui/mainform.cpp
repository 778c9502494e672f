/*
 * Builds the main window from the project table, lets the user edit the values and hands them to
 * the header writer. formLoad sets up the tools, status bar and tab strip, then loadPages and
 * loadControls create the pages and widgets, in that order. An edited text is first marked as
 * pending; Enter, loss of focus or a tab change then checks it and either accepts it or restores
 * the last accepted text. EventsBlocked keeps the change handlers quiet while code, not the user,
 * sets a widget. Saving works on a snapshot from pageState, and applyState writes its texts back.
 */
#include "orvi/ui/mainform.h"

#include <algorithm>

#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QStatusBar>
#include <QToolBar>
#include <sys/stat.h>

#include "desktop/numbers.h"
#include "orvi/checkvalue.h"
#include "orvi/general.h"
#include "orvi/header.h"
#include "orvi/jet.h"
#include "orvi/ovix.h"
#include "orvi/profile.h"
#include "orvi/ui/forms.h"

namespace orvi {

namespace kd = kvn::desktop;

namespace {

// The 16 by 16 pictures of the tools, drawn here.
QIcon toolPicture(const std::string& name) {
  // A tool without a picture name gets a null icon, so nothing is drawn for it.
  if (name.empty()) return {};
  QPixmap pm(16, 16);
  pm.fill(Qt::transparent);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  // A name outside this list, such as the imgHighlight of the context menu, ends up red here and
  // as a rounded square below.
  QColor c = name == "imgProjectClose" ? QColor(0, 96, 160)
             : name == "imgFileview"   ? QColor(200, 150, 0)
             : name == "imgOverview"   ? QColor(0, 128, 0)
             : name == "imgHelp"       ? QColor(0, 0, 192)
             : name == "imgOption"     ? QColor(128, 0, 128)
                                       : QColor(200, 0, 0);
  p.setBrush(c);
  p.setPen(Qt::black);
  if (name == "imgProjectClose") {
    p.drawRect(2, 2, 12, 12);
    p.fillRect(5, 3, 6, 4, Qt::white);
  } else if (name == "imgFileview") {
    p.drawRect(1, 4, 14, 10);
  } else if (name == "imgHelp") {
    p.drawEllipse(2, 2, 12, 12);
    p.setPen(Qt::white);
    p.drawText(QRect(2, 2, 12, 12), Qt::AlignCenter, "?");
  } else {
    p.drawRoundedRect(2, 2, 12, 12, 3, 3);
  }
  return QIcon(pm);
}

// Shown before saving and before closing while OvixStarted is set, because saving can read values
// from the OViX database.
const char* const kOvixReminder =
    "If you have made changes in OViX, please generate code and close the project in OViX first. "
    "Then press OK to continue.";

}  // namespace

// The evaluator fetches each value through getValue when it needs it, so a condition sees the
// present state of the widgets, unsaved edits included. Closing does not delete the window object;
// its owner does that.
MainForm::MainForm(App& a) : app(a) {
  setAttribute(Qt::WA_DeleteOnClose, false);
  expr_ = std::make_unique<Expr>([this](const std::string& n) { return getValue(n); },
                                 [this](const std::string& m, const std::string& d) { showError(m, d); });
}

MainForm::~MainForm() = default;

// Places each tool by its band: MainBand is the toolbar, MainMenu opens a new popup, and any other
// band names the popup the tool goes into. A popup must therefore come before its own items in the
// tool list, as the map holds no menu for it until then.
void MainForm::initMenuAndToolbar() {
  QToolBar* bar = addToolBar("MainBand");
  bar->setObjectName("MainBand");
  bar->setMovable(false);
  bar->setFloatable(false);
  bar->setContextMenuPolicy(Qt::PreventContextMenu);  // the bands cannot be customised
  menuBar()->setObjectName("MainMenu");
  std::map<std::string, QMenu*> popups;
  for (const Tool& t : menuTools(app.table)) {
    // The highest id is kept for showContextHelpMenu, which needs it to choose the id of its
    // popup.
    largestToolId_ = std::max(largestToolId_, t.id);
    QAction* a = nullptr;
    if (t.band == "MainBand") {
      if (t.group && !bar->actions().isEmpty()) bar->addSeparator();
      a = bar->addAction(toolPicture(t.picture), QString());
      a->setToolTip(qs(t.tip));
    } else if (t.band == "MainMenu") {
      QMenu* m = menuBar()->addMenu(qs(t.caption));
      m->setObjectName(qs(t.popup));
      popups[t.popup] = m;
      // The description travels as the action's status tip; hovering passes it to menuItemEnter,
      // and hiding the menu calls menuItemExit.
      connect(m, &QMenu::hovered, this, [this](QAction* act) { menuItemEnter(ss(act->statusTip())); });
      connect(m, &QMenu::aboutToHide, this, [this] { menuItemExit(); });
      a = m->menuAction();
    } else {
      QMenu* m = popups[t.band];
      if (t.group && !m->actions().isEmpty()) m->addSeparator();
      a = m->addAction(toolPicture(t.picture), qs(t.caption));
      a->setStatusTip(qs(t.description));
    }
    a->setObjectName(qs(t.name));
    a->setEnabled(t.enabled);
    // A MainMenu entry only opens its popup and has no command of its own. The others are bound to
    // copies of name and tag, so a later click does not depend on the tool list still existing.
    if (t.band != "MainMenu") {
      std::string name = t.name, tag = t.tag;
      connect(a, &QAction::triggered, this, [this, name, tag] { abClick(name, tag); });
    }
  }
  // Menu descriptions go to the status bar by the hover handling above; Qt's
  // own status tips would clear it.
  setStatusTip(QString());
  kd::doEvents();
}

// Each stage needs the one before: loadPages needs the tab strip and client area, and loadControls
// needs the pages and the cell sizes. An exception caught here is reported, ends the application
// and gives false; when loadPages itself returns false it has already done its own reporting.
bool MainForm::formLoad() {
  setWindowTitle(kAppTitle);
  try {
    initMenuAndToolbar();
  } catch (const std::exception& e) {
    app.showError("Can not initialize the toolbar", e.what());
    app.endApplication();
    return false;
  }
  try {
    auto* central = new QWidget(this);
    setCentralWidget(central);
    setFixedSize(620, 478);
    statusBar()->setSizeGripEnabled(false);
    statusBar()->setFixedHeight(24);
    panel1_ = new QLabel(statusBar());
    panel2_ = new QLabel(statusBar());
    panel1_->setObjectName("Panel1");
    panel2_->setObjectName("Panel2");
    panel1_->setFixedWidth(200);
    panel1_->setFrameShape(QFrame::Panel);
    panel1_->setFrameShadow(QFrame::Sunken);
    panel2_->setFrameShape(QFrame::Panel);
    panel2_->setFrameShadow(QFrame::Sunken);
    statusBar()->addWidget(panel1_);
    // Panel 2 takes the rest of the bar: a fixed width ran past the
    // window's right edge once the bar's own margins were counted.
    statusBar()->addWidget(panel2_, 1);
    progress_ = new QProgressBar(panel2_);
    auto* inPanel = new QHBoxLayout(panel2_);
    inPanel->setContentsMargins(8, 4, 4, 4);
    inPanel->addWidget(progress_);
    progress_->hide();
    // The tab strip: left 120 twips, 600 by 370 pixels; the bands lie above
    // the central area, so its top there is 0.
    tabs_ = new QTabBar(central);
    tabs_->setObjectName("TabStrip");
    tabs_->setExpanding(false);
    int left = kd::toPixels(120);
    tabs_->addTab("X");  // the height of a tab strip with tabs
    int tabHeight = tabs_->sizeHint().height();
    tabs_->removeTab(0);
    tabs_->setGeometry(left, 0, 600, tabHeight);
    client_ = new QFrame(central);
    client_->setObjectName("TabClient");
    static_cast<QFrame*>(client_)->setFrameShape(QFrame::StyledPanel);
    // The client area takes what the strip leaves of the 370 pixels: with a strip 24 pixels high
    // it is 346 high.
    client_->setGeometry(left, tabs_->height(), 600, 370 - tabs_->height());
    // The client area is divided into 30 columns and 14 rows, measured in twips. At 15 twips to a
    // pixel, 600 pixels are 9000 twips and CellWidth is 300; a height of 346 pixels is 5190 twips,
    // 370.7 to a row, so CellHeight is 371. ControlBuilder receives both, so they must be set
    // before loadControls.
    CellWidth = kd::toInt16(kd::roundHalfEven(kd::toTwips(client_->width()) / 30.0));
    CellHeight = kd::toInt16(kd::roundHalfEven(kd::toTwips(client_->height()) / 14.0));
    if (QScreen* s = QGuiApplication::primaryScreen()) {
      QRect r = s->geometry();
      move(r.width() / 2 - width() / 2, r.height() / 2 - height() / 2);
    }
    setStatusText(app.table.getProjectValue("General", "Projectname", ""), "");
    timer_ = new kd::FormTimer(this, 1000, true);
    connect(timer_, &kd::FormTimer::timeout, this, [this] { mainTimerTick(); });
    connect(tabs_, &QTabBar::currentChanged, this, [this](int) { tabStripClick(); });
  } catch (const std::exception& e) {
    app.showError("Can not load main window", e.what());
    app.endApplication();
    return false;
  }
  // Creating the controls and setting their first states emits the same signals as a user's click.
  // Without the block, selecting an option button would run its wizard and mark the project as
  // changed.
  EventsBlocked = true;
  try {
    if (!loadPages()) return false;
  } catch (const std::exception& e) {
    app.showError("Error while loading the pages", e.what());
    app.endApplication();
    return false;
  }
  try {
    loadControls();
  } catch (const std::exception& e) {
    app.showError("Error while loading the controls", e.what());
    app.endApplication();
    return false;
  }
  ProjectChanged = false;
  EventsBlocked = false;
  app.restoreFormPosition(this, "Main");
  app.normalCursor();
  return true;
}

// Creates one page and one tab for each name in the project's list. The added semicolon means that
// an empty list reads as ";", which is reported and ends the application.
bool MainForm::loadPages() {
  std::string list = app.table.getProjectValue("Pages", "Names", "") + ";";
  if (list == ";") {
    app.showInfo("No pages specified");
    app.endApplication();
    return false;
  }
  while (tabs_->count()) tabs_->removeTab(0);
  for (const std::string& name : splitNameList(list)) {
    // The first 100 pages are kept and stay usable; the rest of the list is dropped after one
    // message.
    if (tabs_->count() >= 100) {
      app.showError("Too many pages defined");
      break;
    }
    int n = tabs_->count() + 1;
    auto* page = new QWidget(client_);
    page->setObjectName(qs("Page" + decimal(n)));
    page->setGeometry(0, 0, client_->width(), client_->height());
    page->setAutoFillBackground(true);  // the page in front hides the others
    page->installEventFilter(this);
    page->show();
    // The page must be in the list before its tab is added. The first addTab makes that tab
    // current, which calls tabStripClick and from there showPage, and that looks the page up by
    // its number. Pages count from 1 and tabs from 0, so page n belongs to tab n - 1.
    pages.push_back(page);
    PageName[n] = name;
    PageHelp[n] = app.table.getProjectValue(name, "Help", "");
    tabs_->addTab(qs(nameToCaption(name)));
  }
  if (tabs_->count() >= 1) {
    pages[1]->raise();
    tabs_->setCurrentIndex(0);
    showPage(1);
  }
  return true;
}

// Sends the widget's events through eventFilter, so that a right press on a control opens the help
// of its page just as one on the bare page does.
void MainForm::forwardMouse(QWidget* w) { w->installEventFilter(this); }

// Turns the project's sections into widgets in three steps: the builder produces the
// specifications, option buttons are grouped into frames, and createControl makes a widget from
// each specification. The frames come first because grouped buttons are moved into them.
void MainForm::loadControls() {
  std::string config = app.table.getProjectValue("General", "ConfigurationFile", "");
  defines_ = std::make_unique<DefineReader>(headerFilePath(app.ProjectFolder, config), config,
                                            [this](const std::string& m) { app.showError(m); });
  ControlBuilder builder(app.table, *defines_, CellWidth, CellHeight);
  std::vector<std::string> names;
  for (int i = 1; i <= tabs_->count(); ++i) names.push_back(PageName[i]);
  std::vector<Message> messages;
  std::vector<ControlSpec> controls = builder.loadControls(names, messages);
  for (const Message& m : messages) m.info ? app.showInfo(m.message, m.detail) : app.showError(m.message, m.detail);
  // Must be set before createControl runs, since each spreadsheet's model is built on its entry in
  // this list.
  sheets = builder.sheets();
  std::vector<OptionFrame> optionFrames;
  std::vector<int16_t> frameOf;
  try {
    builder.groupOptionButtons(controls, optionFrames, frameOf);
  } catch (const std::exception& e) {
    app.showError("Error while loading the frames", e.what());
    app.endApplication();
    return;
  }
  for (const OptionFrame& f : optionFrames) {
    auto* frame = new QFrame(pages[static_cast<size_t>(f.page)]);
    frame->setObjectName(qs(f.tag));
    frame->setFrameShape(QFrame::NoFrame);
    kd::setTwipsGeometry(frame, static_cast<int>(f.left), static_cast<int>(f.top),
                         static_cast<int>(f.right - f.left), static_cast<int>(f.bottom - f.top));
    frame->show();
    frame->raise();
    forwardMouse(frame);
    frames.push_back(frame);
  }
  for (size_t i = 0; i < controls.size(); ++i) {
    try {
      createControl(controls[i]);
      // A frameOf value of 0 means the button stands directly on the page; any other value is its
      // index in frames. The button just created is the last one in options. setParent hides a
      // widget and its position now counts from the frame, so geometry and visibility are set
      // again.
      if (controls[i].kind == ControlKind::OptionButton && frameOf[i]) {
        QRadioButton* b = options.back();
        b->setParent(frames[static_cast<size_t>(frameOf[i])]);
        kd::setTwipsGeometry(b, static_cast<int>(controls[i].left), static_cast<int>(controls[i].top),
                             static_cast<int>(controls[i].width), static_cast<int>(controls[i].height));
        b->show();
        QWidget* frame = b->parentWidget();
        // The room for the caption ends at the page's right edge but is measured from the frame:
        // on a page 600 pixels wide with the frame at x 40, it is 560.
        fitCaption(b, frame->parentWidget()->width() - frame->x());
        // The frame covers its buttons as their captions made them.
        QRect cover = frame->childrenRect().united(QRect(QPoint(0, 0), frame->size()));
        // QRect::right() is the last pixel inside, not the width, hence the 1: a frame from 0 to
        // 99 is 100 wide. Uniting with the frame's own size above means that it can grow but not
        // shrink.
        frame->resize(cover.right() + 1, cover.bottom() + 1);
      }
    } catch (const std::exception& e) {
      app.showError("Error while loading the control '" + controls[i].section + "'", e.what());
      app.endApplication();
      return;
    }
  }
  // Initial states of the option buttons; the last selected one of a
  // define wins, as when they are set one after another.
  for (size_t i = 1; i < options.size(); ++i) {
    // The search does not stop at the first match, so the last specification with this index
    // counts. LastOption gets one entry per button at the button's own index, because
    // optionbuttonClick reads it by that index.
    const ControlSpec* chosen = nullptr;
    for (const auto& c : controls)
      if (c.kind == ControlKind::OptionButton && c.index == static_cast<int16_t>(i)) chosen = &c;
    bool on = chosen && chosen->checked;
    LastOption.push_back(on);
    if (on) options[i]->setChecked(true);
  }
}

// A caption longer than the room the project file gives it is never cut:
// a button grows about its centre and breaks its caption into lines, a
// check box, option button or label grows to the right up to `maxRight`
// and then downwards.
void MainForm::fitCaption(QWidget* w, int maxRight) {
  // The push button has to be tested first, as it is a QAbstractButton too and would otherwise be
  // fitted like a check box. Line edits and combo boxes match none of the cases and keep their
  // size.
  if (auto* b = qobject_cast<QPushButton*>(w)) {
    kd::fitCaption(b);
  } else if (auto* b = qobject_cast<QAbstractButton*>(w)) {
    kd::fitChoiceCaption(b, maxRight);
  } else if (auto* l = qobject_cast<QLabel*>(w)) {
    kd::fitWrappedLabel(l, maxRight);
  }
}

// Makes one widget and appends it to the list of its kind. The handlers capture c.index and use it
// to find the widget in that list, so the controls must arrive in index order, starting at 1.
void MainForm::createControl(const ControlSpec& c) {
  QWidget* page = pages[static_cast<size_t>(c.page)];
  QWidget* w = nullptr;
  const int top = static_cast<int>(c.top), left = static_cast<int>(c.left), width = static_cast<int>(c.width);
  const int height = static_cast<int>(c.height);
  const int i = c.index;
  switch (c.kind) {
    case ControlKind::Button: {
      auto* b = new QPushButton(qs(c.caption), page);
      connect(b, &QPushButton::clicked, this, [this, i] { buttonClick(i); });
      buttons.push_back(b);
      forwardMouse(b);
      w = b;
      break;
    }
    case ControlKind::Label: {
      auto* l = new QLabel(qs(c.caption), page);
      l->setAttribute(Qt::WA_TranslucentBackground);
      l->setWordWrap(true);
      l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
      labels.push_back(l);
      forwardMouse(l);
      w = l;
      break;
    }
    case ControlKind::CheckBox: {
      auto* b = new QCheckBox(qs(c.caption), page);
      b->setChecked(c.checked);
      connect(b, &QCheckBox::toggled, this, [this, i] { checkboxClick(i); });
      checkboxes.push_back(b);
      forwardMouse(b);
      w = b;
      break;
    }
    case ControlKind::OptionButton: {
      auto* b = new QRadioButton(qs(c.caption), page);
      // The buttons of one define exclude one another, and only they: Qt's
      // own exclusivity takes in every button below the parent, those of the
      // group frames on the page included, and a page that mixed grouped and
      // ungrouped buttons let two buttons of one define stand selected.
      QButtonGroup*& group = optionGroups[app.table.getProjectValue(c.section, "Define", "")];
      // A define not met before yields a null pointer, so its first button creates the group and
      // later ones join it. Because group is a reference, the assignment also fills the map.
      if (!group) group = new QButtonGroup(this);
      group->addButton(b);
      connect(b, &QRadioButton::toggled, this, [this, i](bool on) {
        // One choice toggles two buttons, the old one off and the new one on. Acting on the second
        // alone runs the wizard once.
        if (on) optionbuttonClick(i);
      });
      options.push_back(b);
      forwardMouse(b);
      w = b;
      break;
    }
    case ControlKind::Text: {
      auto* t = new QLineEdit(qs(c.text), page);
      connect(t, &QLineEdit::textChanged, this, [this, i] { textChange(i); });
      t->installEventFilter(this);
      texts.push_back(t);
      // The starting text is the first value to fall back on if the user's first edit is refused.
      LastText.push_back(ss(t->text()));
      w = t;
      break;
    }
    case ControlKind::SpinButton: {
      auto* t = new QLineEdit(qs(c.text), page);
      // Set early because the up-down buttons are placed from the box's pixel position, directly
      // to its right.
      kd::setTwipsGeometry(t, left, top, width, height);
      auto* ud = new UpDown(page, t, c.min, c.max);
      ud->setGeometry(t->x() + t->width(), t->y(), 16, t->height());
      ud->setObjectName(qs(c.section));
      ud->show();
      connect(t, &QLineEdit::textChanged, this, [this, i] { spinTextChange(i); });
      t->installEventFilter(this);
      spinTexts.push_back(t);
      spinButtons.push_back(ud);
      LastSpinText.push_back(ss(t->text()));
      w = t;
      break;
    }
    case ControlKind::ComboBox: {
      auto* b = new ComboBox(page);
      for (const std::string& item : c.listItems) b->addItem(qs(item));
      // The first selection is made before the signal is connected, so it does not count as a
      // choice by the user.
      b->setCurrentIndex(c.listIndex);
      connect(b, &ComboBox::dropDown, this, [this, i] { comboboxDropDown(i); });
      connect(b, &QComboBox::currentIndexChanged, this, [this, i] { comboboxClick(i); });
      b->installEventFilter(this);
      comboboxes.push_back(b);
      w = b;
      break;
    }
    case ControlKind::Spreadsheet: {
      auto* v = new QTableView(page);
      // Control indexes count from 1 but sheets from 0: spreadsheet 1 uses sheets[0]. The callback
      // lets an edit in the table mark the project as changed.
      size_t s = static_cast<size_t>(c.index - 1);
      std::vector<std::string> captions = c.colCaptions;
      v->setModel(new SheetModel(sheets[s], captions, [this] { ProjectChanged = true; }, v));
      for (size_t k = 0; k < c.colWidths.size(); ++k)
        v->setColumnWidth(static_cast<int>(k), kd::toPixels(static_cast<int>(c.colWidths[k])));
      v->verticalHeader()->setDefaultSectionSize(kd::toPixels(CellHeight));
      kd::setTwipsGeometry(v, left, top, width, height);
      // A spreadsheet without column captions stays hidden, yet it is still added to spreads so
      // that the indexes of later ones hold. The case returns by itself, because name and geometry
      // are already set and there is no caption to fit.
      v->setVisible(!c.colCaptions.empty());
      v->setObjectName(qs(c.section));
      spreads.push_back(v);
      forwardMouse(v->viewport());
      if (c.colCaptions.empty()) return;
      return;
    }
  }
  // The section name is kept as the object name. nameOf reads it back to find a control's Format,
  // Min and Max, to run its wizard and to label its value in pageState, so it must not be changed.
  w->setObjectName(qs(c.section));
  kd::setTwipsGeometry(w, left, top, width, height);
  fitCaption(w, page->width());
  w->setFocusPolicy(c.kind == ControlKind::Label ? Qt::NoFocus : w->focusPolicy());
  w->setEnabled(true);
  w->show();
}

std::string MainForm::nameOf(QWidget* control) const { return ss(control->objectName()); }

// Pages lie on top of one another, so raising one hides the rest; disabling the others keeps the
// keyboard from reaching controls behind it. An index outside the tabs, such as 0 when no tab is
// current, leaves every page disabled.
void MainForm::showPage(int index) {
  for (int i = 1; i <= tabs_->count(); ++i) pages[static_cast<size_t>(i)]->setEnabled(false);
  if (index >= 1 && index <= tabs_->count()) {
    pages[static_cast<size_t>(index)]->setEnabled(true);
    pages[static_cast<size_t>(index)]->raise();
  }
}

// Tests a box's present text and returns true if it is acceptable, otherwise the callers show the
// text in message. Spin texts use the fixed format "D", plain texts the Format of their section;
// both take Min and Max from there. Restoring the old text is left to the caller.
bool MainForm::checkEdit(bool spin, int i, std::string& message) {
  QLineEdit* box = spin ? spinTexts[static_cast<size_t>(i)] : texts[static_cast<size_t>(i)];
  std::string section = nameOf(box);
  std::string value = ss(box->text());
  std::string format = spin ? "D" : app.table.getProjectValue(section, "Format", "");
  FileSystemChecks paths([](const std::string& p, void* me) { return static_cast<MainForm*>(me)->askYesNo(p); },
                         this);
  return checkValue(value, format, app.table.getProjectValue(section, "Min", ""),
                    app.table.getProjectValue(section, "Max", ""), nameToCaption(section), message, paths);
}

// A click on the tab strip need not take the focus from a text box, so an unchecked edit can still
// be pending here. The tab has already changed by then. Going from page 1 to 3, chosen is 3, page
// 1 is brought back and checked; page 3 follows if the text is accepted, otherwise page 1 stays in
// front with the old text restored.
void MainForm::tabStripClick() {
  bool spin = !TextPending && SpinPending;
  if (!TextPending && !SpinPending) {
    showPage(tabs_->currentIndex() + 1);
    return;
  }
  int16_t page = spin ? SpinPendingPage : TextPendingPage;
  int16_t index = spin ? SpinPendingIndex : TextPendingIndex;
  (spin ? SpinPending : TextPending) = false;
  // Keeps setText below from marking the box as edited again, and keeps finishEdit from running
  // when disabling the page takes the focus away.
  EventsBlocked = true;
  int chosen = tabs_->currentIndex() + 1;
  // This emits currentChanged and enters tabStripClick again. The pending flag is cleared
  // beforehand so that the nested call does not check the same edit a second time.
  tabs_->setCurrentIndex(page - 1);
  showPage(page);
  std::string message;
  QLineEdit* box = spin ? spinTexts[static_cast<size_t>(index)] : texts[static_cast<size_t>(index)];
  std::vector<std::string>& last = spin ? LastSpinText : LastText;
  if (checkEdit(spin, index, message)) {
    tabs_->setCurrentIndex(chosen - 1);
    showPage(chosen);
    last[static_cast<size_t>(index)] = ss(box->text());
  } else {
    app.showError(message);
    box->setText(qs(last[static_cast<size_t>(index)]));
    box->selectAll();
    box->setFocus();
  }
  EventsBlocked = false;
}

// Tests bit 2, the value eventFilter passes for the right button. A page without a Help entry
// shows no menu.
void MainForm::pageMouseDown(int button) {
  if (!(button & 2)) return;
  std::string help = PageHelp[tabs_->currentIndex() + 1];
  if (!help.empty()) showContextHelpMenu(help);
}

// Notes which box on which page was edited but does not check it, since a half-typed value may be
// wrong for the moment. finishEdit or tabStripClick does the check later.
void MainForm::editChange(bool spin, int i) {
  if (EventsBlocked) return;
  (spin ? SpinPending : TextPending) = true;
  (spin ? SpinPendingPage : TextPendingPage) = static_cast<int16_t>(tabs_->currentIndex() + 1);
  (spin ? SpinPendingIndex : TextPendingIndex) = static_cast<int16_t>(i);
  ProjectChanged = true;
}

void MainForm::textChange(int i) { editChange(false, i); }
void MainForm::spinTextChange(int i) { editChange(true, i); }

// Checks the box once after an edit; without a pending change it does nothing, so merely moving
// through the boxes triggers no check. Suppose 10 was accepted last and 99 is refused: the message
// appears, and the box shows 10 again, selected and focused.
void MainForm::finishEdit(bool spin, int i) {
  bool& pending = spin ? SpinPending : TextPending;
  if (EventsBlocked || !pending) return;
  // Cleared, and events blocked, before any message appears: the message window takes the focus
  // too, and the loss of focus would otherwise start the same check again.
  pending = false;
  EventsBlocked = true;
  QLineEdit* box = spin ? spinTexts[static_cast<size_t>(i)] : texts[static_cast<size_t>(i)];
  std::vector<std::string>& last = spin ? LastSpinText : LastText;
  std::string message;
  if (checkEdit(spin, i, message)) {
    last[static_cast<size_t>(i)] = ss(box->text());
  } else {
    app.showError(message);
    box->setText(qs(last[static_cast<size_t>(i)]));
    box->selectAll();
    box->setFocus();
  }
  EventsBlocked = false;
}

void MainForm::textLostFocus(int i) { finishEdit(false, i); }
void MainForm::spinTextLostFocus(int i) { finishEdit(true, i); }

// The box has already toggled when this runs. A result of 0 from runWizard keeps the change; any
// other value toggles the box back, with events blocked so that this does not run the wizard
// again.
void MainForm::checkboxClick(int i) {
  if (EventsBlocked) return;
  QCheckBox* b = checkboxes[static_cast<size_t>(i)];
  if (runWizard(nameOf(b), *this, currentWizard_) == 0) {
    ProjectChanged = true;
    return;
  }
  EventsBlocked = true;
  b->setChecked(!b->isChecked());
  EventsBlocked = false;
}

// Remembers the entry selected before the user chooses, as comboboxClick only sees the new one.
void MainForm::comboboxDropDown(int i) { LastListIndex = static_cast<int16_t>(comboboxes[static_cast<size_t>(i)]->currentIndex()); }

// Works like checkboxClick, except that a refused choice goes back to the entry noted when the
// list was opened.
void MainForm::comboboxClick(int i) {
  if (EventsBlocked) return;
  ComboBox* b = comboboxes[static_cast<size_t>(i)];
  if (runWizard(nameOf(b), *this, currentWizard_) == 0) {
    ProjectChanged = true;
    return;
  }
  EventsBlocked = true;
  b->setCurrentIndex(LastListIndex);
  EventsBlocked = false;
}

void MainForm::optionbuttonClick(int i) {
  if (EventsBlocked) return;
  QRadioButton* b = options[static_cast<size_t>(i)];
  QButtonGroup* group = b->group();
  if (runWizard(nameOf(b), *this, currentWizard_) != 0) {
    EventsBlocked = true;
    // An exclusive group does not let its checked button be switched off directly, so exclusivity
    // is lifted while the states are restored. If A was selected and B is refused, LastOption
    // holds true for A and false for B, and both are set from it.
    group->setExclusive(false);
    for (size_t j = 1; j < options.size(); ++j)
      if (options[j]->group() == group) options[j]->setChecked(LastOption[j]);
    group->setExclusive(true);
    EventsBlocked = false;
    return;
  }
  // After an accepted choice the group's present states become the ones to restore next time.
  // Buttons of other defines keep their entries.
  for (size_t j = 1; j < options.size(); ++j)
    if (options[j]->group() == group) LastOption[j] = options[j]->isChecked();
  ProjectChanged = true;
}

// The wizard's result is not needed, since a push button has no state to undo.
void MainForm::buttonClick(int i) { runWizard(nameOf(buttons[static_cast<size_t>(i)]), *this, currentWizard_); }

// Takes a snapshot of the widgets under their section names. Entry 0 of the widget lists is
// skipped, so widget i lands at position i - 1, and applyState relies on exactly this shift.
PageState MainForm::pageState() const {
  PageState s;
  for (size_t i = 1; i < checkboxes.size(); ++i) s.checks.push_back({nameOf(checkboxes[i]), checkboxes[i]->isChecked()});
  for (size_t i = 1; i < texts.size(); ++i) s.texts.push_back({nameOf(texts[i]), ss(texts[i]->text()), LastText[i]});
  for (size_t i = 1; i < spinTexts.size(); ++i)
    s.spins.push_back({nameOf(spinTexts[i]), ss(spinTexts[i]->text()), LastSpinText[i]});
  for (size_t i = 1; i < options.size(); ++i) s.options.push_back({nameOf(options[i]), options[i]->isChecked()});
  for (size_t i = 1; i < comboboxes.size(); ++i)
    s.combos.push_back({nameOf(comboboxes[i]), static_cast<int16_t>(comboboxes[i]->currentIndex())});
  s.sheets = sheets;
  return s;
}

// Writes back texts and spin texts with their last accepted values; other kinds of control are
// left alone. The state must come from pageState of the same window, as entries are matched by
// position: texts[1] takes s.texts[0]. Boxes whose text is unchanged are not set, which spares
// their cursor position.
void MainForm::applyState(const PageState& s) {
  EventsBlocked = true;
  for (size_t i = 1; i < texts.size(); ++i) {
    if (ss(texts[i]->text()) != s.texts[i - 1].text) texts[i]->setText(qs(s.texts[i - 1].text));
    LastText[i] = s.texts[i - 1].last;
  }
  for (size_t i = 1; i < spinTexts.size(); ++i) {
    if (ss(spinTexts[i]->text()) != s.spins[i - 1].text) spinTexts[i]->setText(qs(s.spins[i - 1].text));
    LastSpinText[i] = s.spins[i - 1].last;
  }
  EventsBlocked = false;
}

std::string MainForm::getValue(const std::string& define) {
  // The namespace is spelled out because the member of the same name would otherwise hide the free
  // function.
  return orvi::getValue(pageState(), app.table, define, [this](const Message& m) {
    m.info ? app.showInfo(m.message, m.detail) : app.showError(m.message, m.detail);
  });
}

// Hands a snapshot and a set of callbacks to the header writer, then applies the snapshot so that
// texts altered during saving show up in the boxes. ProjectChanged is cleared only on success, so
// after a failed save closing still asks.
void MainForm::saveHeaderFile() {
  app.busyCursor();
  PageState s = pageState();
  FileSystemChecks paths([](const std::string& p, void* me) { return static_cast<MainForm*>(me)->askYesNo(p); },
                         this);
  HeaderContext ctx;
  ctx.table = &app.table;
  ctx.projectFolder = app.ProjectFolder;
  // A clock service, if there is one, supplies the time for the header; otherwise the system's
  // local time is used.
  QDateTime now = app.services.clock ? app.services.clock->now() : QDateTime::currentDateTime();
  ctx.date = headerDate(now.date().year(), now.date().month(), now.date().day(), now.time().hour(),
                        now.time().minute(), now.time().second());
  ctx.paths = &paths;
  ctx.show = [this](const Message& m) { m.info ? app.showInfo(m.message, m.detail) : app.showError(m.message, m.detail); };
  // An exception while opening or reading the database is reported and goes no further than this
  // callback, so the header writer carries on with whatever is in out.
  ctx.ovixValues = [this](std::string& out, const std::string& db) {
    try {
      auto jet = openJetDatabase(db);
      saveOvixProjectValues(out, *jet, [this](const std::string& m, const std::string& d) { app.showError(m, d); });
    } catch (const std::exception& e) {
      app.showError("Could not read the values from OViX", e.what());
    }
  };
  bool ok = orvi::saveHeaderFile(s, ctx);
  applyState(s);
  if (ok) ProjectChanged = false;
  app.normalCursor();
}

void MainForm::setStatusText(const std::string& a, const std::string& b) {
  bool changed = false;
  if (ss(panel1_->text()) != a) {
    panel1_->setText(qs(a));
    // A project name longer than the panel widens it; panel 2 gives way.
    int need = panel1_->fontMetrics().horizontalAdvance(panel1_->text()) + 2 * panel1_->frameWidth() +
               panel1_->fontMetrics().horizontalAdvance('x') + 2;
    // Keeps the panel between 200 pixels and the window's width less 120. In a window 620 wide the
    // limit is 500: a need of 150 gives 200, 260 stays 260, and 700 gives 500. The inner max keeps
    // the upper bound from falling below the lower one, which std::clamp requires.
    panel1_->setFixedWidth(std::clamp(need, 200, std::max(200, width() - 120)));
    changed = true;
  }
  if (ss(panel2_->text()) != b) panel2_->setText(qs(b)), changed = true;
  // repaint draws at once instead of waiting for the event loop, so a new text is visible even
  // while the work that follows handles no events.
  if (changed) statusBar()->repaint();
}

// Carries out the commands of toolbar, menus and context menu, chosen by the tool's name; for the
// help entries the tag says which document to open.
void MainForm::abClick(const std::string& name, const std::string& tag) {
  statusBar()->clearMessage();
  simpleText_ = false;
  try {
    if (name == "ContextHelp") {
      openDocumentPage(tag, app.ProjectFolder, app.settings, *this);
    } else if (name == "Save") {
      // The reminder waits for OK, giving the user time to finish in OViX before its values are
      // read. Clearing the flag means that it appears once for each launch.
      if (app.OvixStarted) {
        app.showInfo(kOvixReminder);
        app.OvixStarted = false;
      }
      saveHeaderFile();
    } else if (name == "Exit") {
      // Goes through closeEvent, so the question about unsaved changes is asked here too.
      close();
    } else if (name == "OViX") {
      std::string error;
      if (!launchOvix(app.ProjectFilePath, app.ProjectFolder, *app.starter, error))
        app.showError(error);
      else
        app.OvixStarted = true;
    } else if (name == "FileView") {
      app.busyCursor();
      // Created at first use and then kept; later calls open the same window again.
      if (!status_) status_ = new StatusForm(app, this);
      status_->open();
      app.normalCursor();
    } else if (name == "Introduction") {
      app.showHelpContents();
    } else if (name == "Overview") {
      openDocumentPage(app.table.getProjectValue("Help", "Overview", ""), app.ProjectFolder, app.settings, *this);
    } else if (name == "AdditionalHelpEntry") {
      openDocumentPage(tag, app.ProjectFolder, app.settings, *this);
    } else if (name == "About") {
      AboutForm about(app, this);
      about.exec();
    }
  } catch (const std::exception&) {
  }
}

// Shows a tool's description while the pointer is over it. Nothing happens when the active window
// is neither this one nor a menu. A description cancels a clearing that menuItemExit has asked
// for, while an empty one clears the bar at once.
void MainForm::menuItemEnter(const std::string& description) {
  if (QApplication::activeWindow() && QApplication::activeWindow() != this &&
      !qobject_cast<QMenu*>(QApplication::activeWindow()) && !qobject_cast<QMenu*>(QApplication::activePopupWidget()))
    return;
  if (description.empty()) {
    statusBar()->clearMessage();
    simpleText_ = false;
    switchBack_ = true;
  } else {
    statusBar()->showMessage(qs(description));
    simpleText_ = true;
  }
  if (simpleText_) switchBack_ = false;
}

void MainForm::menuItemExit() { switchBack_ = true; }

// Clears the description at the first tick after a menu has closed. Because of the delay, moving
// straight to another menu item replaces the text, and menuItemEnter withdraws the request before
// the bar goes blank.
void MainForm::mainTimerTick() {
  if (!switchBack_) return;
  switchBack_ = false;
  statusBar()->clearMessage();
  simpleText_ = false;
}

// Builds a new one-entry menu at the pointer. The previous menu is deleted here rather than after
// use, because popup returns at once and the menu has to outlive this call.
void MainForm::showContextHelpMenu(const std::string& reference) {
  int32_t largest = std::max(largestToolId_, popupId_);
  if (popup_) {
    delete popup_;
    popup_ = nullptr;
  }
  popupId_ = contextHelpId(largest);
  popup_ = new QMenu(this);
  popup_->setObjectName("POP");
  popup_->setProperty("toolId", popupId_);  // its id among the window's tools
  QAction* a = popup_->addAction(toolPicture("imgHighlight"), "Application Note Manual");
  a->setObjectName("ContextHelp");
  a->setStatusTip("Show the context sensitive help");
  a->setData(qs(reference));
  // The lambda keeps its own copy of reference, which is needed after this method has returned.
  connect(a, &QAction::triggered, this, [this, reference] { abClick("ContextHelp", reference); });
  connect(popup_, &QMenu::hovered, this, [this](QAction* act) { menuItemEnter(ss(act->statusTip())); });
  connect(popup_, &QMenu::aboutToHide, this, [this] { menuItemExit(); });
  popup_->popup(QCursor::pos());
}

std::string MainForm::readProject(const std::string& section, const std::string& key, const std::string& def) {
  return readProfileString(section, key, def, app.ProjectFilePath);
}

std::string MainForm::evaluate(const std::string& condition) { return expr_->evaluate(condition); }

void MainForm::showError(const std::string& message, const std::string& detail) { app.showError(message, detail); }

bool MainForm::askYesNo(const std::string& prompt) { return app.askYesNo(prompt); }

// run shows the wizard modally, so DialogResult is read only after the window has closed. The
// value comes from the application object, not from the form.
int16_t MainForm::showWizard(const std::string& wizard) {
  app.busyCursor();
  WizardForm w(app, *this, wizard);
  w.run();
  app.normalCursor();
  return app.DialogResult;
}

// True for regular files only; a folder, or a path that cannot be examined, counts as missing.
bool MainForm::fileExists(const std::string& path) {
  struct stat st;
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// A missing shell service gives the same 31 as a failed opening, so the caller has one failure
// value to handle.
int MainForm::shellOpen(const std::string& path) {
  if (!app.services.shell) return 31;
  return app.services.shell->open(qs(path)) ? 33 : 31;
}

bool MainForm::start(const std::string& program, const std::vector<std::string>& args) {
  return app.starter && app.starter->start(program, args);
}

// The OViX reminder comes before the question about saving, since saving may read the OViX
// database. Answering no still closes the window; there is no way to cancel here.
void MainForm::closeEvent(QCloseEvent* e) {
  if (closing_) {
    e->accept();
    return;
  }
  // Set before any message appears and before endApplication, so that a second close request is
  // accepted at once without repeating the questions.
  closing_ = true;
  if (app.OvixStarted) {
    app.showInfo(kOvixReminder);
    app.OvixStarted = false;
  }
  if (ProjectChanged && app.askYesNo("Save changes ?")) saveHeaderFile();
  app.saveFormPosition(this, "Main");
  e->accept();
  app.endApplication();
}

// Watches the pages, the controls and the text boxes. Right presses go to the page's help, and for
// text and spin boxes it also turns loss of focus and Enter into finishEdit.
bool MainForm::eventFilter(QObject* o, QEvent* e) {
  if (e->type() == QEvent::MouseButtonPress) {
    auto* me = static_cast<QMouseEvent*>(e);
    // Text boxes, spin texts and combo boxes keep their mouse to themselves:
    // a right press ends there and does not reach the page.
    bool own = qobject_cast<QLineEdit*>(o) || qobject_cast<QComboBox*>(o);
    // A right press is consumed whether or not help is shown; other buttons pass on to the widget
    // as usual.
    if (me->button() == Qt::RightButton) {
      if (!own) pageMouseDown(2);
      return true;
    }
    return false;
  }
  auto* edit = qobject_cast<QLineEdit*>(o);
  if (!edit) return false;
  // 0 stands for not found, which works because the lists are used from index 1. A line edit in
  // neither list is left alone.
  int ti = 0, si = 0;
  for (size_t i = 1; i < texts.size(); ++i)
    if (texts[i] == edit) ti = static_cast<int>(i);
  for (size_t i = 1; i < spinTexts.size(); ++i)
    if (spinTexts[i] == edit) si = static_cast<int>(i);
  if (!ti && !si) return false;
  if (e->type() == QEvent::FocusIn) {
    // Queued so that it runs after the mouse press that gave the focus; that press would otherwise
    // place the cursor and drop the selection.
    QMetaObject::invokeMethod(edit, &QLineEdit::selectAll, Qt::QueuedConnection);
  } else if (e->type() == QEvent::FocusOut) {
    if (si) spinTextLostFocus(si);
    else textLostFocus(ti);
  } else if (e->type() == QEvent::KeyPress) {
    auto* ke = static_cast<QKeyEvent*>(e);
    if (ke->key() == Qt::Key_Return || ke->key() == Qt::Key_Enter) {
      // Enter checks the edit without leaving the box. With nothing pending it merely selects the
      // text, and the key goes no further.
      finishEdit(si != 0, si ? si : ti);
      edit->selectAll();
      return true;
    }
  }
  return false;
}

}  // namespace orvi
