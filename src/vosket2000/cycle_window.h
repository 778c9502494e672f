// The cyclic results window: one label and one line of results per field,
// each value coloured by its trend, and a Save button.
#pragma once

#include <QLabel>
#include <QPushButton>
#include <QTextEdit>
#include <QWidget>
#include <functional>
#include <memory>

#include "cyclic_save.h"
#include "desktop/forms.h"
#include "desktop/services.h"

namespace vosket {

class CycleWindow : public QWidget, public CycleView {
  Q_OBJECT
 public:
  // `stopCyclic` switches cyclic receive off (Save and closing do).
  CycleWindow(kvn::desktop::Services services, std::function<void()> stopCyclic);
  ~CycleWindow() override;

  void ShowTable(int n, const std::string& text) override;
  void AppendRow(int i, int code, const std::string& value, const std::string& text) override;
  void unload() override;

  // Where ShowTable puts the window (the top left corner by default).
  void setOrigin(QPoint origin) { origin_ = origin; }
  void cmdSave_Click();
  // The results text as it would be saved.
  const std::string& resultsText() const { return text_; }

  kvn::desktop::ControlArray<QLabel>* lblDatafield;
  QTextEdit* rtbDisplay;
  QPushButton* cmdSave;

 protected:
  void closeEvent(QCloseEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;

 private:
  kvn::desktop::Services services_;
  std::function<void()> stopCyclic_;
  std::string text_;
  QPoint origin_{0, 0};
};

}  // namespace vosket
