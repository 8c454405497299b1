#pragma once
// The close request a worker sends to a progress dialog. Posting is the only
// thing a worker ever does to a dialog: the dialog acts on it on its own
// thread.

#include <QCoreApplication>
#include <QEvent>

namespace qolmax {

// The application message base 0x8000 plus 0x65, as a Qt event type.
inline constexpr QEvent::Type kCloseProgressEvent = static_cast<QEvent::Type>(QEvent::User + 0x65);

// Thread-safe: queues the request for the dialog's thread.
inline void post_close_progress(QObject* dialog) {
  QCoreApplication::postEvent(dialog, new QEvent(kCloseProgressEvent));  // the event queue owns it
}

}  // namespace qolmax
