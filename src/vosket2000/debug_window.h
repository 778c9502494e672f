// The debug window: the texts of the last message sent and received.
#pragma once

#include <QLabel>
#include <QPlainTextEdit>
#include <QWidget>

namespace vosket {

class DebugWindow : public QWidget {
  Q_OBJECT
 public:
  DebugWindow();
  QLabel* lblSend;
  QPlainTextEdit* txtSend;
  QLabel* lblReceive;
  QPlainTextEdit* txtReceive;

 signals:
  // The user closed the window (Form_Unload).
  void unloaded();

 protected:
  void closeEvent(QCloseEvent* e) override;
};

}  // namespace vosket
