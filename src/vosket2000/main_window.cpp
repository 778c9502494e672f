/*
 * Shows four stacked screens (main menu, group menu, test, welcome) and runs the exchanges with
 * the board. A configuration fills Groups; menu clicks set CurGroup, then CurRecord, from which
 * the field controls are built. A send takes the controls' values through DataValues into
 * SendStream, and SendData writes it and gathers ReceiveBuffer while the event loop turns. A
 * receive decodes that buffer into DataValues and back into the controls. Since other events run
 * during the wait, exchangeBusy_ keeps a second exchange out. Field controls are removed with the
 * help of their record, so they must go before it does.
 */
#include "main_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QMenuBar>
#include <QPainter>
#include <QScreen>
#include <QThread>

#include "desktop/failure.h"
#include "desktop/numbers.h"
#include "desktop/textfile.h"
#include "fields.h"
#include "frames.h"
#include "settings_file.h"

using kvn::desktop::Answer;
using kvn::desktop::Buttons;
using kvn::desktop::ControlArray;
using kvn::desktop::Failure;
using kvn::desktop::FileDialogRequest;
using kvn::desktop::Icon;
using kvn::desktop::setTwipsGeometry;
using kvn::desktop::toPixels;

namespace vosket {

namespace {

const char* kConfigFilter = "Config Files (*.cfg)|*.cfg";
const char* kSettingsFilter = "Vosket Logs(*.vos)|*.vos";
const char* kLB = "\r\n";

QFont sansFont(double points, bool bold) {
  QFont f = QApplication::font();
  f.setPointSizeF(points);
  f.setBold(bold);
  return f;
}

QPixmap lamp(const QColor& colour) {
  QPixmap pm(16, 16);
  pm.fill(Qt::transparent);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  p.setBrush(colour);
  p.setPen(colour.darker());
  p.drawEllipse(1, 1, 14, 14);
  return pm;
}

// Works on a copy of the widget's own palette and changes just the Base role, the ground that text
// is entered on, so the other colours stay as they were.
void setBackground(QWidget* w, const QColor& c) {
  QPalette p = w->palette();
  p.setColor(QPalette::Base, c);
  w->setPalette(p);
}

QColor inactiveBorderColour() {
  return QApplication::palette().color(QPalette::Inactive, QPalette::Window).darker(110);
}

QColor windowBackgroundColour() { return QApplication::palette().color(QPalette::Base); }

std::string utf8(const QString& s) { return s.toStdString(); }

// A chosen path as the file system takes it: never narrowed to Latin-1,
// which lost or changed every letter beyond it.
std::string fileName(const QString& path) { return QFile::encodeName(path).toStdString(); }

// Marks an exchange with the board in progress: a second command is refused
// and cyclic ticks are skipped until it ends, so answers never mix.
class Exchange {
 public:
  explicit Exchange(bool& busy) : busy_(busy) { busy_ = true; }
  // Runs on every way out of a handler, early returns and failures included, so a failed exchange
  // does not leave later commands refused.
  ~Exchange() { busy_ = false; }

