#pragma once
// Answers the modal dialogs of a command that a test runs: each step waits
// for the next modal dialog of its class and acts on it. Dialogs that come
// and go by themselves (the waiting dialog) are passed over; a settings or
// password dialog no step expects is cancelled, so a test cannot hang on it.

#include <QApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <vector>

#include "dialogs/dlg_certify_password.h"
#include "dialogs/dlg_change_password.h"
#include "dialogs/dlg_protocol_setting.h"

namespace qolmax::test {

class ModalScript : public QObject {
 public:
  using Step = std::function<void(QWidget*)>;

  template <class D>
  void then(std::function<void(D&)> act) {
    steps_.push_back({&D::staticMetaObject, [act](QWidget* w) { act(*static_cast<D*>(w)); }});
  }
  void start() {
    connect(&timer_, &QTimer::timeout, this, &ModalScript::poll);
    timer_.start(5);
  }
  bool done() const { return next_ == steps_.size() && !stuck_; }
  QStringList seen() const { return seen_; }

 private:
  struct Entry {
    const QMetaObject* type;
    Step act;
  };
  void poll() {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr) return;
    if (modal->property("scripted").toBool()) {
      // A dialog its step left open (OK not usable, say) would hold the test
      // for good: it is cancelled, and the step counts as not done.
      if (modal == last_ && since_.elapsed() > kStuckMs && !is_waiting_dialog(modal)) {
        stuck_ = true;
        QMetaObject::invokeMethod(modal, "reject", Qt::QueuedConnection);
        since_.restart();
      }
      return;
    }
    modal->setProperty("scripted", true);
    last_ = modal;
    since_.restart();
    seen_ << QString::fromLatin1(modal->metaObject()->className());
    if (next_ < steps_.size() && modal->metaObject()->inherits(steps_[next_].type)) {
      steps_[next_++].act(modal);
    } else if (!is_waiting_dialog(modal)) {
      // Not expected here: closed, so that a test cannot hang on it.
      QMetaObject::invokeMethod(modal, "reject", Qt::QueuedConnection);
    }
  }
  static bool is_waiting_dialog(QWidget* modal) {
    return !modal->metaObject()->inherits(&CDlgProtocolSetting::staticMetaObject) &&
           !modal->metaObject()->inherits(&CDlgCertifyPassword::staticMetaObject) &&
           !modal->metaObject()->inherits(&CDlgChangePassword::staticMetaObject);
  }

  static constexpr int kStuckMs = 3000;
  std::vector<Entry> steps_;
  QPointer<QWidget> last_;
  QElapsedTimer since_;
  bool stuck_ = false;
  std::size_t next_ = 0;
  QTimer timer_;
  QStringList seen_;
};

}  // namespace qolmax::test
