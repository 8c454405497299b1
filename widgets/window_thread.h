#pragma once
// Work that a worker thread needs done to windows is carried out on the
// window thread: the worker hands it over and waits until it has run, so no
// widget is ever touched from another thread and the worker's steps keep
// their order against the window thread's own work.

#include <QMetaObject>
#include <QObject>
#include <QThread>
#include <utility>

namespace qolmax {

// Runs `step` on the thread of `context` (at once when already there) and
// returns after it has run. The window thread must be handling events (its
// event loop, a modal run, or the library's pump hook), or the caller waits.
template <class Step>
void run_on_window_thread(QObject& context, Step&& step) {
  if (QThread::currentThread() == context.thread()) {
    std::forward<Step>(step)();
    return;
  }
  QMetaObject::invokeMethod(&context, std::forward<Step>(step), Qt::BlockingQueuedConnection);
}

// Runs `step` on the thread of `context` later, without waiting: for a
// worker that must not be held up. Dropped when `context` is gone by then.
template <class Step>
void post_to_window_thread(QObject& context, Step&& step) {
  QMetaObject::invokeMethod(&context, std::forward<Step>(step), Qt::QueuedConnection);
}

}  // namespace qolmax
