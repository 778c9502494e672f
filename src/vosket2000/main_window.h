// frmVosket99, the main window: welcome frame, main menu of groups, group
// menu of records and the test frame of one record, with the command
// buttons, the status bar, the menus, the timers and the serial port.
#pragma once

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "config_reader.h"
#include "cycle_window.h"
#include "cyclic_save.h"
#include "debug_window.h"
#include "desktop/forms.h"
#include "desktop/serial.h"
#include "desktop/services.h"
#include "oscilloscope.h"
#include "oscilloscope_window.h"
#include "records.h"

namespace vosket {

struct WindowOptions {
  QString programDir;   // folder of default.cfg and the help files
  QString userDir;      // per-user fallback folder for those files
  // The wait for an answer after each write in milliseconds; -1 derives it
  // from the line's speed and the frames (frames::answerWaitMs).
  int answerWaitMs = -1;
  QString configFile;      // read at start in place of default.cfg (when not empty)
  QString portDevice;      // device of the chosen port for this run (when not empty)
};

class MainWindow : public QMainWindow, public OscWindowHost {
  Q_OBJECT
 public:
  MainWindow(kvn::desktop::Services services, kvn::desktop::SerialPort* port, WindowOptions options);
  ~MainWindow() override;

  // Start-up, navigation and configuration loading.
  void Form_Load();
  void ConstructMainMenu();
  void cmdGroup_Click(int index);
  void ConstructGroupMenu();
  void cmdTest_Click(int index);
  void StartTest();
  void ConstructTestFrame();
  void cmdGroupMenu_Click();
  void cmdMainMenu_Click();
  void ReInitForm();
  void cmdDefault_Click();
  void cmdSelect_Click();
  void mnuFileOpen_Click();
  void ShowParseError();
  void cmdHelp_Click();
  void mnuTopics_Click();
  void mnuAbout_Click();

  // Field input.
  bool collectData();
  std::string controlInputTest(int i, const std::string& text);
  void PlaceData();
  void testField_Change(int i);
  void testList_Click(int i);

  // Settings files.
  void mnuSaveSettings_Click();
  void mnuLoadSettings_Click();

  // Port and debug window.
  void mnuPort_Click(int n);
  void mnuDebug_Click();

  // Frames and commands.
  // Writes SendStream and waits for the answer; false after the port's
  // error box (nothing was sent, or not all of it).
  bool SendData();
  // How long SendData waits after writing `sentBytes` for the current
  // record's answer (or an acknowledge).
  int answerWait(size_t sentBytes);
  void MSComm1_OnComm();
  // The port's device vanished: the port is closed already; cyclic receive
  // stops and the port's error box tells why.
  void MSComm1_Lost(const QString& reason);
  bool CheckReceivedRecord();
  void CheckSendMsg();
  void PrintErrorMessage();
  void cmdSend_Click();
  void cmdReceive_Click();
  void cmdStop_Click();
  void cmdCyclic_Click();
  void CyclicTimer_Timer();
  void Timer1_Timer();
  void ShowSimulationRunning();
  void ShowSimulationStopped();

  OscCanvas* OpenWindow(Oscilloscope& osc) override;

  // Window state.
  ConfigReader reader;
  std::vector<std::shared_ptr<Group>>& Groups;
  std::string& ConfigErrors;
  int16_t CurGroup = -1;
  int16_t CurRecord = -1;
  std::string CurRecordNo;
  int16_t LastField = -1;
  std::vector<std::string> DataValues;
  std::string SendStream;
  std::string ReceiveBuffer;
  QDateTime SimulationStart;
  std::unique_ptr<CyclicSave> cyclicSave;
  std::unique_ptr<CycleWindow> frmCycle;
  std::unique_ptr<DebugWindow> frmDebug;
  std::unique_ptr<OscilloscopeWindow> frmOscilloscope;
  int commPort = 1;

  // Controls.
  QPushButton *cmdMainMenu, *cmdGroupMenu, *cmdSend, *cmdReceive, *cmdCyclic, *cmdStop, *cmdHelp;
  std::array<QGroupBox*, 4> Frame;
  QPushButton *cmdDefault, *cmdSelect;
  QLabel* lblSelect;
  std::unique_ptr<kvn::desktop::ControlArray<QPushButton>> cmdGroup, cmdTest;
  QLabel *lblRecDesc, *lblDatalength;
  std::unique_ptr<kvn::desktop::ControlArray<QLabel>> lblField;
  std::unique_ptr<kvn::desktop::ControlArray<QLineEdit>> testField;
  std::unique_ptr<kvn::desktop::ControlArray<QComboBox>> testList;
  QWidget* sbrStatus;
  QLabel* panel(const QString& key) const;
  QWidget* Picture1;
  QLabel *imgConnected, *imgNotConnected;
  kvn::desktop::FormTimer *Timer1, *CyclicTimer;
  QAction *mnuExit, *mnuFileOpen, *mnuDebug, *mnuSaveSettings, *mnuLoadSettings, *mnuTopics,
      *mnuAbout;
  std::array<QAction*, 4> mnuPort;
  // The device path of CommPort item n (1 to 4).
  QString portPath(int n) const;

 protected:
  void closeEvent(QCloseEvent* e) override;

 private:
  std::shared_ptr<datarecord> currentRecord();
  void bringToFront(int frame);
  void bringButtonToFront(QPushButton* b);
  void layoutButtons(kvn::desktop::ControlArray<QPushButton>& arr, int n, bool mainMenu);
  void connectGroupButton(int i);
  void connectTestButton(int i);
  void connectField(int i, bool list);
  void fitFieldLabels(const std::shared_ptr<datarecord>& rec, int col1);
  void removeFieldControls(const std::shared_ptr<datarecord>& rec, int upTo);
  // Reads a configuration and builds the main menu; otherwise shows the
  // collected messages or `failText`, and tells which happened.
  enum class Load { Built, Messages, Failed };
  Load loadConfig(const QString& file, const QString& failText);
  QString chooseConfigFile();
  QString programFile(const QString& name) const;
  void failureBox(const kvn::desktop::Failure& f);
  void debugText(bool send, const QString& caption, const std::string& text);
  void decodeAnswer(const std::shared_ptr<datarecord>& rec);
  void applyCommSettings(const std::string& text);
  void portProblem(const QString& description);
  QString q(const std::string& s) const;

  kvn::desktop::Services services_;
  kvn::desktop::SerialPort* port_;
  WindowOptions options_;
  QPushButton* defaultButton_ = nullptr;
  std::vector<QLabel*> panels_;
  bool exchangeBusy_ = false;
  int portBoxes_ = 0;  // port error boxes shown so far
};

}  // namespace vosket
