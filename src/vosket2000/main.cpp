// Vosket2000: serial data exchange with a test program on a Korvane board.
//
//   Vosket2000                      the window
//   Vosket2000 --check FILE         reads a configuration file and prints its
//                                   messages; exit status 0 when it has none
//   Vosket2000 [--config FILE] [--port DEVICE] --run STEPS
//                                   a scripted run (see script.h) that prints
//                                   the frames exchanged and every message box
#include <QApplication>
#include <QStandardPaths>
#include <iostream>

#include "config_reader.h"
#include "desktop/serial.h"
#include "desktop/services.h"
#include "desktop/textfile.h"
#include "main_window.h"
#include "script.h"

namespace {

// Message boxes of the command-line modes: printed, answered with OK or Yes.
class PrintedMessages : public kvn::desktop::MessageBoxes {
 protected:
  kvn::desktop::Answer present(const kvn::desktop::MessageBoxRequest& r) override {
    std::cout << "[" << r.title.toStdString() << "] "
              << QString(r.text).replace("\r\n", "\n").toStdString() << "\n";
    return r.buttons == kvn::desktop::Buttons::Ok ? kvn::desktop::Answer::Ok
                                                  : kvn::desktop::Answer::Yes;
  }
};

const char* kUsage =
    "usage: Vosket2000 [--check FILE] [--config FILE] [--port DEVICE] [--run STEPS]\n";

int check(const char* file) {
  PrintedMessages boxes;
  vosket::ConfigReader reader(boxes, [](const std::string& s) {
    kvn::desktop::LineSettings l;
    if (!kvn::desktop::parseLineSettings(QString::fromStdString(s), l))
      kvn::desktop::raiseFailure(kvn::desktop::kErrInvalidProperty, "", "Invalid property value");
  });
  if (!reader.ReadConfig(file)) {
    std::cout << "Vosket2000: cannot read " << file << "\n";
    return 2;
  }
  if (!reader.ConfigErrors.empty()) {
    for (char c : reader.ConfigErrors)
      if (c != '\r') std::cout << c;
    return 1;
  }
  size_t records = 0;
  for (auto& g : reader.Groups)
    if (g && g->NoOfDataRecords() > 0) records += static_cast<size_t>(g->NoOfDataRecords());
  std::cout << file << ": " << reader.Groups.size() << " group(s), " << records << " record(s), "
            << (reader.ErrorTable ? reader.ErrorTable->size() : 0) << " error section(s)\n";
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  QString configFile, portDevice, steps;
  bool scripted = false;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    bool hasValue = i + 1 < argc;
    if (a == "--check" && hasValue) return check(argv[i + 1]);
    if (a == "--config" && hasValue) {
      configFile = QString::fromLocal8Bit(argv[++i]);
    } else if (a == "--port" && hasValue) {
      portDevice = QString::fromLocal8Bit(argv[++i]);
    } else if (a == "--run" && hasValue) {
      steps = QString::fromLocal8Bit(argv[++i]);
      scripted = true;
    } else if (a == "--help" || a == "-h" || a.rfind("--", 0) == 0) {
      std::cout << kUsage;
      return a == "--help" || a == "-h" ? 0 : 2;
    }
  }
  QApplication app(argc, argv);
  QApplication::setApplicationName("Vosket2000");
  kvn::desktop::setProgramTitle("Vosket2000");
  kvn::desktop::QtServices qt;
  kvn::desktop::Services services = qt.services();
  PrintedMessages printed;
  if (scripted) services.messages = &printed;
  auto port = kvn::desktop::makeQtSerialPort();
  vosket::WindowOptions options;
  options.programDir = QCoreApplication::applicationDirPath();
  options.userDir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
  options.configFile = configFile;
  options.portDevice = portDevice;
  // The wait for an answer after each write: derived from the line's speed
  // and the frames, unless [Comm] AnswerWaitMs of the settings file fixes
  // it in milliseconds.
  bool fixed = false;
  int ms = services.settings->read("Vosket", "Comm", "AnswerWaitMs", "").toInt(&fixed);
  options.answerWaitMs = fixed && ms >= 0 ? ms : -1;
  vosket::MainWindow window(services, port.get(), options);
  window.Form_Load();
  if (scripted) {
    bool ok = vosket::runScript(window, steps, std::cout);
    window.close();
    return ok ? 0 : 2;
  }
  return app.exec();
}
