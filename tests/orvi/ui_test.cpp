// The windows on the offscreen platform, driven through their events with
// the desktop services replaced by doubles.
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QStatusBar>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <filesystem>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>

#include "desktop/doubles.h"
#include "desktop/forms.h"
#include "desktop/numbers.h"
#include "desktop/textfile.h"
#include "orvi/general.h"
#include "orvi/ui/forms.h"
#include "orvi/ui/mainform.h"
#include "orvi/ui/start.h"
#include "captions.h"
#include "lookup.h"
#include "testutil.h"

using namespace orvi;
namespace kd = kvn::desktop;
namespace fs = std::filesystem;
using kvn_test::child;
using kvn_test::toolAction;

namespace {

// Drives the windows through Qt events or direct calls of their handlers, then checks the
// controls, the recorded message boxes, the started programs and the files written. A Fixture
// copies the test repository into a temporary folder, builds an App on fake desktop services and,
// if asked, loads a project and shows its main window. Answers and onModal actions must be set
// before the step that needs them, because a modal window holds the calling code until it closes.
// KVN_SOURCE_DIR must be set, as its value goes straight into a std::string.
std::string inputs() { return std::string(std::getenv("KVN_SOURCE_DIR")) + "/tests/orvi/Inputs"; }

// The text of status-bar panel 1 or 2 ("Panel1", "Panel2").
QString statusPanel(const MainForm& m, int i) {
  // A missing panel comes back as readable text, so the comparison fails with a message in place
  // of a crash on a null pointer.
  auto* panel = m.findChild<QLabel*>(QString("Panel%1").arg(i));
  return panel ? panel->text() : QString("(no panel %1)").arg(i);
}

// A copy of the test repository, an application on it and its main window.
struct Fixture {
  // The order of the members matters, as they are destroyed from the last to the first: the window
  // goes before the App it refers to, the App before the starter it points to, and the folder goes
  // last.
  orvi_test::TempDir dir;
  kd::FakeServices fakes;
  orvi_test::RecordingStarter starter;
  std::unique_ptr<App> app;
  std::unique_ptr<MainForm> main;

  // Without load the repository is copied but main stays null, so a test can add or change project
  // files before it calls open.
  explicit Fixture(bool load = true) {
    // Tests save into this copy, which keeps the input files in the source tree unchanged.
    fs::copy(inputs() + "/DATA", dir.path("DATA"), fs::copy_options::recursive);
    app = std::make_unique<App>(fakes.services(), Settings(dir.path("orvi.ini")), &starter);
    app->programFolder = dir.folder();
    // The end of the application does nothing here but leave its ended flag to look at, so the
    // test process goes on.
    app->onEnd = [] {};
    if (load) open(dir.path("DATA/Blinky/blinky.orv"));
  }
  // The table and the project folder must be in place before formLoad builds the pages from them.
  // A test that opens a second project resets main first, so the old window is gone before its
  // table is loaded anew.
  void open(const std::string& project) {
    app->ProjectFilePath = project;
    // A failed QVERIFY marks the test as failed but returns from open alone; the calling test goes
    // on, possibly with main still null.
    QVERIFY(app->table.loadProjectFile(project));
    app->ProjectFolder = getDirectory(project) + "/";
    main = std::make_unique<MainForm>(*app);
    QVERIFY(main->formLoad());
    main->show();
  }
  std::string header() { return orvi_test::readFile(dir.path("DATA/Blinky/cfg/app_cfg.h")); }
  QStringList boxes() { return fakes.messages.texts(); }
  template <class W>
  W* control(const char* name) {
    // The control is looked up by its object name and type. A missing one stops the whole run with
    // its name, since the callers use the pointer unchecked.
    W* w = main->findChild<W*>(name);
    if (!w) qFatal("no control %s", name);
    return w;
  }
};

// Runs `act` on the next modal window once it is shown.
void onModal(std::function<void(QWidget*)> act) {
  // The zero timer fires when an event loop next runs, which is the loop of the modal window that
  // the following step opens. If no modal window is up, act is not called, so tests check values
  // that act has captured. The action must close the window, or the step that opened it does not
  // return.
  QTimer::singleShot(0, [act] {
    QWidget* w = QApplication::activeModalWidget();
    if (w) act(w);
  });
}

void render(QWidget* w, const char* name) {
  // Pictures are written only when ORVI_RENDER_DIR names a folder; the checks do not depend on
  // them.
  const char* dir = std::getenv("ORVI_RENDER_DIR");
  if (!dir || !*dir) return;
  QDir().mkpath(dir);
  w->grab().save(QString(dir) + "/" + name + ".png");
}

int twips(int pixels) { return kd::toTwips(pixels); }

}  // namespace

// Qt Test runs these slots in the order declared. A slot whose name ends in _data is not a test
// itself but fills the rows for the slot of the same name.
class OrviUiTest : public QObject {
  Q_OBJECT
 private slots:
  void pagesAndControlsFromTheProject();
  void invalidEditsAreUndone();
  void wizardsGuardChanges();
  void optionButtonsOfOneDefineExcludeEachOther();
  void enterOnTheLastWizardTextIsDone();
  void captionsAndPanelsAreWhole();
  void headerGuardIsAnIdentifier();
  void saveWritesTheHeaderAndReloadsIdentically();
  void closingAsksAboutChanges();
  void documentsHelpAndPopup();
  void introductionShowsTheShippedHelp();
  void statusBarAndMenus();
  void codeGeneratorStartAndReminder();
  void repositoryChooser();
  void applicationNoteFiles();
  void aboutAndSplash();
  void headerPermissions_data();
  void headerPermissions();
  void textEncodingsRoundTrip_data();
  void textEncodingsRoundTrip();
  void openingFromTheCommandLine();
};

