/*
 * Implements a stepping control and a table model that keep no values of their own. UpDown reads
 * the number from its text box, steps and limits it and writes it back, so the box is the one
 * place where the value lives. SheetModel passes reads and writes of a view on to a Sheet owned
 * elsewhere, which must outlive the model.
 */
#include "orvi/ui/widgets.h"

#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>

#include "desktop/numbers.h"
#include "orvi/general.h"
#include "orvi/ui/app.h"

namespace orvi {

namespace kd = kvn::desktop;

UpDown::UpDown(QWidget* parent, QLineEdit* buddy, double min, double max)
    : QWidget(parent), buddy_(buddy), min_(min), max_(max) {
  auto* box = new QVBoxLayout(this);
  box->setContentsMargins(0, 0, 0, 0);
  box->setSpacing(0);
  auto* up = new QToolButton(this);
  auto* down = new QToolButton(this);
  up->setArrowType(Qt::UpArrow);
  down->setArrowType(Qt::DownArrow);
  for (QToolButton* b : {up, down}) {
    // Holding an arrow down repeats the click and so keeps stepping.
    b->setAutoRepeat(true);
    b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    box->addWidget(b);
  }
  connect(up, &QToolButton::clicked, this, [this] { step(1); });
  connect(down, &QToolButton::clicked, this, [this] { step(-1); });
}

void UpDown::step(int direction) {
  double v = 0;
  try {
    // Text without a readable number leaves v at 0. With limits 5 and 10, a click on the up arrow
    // then gives 1, which is raised to 5.
    v = kd::leadingNumber(ss(buddy_->text()));
  } catch (...) {
  }
  v = std::round(v) + direction;
  if (v > max_) v = max_;
  if (v < min_) v = min_;
  // At a limit the text may stay the same, and QLineEdit then sends no textChanged.
  buddy_->setText(QString::number(static_cast<qlonglong>(v)));
}

SheetModel::SheetModel(Sheet& sheet, std::vector<std::string> captions, std::function<void()> changed,
                       QObject* parent)
    : QAbstractTableModel(parent), sheet_(sheet), captions_(std::move(captions)), changed_(std::move(changed)) {}

QVariant SheetModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole)) return {};
  return qs(sheet_.cell(index.row(), index.column()));
}

bool SheetModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  if (!index.isValid() || role != Qt::EditRole) return false;
  // Called before the cell is overwritten, so the callback still finds the old value in the sheet.
  if (changed_) changed_();
  sheet_.cell(index.row(), index.column()) = ss(value.toString());
  emit dataChanged(index, index);
  return true;
}

QVariant SheetModel::headerData(int section, Qt::Orientation o, int role) const {
  if (role != Qt::DisplayRole) return {};
  // Columns beyond the given captions get an empty header.
  if (o == Qt::Horizontal)
    return section < static_cast<int>(captions_.size()) ? qs(captions_[static_cast<size_t>(section)]) : QVariant();
  return section;
}

Qt::ItemFlags SheetModel::flags(const QModelIndex& index) const {
  return QAbstractTableModel::flags(index) | Qt::ItemIsEditable;
}

}  // namespace orvi
