// Small widgets the pages are built of: a combo box that reports its drop
// down, the up-down buttons of a spin text, and the cell model of a grid.
#pragma once

#include <QAbstractTableModel>
#include <QComboBox>
#include <QLineEdit>
#include <QWidget>
#include <functional>

#include "orvi/controls.h"

namespace orvi {

class ComboBox : public QComboBox {
  Q_OBJECT
 public:
  using QComboBox::QComboBox;
  void showPopup() override {
    emit dropDown();
    QComboBox::showPopup();
  }
 signals:
  void dropDown();
};

// Up and down arrows that step the number of their buddy text box between
// Min and Max; the step goes through the text, so it raises the text's
// change like typing.
class UpDown : public QWidget {
  Q_OBJECT
 public:
  UpDown(QWidget* parent, QLineEdit* buddy, double min, double max);
  void step(int direction);
  double min() const { return min_; }
  double max() const { return max_; }

 private:
  QLineEdit* buddy_;
  double min_, max_;
};

// The cells of one grid, read and written cell by cell.
class SheetModel : public QAbstractTableModel {
  Q_OBJECT
 public:
  SheetModel(Sheet& sheet, std::vector<std::string> captions, std::function<void()> changed,
             QObject* parent = nullptr);
  int rowCount(const QModelIndex& = {}) const override { return sheet_.rows; }
  int columnCount(const QModelIndex& = {}) const override { return sheet_.cols; }
  QVariant data(const QModelIndex& index, int role) const override;
  bool setData(const QModelIndex& index, const QVariant& value, int role) override;
  QVariant headerData(int section, Qt::Orientation o, int role) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;

 private:
  Sheet& sheet_;
  std::vector<std::string> captions_;
  std::function<void()> changed_;
};

}  // namespace orvi