void OrviUiTest::pagesAndControlsFromTheProject() {
  Fixture f;
  MainForm& m = *f.main;
  QCOMPARE(m.windowTitle(), QString("ORVI"));
  QCOMPARE(child<QTabBar>(&m, "TabStrip")->count(), 3);
  // Tabs count from 0 but pages from 1: tab 0 shows page 1, whose name Clock_Setup becomes the
  // caption with the underscore turned into a blank.
  QCOMPARE(child<QTabBar>(&m, "TabStrip")->tabText(0), QString("Clock Setup"));
  QCOMPARE(child<QTabBar>(&m, "TabStrip")->tabText(1), QString("Port Pins"));
  QCOMPARE(m.PageName[1], std::string("Clock_Setup"));
  // The help entry is kept as one text, document and page number parted by a semicolon; it is
  // split when the help is opened.
  QCOMPARE(m.PageHelp[1], std::string("manual.pdf;12"));
  QCOMPARE(statusPanel(m, 1), QString("Blinky Demo"));
  QVERIFY(!m.ProjectChanged);
  QVERIFY(f.boxes().isEmpty());
  // A cell is a thirtieth of the client width in twips, and a half is rounded to the even number.
  QCOMPARE(int(m.CellWidth), int(kd::roundHalfEven(twips(child<QWidget>(&m, "TabClient")->width()) / 30.0)));

  // Places on the grid: top = CellHeight * Top + 200, left = CellWidth * Left + 200.
  auto* pll = f.control<QCheckBox>("PLL_Enable");
  // The box has Left 2, Top 1 and Width 5. The sum of cells and margin is made in twips and turned
  // into pixels last; converting the parts one by one could miss by a pixel.
  QCOMPARE(pll->geometry(), QRect(kd::toPixels(m.CellWidth * 2 + 200), kd::toPixels(m.CellHeight * 1 + 200),
                                  kd::toPixels(m.CellWidth * 5), kd::toPixels(385)));
  QVERIFY(pll->isChecked());
  QCOMPARE(pll->text(), QString("PLL Enable"));
  QCOMPARE(f.control<ComboBox>("Speed")->currentIndex(), 1);
  QCOMPARE(f.control<QLineEdit>("Divider")->text(), QString("4"));
  QCOMPARE(f.control<QLineEdit>("App_Name")->text(), QString("Blinky"));
  QCOMPARE(f.control<QLineEdit>("Base_Address")->text(), QString("0x00001000"));
  QCOMPARE(f.control<QLabel>("Clock_Label")->text(), QString("Clock settings of the application"));
  QCOMPARE(f.control<QPushButton>("Check_Now")->text(), QString("Check"));
  // The grouped option buttons lie in one frame; the ungrouped ones on the page.
  auto* portB = f.control<QRadioButton>("Port_B");
  QVERIFY(portB->isChecked());
  // The frame takes the name of the group, so the parent's name tells that the button lies in it.
  QCOMPARE(portB->parentWidget()->objectName(), QString("Port"));
  QCOMPARE(f.control<QRadioButton>("Port_A")->parentWidget(), portB->parentWidget());
  QVERIFY(f.control<QRadioButton>("Pin_Mode_Out")->isChecked());
  QCOMPARE(f.control<QRadioButton>("Pin_Mode_In")->parentWidget(), m.pages[2]);
  // The grid shows the cells row by row.
  auto* grid = f.control<QTableView>("Channels");
  QCOMPARE(grid->model()->rowCount(), 3);
  QCOMPARE(grid->model()->columnCount(), 2);
  QCOMPARE(grid->model()->headerData(1, Qt::Horizontal).toString(), QString("Offset"));
  // Row 0, column 1 is the second cell of the first row; a grid filled column by column would show
  // another value here.
  QCOMPARE(grid->model()->index(0, 1).data().toString(), QString("-1"));
  // The width of a column is counted in cell heights, not in cell widths: 6 of them here.
  QCOMPARE(grid->columnWidth(0), kd::toPixels(6 * m.CellHeight));
  // Only the page in front takes input.
  QVERIFY(m.pages[1]->isEnabled());
  QVERIFY(!m.pages[2]->isEnabled());
  // Changing the tab runs the same handler as a click, which enables page 3 and disables page 1.
  child<QTabBar>(&m, "TabStrip")->setCurrentIndex(2);
  QVERIFY(m.pages[3]->isEnabled());
  QVERIFY(!m.pages[1]->isEnabled());
  render(&m, "main-tables");
  child<QTabBar>(&m, "TabStrip")->setCurrentIndex(1);
  render(&m, "main-ports");
  child<QTabBar>(&m, "TabStrip")->setCurrentIndex(0);
  render(&m, "main-clock");
}

void OrviUiTest::invalidEditsAreUndone() {
  Fixture f;
  MainForm& m = *f.main;
  auto* base = f.control<QLineEdit>("Base_Address");
  // Setting the text marks the edit as pending and the project as changed at once, but the value
  // is not checked until the box is left.
  base->setText("0x10000");
  QVERIFY(m.TextPending);
  QVERIFY(m.ProjectChanged);
  m.textLostFocus(1 + 1);  // App_Name is text 1, Base_Address text 2
  // 0x10000 is 65536, one more than the limit of 65535. The message gives the limit in hex, like
  // the box's own value.
  QCOMPARE(f.boxes(), QStringList{"the value Base Address must be less or equal 0x0000FFFF"});
  QCOMPARE(base->text(), QString("0x00001000"));
  QVERIFY(!m.TextPending);

  // A valid value stays and becomes the value to go back to.
  base->setText("0x20");
  m.textLostFocus(2);
  // LastText is what a refused edit goes back to, so it must follow each accepted value; otherwise
  // the next undo would bring back 0x00001000.
  QCOMPARE(m.LastText[2], std::string("0x20"));

  // A pending edit is checked before another tab comes to the front.
  f.fakes.messages.clear();
  auto* divider = f.control<QLineEdit>("Divider");
  divider->setText("99");
  // Boxes with up-down arrows have their own pending flag and their own numbering: Divider is
  // number 1 in LastSpinText.
  QVERIFY(m.SpinPending);
  child<QTabBar>(&m, "TabStrip")->setCurrentIndex(1);
  // The refused value of 99 sends the tab back to 0, so the user stays on the page with the box
  // the message is about.
  QCOMPARE(child<QTabBar>(&m, "TabStrip")->currentIndex(), 0);
  QCOMPARE(f.boxes(), QStringList{"the value Divider must be less or equal 16"});
  QCOMPARE(divider->text(), QString("4"));
  divider->setText("8");
  // With the valid 8 the same switch goes through, and the check on the way stores 8 as the value
  // to go back to.
  child<QTabBar>(&m, "TabStrip")->setCurrentIndex(2);
  QCOMPARE(child<QTabBar>(&m, "TabStrip")->currentIndex(), 2);
  QVERIFY(m.pages[3]->isEnabled());
  QCOMPARE(m.LastSpinText[1], std::string("8"));

  // The up-down arrows step the text between Min and Max as a pending edit.
  child<QTabBar>(&m, "TabStrip")->setCurrentIndex(0);
  // One step up from the accepted 8 gives 9. At 16, the largest value allowed, a further step
  // changes nothing.
  m.spinButtons[1]->step(1);
  QCOMPARE(divider->text(), QString("9"));
  QVERIFY(m.SpinPending);
  divider->setText("16");
  m.spinButtons[1]->step(1);
  QCOMPARE(divider->text(), QString("16"));

  // Enter finishes the edit like leaving the box.
  f.fakes.messages.clear();
  auto* name = f.control<QLineEdit>("App_Name");
  name->setText("it's");
  // Return checks the text at once, though the focus stays in the box; the apostrophe is refused
  // and the loaded name comes back.
  QTest::keyClick(name, Qt::Key_Return);
  QCOMPARE(f.boxes(), QStringList{"The value App Name may not contain the character \" ' \""});
  QCOMPARE(name->text(), QString("Blinky"));
}

