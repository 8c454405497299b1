#include "devlib/core/cancel_ends_waits.h"

namespace devlib {
namespace {
thread_local bool t_cancel_ends_waits = false;
}  // namespace

CancelEndsWaits::CancelEndsWaits(bool on) : previous_(t_cancel_ends_waits) { t_cancel_ends_waits = on; }

CancelEndsWaits::~CancelEndsWaits() { t_cancel_ends_waits = previous_; }

bool cancel_ends_waits() { return t_cancel_ends_waits; }

}  // namespace devlib
