// Finding the parts of a window by their object names, the way a user finds
// them by sight, instead of through accessors of the window's class.
#pragma once

#include <QAction>
#include <QObject>
#include <QString>
#include <QWidget>
#include <string>

namespace kvn_test {

// The descendant of `parent` of type T named `name`; stops the test with a
// message when there is none.
template <class T>
T* child(const QObject* parent, const QString& name = {}) {
  T* w = name.isEmpty() ? parent->findChild<T*>() : parent->findChild<T*>(name);
  if (!w) qFatal("no child named \"%s\" of %s", qPrintable(name), qPrintable(parent->objectName()));
  return w;
}

// The action named `name` on the tool band or menu named `band`.
inline QAction* toolAction(const QObject* window, const std::string& band, const std::string& name) {
  QWidget* b = child<QWidget>(window, QString::fromStdString(band));
  return child<QAction>(b, QString::fromStdString(name));
}

}  // namespace kvn_test