void OrviUiTest::wizardsGuardChanges() {
  Fixture f;
  MainForm& m = *f.main;
  auto* pll = f.control<QCheckBox>("PLL_Enable");

  // The question first, then the wizard's texts; Done keeps the change.
  QStringList seen;
  bool backWasDisabled = false;
  // This must stand before setChecked, as that call asks the question, runs the wizard and returns
  // only after the wizard has closed.
  onModal([&](QWidget* w) {
    auto* wiz = qobject_cast<WizardForm*>(w);
    QVERIFY(wiz);
    render(wiz, "wizard");
    seen << wiz->windowTitle() << wiz->text()->text();
    backWasDisabled = !child<QPushButton>(wiz, "cmdBack")->isEnabled();
    QVERIFY(!child<QPushButton>(wiz, "cmdOViX")->isEnabled());
    // The wizard has two texts, so one step forward reaches the last one, where Done takes the
    // place of Forward.
    QTest::mouseClick(child<QPushButton>(wiz, "cmdForward"), Qt::LeftButton);
    seen << wiz->text()->text();
    QVERIFY(child<QPushButton>(wiz, "cmdDone")->isVisible());
    QVERIFY(!child<QPushButton>(wiz, "cmdForward")->isVisible());
    // Going back to the first text turns this around: Back is disabled and Forward shows again, so
    // one more step forward is needed before Done can be clicked.
    QTest::mouseClick(child<QPushButton>(wiz, "cmdBack"), Qt::LeftButton);
    QVERIFY(!child<QPushButton>(wiz, "cmdBack")->isEnabled());
    QVERIFY(child<QPushButton>(wiz, "cmdForward")->isVisible());
    QTest::mouseClick(child<QPushButton>(wiz, "cmdForward"), Qt::LeftButton);
    QTest::mouseClick(child<QPushButton>(wiz, "cmdDone"), Qt::LeftButton);
  });
  pll->setChecked(false);
  // No answer was queued, and the reply the fake then gives lets the wizard run.
  QCOMPARE(f.fakes.messages.shown.at(0).text, QString("Changing the PLL changes every clock.\rGo on?"));
  QCOMPARE(seen, (QStringList{"PLL wizard", "The PLL multiplies the input clock.\r\nCheck the divider.",
                              "Press Done to keep the change."}));
  QVERIFY(backWasDisabled);
  QVERIFY(!pll->isChecked());
  QVERIFY(m.ProjectChanged);

  // Answering No undoes the change without a window.
  f.fakes.messages.answers = {kd::Answer::No};
  // The flag is cleared first to show that neither the refused tick nor its undoing counts as a
  // change.
  m.ProjectChanged = false;
  pll->setChecked(true);
  QVERIFY(!pll->isChecked());
  QVERIFY(!m.ProjectChanged);

  // Conditions: High with the PLL off runs the fast-clock wizard; Cancel
  // puts the list back to where it was when it dropped down.
  auto* speed = f.control<ComboBox>("Speed");
  // Setting the index in code does not drop the list down, so the handler is called by hand. It
  // notes index 1 as the entry to return to.
  m.comboboxDropDown(1);
  QString title;
  onModal([&](QWidget* w) {
    title = w->windowTitle();
    QTest::mouseClick(child<QPushButton>(w, "cmdCancel"), Qt::LeftButton);
  });
  // The fast-clock condition also needs the PLL to be off, which the first part of this test has
  // left it.
  speed->setCurrentIndex(2);
  QCOMPARE(title, QString("Fast clock"));
  QCOMPARE(speed->currentIndex(), 1);
  // Low runs the slow-clock wizard (the second condition), kept with Done.
  onModal([&](QWidget* w) {
    auto* wiz = static_cast<WizardForm*>(w);
    // This wizard has three texts, so Done is reached after two steps forward. The tab at the
    // start of the second text must be kept.
    title = wiz->windowTitle();
    QTest::mouseClick(child<QPushButton>(wiz, "cmdForward"), Qt::LeftButton);
    QCOMPARE(wiz->text()->text(), QString("\tTimers run slower too."));
    QTest::mouseClick(child<QPushButton>(wiz, "cmdForward"), Qt::LeftButton);
    QTest::mouseClick(child<QPushButton>(wiz, "cmdDone"), Qt::LeftButton);
  });
  speed->setCurrentIndex(0);
  QCOMPARE(title, QString("Slow clock"));
  QCOMPARE(speed->currentIndex(), 0);

  // A wizard with one text cannot run: the option button goes back.
  f.fakes.messages.clear();
  child<QTabBar>(&m, "TabStrip")->setCurrentIndex(1);
  // Port_B is selected after loading, so another button must be chosen first or ticking Port_B
  // would be no change. Port_C runs no wizard and becomes the choice to return to.
  f.control<QRadioButton>("Port_C")->setChecked(true);
  QVERIFY(f.control<QRadioButton>("Port_C")->isChecked());
  f.control<QRadioButton>("Port_B")->setChecked(true);
  QCOMPARE(f.boxes(), QStringList{"Too few texts for 'Wiz_PortB'\nA wizard must at least contain two texts"});
  // The undo goes back to the button selected just before, not to the one the project was loaded
  // with.
  QVERIFY(f.control<QRadioButton>("Port_C")->isChecked());
  QVERIFY(!f.control<QRadioButton>("Port_B")->isChecked());

  // Conditions read the controls' current values.
  QCOMPARE(m.getValue("CPU_SPEED"), std::string("10"));
  // The value follows the selected button: Port_C, restored above, gives 2. CPU_SPEED is 10 in the
  // same way, from the first entry of the list.
  QCOMPARE(m.getValue("LED_PORT"), std::string("2"));
  QCOMPARE(m.getValue("CHAN_2_1"), std::string("1"));
  // CPU_SPEED is 10 and the divider still 4, so both sides hold: 10 < 20 and 4 == 4. The result is
  // a text, not a bool.
  QCOMPARE(m.evaluate("CPU_SPEED < 20 && CLOCK_DIVIDER == 4"), std::string("True"));
}

// Tick, Yes, Forward with the mouse, then Enter: the change is kept.
void OrviUiTest::enterOnTheLastWizardTextIsDone() {
  Fixture f;
  auto* pll = f.control<QCheckBox>("PLL_Enable");
  QVERIFY(pll->isChecked());
  QString focusOnDone;
  onModal([&](QWidget* w) {
    auto* wiz = qobject_cast<WizardForm*>(w);
    wiz->activateWindow();
    // Without an active window there is no focus widget, and the key press below would not test
    // which button Enter reaches.
    QVERIFY(QTest::qWaitForWindowActive(wiz));
    QTest::mouseClick(child<QPushButton>(wiz, "cmdForward"), Qt::LeftButton);
    QVERIFY(child<QPushButton>(wiz, "cmdDone")->isVisible());
    // Reading the text as a property works for any kind of widget that has the focus, so a wrong
    // one is named in the failure message.
    focusOnDone = QApplication::focusWidget() ? QApplication::focusWidget()->property("text").toString() : "";
    // Forward has just been hidden, so Enter works only if the focus has moved on to Done.
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : wiz, Qt::Key_Return);
    // If Enter did not close the wizard, this does, so the test fails in place of waiting for
    // ever.
    if (wiz->isVisible()) wiz->reject();
  });
  QTest::mouseClick(pll, Qt::LeftButton);
  QCOMPARE(f.boxes(), QStringList{"Changing the PLL changes every clock.\rGo on?"});
  QCOMPARE(focusOnDone, QString("Done"));
  // The cast gives both sides one type, as QCOMPARE needs.
  QCOMPARE(f.app->DialogResult, int16_t(6));
  QVERIFY(!pll->isChecked());
  QVERIFY(f.main->ProjectChanged);
}