 private:
  bool& busy_;
};

}  // namespace

QString MainWindow::q(const std::string& s) const {
  return QString::fromStdString(s);
}

// The reader has to be constructed before Groups and ConfigErrors, which are initialised from its
// members. The port may be null: the window still works then, but SendData returns false and no
// exchange takes place.
MainWindow::MainWindow(kvn::desktop::Services services, kvn::desktop::SerialPort* port,
                       WindowOptions options)
    : reader(*services.messages, [this](const std::string& s) { applyCommSettings(s); }),
      Groups(reader.Groups),
      ConfigErrors(reader.ConfigErrors),
      services_(services),
      port_(port),
      options_(std::move(options)) {
  setWindowTitle("Vosket2000");
  auto* client = new QWidget(this);
  client->setFixedSize(toPixels(9990), toPixels(8295));
  setCentralWidget(client);

  auto button = [&](const QString& text, int top, double points, const QString& tip) {
    auto* b = new QPushButton(text, client);
    setTwipsGeometry(b, 8040, top, 1575, 735);
    b->setFont(sansFont(points, true));
    b->setToolTip(tip);
    return b;
  };
  // The next two buttons share one place. Whichever was last passed to bringButtonToFront is the
  // one seen and clicked, so the handlers raise the right one whenever the screen changes.
  cmdMainMenu = button("Main Menu", 120, 12, "Return to the Main-Menu");
  cmdGroupMenu = button("Go Back", 120, 12, "Return to the Group Menu");
  cmdSend = button("Send", 1320, 13.5, "Transmits test information to the micro-controller.");
  cmdReceive = button("Receive", 2520, 13.5, "Requests data from the micro-controller.");
  cmdCyclic = button("Cyclic Receive", 3720, 13.5,
                     "Periodically receives data from the micro-controller.");
  cmdStop = button("Stop", 4920, 13.5, "Sends a terminate-simulation messge to the micro-controller.");
  cmdHelp = button("Help", 6120, 13.5, "Open the help file.");

  // The index is the number bringToFront takes: 0 main menu, 1 group menu, 2 test, 3 welcome. The
  // frames share one rectangle, and a later sibling lies above an earlier one, so the welcome
  // frame is in front until another is raised.
  const char* captions[4] = {"Main Menu", "Group Menu", "Test Frame", "Welcome to VOSKET2000!"};
  for (int i = 0; i < 4; ++i) {
    Frame[i] = new QGroupBox(captions[i], client);
    setTwipsGeometry(Frame[i], 480, 360, 6855, 7455);
    Frame[i]->setFont(sansFont(12, true));
    // Opaque, so that the frame in front hides the others.
    Frame[i]->setAutoFillBackground(true);
  }
  // Element 0 of each control array is made here and stays for the window's life; elements from 1
  // on are loaded and unloaded as menus and records change. That is why element 0 is connected
  // once, here, while the others are connected each time they are loaded.
  auto* g0 = new QPushButton("Group Button", Frame[0]);
  setTwipsGeometry(g0, 2640, 2880, 2500, 855);
  g0->setFont(sansFont(12, true));
  cmdGroup = std::make_unique<ControlArray<QPushButton>>(g0);
  connectGroupButton(0);
  auto* t0 = new QPushButton("Record Button", Frame[1]);
  setTwipsGeometry(t0, 2640, 2880, 2500, 855);
  t0->setFont(sansFont(12, true));
  cmdTest = std::make_unique<ControlArray<QPushButton>>(t0);
  connectTestButton(0);

  lblRecDesc = new QLabel("lblRecDesc", Frame[2]);
  setTwipsGeometry(lblRecDesc, 720, 360, 5895, 735);
  lblRecDesc->setWordWrap(true);
  lblRecDesc->setFont(sansFont(9, false));
  lblDatalength = new QLabel("lblDatalength", Frame[2]);
  setTwipsGeometry(lblDatalength, 4200, 7080, 2535, 255);
  lblDatalength->setFont(sansFont(9, false));
  auto* lf0 = new QLabel("Field Label", Frame[2]);
  setTwipsGeometry(lf0, 120, 4560, 1725, 555);
  lf0->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  lf0->setFont(sansFont(9, false));
  lblField = std::make_unique<ControlArray<QLabel>>(lf0);
  auto* tf0 = new QLineEdit(Frame[2]);
  setTwipsGeometry(tf0, 3720, 4440, 855, 495);
  tf0->setFont(sansFont(12, false));
  testField = std::make_unique<ControlArray<QLineEdit>>(tf0);
  auto* tl0 = new QComboBox(Frame[2]);
  setTwipsGeometry(tl0, 3720, 3720, 1095, 315);
  tl0->setFont(sansFont(9, false));
  testList = std::make_unique<ControlArray<QComboBox>>(tl0);
  // Field 0 may be a text box in one record and a list in the next, so both of its controls exist
  // throughout and both are connected. ConstructTestFrame shows the one that fits.
  connectField(0, false);
  connectField(0, true);

  cmdDefault = new QPushButton("Load Default Configuration", Frame[3]);
  setTwipsGeometry(cmdDefault, 2640, 1560, 1500, 1000);
  cmdDefault->setFont(sansFont(8.25, true));
  lblSelect = new QLabel("or select the configuration file provided by your application supplier:",
                         Frame[3]);
  setTwipsGeometry(lblSelect, 1800, 3240, 3375, 615);
  lblSelect->setAlignment(Qt::AlignCenter);
  lblSelect->setWordWrap(true);
  lblSelect->setFont(sansFont(9.75, false));
  cmdSelect = new QPushButton("Select other Configuration File", Frame[3]);
  setTwipsGeometry(cmdSelect, 2640, 4080, 1500, 1000);
  cmdSelect->setFont(sansFont(8.25, true));
  for (QPushButton* b : {cmdDefault, cmdSelect}) {
    b->setStyleSheet("text-align: center;");
  }
  // Captions are broken into lines where the default font needs it (as the
  // forms run time shows them), never cut.
  for (QPushButton* b : {cmdMainMenu, cmdGroupMenu, cmdSend, cmdReceive, cmdCyclic, cmdStop, cmdHelp, cmdDefault,
                         cmdSelect})
    kvn::desktop::fitCaption(b);
  kvn::desktop::fitLabel(lblSelect, lblSelect->x(), cmdSelect->y() - lblSelect->y() - 2);

  sbrStatus = new QWidget(client);
  setTwipsGeometry(sbrStatus, 0, 7920, 9990, 375);
  auto* lay = new QHBoxLayout(sbrStatus);
  lay->setContentsMargins(0, 0, 0, 0);
  lay->setSpacing(2);
  const char* keys[4] = {"Port", "Receive", "Test", "ConnectTime"};
  const char* texts[4] = {"CommPort:", "Receive:  ", "Simulation in Progress", "00:00:00"};
  // Each panel is as wide as the longest text it shows; the receive panel
  // takes the rest of the bar.
  const char* widest[4] = {"CommPort:  4", "", "No Simulation in Progress", "00:00:00 "};
  for (int i = 0; i < 4; ++i) {
    auto* l = new QLabel(texts[i], sbrStatus);
    // The object name is the key that panel() looks for. Renaming one here means changing the
    // calls that use it.
    l->setObjectName(keys[i]);
    l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    l->setMinimumWidth(l->fontMetrics().horizontalAdvance(widest[i]) + 4 * l->frameWidth() + l->fontMetrics().horizontalAdvance('x'));
    lay->addWidget(l, i == 1 ? 1 : 0);
    panels_.push_back(l);
  }
  // The lamp stands at the left end of the clock's panel, whose text begins
  // after it, so that it never covers a digit.
  QLabel* clock = panel("ConnectTime");
  Picture1 = new QWidget(clock);
  setTwipsGeometry(Picture1, 15, 0, 495, 360);
  clock->setIndent(Picture1->width() + 2);
  clock->setMinimumWidth(clock->minimumWidth() + clock->indent());
  imgConnected = new QLabel(Picture1);
  imgConnected->setPixmap(lamp(QColor(0, 200, 0)));
  imgConnected->setToolTip("Simulation in Progress");
  setTwipsGeometry(imgConnected, 98, 37, 240, 240);
  imgNotConnected = new QLabel(Picture1);
  imgNotConnected->setPixmap(lamp(QColor(220, 0, 0)));
  imgNotConnected->setToolTip("No Simulation in Progress");
  setTwipsGeometry(imgNotConnected, 98, 37, 240, 240);

  // Timer1 drives the connect clock and is switched by ShowSimulationRunning and
  // ShowSimulationStopped. CyclicTimer gets its interval from the record in StartTest and is
  // switched on in cmdCyclic_Click.
  Timer1 = new kvn::desktop::FormTimer(this, 500, false);
  CyclicTimer = new kvn::desktop::FormTimer(this, 0, false);
  connect(Timer1, &kvn::desktop::FormTimer::timeout, this, &MainWindow::Timer1_Timer);
  connect(CyclicTimer, &kvn::desktop::FormTimer::timeout, this, &MainWindow::CyclicTimer_Timer);

  QMenu* file = menuBar()->addMenu("&File");
  mnuExit = file->addAction("E&xit");
  mnuFileOpen = file->addAction("&Open Config-File");
  mnuDebug = file->addAction("&Debug");
  mnuDebug->setCheckable(true);
  QMenu* ports = menuBar()->addMenu("&Commport");
  ports->setToolTipsVisible(true);
  const char* portCaptions[4] = {"&One", "T&wo", "&Three", "&Four"};
  for (int i = 0; i < 4; ++i) {
    mnuPort[i] = ports->addAction(portCaptions[i]);
    mnuPort[i]->setCheckable(true);
    mnuPort[i]->setToolTip(portPath(i + 1));
    // The index is captured by value, as the loop variable is gone by the time of a click. Ports
    // are counted from 1, the array from 0.
    connect(mnuPort[i], &QAction::triggered, this, [this, i] { mnuPort_Click(i + 1); });
  }
  QMenu* settings = menuBar()->addMenu("&Settings");
  mnuSaveSettings = settings->addAction("S&ave Settings");
  mnuLoadSettings = settings->addAction("&Load Settings");
  QMenu* help = menuBar()->addMenu("&Help");
  mnuTopics = help->addAction("Help on &VOSKET2000");
  mnuAbout = help->addAction("&About");

  connect(mnuExit, &QAction::triggered, this, &QWidget::close);
  connect(mnuFileOpen, &QAction::triggered, this, &MainWindow::mnuFileOpen_Click);
  connect(mnuDebug, &QAction::triggered, this, &MainWindow::mnuDebug_Click);
  connect(mnuSaveSettings, &QAction::triggered, this, &MainWindow::mnuSaveSettings_Click);
  connect(mnuLoadSettings, &QAction::triggered, this, &MainWindow::mnuLoadSettings_Click);
  connect(mnuTopics, &QAction::triggered, this, &MainWindow::mnuTopics_Click);
  connect(mnuAbout, &QAction::triggered, this, &MainWindow::mnuAbout_Click);
  connect(cmdMainMenu, &QPushButton::clicked, this, &MainWindow::cmdMainMenu_Click);
  connect(cmdGroupMenu, &QPushButton::clicked, this, &MainWindow::cmdGroupMenu_Click);
  connect(cmdSend, &QPushButton::clicked, this, &MainWindow::cmdSend_Click);
  connect(cmdReceive, &QPushButton::clicked, this, &MainWindow::cmdReceive_Click);
  connect(cmdCyclic, &QPushButton::clicked, this, &MainWindow::cmdCyclic_Click);
  connect(cmdStop, &QPushButton::clicked, this, &MainWindow::cmdStop_Click);
  connect(cmdHelp, &QPushButton::clicked, this, &MainWindow::cmdHelp_Click);
  connect(cmdDefault, &QPushButton::clicked, this, &MainWindow::cmdDefault_Click);
  connect(cmdSelect, &QPushButton::clicked, this, &MainWindow::cmdSelect_Click);
  if (port_) {
    connect(port_, &kvn::desktop::SerialPort::received, this, &MainWindow::MSComm1_OnComm);
    connect(port_, &kvn::desktop::SerialPort::lost, this, &MainWindow::MSComm1_Lost);
  }

  QRect screen(0, 0, 1024, 768);
  if (QScreen* s = QGuiApplication::primaryScreen()) screen = s->geometry();
  // These settings belong to the Oscilloscope class and not to one object. The screen size is
  // given in twips, and the host is the window whose OpenWindow supplies the canvas, so the
  // destructor has to take the pointer back.
  Oscilloscope::setScreenSize(kvn::desktop::toTwips(screen.width()),
                              kvn::desktop::toTwips(screen.height()));
  Oscilloscope::setWindowHost(this);
}

MainWindow::~MainWindow() {
  // Cleared first, so that no oscilloscope can ask a window that is being destroyed for a canvas.
  Oscilloscope::setWindowHost(nullptr);
  // The collector holds a callback that uses this window and was given a pointer to frmCycle, so
  // it is released while the members it refers to still exist.
  cyclicSave.reset();
}

// Returns null for an unknown key. The callers use the result at once, so a key must be one of the
// four set in the constructor.
QLabel* MainWindow::panel(const QString& key) const {
  for (QLabel* l : panels_)
    if (l->objectName() == key) return l;
  return nullptr;
}

QString MainWindow::portPath(int n) const {
  // A device named in the options stands for all four port numbers. Otherwise the settings entry
  // Device1 to Device4 is read, with the platform's path as its default; n must lie between 1 and
  // 4, as it indexes that list.
  if (!options_.portDevice.isEmpty()) return options_.portDevice;
  QStringList defaults = kvn::desktop::defaultPortPaths();
  return services_.settings->read("Vosket", "Comm", QString("Device%1").arg(n), defaults[n - 1]);
}

// The program's files are looked up next to the program, then in the
// per-user folder; a name found in neither stays next to the program.
QString MainWindow::programFile(const QString& name) const {
  QString local = options_.programDir + "/" + name;
  QString user = options_.userDir.isEmpty() ? QString() : options_.userDir + "/" + name;
  // A help file also counts as found when just its HTML counterpart is there, so the returned name
  // itself may not exist.
  auto exists = [](const QString& f) {
    return QFileInfo::exists(f) || QFileInfo::exists(kvn::desktop::htmlHelpFile(f));
  };
  if (exists(local) || user.isEmpty() || !exists(user)) return local;
  return user;
}

void MainWindow::failureBox(const Failure& f) {
  services_.messages->showFailure(f.number(), q(f.description()));
}

// The configuration reader hands its line settings over through this function. Without a port the
// text is dropped, so a configuration can still be loaded and looked at.
void MainWindow::applyCommSettings(const std::string& text) {
  if (!port_) return;
  port_->setSettings(QString::fromStdString(text));
}

std::shared_ptr<datarecord> MainWindow::currentRecord() {
  // CurGroup is -1 outside a group, and a slot of Groups is null after its configuration was
  // dropped. Both end here as a subscript failure, which the handlers show in a box, instead of an
  // access outside the list.
  if (CurGroup < 0 || CurGroup >= static_cast<int>(Groups.size()) || !Groups[CurGroup])
    kvn::desktop::raiseFailure(kvn::desktop::kErrSubscript);
  return Groups[CurGroup]->getDatarecord(CurRecord);
}

void MainWindow::bringToFront(int frame) {
  Frame[frame]->raise();
}

void MainWindow::bringButtonToFront(QPushButton* b) {
  b->raise();
}

// ---------------------------------------------------------------- start-up

void MainWindow::Form_Load() {
  // Brings the window to its starting state, shows it and then tries to load a configuration. The
  // order counts: controls are disabled and the port is set up before loadConfig, which may
  // already build the main menu.
  try {
    ConfigErrors.clear();
    (*testField)[0]->setText("0");
    (*testField)[0]->setEnabled(false);
    (*testList)[0]->setEnabled(false);
    QRect screen(0, 0, 1024, 768);
    if (QScreen* s = QGuiApplication::primaryScreen()) screen = s->availableGeometry();
    move((screen.width() - frameGeometry().width()) / 2,
         (screen.height() - frameGeometry().height()) / 2);
    show();
    bringToFront(0);
    for (QPushButton* b : {cmdSend, cmdMainMenu, cmdGroupMenu, cmdReceive, cmdCyclic, cmdStop, cmdHelp})
      b->setEnabled(false);
    mnuSaveSettings->setEnabled(false);
    mnuLoadSettings->setEnabled(false);
    // The welcome frame covers the main menu until a configuration loads; ConstructMainMenu then
    // raises frame 0 over it.
    bringToFront(3);
    cmdDefault->setVisible(true);
    cmdDefault->setFocus();
    imgNotConnected->raise();
    panel("Test")->setText("No Simulation in Progress");
    QString saved = services_.settings->read("Vosket", "Comm", "Port", "1");
    // Any saved text other than "2", "3" or "4" means port 1, so a damaged entry cannot lead
    // portPath outside its four paths.
    commPort = saved == "2" ? 2 : saved == "3" ? 3 : saved == "4" ? 4 : 1;
    if (port_) port_->setPortName(portPath(commPort));
    panel("Port")->setText(QString("CommPort:  %1").arg(commPort));
    for (int i = 0; i < 4; ++i) mnuPort[i]->setChecked(i + 1 == commPort);
    // A starting value, set before the configuration is read so that line settings from the file
    // replace it. In the opposite order the file's settings would be lost.
    if (port_) port_->setSettings("9600,N,8,1");
    QString config = options_.configFile.isEmpty() ? programFile("default.cfg") : options_.configFile;
    if (loadConfig(config, "Could not read the default-configfile!") !=
        Load::Built) {
      // Resetting empties the slots but keeps their number, so code that indexes Groups afterwards
      // has to test the slot for null as well as the range.
      for (auto& g : Groups) g.reset();
      bringToFront(3);
    }
  } catch (const Failure& f) {
    services_.messages->show(q(kvn::desktop::failureText(f)), Icon::Exclamation);
  }
}

void MainWindow::ShowParseError() {
  if (ConfigErrors.empty()) return;
  services_.messages->show(q(ConfigErrors), Icon::Exclamation);
  // loadConfig takes any text in ConfigErrors as a failed load, so messages already shown are not
  // left there for the next one.
  ConfigErrors.clear();
}

// --------------------------------------------------------------- navigation

void MainWindow::connectGroupButton(int i) {
  connect((*cmdGroup)[i], &QPushButton::clicked, this, [this, i] { cmdGroup_Click(i); });
}

void MainWindow::connectTestButton(int i) {
  connect((*cmdTest)[i], &QPushButton::clicked, this, [this, i] { cmdTest_Click(i); });
}

void MainWindow::connectField(int i, bool list) {
  if (list) {
    connect((*testList)[i], &QComboBox::currentIndexChanged, this, [this, i] { testList_Click(i); });
  } else {
    connect((*testField)[i], &QLineEdit::textChanged, this, [this, i] { testField_Change(i); });
  }
}

// Rebuilds a menu's buttons for n entries. With none or more than 10 it reports the error and
// leaves just button 0, so callers must check that a button exists before they touch it.
void MainWindow::layoutButtons(ControlArray<QPushButton>& arr, int n, bool mainMenu) {
  // Runs from the top down and stops at 1, because button 0 is the template the others are loaded
  // from.
  for (int i = arr.ubound(); i >= 1; --i)
    if (arr.exists(i)) arr.unload(i);
  if (n == 0) {
    services_.messages->show("Error reading config file, no tests found", Icon::Exclamation);
    return;
  }
  if (n > 10) {
    services_.messages->show("Error, too many tests, must be 10 or less", Icon::Exclamation);
    return;
  }
  QPushButton* b0 = arr[0];
  // From six entries on there are two columns. With 7, buttons 0 to 4 stand at left 1320 and tops
  // 600 to 5400, button 5 starts the second column at 3960 and 600, and button 6 follows at 1800.
  int left = n >= 6 ? 1320 : 2520;
  int top = n == 1 ? 3000 : n <= 3 ? 1800 : 600;
  setTwipsGeometry(b0, left, top, 2500, 855);
  int prevLeft = left, prevTop = top;
  for (int i = 1; i < n; ++i) {
    QPushButton* b = arr.load(i);
    if (mainMenu) {
      connectGroupButton(i);
    } else {
      connectTestButton(i);
    }
    if (i == 5) {
      prevLeft = 3960;
      prevTop = top;
    } else {
      prevTop += 1200;
    }
    setTwipsGeometry(b, prevLeft, prevTop, 2500, 855);
    b->setVisible(true);
  }
}

void MainWindow::ConstructMainMenu() {
  try {
    // No group is chosen while the main menu shows; the other methods read -1 as exactly that.
    CurGroup = -1;
    bringButtonToFront(cmdMainMenu);
    cmdMainMenu->setEnabled(false);
    bringToFront(0);
    Frame[0]->setEnabled(true);
    int n = static_cast<int>(Groups.size());
    layoutButtons(*cmdGroup, n, true);
    // With more than 10 groups layoutButtons has loaded no further buttons, so only button 0 can
    // take a name here.
    if (n > 10) {
      (*cmdGroup)[0]->setText(q(Groups[0] ? Groups[0]->GroupName : "-1"));
    } else {
      for (int i = 0; i < n; ++i)
        (*cmdGroup)[i]->setText(q(Groups[static_cast<size_t>(i)]->GroupName));
    }
    for (int i = 0; i <= cmdGroup->ubound(); ++i)
      if (cmdGroup->exists(i)) kvn::desktop::fitCaption((*cmdGroup)[i]);
    (*cmdGroup)[0]->setFocus();
  } catch (const Failure& f) {
    failureBox(f);
  }
}

void MainWindow::cmdGroup_Click(int index) {
  try {
    cmdMainMenu->setEnabled(true);
    // Set before the call, since ConstructGroupMenu takes the group from this member.
    CurGroup = static_cast<int16_t>(index);
    ConstructGroupMenu();
  } catch (const Failure& f) {
    failureBox(f);
  }
}

void MainWindow::ConstructGroupMenu() {
  try {
    // Marks that no record is open. ReInitForm then has no field controls to remove, and
    // answerWait falls back to the length of an acknowledge.
    CurRecord = -1;
    if (CurGroup < 0 || CurGroup >= static_cast<int>(Groups.size()) || !Groups[CurGroup])
      kvn::desktop::raiseFailure(kvn::desktop::kErrSubscript);
    Group& g = *Groups[CurGroup];
    int n = g.NoOfDataRecords();
    layoutButtons(*cmdTest, n, false);
    // The exists test ends the loop where layoutButtons loaded nothing: with 12 records just
    // button 0 gets a caption.
    for (int i = 0; i < n && i <= 10 && cmdTest->exists(i); ++i) {
      (*cmdTest)[i]->setText(q(g.getDatarecordName(static_cast<int16_t>(i))));
      kvn::desktop::fitCaption((*cmdTest)[i]);
    }
    Frame[1]->setTitle(q(g.GroupName) + " Menu");
    bringToFront(1);
    (*cmdTest)[0]->setFocus();
  } catch (const Failure& f) {
    failureBox(f);
  }
}

void MainWindow::cmdTest_Click(int index) {
  try {
    if (CurGroup < 0 || !Groups[CurGroup]) kvn::desktop::raiseFailure(kvn::desktop::kErrSubscript);
    // Fetched before CurRecord changes, so a failure here leaves the choice as it was.
    auto rec = Groups[CurGroup]->getDatarecord(static_cast<int16_t>(index));
    CurRecord = static_cast<int16_t>(index);
    // Kept as text because the frame functions and the settings files take the record number in
    // that form.
    CurRecordNo = std::to_string(rec->DataRecordNo);
    StartTest();
  } catch (const Failure& f) {
    failureBox(f);
  }
}

void MainWindow::StartTest() {
  try {
    auto rec = currentRecord();
    // Has to come first: it sets LastField and creates the controls that the buttons enabled below
    // work on.
    ConstructTestFrame();
    Frame[2]->setTitle(q(rec->RecordName));
    // A disabled frame's buttons cannot be reached by keyboard either, although the frame still
    // lies behind this one. cmdMainMenu_Click and ConstructMainMenu enable it again.
    Frame[0]->setEnabled(false);
    cmdGroupMenu->setEnabled(true);
    bringButtonToFront(cmdGroupMenu);
    cmdGroupMenu->setFocus();
    mnuSaveSettings->setEnabled(true);
    mnuLoadSettings->setEnabled(true);
    cmdSend->setEnabled(rec->CommandSend);
    cmdHelp->setEnabled(rec->CommandHelp);
    cmdStop->setEnabled(rec->CommandStop);
    cmdReceive->setEnabled(rec->CommandReceive);
    // An interval of -1 means that the record has no cyclic receive. The button then stays
    // disabled, as Form_Load or cmdGroupMenu_Click left it.
    if (rec->CommandCyclic != -1) {
      cmdCyclic->setEnabled(true);
      CyclicTimer->setInterval(rec->CommandCyclic);
    }
  } catch (const Failure& f) {
    failureBox(f);
  }
}

void MainWindow::ConstructTestFrame() {
  try {
    auto rec = currentRecord();
    lblRecDesc->setText(q(rec->Description));
    // The index of the last field, not the count. The loops over the controls run up to and
    // including it, and it is -1 for a record without fields.
    LastField = static_cast<int16_t>(rec->NoOfFields() - 1);
    lblDatalength->setText("Datalength: " + QString::number(rec->Datalength));
    QFont bold = lblDatalength->font();
    bold.setBold(true);
    lblDatalength->setFont(bold);
    lblDatalength->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    int n = rec->NoOfFields();
    // Up to 8 fields stand in one column. With 9 to 12 a second column begins at field 6, with 13
    // or more at field 8. For 10 fields, field 5 is the last at left 2000, field 6 starts at 5200
    // and 1320, and field 7 follows at 2040. A col2Start of -1 matches no field.
    int firstTop = 1335, col1 = 3360, col2Start = -1, col2 = 0;
    if (n >= 9 && n <= 12) {
      firstTop = 1320, col1 = 2000, col2Start = 6, col2 = 5200;
    } else if (n >= 13) {
      firstTop = 1335, col1 = 2000, col2Start = 8, col2 = 5200;
    }
    // Field 0 uses the two permanent controls, so one is shown and the other hidden instead of
    // being loaded as for the later fields.
    auto f0 = rec->getDatafield(0);
    QWidget* ctrl0;
    if (f0->isList()) {
      ctrl0 = (*testList)[0];
      (*testField)[0]->setVisible(false);
      (*testList)[0]->setVisible(true);
    } else {
      ctrl0 = (*testField)[0];
      (*testList)[0]->setVisible(false);
      (*testField)[0]->setVisible(true);
    }
    auto place = [](QWidget* w, int left, int top) { kvn::desktop::moveTwips(w, left, top); };
    place(ctrl0, col1, firstTop);
    (*testField)[0]->setReadOnly(false);
    ctrl0->setEnabled(true);
    if (!f0->isList()) (*testField)[0]->setText("0");
    place((*lblField)[0], col1 - 1900, firstTop);
    int prevLeft = col1, prevTop = firstTop;
    // A field gets an element in either testList or testField, under the same index. The arrays
    // therefore have gaps, and any later access must first ask the field's isList.
    for (int i = 1; i <= LastField; ++i) {
      auto f = rec->getDatafield(i);
      QWidget* ctrl;
      if (f->isList()) {
        QComboBox* c = testList->load(i);
        c->clear();
        // Connected after the clear, so emptying the box calls no handler, and before the entries
        // are added, so the first choice already sets the tool tip.
        connectField(i, true);
        c->setEnabled(true);
        ctrl = c;
      } else {
        QLineEdit* t = testField->load(i);
        connectField(i, false);
        t->setReadOnly(false);
        t->setEnabled(true);
        setBackground(t, QColor(255, 255, 255));
        t->setText("0");
        ctrl = t;
      }
      QLabel* lbl = lblField->load(i);
      if (i == col2Start) {
        prevLeft = col2;
        prevTop = firstTop;
      } else {
        prevTop += 720;
      }
      place(ctrl, prevLeft, prevTop);
      place(lbl, prevLeft - 1900, prevTop);
      lbl->setText(q(f->Description));
      if (f->isList()) {
        auto* c = static_cast<QComboBox*>(ctrl);
        for (int16_t j = 0; j < f->NoOfListItem(); ++j) c->addItem(q(f->getListItem(j)));
        c->setCurrentIndex(0);
      } else if (f->Locked) {
        auto* t = static_cast<QLineEdit*>(ctrl);
        t->setReadOnly(true);
        setBackground(t, inactiveBorderColour());
        t->setText(q(f->LockedValue));
      }
      ctrl->setVisible(true);
      lbl->setVisible(true);
    }
    (*lblField)[0]->setText(q(f0->Description));
    if (f0->isList()) {
      // The template keeps no entries of an earlier record.
      QComboBox* c = (*testList)[0];
      // This box has been connected since the constructor, so its signals are held back while the
      // earlier entries go.
      c->blockSignals(true);
      c->clear();
      c->blockSignals(false);
      for (int16_t j = 0; j < f0->NoOfListItem(); ++j) c->addItem(q(f0->getListItem(j)));
      // Going through -1 makes the step to 0 a real change. The signal is then sent and
      // testList_Click sets the tool tip for the first entry.
      c->setCurrentIndex(-1);
      c->setCurrentIndex(0);
    } else if (f0->Locked) {
      QLineEdit* t = (*testField)[0];
      t->setReadOnly(true);
      setBackground(t, inactiveBorderColour());
      t->setText(q(f0->LockedValue));
    }
    // Needs the final captions and control positions, so it comes after both the loop and the work
    // on field 0.
    fitFieldLabels(rec, col1);
    bringToFront(2);
    // The button that was marked as default is remembered so that the mark can be taken back when
    // it moves on.
    if (defaultButton_) defaultButton_->setDefault(false);
    cmdGroupMenu->setDefault(true);
    defaultButton_ = cmdGroupMenu;
  } catch (const Failure& f) {
    failureBox(f);
  }
}

// Each field's label stands 1900 twips before its control, 1725 wide and
// right-aligned; a longer description takes the room to its left (up to the
// frame's edge, or the first column's controls) and then a second line.
void MainWindow::fitFieldLabels(const std::shared_ptr<datarecord>& rec, int col1) {
  for (int i = 0; i <= LastField; ++i) {
    QWidget* ctrl = rec->getDatafield(i)->isList() ? static_cast<QWidget*>((*testList)[i]) : (*testField)[i];
    QLabel* lbl = (*lblField)[i];
    int left = kvn::desktop::leftTwips(ctrl);
    setTwipsGeometry(lbl, left - 1900, kvn::desktop::topTwips(ctrl), 1725, 555);
    // In the second column a label may reach left as far as the first column's controls: with col1
    // at 2000 that is 2000 + 1095 + 60 = 3155, where 1095 is the width of a list box. In the first
    // column the limit is the frame's edge.
    int minLeft = left > col1 ? col1 + 1095 + 60 : 90;
    kvn::desktop::fitLabel(lbl, toPixels(minLeft), toPixels(700));
  }
}

// Starts at 1, as element 0 is permanent. The record has to be the one the controls were built
// for, because its isList tells which array holds each element; with another record the wrong
// elements would be unloaded.
void MainWindow::removeFieldControls(const std::shared_ptr<datarecord>& rec, int upTo) {
  for (int i = 1; i <= upTo; ++i) {
    if (rec->getDatafield(i)->isList()) {
      testList->unload(i);
    } else {
      testField->unload(i);
    }
    lblField->unload(i);
  }
}

void MainWindow::cmdGroupMenu_Click() {
  try {
    // Taken before anything changes: the record is needed to remove its controls, and CurRecord is
    // cleared right after that.
    auto rec = currentRecord();
    // Stopped before the record is given up, since a tick asks for the current record.
    CyclicTimer->setEnabled(false);
    if (frmCycle) frmCycle->close();
    removeFieldControls(rec, LastField);
    CurRecord = -1;
    // The permanent text box may have been locked by this record, so its value, read-only state
    // and colour are put back for the next one.
    QLineEdit* t0 = (*testField)[0];
    t0->setText("0");
    t0->setReadOnly(false);
    setBackground(t0, windowBackgroundColour());
    panel("Receive")->setText("Receive:");
    cmdMainMenu->setEnabled(true);
    bringButtonToFront(cmdMainMenu);
    for (QPushButton* b : {cmdSend, cmdGroupMenu, cmdReceive, cmdCyclic, cmdStop}) b->setEnabled(false);
    mnuSaveSettings->setEnabled(false);
    mnuLoadSettings->setEnabled(false);
    Frame[1]->setTitle(q(Groups[CurGroup]->GroupName) + " Menu");
    bringToFront(1);
    cmdMainMenu->setFocus();
    if (defaultButton_) defaultButton_->setDefault(false);
    cmdMainMenu->setDefault(true);
    defaultButton_ = cmdMainMenu;
  } catch (const Failure& f) {
    failureBox(f);
  }
}

void MainWindow::cmdMainMenu_Click() {
  try {
    Frame[0]->setEnabled(true);
    bringToFront(0);
    (*cmdGroup)[0]->setFocus();
    // The record buttons are counted from the group, so they are unloaded while CurGroup still
    // names it. Button 0 stays as the template.
    if (CurGroup >= 0 && Groups[CurGroup]) {
      for (int i = 1; i <= Groups[CurGroup]->NoOfDataRecords() - 1; ++i)
        if (cmdTest->exists(i)) cmdTest->unload(i);
    }
    CurGroup = -1;
    cmdMainMenu->setEnabled(false);
  } catch (const Failure& f) {
    failureBox(f);
  }
}

void MainWindow::ReInitForm() {
  try {
    for (int i = cmdGroup->ubound(); i >= 1; --i)
      if (cmdGroup->exists(i)) cmdGroup->unload(i);
    if (CurGroup >= 0 && CurGroup < static_cast<int>(Groups.size()) && Groups[CurGroup]) {
      for (int i = cmdTest->ubound(); i >= 1; --i)
        if (cmdTest->exists(i)) cmdTest->unload(i);
      // Field controls exist only while a record is open, and that record is needed to tell text
      // boxes from lists.
      if (CurRecord >= 0) {
        auto rec = currentRecord();
        removeFieldControls(rec, rec->NoOfFields() - 1);
      }
    }
  } catch (const Failure&) {
  }
  // Outside the try block, so that both indexes end at -1 even when the clearing above was cut
  // short by a failure, which is dropped without a box.
  CurGroup = -1;
  CurRecord = -1;
}

// ----------------------------------------------------------- configuration

QString MainWindow::chooseConfigFile() {
  FileDialogRequest r;
  r.filter = kConfigFilter;
  r.mustExist = true;
  return services_.files->choose(r);
}

MainWindow::Load MainWindow::loadConfig(const QString& file, const QString& failText) {
  // The main menu is built only if the file was read and left no messages. If there are messages
  // they are shown in place of failText, so the user sees one box and not two. The result tells
  // the caller which screen to show.
  bool ok = reader.ReadConfig(file.toStdString());
  if (ConfigErrors.empty() && ok) {
    ConstructMainMenu();
    return Load::Built;
  }
  if (!ConfigErrors.empty()) {
    ShowParseError();
    return Load::Messages;
  }
  services_.messages->show(failText, Icon::Exclamation);
  return Load::Failed;
}

void MainWindow::cmdDefault_Click() {
  try {
    loadConfig(programFile("default.cfg"), "Could not read the default-configfile!");
  } catch (const Failure& f) {
    failureBox(f);
  }
}

void MainWindow::cmdSelect_Click() {
  try {
    QString file = chooseConfigFile();
    // An empty name means that the dialog was cancelled; the welcome screen then stays as it is.
    if (!file.isEmpty()) loadConfig(file, "Config file could not be read");
  } catch (const Failure& f) {
    failureBox(f);
  }
}

void MainWindow::mnuFileOpen_Click() {
  // Must run before the groups are dropped below, because it asks the open record which field
  // controls to unload.
  ReInitForm();
  ConfigErrors.clear();
  // The old configuration goes before the dialog opens, so cancelling does not bring it back: the
  // window returns to the welcome screen.
  for (auto& g : Groups) g.reset();
  auto welcome = [this] {
    bringToFront(3);
    bringButtonToFront(cmdMainMenu);
    cmdMainMenu->setEnabled(false);
    cmdGroupMenu->setEnabled(false);
  };
  QString file = chooseConfigFile();
  if (file.isEmpty()) {
    welcome();
  } else {
    Load result = loadConfig(file, "Config file could not be read");
    if (result == Load::Messages) bringToFront(3);
    if (result == Load::Failed) welcome();
  }
  // No record is open after a load, whatever its result. StartTest enables these buttons again as
  // the chosen record allows.
  for (QPushButton* b : {cmdCyclic, cmdReceive, cmdSend, cmdStop, cmdHelp}) b->setEnabled(false);
  if (frmCycle && frmCycle->isVisible()) frmCycle->close();
}

// -------------------------------------------------------------- help, about

void MainWindow::cmdHelp_Click() { services_.help->show(programFile("Default_Help.hlp")); }

void MainWindow::mnuTopics_Click() { services_.help->show(programFile("VOSKET2000Help.hlp")); }

void MainWindow::mnuAbout_Click() {
  services_.messages->show("Vosket2000\r\nSerial data exchange with a test program on a Korvane board.",
                           Icon::Information);
}

void MainWindow::closeEvent(QCloseEvent* e) {
  // The timers stop before the other windows close, so no later tick works on a window that is
  // going away.
  CyclicTimer->setEnabled(false);
  Timer1->setEnabled(false);
  if (frmCycle) frmCycle->close();
  if (frmDebug) frmDebug->close();
  if (frmOscilloscope) frmOscilloscope->close();
  e->accept();
}

// -------------------------------------------------------------- field input

bool MainWindow::collectData() {
  try {
    auto rec = currentRecord();
    // One place for each field, so the index in DataValues is the field's index. An index beyond
    // it raises out_of_range, shown below as a subscript failure.
    DataValues.assign(static_cast<size_t>(std::max<int>(rec->NoOfFields(), 0)), std::string());
    std::string errors;
    for (int i = 0; i <= LastField; ++i) {
      auto f = rec->getDatafield(i);
      std::string value;
      if (f->isList()) {
        int idx = (*testList)[i]->currentIndex();
        // A list without a choice ends the collecting at once with its own box, while refused
        // texts are gathered and shown together after the loop.
        if (idx == -1) {
          services_.messages->show("Please Select Option for '" + q(f->Description) + "'.",
                                   Icon::Exclamation);
          return false;
        }
        value = f->getListValue(static_cast<int16_t>(idx));
      } else {
        std::string text = utf8((*testField)[i]->text());
        std::string r = controlInputTest(i, text);
        if (!r.empty()) {
          errors += kLB + r;
        } else {
          value = text;
        }
      }
      // An empty value is stored as "0", which is also what a refused text leaves in its place.
      DataValues.at(static_cast<size_t>(i)) = value.empty() ? "0" : value;
    }
    if (!errors.empty()) {
      services_.messages->show("Please check inserted values:" + q(errors), Icon::Exclamation);
      return false;
    }
    return true;
  } catch (const Failure& f) {
    failureBox(f);
  } catch (const std::out_of_range&) {
    services_.messages->showFailure(kvn::desktop::kErrSubscript, "Subscript out of range");
  }
  return false;
}

std::string MainWindow::controlInputTest(int i, const std::string& text) {
  auto rec = currentRecord();
  // The prefix selects the free function; the bare name would find this member instead.
  return vosket::controlInputTest(*rec->getDatafield(i), rec->Datalength, text);
}

void MainWindow::PlaceData() {
  try {
    auto rec = currentRecord();
    for (int i = 0; i < rec->NoOfFields(); ++i) {
      auto f = rec->getDatafield(i);
      // DataValues may come from a settings file or an answer, so its length is checked against
      // the record before each access.
      if (static_cast<size_t>(i) >= DataValues.size()) kvn::desktop::raiseFailure(kvn::desktop::kErrSubscript);
      const std::string& v = DataValues[static_cast<size_t>(i)];
      if (f->isList()) {
        int idx = listIndexForValue(*f, rec->Datalength, v);
        // A value that no entry has leaves the list's present choice unchanged.
        if (idx >= 0) (*testList)[i]->setCurrentIndex(idx);
      } else {
        (*testField)[i]->setText(q(v));
      }
    }
  } catch (const Failure& f) {
    // A mismatch here comes from comparing list values: a received text or an entry that is no
    // number.
    if (f.number() == kvn::desktop::kErrTypeMismatch) {
      services_.messages->show(QString("An Error occured:") + kLB + "Please check received data.",
                               Icon::Exclamation);
    } else {
      failureBox(f);
    }
  }
}

void MainWindow::testField_Change(int i) {
  try {
    QLineEdit* t = (*testField)[i];
    QString text = t->text();
    // An empty box and a lone minus sign are allowed because they occur while a number is being
    // typed.
    if (!text.isEmpty() && text != "-" && !kvn::desktop::isNumeric(utf8(text))) {
      services_.messages->show("Not a numeric value.", Icon::Critical);
      // Setting the text runs this handler again; "0" is numeric, so it ends there.
      t->setText("0");
    }
  } catch (const Failure& f) {
    failureBox(f);
  }
}

// The list boxes take no typed text (their edit part is not editable), so
// only the choice of an entry is handled.
void MainWindow::testList_Click(int i) {
  if (!testList->exists(i)) return;
  QComboBox* c = (*testList)[i];
  // There is no choice while a box is being emptied or passes through -1 in ConstructTestFrame,
  // and so no text to take.
  if (c->currentIndex() < 0) return;
  QString text = c->itemText(c->currentIndex());
  c->setToolTip(text);
  c->setProperty("Tag", text);
}

// ------------------------------------------------------------ settings files

void MainWindow::mnuSaveSettings_Click() {
  try {
    // Refreshes DataValues from the controls, since the file is written from there and not from
    // the controls.
    collectData();
    FileDialogRequest r;
    r.save = true;
    r.confirmOverwrite = true;
    r.filter = kSettingsFilter;
    // A name typed without a suffix gets ".vos", as the platform's dialog
    // gave it: the extension rule below counts on those four characters
    // (else "settings" became "settCHANings").
    r.defaultExt = ".vos";
    QString path = services_.files->choose(r);
    if (path.isEmpty()) return;
    auto rec = currentRecord();
    std::string name = settingsFileName(fileName(path), rec->Extension);
    writeSettingsFile(name, CurRecordNo, DataValues, rec->NoOfFields());
  } catch (const Failure& f) {
    failureBox(f);
  }
}

void MainWindow::mnuLoadSettings_Click() {
  try {
    FileDialogRequest r;
    r.mustExist = true;
    r.filter = kSettingsFilter;
    r.defaultExt = ".vos";
    QString path = services_.files->choose(r);
    if (path.isEmpty()) return;
    // The record number read from the file decides: for another record there is no result, and
    // DataValues and the controls keep what they had. LastField + 1 is the number of fields.
    auto values = readSettingsFile(fileName(path), CurRecordNo, LastField + 1);
    if (!values) {
      services_.messages->show("Error - the settings are for another test", Icon::Exclamation);
      return;
    }
    DataValues = *values;
    PlaceData();
  } catch (const Failure& f) {
    failureBox(f);
  }
}

// ------------------------------------------------------ port, debug window

void MainWindow::mnuPort_Click(int n) {
  try {
    // The open device belongs to the old choice. The new one is not opened here but by the next
    // SendData.
    if (port_ && port_->isOpen()) port_->close();
    // Each entry toggles by itself when clicked, so all four are set to leave exactly one checked,
    // even when the current port is chosen again.
    for (int i = 0; i < 4; ++i) mnuPort[i]->setChecked(i + 1 == n);
    commPort = n;
    if (port_) port_->setPortName(portPath(n));
    panel("Port")->setText(QString("CommPort:  %1").arg(n));
    // Form_Load reads this entry, so the choice holds for the next start.
    services_.settings->write("Vosket", "Comm", "Port", QString::number(n));
  } catch (const Failure& f) {
    failureBox(f);
  }
}

void MainWindow::mnuDebug_Click() {
  // The action toggles its own check mark.
  if (mnuDebug->isChecked()) {
    if (!frmDebug) {
      frmDebug = std::make_unique<DebugWindow>();
      connect(frmDebug.get(), &DebugWindow::unloaded, this, [this] {
        // Changing the mark from code does not send triggered, so mnuDebug_Click is not called
        // again.
        mnuDebug->setChecked(false);
        // The signal comes from inside the window's own closeEvent, so it must not be deleted on
        // the spot. The pointer is given up now and the object goes when control is back in the
        // event loop.
        frmDebug.release()->deleteLater();
      });
    }
    frmDebug->show();
  } else if (frmDebug) {
    // Hiding keeps the window and its texts, and closeEvent does not run, so the mark and the
    // pointer stay as they are.
    frmDebug->hide();
  }
}

void MainWindow::debugText(bool send, const QString& caption, const std::string& text) {
  if (!mnuDebug->isChecked() || !frmDebug) return;
  (send ? frmDebug->txtSend : frmDebug->txtReceive)->setPlainText(caption + kLB + q(text));
}

// ----------------------------------------------------------- serial frames

// A port that cannot be used ends cyclic receive: each further tick would
// only meet the same failure.
void MainWindow::portProblem(const QString& description) {
  if (!port_->isOpen() && CyclicTimer->enabled()) {
    CyclicTimer->setEnabled(false);
    mnuFileOpen->setEnabled(true);
  }
  // Counted before the box opens, so that a queued notice from MSComm1_Lost finds the new count
  // even if it runs while the box is up.
  ++portBoxes_;
  services_.messages->show("Problems affecting your CommPort" + QString(kLB) + description, Icon::Critical,
                           Buttons::Ok, "Error!");
}

void MainWindow::MSComm1_Lost(const QString& reason) {
  CyclicTimer->setEnabled(false);
  mnuFileOpen->setEnabled(true);
  imgNotConnected->raise();
  ShowSimulationStopped();
  // The box comes from the event loop; a write that met the loss and has
  // shown the box by then is not told twice.
  int shown = portBoxes_;
  QMetaObject::invokeMethod(
      this, [this, reason, shown] {
        if (portBoxes_ == shown) portProblem(reason);
      },
      Qt::QueuedConnection);
}

int MainWindow::answerWait(size_t sentBytes) {
  // A wait fixed in the settings is used as it is, 0 included; a negative value means that it is
  // worked out from the line.
  if (options_.answerWaitMs >= 0) return options_.answerWaitMs;
  kvn::desktop::LineSettings line;
  if (port_) kvn::desktop::parseLineSettings(port_->settings(), line);
  // The length of an acknowledge, kept when no record is open or its lookup fails. With a record
  // open its longest answer is used, also for frames that are merely acknowledged.
  size_t answer = 10;
  try {
    if (CurRecord >= 0) answer = frames::longestAnswerBytes(*currentRecord());
  } catch (const Failure&) {
  }
  return frames::answerWaitMs(line, sentBytes, answer);
}

bool MainWindow::SendData() {
  if (!port_) return false;
  int wait = 0;
  try {
    // The port is opened by the first command that needs it and stays open for the next ones.
    if (!port_->isOpen()) {
      port_->setPortName(portPath(commPort));
      port_->open();
    }
    // Emptied before the first byte is written, so that text from an earlier answer is not judged
    // as the reply to this frame.
    ReceiveBuffer.clear();
    // The whole frame is converted before writing starts, so a byte that cannot be sent stops it
    // with nothing on the line.
    std::vector<uint8_t> wire = frames::wireBytes(SendStream);
    for (uint8_t b : wire) port_->write(b);
    wait = answerWait(wire.size());
  } catch (const Failure& f) {
    portProblem(q(f.description()));
    return false;
  }
  // The wait for the answer: turns of the event loop, with a short sleep
  // when nothing is pending, for as long as the line needs.
  QElapsedTimer t;
  t.start();
  // The events are what bring the answer in: each turn can run MSComm1_OnComm, which fills
  // ReceiveBuffer. They can also deliver clicks and timer ticks, hence the busy flag in the
  // commands. The loop runs for the full time, even if the answer is complete earlier, and turns
  // at least once when the wait is 0.
  do {
    kvn::desktop::doEvents();
    if (t.elapsed() < wait) QThread::msleep(1);
  } while (t.elapsed() < wait);
  // A device lost during the wait has closed the port and is told about
  // by MSComm1_Lost.
  return port_->isOpen();
}

void MainWindow::MSComm1_OnComm() {
  if (!port_) return;
  // Reads until nothing is left, since one signal may stand for several bytes.
  for (int b; (b = port_->read()) >= 0;) frames::appendReceived(ReceiveBuffer, static_cast<uint8_t>(b));
}

bool MainWindow::CheckReceivedRecord() {
  try {
    if (ReceiveBuffer.empty()) {
      services_.messages->show("Error -  nothing received from the micro controller", Icon::Critical);
      // Silence also ends cyclic receive, so the box does not come back with each tick.
      CyclicTimer->setEnabled(false);
      return false;
    }
    frames::AnswerCheck c = frames::checkAnswer(ReceiveBuffer, CurRecordNo);
    // Any answer to a request, right or wrong, puts the display into the stopped state; the test
    // for the record number follows.
    imgNotConnected->raise();
    ShowSimulationStopped();
    panel("Test")->setText("No Simulation in Progress");
    if (c == frames::AnswerCheck::ForCurrentRecord) {
      panel("Receive")->setText("Receive:  Data correctly received");
      return true;
    }
    panel("Receive")->setText("Receive:  Error-please resubmit receive request");
  } catch (const Failure& f) {
    failureBox(f);
  }
  return false;
}

void MainWindow::CheckSendMsg() {
  try {
    // The number compared is CurRecordNo, which is why cmdStop_Click exchanges it around this
    // call.
    if (frames::acknowledgeGood(ReceiveBuffer, CurRecordNo)) {
      panel("Receive")->setText("Receive:  Data correctly Transmitted");
      imgConnected->raise();
      ShowSimulationRunning();
    } else {
      panel("Receive")->setText("Receive:  Error- data incorrectly transmitted");
      imgNotConnected->raise();
      ShowSimulationStopped();
      PrintErrorMessage();
    }
  } catch (const Failure& f) {
    failureBox(f);
  }
}

void MainWindow::PrintErrorMessage() {
  try {
    frames::Explanation e = frames::explainError(ReceiveBuffer, reader.ErrorTable);
    services_.messages->show(q(e.text), e.icon);
  } catch (const Failure& f) {
    // A text in the answer or the error table that is no number gives the general message instead
    // of a failure number.
    if (f.number() == kvn::desktop::kErrTypeMismatch) {
      services_.messages->show("Error occured during transmission", Icon::Exclamation);
    } else {
      failureBox(f);
    }
  }
}

// ---------------------------------------------------------------- commands

void MainWindow::decodeAnswer(const std::shared_ptr<datarecord>& rec) {
  // Failures pass to the calling handler, which decides on the message.
  frames::FormatReceiveData(ReceiveBuffer, *rec, rec->Datalength == 32 ? 4 : 2, DataValues);
}

void MainWindow::cmdSend_Click() {
  // SendData turns the event loop while it waits, so another click can arrive in the middle of an
  // exchange. It is ignored here, before the guard below is made.
  if (exchangeBusy_) return;
  Exchange busy(exchangeBusy_);
  try {
    auto rec = currentRecord();
    // collectData has already shown why, so there is no second box.
    if (!collectData()) return;
    try {
      if (rec->Datalength == 16) {
        frames::FormatSendData16(SendStream, DataValues);
      } else {
        frames::FormatSendData32(SendStream, DataValues, *rec);
      }
    } catch (const Failure& f) {
      failureBox(f);
    }
    try {
      frames::CreateSendStream(SendStream, CurRecordNo);
    } catch (const Failure& f) {
      failureBox(f);
    }
    debugText(true, "SEND-MESSAGE: ", SendStream);
    // A port that failed has told why: the command ends there.
    if (!SendData()) return;
    CheckSendMsg();
    debugText(false, "ACKNOWLEDGE-MESSAGE: ", ReceiveBuffer);
    if (rec->IsOscilloscope()) {
      auto osc = rec->Oscilloscope();
      // Clears the earlier values before the first request. Each answer decoded below then adds
      // its values, over NoOfMessages requests that fetch one part each.
      osc->ReInit();
      int n = osc->NoOfMessages;
      for (int i = 1; i <= n; ++i) {
        try {
          frames::CreateRequestStream(SendStream, CurRecordNo);
        } catch (const Failure& f) {
          failureBox(f);
        }
        debugText(true, "REQUEST-MESSAGE: ", SendStream);
        if (!SendData()) return;
        CheckReceivedRecord();
        debugText(false, "RECEIVED DATA: ", ReceiveBuffer);
        decodeAnswer(rec);
      }
    }
  } catch (const Failure& f) {
    if (f.number() == kvn::desktop::kErrAnswerTooShort) {
      services_.messages->show("Error: You received less data than expected.", Icon::Exclamation);
    } else if (f.number() == kvn::desktop::kErrDivisionByZero) {
      // The graph window is closed before the message, so no unfinished graph stays on the screen;
      // OpenWindow makes a new one next time.
      frmOscilloscope.reset();
      services_.messages->show("Error: Values can't be displayed. They are too small.", Icon::Exclamation);
    } else if (f.number() == kvn::desktop::kObjectErrorBase + 1203) {
      frmOscilloscope.reset();
      services_.messages->show("Won't show the graph:  " + q(f.description()), Icon::Exclamation);
    } else {
      failureBox(f);
    }
  }
}

void MainWindow::cmdReceive_Click() {
  if (exchangeBusy_) return;
  Exchange busy(exchangeBusy_);
  try {
    auto rec = currentRecord();
    try {
      frames::CreateRequestStream(SendStream, CurRecordNo);
    } catch (const Failure& f) {
      failureBox(f);
    }
    debugText(true, "REQUEST-MESSAGE: ", SendStream);
    if (!SendData()) return;
    debugText(false, "RECEIVED DATA: ", ReceiveBuffer);
    // Checked before decoding, so an answer for another record reaches neither DataValues nor the
    // controls.
    if (!CheckReceivedRecord()) return;
    decodeAnswer(rec);
    PlaceData();
  } catch (const Failure& f) {
    if (f.number() == kvn::desktop::kErrAnswerTooShort) {
      services_.messages->show("Error: You received less data than expected.", Icon::Exclamation);
    } else {
      failureBox(f);
    }
  }
}

void MainWindow::cmdStop_Click() {
  if (exchangeBusy_) return;
  Exchange busy(exchangeBusy_);
  SendStream = frames::kStopFrame;
  if (!SendData()) {
    ShowSimulationStopped();
    imgNotConnected->raise();
    return;
  }
  debugText(true, "SEND STRING", SendStream);
  std::string saved = CurRecordNo;
  // The stop frame carries 99 in place of a record number, and its acknowledge repeats it.
  // CheckSendMsg compares with CurRecordNo, so the number is exchanged for that call and put back
  // after it.
  CurRecordNo = "99";
  CheckSendMsg();
  CurRecordNo = saved;
  debugText(false, "ACKNOWLEDGE MESSAGE: ", ReceiveBuffer);
  // A good acknowledge has just lit the green lamp and started the clock in CheckSendMsg. For a
  // stop command the opposite is wanted, so this has to come after it.
  ShowSimulationStopped();
  imgNotConnected->raise();
}

// Starting cyclic receive releases the collector of the run before (closing
// its results window) first, so that the start keeps cyclic receive on.
void MainWindow::cmdCyclic_Click() {
  try {
    if (!CyclicTimer->enabled()) {
      // Done before the timer is switched on, because closing the results window runs a callback
      // that switches the timer off.
      cyclicSave.reset();
      CyclicTimer->setEnabled(true);
      // Opening a file drops the groups, and with them the record that the ticks ask for.
      mnuFileOpen->setEnabled(false);
    } else {
      CyclicTimer->setEnabled(false);
      mnuFileOpen->setEnabled(true);
    }
  } catch (const Failure& f) {
    failureBox(f);
  }
}

void MainWindow::CyclicTimer_Timer() {
  if (exchangeBusy_) return;  // an exchange waits for its answer: skip this tick
  Exchange busy(exchangeBusy_);
  try {
    auto rec = currentRecord();
    try {
      frames::CreateRequestStream(SendStream, CurRecordNo);
    } catch (const Failure& f) {
      failureBox(f);
    }
    if (!SendData()) return;  // the port failed and has told why
    if (!CheckReceivedRecord()) return;
    decodeAnswer(rec);
    // Asked again because the user may have stopped cyclic receive while SendData was turning the
    // event loop.
    if (CyclicTimer->enabled() && rec->CycleSaveOn) {
      if (!cyclicSave) {
        // The collector gets a function that makes its window, not the window itself. The window
        // stays owned by frmCycle, and its own callback stops the timer.
        cyclicSave = std::make_unique<CyclicSave>([this]() -> CycleView* {
          frmCycle = std::make_unique<CycleWindow>(services_, [this] { CyclicTimer->setEnabled(false); });
          // Below the debug window when that is open, not over it.
          if (frmDebug && frmDebug->isVisible()) frmCycle->setOrigin(QPoint(0, frmDebug->frameGeometry().bottom() + 1));
          return frmCycle.get();
        });
      }
      cyclicSave->add(DataValues);
    }
    if (CyclicTimer->enabled()) PlaceData();
  } catch (const Failure& f) {
    // These two failures end cyclic receive without a box; others are shown and the timer goes on.
    if (f.number() == kvn::desktop::kErrTypeMismatch || f.number() == kvn::desktop::kErrInvalidProperty) {
      CyclicTimer->setEnabled(false);
    } else {
      failureBox(f);
    }
  }
}

void MainWindow::Timer1_Timer() {
  qint64 secs = SimulationStart.secsTo(services_.clock->now());
  // The system clock may be set back during a simulation; the display then stays at zero. After a
  // day it begins again: 90061 seconds leave 3661 and show 01:01:01.
  if (secs < 0) secs = 0;
  secs %= 86400;
  panel("ConnectTime")->setText(QString::asprintf("%02d:%02d:%02d ", static_cast<int>(secs / 3600),
                                                  static_cast<int>(secs / 60 % 60),
                                                  static_cast<int>(secs % 60)));
}

void MainWindow::ShowSimulationRunning() {
  // Each good acknowledge starts the count anew, so the clock shows the time since the last one.
  SimulationStart = services_.clock->now();
  Timer1->setEnabled(true);
  panel("Test")->setText("Simulation in Progress");
}

// Leaves the lamp alone: the callers raise imgNotConnected themselves.
void MainWindow::ShowSimulationStopped() {
  Timer1->setEnabled(false);
  panel("ConnectTime")->setText("00:00:00");
  panel("Test")->setText("No Simulation in Progress");
}

OscCanvas* MainWindow::OpenWindow(Oscilloscope& osc) {
  // One window serves all graphs and is made on first use. It stays owned here, so the returned
  // pointer is valid only until cmdSend_Click drops the window after a failed graph.
  if (!frmOscilloscope) frmOscilloscope = std::make_unique<OscilloscopeWindow>();
  frmOscilloscope->objOsci = &osc;
  frmOscilloscope->cls();
  frmOscilloscope->move(0, 0);
  QRect screen(0, 0, 1024, 768);
  if (QScreen* s = QGuiApplication::primaryScreen()) screen = s->geometry();
  frmOscilloscope->resize(screen.size());
  frmOscilloscope->show();
  return frmOscilloscope.get();
}

}  // namespace vosket
