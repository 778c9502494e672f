// The smaller windows: wizard, repository chooser, splash, About, the
// application-note files window and the short info window.
#pragma once

#include <QDialog>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTextEdit>
#include <QTreeWidget>
#include <string>
#include <vector>

#include "orvi/appnotes.h"
#include "orvi/ui/app.h"

namespace orvi {

class MainForm;

class WizardForm : public QDialog {
  Q_OBJECT
 public:
  WizardForm(App& app, MainForm& main, const std::string& wizard);
  // Loads the window and shows it modally; with fewer than two texts it
  // reports the fault and closes at once.
  void run();
  void forward();
  void back();
  void okClick();
  void done(int r) override;
  int16_t WizardTextIndex = 1;
  int16_t WizardTextCount = 0;
  QLabel* text() const { return text_; }

 protected:
  void closeEvent(QCloseEvent* e) override;

 private:
  void showText();
  void swapForwardAndDone(bool last);
  App& app_;
  MainForm& main_;
  std::string wizard_;
  QLabel* text_;
  QPushButton *ovix_, *back_, *forward_, *done_, *cancel_;
};

class RepositoryForm : public QDialog {
  Q_OBJECT
 public:
  explicit RepositoryForm(App& app);
  // Fills the list; false when the repository could not be read (the
  // window has then closed itself with DialogResult 2).
  bool formLoad();
  void openClick();
  void cancelClick();
  QListWidget* list() const { return list_; }
  // Escape closes the chooser like its close box.
  void reject() override;

 protected:
  void closeEvent(QCloseEvent* e) override;

 private:
  void layoutList();
  App& app_;
  QListWidget* list_;
  QPushButton *open_, *cancel_;
};

// The product picture of the splash and the About window.
QPixmap productPicture(int width, int height);

class IntroForm : public QWidget {
  Q_OBJECT
 public:
  IntroForm();
  // Shows the splash and lets the window system's first paint through, so
  // that the picture stands during the wait that follows (which processes
  // no events).  True once the window has been painted.
  bool showPainted();
  bool painted() const { return painted_; }

 protected:
  void paintEvent(QPaintEvent* e) override;

 private:
  bool painted_ = false;
};

class AboutForm : public QDialog {
  Q_OBJECT
 public:
  AboutForm(App& app, QWidget* main);
  QLabel* build() const { return build_; }

 private:
  QLabel* build_;
};

class InfoForm : public QWidget {
  Q_OBJECT
 public:
  InfoForm(App& app, QWidget* main);
  // Shows the window (again) and brings it to the front.
  void showWindow();
  void showFile(const std::string& path, const std::string& search);
  void sendToBack();
  bool isOpen() const { return open_; }

 protected:
  void closeEvent(QCloseEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  App& app_;
  QWidget* main_;
  QTextEdit* text_;
  bool open_ = false;
  std::string pending_;
};

class StatusForm : public QWidget {
  Q_OBJECT
 public:
  StatusForm(App& app, QWidget* main);
  // Loads (fills) and shows the window; false after a failure.
  bool open();
  bool getProjectStatus();
  void viewClick();
  void editClick();
  QTreeWidget* tree() const { return tree_; }
  InfoForm* info() const { return info_; }

 protected:
  void closeEvent(QCloseEvent* e) override;

 private:
  std::string selectedFile(QTreeWidgetItem** fileItem = nullptr) const;
  App& app_;
  QWidget* main_;
  QTreeWidget* tree_;
  QTreeWidget* spare_;
  QLabel* path_;
  QPushButton *view_, *edit_, *close_;
  InfoForm* info_;
  std::vector<std::string> names_;
};

}  // namespace orvi