// Every caption and panel whole, measured with the controls' own fonts:
// the test project's pages and status bar, captions longer than the cells
// the project gives them, the repository chooser with long project names,
// and the example project, whose inputs each have a label before them.
void OrviUiTest::captionsAndPanelsAreWhole() {
  Fixture f(false);
  // The captions are longer than their 3 or 4 cells. Single begins at cell 24 of 30, so its text
  // has to be kept inside the page's right edge as well.
  f.dir.write("DATA/Long Names Project/long.orv",
              "[General]\nProjectname=Motor Control With A Long Project Name\nConfigurationFile=cfg.h\n"
              "[Pages]\nNames=Long\n"
              "[Long]\nControls=Start;Watchdog;Fast;Slow;Single;Note\n"
              "[Start]\nType=BUTTON\nTop=1\nLeft=12\nWidth=3\nCaption=Self test start\n"
              "[Watchdog]\nType=CHECKBOX\nTop=3\nLeft=1\nWidth=3\nDefine=WD\nValues=1;0\n"
              "Caption=Enable the watchdog timer reset\n"
              "[Fast]\nType=OPTIONBUTTON\nTop=5\nLeft=1\nWidth=3\nDefine=CLK\nValue=1\nGroup=Clk\n"
              "Caption=Fast clock from the PLL\n"
              "[Slow]\nType=OPTIONBUTTON\nTop=6\nLeft=1\nWidth=3\nDefine=CLK\nValue=0\nGroup=Clk\n"
              "Caption=Slow clock\n"
              "[Single]\nType=OPTIONBUTTON\nTop=8\nLeft=24\nWidth=3\nDefine=ONE\nValue=1\n"
              "Caption=A caption far too long for the right edge of the page\n"
              "[Note]\nType=LABEL\nTop=10\nLeft=1\nWidth=4\n"
              "Caption=A label whose caption is much longer than the four cells it was given\n");
  // The pages take their values from this file, so it has a line for each define that the project
  // names.
  f.dir.write("DATA/Long Names Project/cfg.h", "#define WD 1\n#define CLK 1\n#define ONE 1\n");
  f.dir.write("DATA/Second Project With Long Name/b.orv", "[General]\nProjectname=Second one with a long name\n");
  f.open(f.dir.path("DATA/Blinky/blinky.orv"));
  // cutTexts reports the texts that do not fit their widgets, so an empty list is the wanted
  // result.
  QCOMPARE(kvn_test::cutTexts(f.main.get()), QStringList());
  QStatusBar* bar = f.main->statusBar();
  // The last panel must reach the inner right edge of the status bar, with no gap and no overhang.
  QCOMPARE(f.main->findChild<QLabel*>("Panel2")->geometry().right(), bar->contentsRect().right());
  render(f.main.get(), "main-whole");

  f.main.reset();
  f.open(f.dir.path("DATA/Long Names Project/long.orv"));
  QCOMPARE(f.boxes(), QStringList());
  QCOMPARE(kvn_test::cutTexts(f.main.get()), QStringList());
  // The button may break its caption over several lines, so line breaks are turned into blanks
  // before comparing.
  QCOMPARE(f.control<QPushButton>("Start")->text().replace('\n', ' '), QString("Self test start"));
  QVERIFY(f.control<QRadioButton>("Single")->geometry().right() < f.main->pages[1]->width());
  render(f.main.get(), "long-captions");

  RepositoryForm repo(*f.app);
  QVERIFY(repo.formLoad());
  repo.show();
  // Blinky and the two projects written above. The second has neither pages nor a header file; a
  // project name is enough to be listed.
  QCOMPARE(repo.list()->count(), 3);
  QCOMPARE(kvn_test::cutTexts(&repo), QStringList());
  render(&repo, "repository-long-names");

  f.main.reset();
  // This project is opened where it lies in the source tree, not in a copy, so nothing may be
  // saved here.
  f.open(std::string(std::getenv("KVN_SOURCE_DIR")) + "/examples/orvi/DATA/Motor/motor.orv");
  QCOMPARE(f.boxes(), QStringList());
  QCOMPARE(kvn_test::cutTexts(f.main.get()), QStringList());
  for (size_t p = 1; p < f.main->pages.size(); ++p) {
    QWidget* page = f.main->pages[p];
    for (QWidget* input : page->findChildren<QWidget*>()) {
      if (!qobject_cast<QLineEdit*>(input) && !qobject_cast<QComboBox*>(input)) continue;
      bool labelled = false;
      // A label counts if it has text, ends left of the input and overlaps it in height. For an
      // input from 100 to 120, a label from 105 to 118 counts, and one that starts at 130 does
      // not.
      for (QLabel* l : page->findChildren<QLabel*>())
        labelled = labelled || (!l->text().isEmpty() && l->geometry().right() < input->x() &&
                                l->y() < input->geometry().bottom() && input->y() < l->geometry().bottom());
      QVERIFY2(labelled, qPrintable(input->objectName()));
    }
  }
}

// A header file whose name holds a letter outside ASCII gets a guard that
// is a C identifier; gcc and ckvn take the header twice over without a
// warning.
void OrviUiTest::headerGuardIsAnIdentifier() {
  Fixture f(false);
  std::string project = f.dir.path("DATA/Blinky/blinky.orv");
  std::string text = orvi_test::readFile(project);
  // The 13 characters are the length of cfg\app_cfg.h as it stands in the file, with one
  // backslash. The new name holds a letter of two bytes in UTF-8.
  text.replace(text.find("cfg\\app_cfg.h"), 13, "cfg\\ger\xC3\xA4te_cfg.h");
  f.dir.write("DATA/Blinky/blinky.orv", text);
  // The header must be renamed along with its entry in the project, or the project would name a
  // file that is not there.
  fs::rename(f.dir.path("DATA/Blinky/cfg/app_cfg.h"), f.dir.path("DATA/Blinky/cfg/ger\xC3\xA4te_cfg.h"));
  f.open(project);
  QCOMPARE(f.boxes(), QStringList());
  toolAction(f.main.get(), "MainBand", "Save")->trigger();
  QCOMPARE(f.boxes(), QStringList());
  std::string header = orvi_test::readFile(f.dir.path("DATA/Blinky/cfg/ger\xC3\xA4te_cfg.h"));
  QVERIFY(header.find("// @Module        ger\xC3\xA4te_cfg\r\n") != std::string::npos);
  // The letter's two bytes give one underscore in the guard, while the Module line above keeps the
  // name as it is.
  QVERIFY(header.find("\r\n#ifndef _ger_te_cfg_H_\r\n#define _ger_te_cfg_H_\r\n") != std::string::npos);
  QVERIFY(header.find("\r\n#endif /* ifndef _ger_te_cfg_H_ */\r\n") != std::string::npos);
  // The second include is what puts the guard to work, and PIN_MODE shows that the defines still
  // arrive.
  std::string src = f.dir.write("use.c", "#include \"ger\xC3\xA4te_cfg.h\"\n#include \"ger\xC3\xA4te_cfg.h\"\n"
                                         "int mode = PIN_MODE;\n");
  std::string inc = " -I" + f.dir.path("DATA/Blinky/cfg") + " " + src;
  // With -Werror a mere warning already makes the exit status differ from 0.
  QCOMPARE(std::system(("gcc -fsyntax-only -Werror" + inc).c_str()), 0);
  std::string out = f.dir.path("ckvn.txt");
  // The error output is kept in a file and searched below, because the exit status alone would not
  // tell of warnings.
  QCOMPARE(std::system((std::string(std::getenv("KVN_BIN_DIR")) + "/ckvn -E" + inc + " >/dev/null 2>" + out).c_str()), 0);
  std::string said = orvi_test::readFile(out);
  QVERIFY2(said.find(" W0") == std::string::npos && said.find("warnings:") == std::string::npos, said.c_str());
}

// Counts the lines of a header that define `name`.
int defineLines(const std::string& header, const std::string& name) {
  int n = 0;
  // The tab after the name keeps longer names that begin the same way from counting. Moving on by
  // one character after a hit lets the search find the next line.
  for (size_t at = 0; (at = header.find("#define\t" + name + "\t", at)) != std::string::npos; ++at) ++n;
  return n;
}

// A page with a group frame and ungrouped buttons beside it: clicks on the
// ungrouped ones leave one of them selected, the frame's choice stands, and
// the header gets one line for each define.
void OrviUiTest::optionButtonsOfOneDefineExcludeEachOther() {
  Fixture f;
  MainForm& m = *f.main;
  QTabBar* tabs = child<QTabBar>(&m, "TabStrip");
  QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center());
  QCOMPARE(tabs->currentIndex(), 1);
  auto* in = f.control<QRadioButton>("Pin_Mode_In");
  auto* out = f.control<QRadioButton>("Pin_Mode_Out");
  auto* portB = f.control<QRadioButton>("Port_B");
  auto* portA = f.control<QRadioButton>("Port_A");
  // Qt makes radio buttons exclude each other by parent widget. The Port buttons in the frame and
  // the Pin_Mode buttons on the page are therefore two sets, and a click in one must leave the
  // other alone.
  QVERIFY(out->isChecked() && portB->isChecked());
  QTest::mouseClick(in, Qt::LeftButton);
  QVERIFY(in->isChecked());
  QVERIFY(!out->isChecked());
  QVERIFY(portB->isChecked());
  QTest::mouseClick(in, Qt::LeftButton);  // a selected button stays selected
  QVERIFY(in->isChecked());
  QTest::mouseClick(portA, Qt::LeftButton);
  QVERIFY(portA->isChecked() && !portB->isChecked() && in->isChecked());
  QVERIFY(m.ProjectChanged);
  m.abClick("Save");
  QCOMPARE(f.boxes(), QStringList{});
  std::string header = f.header();
  // If both Pin_Mode buttons stayed selected, the define would be written twice; the count shows
  // that just one line was made.
  QCOMPARE(defineLines(header, "PIN_MODE"), 1);
  QCOMPARE(defineLines(header, "LED_PORT"), 1);
  QVERIFY(header.find("#define\tPIN_MODE\t0\r\n") != std::string::npos);
  QVERIFY(header.find("#define\tLED_PORT\t0\r\n") != std::string::npos);
}

