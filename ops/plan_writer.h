#pragma once
// Carrying out a change plan printer by printer, as `apply`, `undo` and the
// window's Apply Table do: the address-in-use check of every new address
// before anything is written, then for each printer the password step (the
// one password asked once, tried on each printer that has one; a printer
// whose password differs is skipped, never retried), the write and its
// journal entry.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "ops/change_plan.h"
#include "ops/change_recorder.h"
#include "ops/device_adapters.h"
#include "ops/document_hooks.h"
#include "ops/library_calls.h"
#include "ops/search_settings.h"

namespace ops {

struct WriteOutcome {
  int code = outcome::kNotDone;  // the adapters' outcome
  std::string text;              // in words, for the journal and the command line
  bool password_refused = false;  // no usable password, or the printer's differs: skipped
  std::string journal_error;      // written, but the journal entry could not be appended
};

// Every planned write that gives a printer a new address whose address is
// not free: "line N: MAC: why". The checks run side by side, since each
// waits some 16 seconds for an echo that a free address never sends.
std::vector<std::string> check_plan_addresses(const ChangePlan& plan, const LibraryCalls& calls,
                                              const SearchSettings& settings);

class PlanWriter {
 public:
  // Asked at most once, when the first printer that needs a password is
  // reached; nullopt (with `error` when there is something to say) when
  // none can be had.
  using PasswordSource = std::function<std::optional<std::string>(std::string& error)>;

  // `journal` (opened, or null when the user chose to write without one)
  // records every write.
  PlanWriter(LibraryCalls calls, SearchSettings settings, ChangeRecorder* journal, PasswordSource password)
      : calls_(std::move(calls)), settings_(settings), journal_(journal), password_source_(std::move(password)) {}
  ~PlanWriter();
  PlanWriter(const PlanWriter&) = delete;
  PlanWriter& operator=(const PlanWriter&) = delete;

  // Writes one kWrite item of the plan; `document` is told what the write
  // does to the printer's record.
  WriteOutcome write(const PlanItem& item, DocumentHooks& document);

 private:
  // outcome::kDone when the printer may be written to now.
  WriteOutcome unlock(const PlanItem& item, DeviceAdapters& adapters);

  LibraryCalls calls_;
  SearchSettings settings_;
  ChangeRecorder* journal_;
  PasswordSource password_source_;
  std::string password_;
  bool password_asked_ = false;
};

}  // namespace ops
