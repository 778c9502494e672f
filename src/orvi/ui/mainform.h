// The main window: menu and tool bands, the tab strip with the option pages
// and their controls, and the status bar.
#pragma once

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTableView>
#include <map>
#include <memory>
#include <vector>

#include "desktop/forms.h"
#include "orvi/controls.h"
#include "orvi/defines.h"
#include "orvi/documents.h"
#include "orvi/expr.h"
#include "orvi/menus.h"
#include "orvi/wizard.h"
#include "orvi/ui/app.h"
#include "orvi/ui/widgets.h"

namespace orvi {

// Only a pointer to it is held below, so the forward declaration is enough.
class StatusForm;

// The window is also the host through which runWizard calls back for project values, conditions,
// questions and the wizard window. QMainWindow has to stay the first base, because Qt's moc
// expects the QObject base in front. Setting up takes two steps: construct, then call formLoad,
// and discard the object when that returns false, as openProject does.
class MainForm : public QMainWindow, public WizardHost, public DocumentHost {
  Q_OBJECT
 public:
  explicit MainForm(App& app);
  ~MainForm() override;

  // Builds the window; false when it gave up (the program then ends).
  bool formLoad();

  // Window state.
  std::string PageName[101];
  // Both page arrays have a fixed size with valid indices 0 to 100; a larger index runs past their
  // end.
  std::string PageHelp[101];
  int16_t CellWidth = 0, CellHeight = 0;
  bool ProjectChanged = false;
  bool EventsBlocked = false;
  bool TextPending = false, SpinPending = false;
  // Kept in 16 bits while the handlers take an int, so an index above 32767 would not fit.
  int16_t TextPendingPage = 0, TextPendingIndex = 0, SpinPendingPage = 0, SpinPendingIndex = 0;
  int16_t LastListIndex = -1;

  // The page controls, each list from index 1 (index 0 unused).
  std::vector<QWidget*> pages{nullptr};
  // The null at index 0 makes size() one more than the number of real entries; a loop has to start
  // at 1.
  std::vector<QPushButton*> buttons{nullptr};
  std::vector<QCheckBox*> checkboxes{nullptr};
  std::vector<QLineEdit*> texts{nullptr};
  std::vector<QLineEdit*> spinTexts{nullptr};
  // An UpDown keeps a plain pointer to its text box, so the box must stay alive as long as its
  // arrows can be clicked.
  std::vector<UpDown*> spinButtons{nullptr};
  // The project's own ComboBox emits dropDown before the list opens, so a handler can still change
  // the entries that are about to be shown.
  std::vector<ComboBox*> comboboxes{nullptr};
  std::vector<QRadioButton*> options{nullptr};
  std::vector<QLabel*> labels{nullptr};
  std::vector<QTableView*> spreads{nullptr};
  std::vector<QFrame*> frames{nullptr};
  // One exclusive group of option buttons per define.
  std::map<std::string, QButtonGroup*> optionGroups;
  std::vector<std::string> LastText{""}, LastSpinText{""};
  // vector<bool> packs its elements, so no bool pointer or reference to an entry can be taken.
  std::vector<bool> LastOption{false};
  // Starts without a filler entry, unlike the control lists. A SheetModel holds a reference to its
  // Sheet, so adding sheets after a model was bound to an element may move that element and leave
  // the reference dangling.
  std::vector<Sheet> sheets;  // the cell table, one per grid


  // The current values of all controls.
  PageState pageState() const;
  std::string getValue(const std::string& define);
  void saveHeaderFile();
  void showPage(int index);
  std::string nameOf(QWidget* control) const;

  // Events.
  void tabStripClick();
  void pageMouseDown(int button);
  void textChange(int i);
  void textLostFocus(int i);
  void spinTextChange(int i);
  void spinTextLostFocus(int i);
  void checkboxClick(int i);
  void comboboxDropDown(int i);
  void comboboxClick(int i);
  void optionbuttonClick(int i);
  void buttonClick(int i);
  void abClick(const std::string& name, const std::string& tag = {});
  void menuItemEnter(const std::string& description);
  void menuItemExit();
  void mainTimerTick();
  void showContextHelpMenu(const std::string& reference);
  // Null until timer_ has been set.
  kvn::desktop::FormTimer* mainTimer() const { return timer_; }

  // WizardHost.
  std::string readProject(const std::string& section, const std::string& key,
                          const std::string& defaultValue) override;
  // runWizard passes in what follows the first ";" of a list entry and hands the returned text to
  // conditionHolds.
  std::string evaluate(const std::string& condition) override;
  void showError(const std::string& message, const std::string& detail) override;
  // A false answer makes runWizard return -1, so the caller undoes the change.
  bool askYesNo(const std::string& prompt) override;
  int16_t showWizard(const std::string& wizard) override;
  // DocumentHost.
  bool fileExists(const std::string& path) override;
  int shellOpen(const std::string& path) override;
  bool start(const std::string& program, const std::vector<std::string>& args) override;

  // Held by reference: the App must outlive the window.
  App& app;

 protected:
  void closeEvent(QCloseEvent* e) override;
  // The bands offer no customisation menu.
  QMenu* createPopupMenu() override { return nullptr; }
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  void initMenuAndToolbar();
  bool loadPages();
  void loadControls();
  void createControl(const ControlSpec& c);
  void fitCaption(QWidget* w, int maxRight);
  void editChange(bool spin, int i);
  void finishEdit(bool spin, int i);
  bool checkEdit(bool spin, int i, std::string& message);
  void setStatusText(const std::string& a, const std::string& b);
  void applyState(const PageState& s);
  void forwardMouse(QWidget* w);

  QTabBar* tabs_ = nullptr;
  QWidget* client_ = nullptr;
  QLabel* panel1_ = nullptr;
  QLabel* panel2_ = nullptr;
  QProgressBar* progress_ = nullptr;
  QMenu* popup_ = nullptr;
  int32_t popupId_ = 0;
  int32_t largestToolId_ = 0;
  bool simpleText_ = false;
  bool switchBack_ = false;
  bool closing_ = false;
  kvn::desktop::FormTimer* timer_ = nullptr;
  // Members are destroyed in reverse order, so expr_ goes before the reader.
  std::unique_ptr<DefineReader> defines_;
  std::unique_ptr<Expr> expr_;
  std::string currentWizard_;
  StatusForm* status_ = nullptr;
};

}  // namespace orvi