void OrviUiTest::saveWritesTheHeaderAndReloadsIdentically() {
  Fixture f;
  MainForm& m = *f.main;
  // The fixed time makes the date line of the header known in advance.
  f.fakes.clock.time = QDateTime(QDate(2026, 12, 14), QTime(9, 30, 0));
  f.control<QLineEdit>("Base_Address")->setText("0xFF");
  // This ends the edit, so 0xFF is checked and accepted; the save then writes it with eight hex
  // digits.
  m.textLostFocus(2);
  auto* grid = f.control<QTableView>("Channels");
  // Row 2 and column 1, both counted from 0, belong to the define CHAN_2_1.
  grid->model()->setData(grid->model()->index(2, 1), "7", Qt::EditRole);
  QVERIFY(m.ProjectChanged);
  m.abClick("Save");
  QVERIFY(!m.ProjectChanged);
  std::string first = f.header();
  QVERIFY(first.find("// @Date          2026-12-14 09:30:00\r\n") != std::string::npos);
  QVERIFY(first.find("#define\tBASE_ADDRESS\t0x000000FF\r\n") != std::string::npos);
  QVERIFY(first.find("#define\tCHAN_2_1\t7\r\n") != std::string::npos);
  QVERIFY(first.find("#define\tAPP_NAME\t\"Blinky\"\r\n") != std::string::npos);
  QVERIFY(first.find("#ifndef _app_cfg_H_\r\n#define _app_cfg_H_\r\n") != std::string::npos);
  std::string src = f.dir.write("use.c", "#include \"DATA/Blinky/cfg/app_cfg.h\"\nint x = CHAN_2_1 + BASE_ADDRESS;\n");
  // The compiler must accept the header and find both names used in the small source file.
  QCOMPARE(std::system(("gcc -fsyntax-only -I" + f.dir.path() + " " + src).c_str()), 0);

  // Load, save, load, save: the same bytes but the date line.
  f.main.reset();
  f.open(f.dir.path("DATA/Blinky/blinky.orv"));
  // Another time than in the first save, so the date line has to differ while the rest stays the
  // same.
  f.fakes.clock.time = QDateTime(QDate(2027, 1, 2), QTime(3, 4, 5));
  // Nothing was edited since loading, yet Save writes the header; the new date proves it.
  f.main->abClick("Save");
  std::string second = f.header();
  auto strip = [](std::string s) {
    size_t p = s.find("// @Date");
    // The text is cut up to the line end but not through it, so both headers keep the same number
    // of lines.
    return s.erase(p, s.find("\r\n", p) - p);
  };
  QCOMPARE(strip(second), strip(first));
  QVERIFY(second != first);
}

void OrviUiTest::closingAsksAboutChanges() {
  Fixture f;
  std::string before = f.header();
  f.main->abClick("Exit");  // the menu's Exit closes the window
  QVERIFY(f.boxes().isEmpty());
  QVERIFY(f.app->ended);
  // Closing stores the window's place in the settings, even when the project has not changed.
  QVERIFY(!f.app->settings.readIniString("Main", "Top", "").empty());

  Fixture g;
  g.control<QLineEdit>("App_Name")->setText("Other");
  // The answer is queued before close, which asks the question at once. No closes the window and
  // leaves the header as it was.
  g.fakes.messages.answers = {kd::Answer::No};
  g.main->close();
  QCOMPARE(g.boxes(), QStringList{"Save changes ?"});
  QCOMPARE(g.header(), before);

  Fixture h;
  h.control<QLineEdit>("App_Name")->setText("Other");
  // With no answer queued, the fake's own reply leads to the save.
  h.main->close();
  QVERIFY(h.header().find("\"Other\"") != std::string::npos);
}

void OrviUiTest::documentsHelpAndPopup() {
  Fixture f;
  MainForm& m = *f.main;
  // The blank in the path must not split it: the whole entry is one program name. Args, in
  // contrast, is split at blanks, and %1 takes the document and %2 the page.
  f.app->settings.writeIniString("PDF", "Exe", "/usr/bin/pdf reader");
  f.app->settings.writeIniString("PDF", "Args", "--page=%2 %1");
  m.abClick("Overview");
  // One request opens the document once, in the configured reader.
  QString manual = qs(f.dir.path("DATA/Blinky/manual.pdf"));
  QCOMPARE(f.fakes.shell.opened, QStringList{});
  QCOMPARE(f.starter.started.size(), size_t(1));
  QCOMPARE(f.starter.started[0].first, std::string("/usr/bin/pdf reader"));
  QCOMPARE(f.starter.started[0].second, (std::vector<std::string>{"--page=1", ss(manual)}));

  // A missing document gives one box.
  m.abClick("AdditionalHelpEntry", "errata.pdf");
  // A name without a folder is looked for in the project's folder.
  std::string errata = f.dir.path("DATA/Blinky/errata.pdf");
  QCOMPARE(f.boxes(), (QStringList{qs("Can not access the document '" + errata + "'.")}));
  f.fakes.messages.clear();

  // Without a reader in the settings the desktop's opener opens it, once.
  f.app->settings.writeIniString("PDF", "Exe", "");
  // The text after the semicolon is the page. The desktop's opener gets the path alone.
  m.abClick("ContextHelp", "manual.pdf;12");
  QCOMPARE(f.fakes.shell.opened, QStringList{manual});
  // The count is still 1, so the reader was not started as well.
  QCOMPARE(f.starter.started.size(), size_t(1));
  QVERIFY(f.boxes().isEmpty());
  f.app->settings.writeIniString("PDF", "Exe", "/usr/bin/pdf reader");

  // The right button on a page pops up its help; each popup takes a new id.
  m.pageMouseDown(2);
  // In these calls 2 is the right button and 1 the left. The first popup takes the id 1001, and
  // three popups lead to 1003.
  QCOMPARE(child<QMenu>(&m, "POP")->property("toolId").toInt(), 1001);
  QAction* entry = child<QMenu>(&m, "POP")->actions().value(0);
  QCOMPARE(entry->text(), QString("Application Note Manual"));
  render(child<QMenu>(&m, "POP"), "popup");
  m.pageMouseDown(2);
  m.pageMouseDown(2);
  QCOMPARE(child<QMenu>(&m, "POP")->property("toolId").toInt(), 1003);
  QApplication::processEvents();
  // After the events have been processed, only the newest popup may be left; otherwise old ones
  // would pile up below the window.
  QCOMPARE(m.findChildren<QMenu*>("POP").size(), 1);
  child<QMenu>(&m, "POP")->actions().value(0)->trigger();
  // The page number comes from the help entry manual.pdf;12 of the page in front.
  QCOMPARE(f.starter.started.back().second.front(), std::string("--page=12"));
  // A page without help and the left button do nothing.
  m.pageMouseDown(1);
  child<QTabBar>(&m, "TabStrip")->setCurrentIndex(1);
  m.pageMouseDown(2);
  // The id has not moved on from 1003, which shows that no popup was made, neither for the left
  // button nor on the page without help.
  QCOMPARE(child<QMenu>(&m, "POP")->property("toolId").toInt(), 1003);
  // The right button on a label forwards to the page; on a text box it does not.
  child<QTabBar>(&m, "TabStrip")->setCurrentIndex(0);
  QTest::mouseClick(f.control<QLabel>("Clock_Label"), Qt::RightButton);
  // The label's click reached the page and made popup 1004. The text box keeps its click, so the
  // number stays the same after it.
  QCOMPARE(child<QMenu>(&m, "POP")->property("toolId").toInt(), 1004);
  QTest::mouseClick(f.control<QLineEdit>("App_Name"), Qt::RightButton);
  QCOMPARE(child<QMenu>(&m, "POP")->property("toolId").toInt(), 1004);

  m.abClick("Introduction");
  QCOMPARE(f.fakes.help.shown.size(), 1);
  QVERIFY(f.fakes.help.shown[0].endsWith(".hlp"));
}

