// Vosket2000: serial data exchange with a test program on a Korvane board.
#include <QApplication>
#include <QStandardPaths>

#include "desktop/serial.h"
#include "desktop/services.h"
#include "main_window.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName("Vosket2000");
  kvn::desktop::setProgramTitle("Vosket2000");
  kvn::desktop::QtServices qt;
  kvn::desktop::Services services = qt.services();
  auto port = kvn::desktop::makeQtSerialPort();
  vosket::WindowOptions options;
  options.programDir = QCoreApplication::applicationDirPath();
  options.userDir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
  // The wait for an answer after each write, in milliseconds.
  options.answerWaitMs =
      services.settings->read("Vosket", "Comm", "AnswerWaitMs", "500").toInt();
  if (options.answerWaitMs < 0) options.answerWaitMs = 0;
  vosket::MainWindow window(services, port.get(), options);
  window.Form_Load();
  return app.exec();
}