// Help, "ORVI Introduction", with the real help viewer: a missing page is
// named as the file looked for; the page the program ships is shown.
void OrviUiTest::introductionShowsTheShippedHelp() {
  Fixture f;
  // The App gets a bare pointer to this viewer, so the viewer must live until the last trigger
  // below. It reports through the same fake boxes as the rest.
  auto viewer = std::make_unique<kd::QtHelpViewer>(f.fakes.messages);
  f.app->services.help = viewer.get();
  QAction* intro = toolAction(f.main.get(), "Help", "Introduction");
  QCOMPARE(intro->text(), QString("ORVI &Introduction"));
  intro->trigger();
  QString page = qs(f.dir.folder() + appName() + ".html");
  QCOMPARE(f.boxes(), QStringList{"Cannot find the help file " + page + "."});
  f.fakes.messages.clear();
  // The page is copied in after the first try, so the second one also shows that the file is
  // looked for anew.
  QVERIFY(QFile::copy(QString(qgetenv("KVN_BIN_DIR")) + "/orvi.html", page));
  intro->trigger();
  QCOMPARE(f.boxes(), QStringList{});
  QTextBrowser* shown = nullptr;
  // The help window is searched among the top-level windows, as it is not looked for below the
  // main window; a hidden browser is passed over.
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* b = qobject_cast<QTextBrowser*>(w); b && b->isVisible()) shown = b;
  QVERIFY(shown);
  QCOMPARE(shown->windowTitle(), QString("ORVI Help"));
  QVERIFY(shown->toPlainText().contains("header file of defines"));
}

void OrviUiTest::statusBarAndMenus() {
  Fixture f;
  MainForm& m = *f.main;
  // The project names no code generator file, so the entry is disabled;
  // codeGeneratorStartAndReminder adds one and finds it enabled.
  QVERIFY(!toolAction(&m, "Tools", "OViX")->isEnabled());
  QCOMPARE(toolAction(&m, "MainBand", "Save")->toolTip(), QString("Save the changes into the header file"));
  QCOMPARE(toolAction(&m, "Help", "About")->text(), QString("About &ORVI"));
  QAction* extra = nullptr;
  // The additional help entries share one object name, so the text has to tell them apart.
  for (QAction* a : m.findChildren<QAction*>("AdditionalHelpEntry"))
    if (a->text() == "Errata") extra = a;
  QVERIFY(extra);
  m.activateWindow();
  m.menuItemEnter("Save the changes");
  QVERIFY(!m.statusBar()->currentMessage().isEmpty());
  QCOMPARE(m.statusBar()->currentMessage(), QString("Save the changes"));
  m.menuItemExit();
  m.menuItemEnter("Exit ORVI");
  // Triggering the timer by hand stands for the second that passes after a menu item is left, so
  // the test need not wait.
  m.mainTimer()->trigger();
  QVERIFY(!m.statusBar()->currentMessage().isEmpty());  // a new description within the second keeps the text
  m.menuItemExit();
  m.mainTimer()->trigger();
  QVERIFY(!!m.statusBar()->currentMessage().isEmpty());
  QCOMPARE(statusPanel(m, 1), QString("Blinky Demo"));
  m.menuItemEnter("Save the changes");
  // A tool click clears the description at once, without the timer, even for a name that does
  // nothing.
  m.abClick("Nothing");
  QVERIFY(!!m.statusBar()->currentMessage().isEmpty());
}

void OrviUiTest::codeGeneratorStartAndReminder() {
  Fixture f(false);
  std::string project = f.dir.path("DATA/Blinky/blinky.orv");
  std::string text = orvi_test::readFile(project);
  // A length of 0 inserts the line in front of Projectname, which puts it into the [General]
  // section.
  text.replace(text.find("Projectname="), 0, "OvixProjectFile=gen\\blinky.mdb\r\n");
  f.dir.write("DATA/Blinky/blinky.orv", text);
  f.open(project);
  MainForm& m = *f.main;
  QVERIFY(toolAction(&m, "Tools", "OViX")->isEnabled());
  unsetenv("ORVI_MACHINE_SETTINGS");
  // The variable names the file that holds the machine's settings. This one does not exist, so the
  // generator's path cannot be found.
  setenv("ORVI_MACHINE_SETTINGS", f.dir.path("none.ini").c_str(), 1);
  m.abClick("OViX");
  QCOMPARE(f.boxes(), QStringList{"Could not find the registry entrys for OViX"});
  // A failed start must leave the flag off, because the reminder at the next save is meant for a
  // generator that was started.
  QVERIFY(!f.app->OvixStarted);
  f.dir.write("machine.ini", "[SOFTWARE\\HOLTRAVA\\OViX\\OViX]\r\nPath=/opt/gen\r\n");
  setenv("ORVI_MACHINE_SETTINGS", f.dir.path("machine.ini").c_str(), 1);
  m.abClick("OViX");
  unsetenv("ORVI_MACHINE_SETTINGS");
  QVERIFY(f.app->OvixStarted);
  // The program is the Path entry with the name OViX added. The project file is taken from the
  // project's folder, its backslash turned into a slash.
  QCOMPARE(f.starter.started.back().first, std::string("/opt/gen/OViX"));
  QCOMPARE(f.starter.started.back().second, std::vector<std::string>{f.dir.path("DATA/Blinky/gen/blinky.mdb")});
  f.fakes.messages.clear();
  // Two saves but one box: the reminder comes once after a start, not with each save.
  m.abClick("Save");
  m.abClick("Save");
  QCOMPARE(f.boxes(), QStringList{"If you have made changes in OViX, please generate code and close the project in "
                                  "OViX first. Then press OK to continue."});
}

void OrviUiTest::repositoryChooser() {
  Fixture f(false);
  // These folders try the rules of the list: a folder name of two letters, a project without a
  // name and a plain file are left out, and of two project files in one folder one entry is made,
  // from a.orv.
  f.dir.write("DATA/ab/x.orv", "[General]\nProjectname=Too short\n");
  f.dir.write("DATA/Nameless/n.orv", "[General]\nConfigurationFile=x.h\n");
  f.dir.write("DATA/Second/b.orv", "[General]\nProjectname=Second one\n");
  f.dir.write("DATA/Second/a.orv", "[General]\nProjectname=First file\n");
  f.dir.write("DATA/file.txt", "not a folder");
  RepositoryForm repo(*f.app);
  QVERIFY(repo.formLoad());
  repo.show();
  render(&repo, "repository");
  QCOMPARE(repo.list()->count(), 2);
  QCOMPARE(repo.list()->item(0)->text(), QString("Blinky Demo"));
  QCOMPARE(repo.list()->item(1)->text(), QString("First file"));
  QCOMPARE(repo.windowTitle(), QString("ORVI Project Repository"));
  // The result is 7 as long as nothing has been chosen; Open sets it to 1.
  QCOMPARE(f.app->DialogResult, int16_t(7));
  repo.list()->setCurrentRow(1);
  QTest::mouseClick(child<QPushButton>(&repo, "cmdOpen"), Qt::LeftButton);
  QCOMPARE(f.app->DialogResult, int16_t(1));
  QCOMPARE(f.app->ProjectFilePath, f.dir.path("DATA/Second/a.orv"));
  repo.close();
  // Closing the window after a choice must not replace the 1 by the result for closing without
  // one.
  QCOMPARE(f.app->DialogResult, int16_t(1));
  QVERIFY(!f.app->settings.readIniString("Repository", "Left", "").empty());

  // An empty repository disables Open; closing gives 2.
  Fixture g(false);
  fs::remove_all(g.dir.path("DATA/Blinky"));
  RepositoryForm empty(*g.app);
  // An existing DATA folder without projects still loads, with Open disabled. When DATA itself is
  // gone, formLoad fails with a box.
  QVERIFY(empty.formLoad());
  QVERIFY(!child<QPushButton>(&empty, "cmdOpen")->isEnabled());
  empty.close();
  QCOMPARE(g.app->DialogResult, int16_t(2));
  fs::remove_all(g.dir.path("DATA"));
  RepositoryForm none(*g.app);
  QVERIFY(!none.formLoad());
  QCOMPARE(g.app->DialogResult, int16_t(2));
  QVERIFY(g.boxes().value(0).startsWith("Can not load project repository\n"));
}

void OrviUiTest::applicationNoteFiles() {
  Fixture f;
  f.main->abClick("FileView");
  // The call above has returned with the window open, so it is not modal and can be driven
  // straight from here.
  StatusForm* s = child<StatusForm>(f.main.get());
  QVERIFY(s && s->isVisible());
  render(s, "application-note-files");
  QTreeWidget* tree = s->tree();
  QCOMPARE(tree->topLevelItemCount(), 2);
  // The file name is shown in capitals, then a tab and the file's description; the title of the
  // info window below keeps the name as it is on disk.
  QCOMPARE(tree->topLevelItem(0)->text(0), QString("MAIN.C\t /*Main program*/"));
  QCOMPARE(tree->topLevelItem(1)->text(0), QString("IO.H\t /*Port access*/"));
  QCOMPARE(tree->topLevelItem(0)->childCount(), 2);
  QCOMPARE(tree->topLevelItem(0)->child(1)->text(0), QString("void toggle_led(void)"));
  QVERIFY(tree->topLevelItem(0)->isExpanded());
  QCOMPARE(child<QLabel>(s, "lblPath")->text(), qs(f.dir.path("DATA/Blinky")));

  tree->setCurrentItem(tree->topLevelItem(0)->child(1));
  // Viewing a function opens the file it belongs to and selects its line, so the selected text
  // shows that the right place was found.
  s->viewClick();
  InfoForm* info = s->info();
  QVERIFY(info->isOpen());
  QCOMPARE(info->windowTitle(), qs(f.dir.path("DATA/Blinky/main.c")));
  QCOMPARE(child<QTextEdit>(info, "Infotext")->textCursor().selectedText(), QString("void toggle_led(void)"));
  // The file's final line end is left out; its last character stays.
  QVERIFY(child<QTextEdit>(info, "Infotext")->toPlainText().endsWith("}"));
  render(info, "short-info");
  tree->setCurrentItem(tree->topLevelItem(1));
  s->viewClick();
  // The same info window is used again, so the pointer stays good and the title changes. A file
  // entry selects nothing.
  QCOMPARE(info->windowTitle(), qs(f.dir.path("DATA/Blinky/io.h")));
  QVERIFY(!child<QTextEdit>(info, "Infotext")->textCursor().hasSelection());
  QTest::keyClick(child<QTextEdit>(info, "Infotext"), Qt::Key_Escape);
  // Escape must leave the window open; close is used for that below.
  QVERIFY(info->isOpen());

  s->editClick();
  // The edit button hands the file of the current tree entry to the desktop's opener.
  QCOMPARE(f.fakes.shell.opened, QStringList{qs(f.dir.path("DATA/Blinky/io.h"))});
  info->close();
  QVERIFY(!info->isOpen());
  s->close();
  QVERIFY(!f.app->settings.readIniString("Files", "Top", "").empty());
}

void OrviUiTest::aboutAndSplash() {
  Fixture f;
  AboutForm about(*f.app, f.main.get());
  QCOMPARE(about.windowTitle(), QString("About ORVI"));
  QCOMPARE(about.build()->text(), QString("Build:  0-0-40"));
  QCOMPARE(about.size(), QSize(333, 260));
  render(&about, "about");
  IntroForm intro;
  QCOMPARE(intro.size(), QSize(310, 170));
  // The splash is painted before the start goes on to its wait.
  QVERIFY(!intro.painted());
  // showPainted returns once the window has been drawn, so the splash is on the screen even if the
  // start then keeps the event loop waiting.
  QVERIFY(intro.showPainted());
  QImage picture = intro.grab().toImage();
  // The point is the middle of the 310 by 170 window; black there would mean that no picture was
  // drawn.
  QVERIFY(picture.pixelColor(155, 85) != QColor(Qt::black));
  render(&intro, "splash");
}

// Saving over the header file in each permission case: what is written, the
// box shown, and the mode, owner and identity of the file afterwards.
enum class Needs { AnyUser, NotRoot, Root };
// Qt has to know the type before a data column can carry it to QFETCH.
Q_DECLARE_METATYPE(Needs)

void OrviUiTest::headerPermissions_data() {
  QTest::addColumn<int>("fileMode");
  QTest::addColumn<int>("folderMode");
  QTest::addColumn<int>("owner");  // -1: the tester's own
  QTest::addColumn<Needs>("needs");
  QTest::addColumn<bool>("saved");
  QTest::addColumn<bool>("inPlace");
  // This save replaces the file by a new one, so the inode changes and the mode of 0640 has to be
  // carried over.
  QTest::newRow("writable file keeps its mode") << 0640 << 0755 << -1 << Needs::AnyUser << true << false;
  QTest::newRow("read-only file is not touched") << 0444 << 0755 << -1 << Needs::AnyUser << false << false;
  QTest::newRow("read-only file in a read-only folder") << 0444 << 0555 << -1 << Needs::AnyUser << false << false;
  // The group may write but the owner may not, and for the owner the owner's bits count.
  QTest::newRow("file the user may not write") << 0464 << 0755 << -1 << Needs::NotRoot << false << false;
  // No new file can be made beside the header in this folder, so the old one is overwritten and
  // keeps its inode.
  QTest::newRow("read-only folder, writable file: written in place")
      << 0644 << 0555 << -1 << Needs::NotRoot << true << true;
  // A file made by root would belong to root, so the old owner and group must be set on the new
  // file.
  QTest::newRow("another user's file keeps its owner") << 0664 << 0755 << 65534 << Needs::Root << true << false;
}

void OrviUiTest::headerPermissions() {
  QFETCH(int, fileMode);
  QFETCH(int, folderMode);
  QFETCH(int, owner);
  QFETCH(Needs, needs);
  QFETCH(bool, saved);
  QFETCH(bool, inPlace);
  // The effective user is what counts for file access, and root passes the permission checks that
  // some rows rely on.
  bool root = ::geteuid() == 0;
  if (needs == Needs::NotRoot && root)
    QSKIP("needs a user other than root: root may write where the permissions forbid it");
  if (needs == Needs::Root && !root) QSKIP("needs root: only root can give a file to another user");

  Fixture f;
  std::string folder = f.dir.path("DATA/Blinky/cfg"), header = folder + "/app_cfg.h";
  // The in-place write keeps its copy of the old content here.
  std::string tmp = f.dir.path("tmp");
  fs::create_directories(tmp);
  QByteArray savedTmp = qgetenv("TMPDIR");
  qputenv("TMPDIR", QByteArray::fromStdString(tmp));
  // The destructor also runs when a failed check leaves the test early. The object is made after
  // the Fixture and so goes first, which makes the folder writable again before the temporary
  // folder is removed.
  struct Restore {
    std::string folder;
    QByteArray tmp;
    ~Restore() {
      ::chmod(folder.c_str(), 0755);
      // A null value means the variable was not set at all, which differs from set but empty, so
      // it is removed again.
      if (tmp.isNull()) qunsetenv("TMPDIR"); else qputenv("TMPDIR", tmp);
    }
  } restore{folder, savedTmp};
  QCOMPARE(::chmod(header.c_str(), static_cast<mode_t>(fileMode)), 0);
  if (owner >= 0) QCOMPARE(::chown(header.c_str(), static_cast<uid_t>(owner), static_cast<gid_t>(owner)), 0);
  struct stat before {};
  // The state is taken after chmod and chown, so it is what the save has to keep.
  QCOMPARE(::stat(header.c_str(), &before), 0);
  QCOMPARE(::chmod(folder.c_str(), static_cast<mode_t>(folderMode)), 0);
  std::string old = f.header();

  f.control<QLineEdit>("App_Name")->setText("Saved");
  QVERIFY(f.main->ProjectChanged);
  f.main->abClick("Save");

  struct stat after {};
  QCOMPARE(::stat(header.c_str(), &after), 0);
  // The mask leaves out the file type and compares the permission bits with the set-user,
  // set-group and sticky bits.
  QCOMPARE(after.st_mode & 07777, before.st_mode & 07777);
  QCOMPARE(after.st_uid, before.st_uid);
  QCOMPARE(after.st_gid, before.st_gid);
  if (saved) {
    QCOMPARE(f.boxes(), QStringList{});
    QVERIFY(!f.main->ProjectChanged);
    QVERIFY(f.header().find("#define\tAPP_NAME\t\"Saved\"\r\n") != std::string::npos);
    // A file swapped for a new one has another inode; one written in place has the same.
    QCOMPARE(after.st_ino == before.st_ino, inPlace);
  } else {
    QCOMPARE(f.boxes().size(), 1);
    QVERIFY2(f.boxes()[0].startsWith("Can not save the changes\n"), qPrintable(f.boxes()[0]));
    // After a failed save the project must still count as changed, or closing the window would
    // drop the edits without asking.
    QVERIFY(f.main->ProjectChanged);
    QCOMPARE(f.header(), old);
    QCOMPARE(after.st_ino, before.st_ino);
  }
  // Nothing is left behind: no temporary file beside the header, no copy.
  QCOMPARE(QDir(qs(folder)).entryList(QDir::Files | QDir::Hidden), QStringList{"app_cfg.h"});
  QVERIFY(fs::is_empty(tmp));
}

// Project, header and settings text in UTF-8 and in the older Windows-1252:
// shown whole, and each file written back in the encoding it was read in.
void OrviUiTest::textEncodingsRoundTrip_data() {
  QTest::addColumn<bool>("utf8");
  QTest::addColumn<QByteArray>("juergen");
  QTest::addColumn<QByteArray>("mueller");
  QTest::newRow("UTF-8") << true << QByteArray("J\xC3\xBCrgen") << QByteArray("M\xC3\xBCller");
  // The single byte FC cannot stand in valid UTF-8, which is how the two encodings can be told
  // apart.
  QTest::newRow("Windows-1252") << false << QByteArray("J\xFCrgen") << QByteArray("M\xFCller");
}

void OrviUiTest::textEncodingsRoundTrip() {
  QFETCH(bool, utf8);
  QFETCH(QByteArray, juergen);
  QFETCH(QByteArray, mueller);
  Fixture f(false);
  std::string j = juergen.toStdString(), m = mueller.toStdString();
  // The first match is replaced. The text must be there, because replace throws when find has
  // found nothing.
  auto edit = [&](const std::string& name, const std::string& from, const std::string& to) {
    std::string text = orvi_test::readFile(f.dir.path(name));
    text.replace(text.find(from), from.size(), to);
    f.dir.write(name, text);
  };
  edit("DATA/Blinky/blinky.orv", "Projectname=Blinky Demo", "Projectname=" + j + " Demo");
  edit("DATA/Blinky/cfg/app_cfg.h", "\"Blinky\"", "\"" + j + "\"");
  // The comment gives the settings file a letter outside ASCII, without which both encodings would
  // have the same bytes.
  f.dir.write("orvi.ini", "; " + m + "\n[Main]\nTop=1\n");
  f.open(f.dir.path("DATA/Blinky/blinky.orv"));
  QCOMPARE(f.control<QLineEdit>("App_Name")->text(), QString::fromUtf8("J\u00FCrgen"));
  QCOMPARE(statusPanel(*f.main, 1), QString::fromUtf8("J\u00FCrgen Demo"));

  f.control<QLineEdit>("App_Name")->setText(QString::fromUtf8("M\u00FCller"));
  f.main->abClick("Save");
  QCOMPARE(f.boxes(), QStringList{});
  std::string header = f.header();
  // The edit holds the name as Unicode, but the header gets the bytes of the encoding it was read
  // in: FC for one row, C3 BC for the other.
  QVERIFY(header.find("#define\tAPP_NAME\t\"" + m + "\"\r\n") != std::string::npos);
  QVERIFY(header.find("// @Project       " + j + " Demo\r\n") != std::string::npos);
  QCOMPARE(kd::isValidUtf8(header), utf8);
  f.main->close();  // saves the window's place into orvi.ini
  std::string ini = orvi_test::readFile(f.dir.path("orvi.ini"));
  QVERIFY(ini.find("; " + m + "\n") == 0);
  // The old value must be gone, which proves that the file was really rewritten and the encoding
  // check below is not made on an untouched file.
  QVERIFY(ini.find("Top=1\n") == std::string::npos);
  QCOMPARE(kd::isValidUtf8(ini), utf8);

  // Read again, the saved name comes back whole.
  f.main.reset();
  f.open(f.dir.path("DATA/Blinky/blinky.orv"));
  QCOMPARE(f.control<QLineEdit>("App_Name")->text(), QString::fromUtf8("M\u00FCller"));
}

void OrviUiTest::openingFromTheCommandLine() {
  Fixture f(false);
  // A relative name is taken from the current folder.
  QString cwd = QDir::currentPath();
  QDir::setCurrent(qs(f.dir.path("DATA/Blinky")));
  f.app->ProjectFilePath = "blinky.orv";
  auto main = openProject(*f.app);
  // The current folder belongs to the whole process, so it is put back before the first check that
  // could leave the test.
  QDir::setCurrent(cwd);
  QVERIFY(main);
  // The relative name has become a full folder path with a slash at the end, so it still holds
  // after the current folder has changed.
  QCOMPARE(f.app->ProjectFolder, f.dir.path("DATA/Blinky/"));
  QCOMPARE(child<QTabBar>(main.get(), "TabStrip")->count(), 3);
  QVERIFY(!f.app->ended);

  Fixture g(false);
  g.app->ProjectFilePath = g.dir.path("none.orv");
  // A null result comes with one box and the application marked as ended; the box tells whether
  // the file was missing or could not be loaded.
  QVERIFY(!openProject(*g.app));
  QCOMPARE(g.boxes(), QStringList{qs("Can not open the file '" + g.dir.path("none.orv") +
                                     "'.\r\nThe application will be terminated.")});
  QVERIFY(g.app->ended);

  Fixture h(false);
  // The file exists, but a value of one lone quote makes the table's load fail, which gives the
  // other message.
  h.app->ProjectFilePath = h.dir.write("bad.orv", "[General]\nProjectname=\"\n");
  QVERIFY(!openProject(*h.app));
  QCOMPARE(h.boxes(), QStringList{qs("Can not load the file '" + h.dir.path("bad.orv") +
                                     "'.\r\nThe application will be terminated.")});

  Fixture k(false);
  // This file loads, so the failure comes a step later, when there are no pages to show.
  k.app->ProjectFilePath = k.dir.write("nopages.orv", "[General]\nProjectname=x\n");
  QVERIFY(!openProject(*k.app));
  QCOMPARE(k.boxes(), QStringList{"No pages specified"});
  QVERIFY(k.app->ended);
}

// This makes the QApplication and runs the slots. The generated code is included below because the
// class with Q_OBJECT is declared in a source file, not in a header.
QTEST_MAIN(OrviUiTest)
#include "ui_test.moc"
