/*
 * Turns journal entries into requests that write back the settings held before each entry. One
 * pass leaves a note for password changes and unfinished writes, and makes a request from the
 * first undoable entry of each MAC. The entries must therefore come oldest first for the earliest
 * state to win.
 */
#include "ops/undo_requests.h"

#include <unordered_set>

#include "ops/messages.h"
#include "ops/protocol_pages.h"
#include "ops/record_json.h"

namespace ops {

UndoRequests undo_requests(const std::vector<JournalEntry>& entries) {
  UndoRequests undo;
  std::unordered_set<std::string> taken;
  for (const JournalEntry& entry : entries) {
    const std::string at = "entry " + std::to_string(entry.line);
    if (entry.kind == journal_kind::kPassword) {
      undo.notes.push_back(at + " changed the password of " + entry.mac +
                           "; a password change holds no secret and cannot be undone");
      continue;
    }
    if (!entry.done()) {
      undo.notes.push_back(at + " (" + entry.mac + ") ended \"" + entry.outcome_text +
                           "\"; only a completed write is undone");
      continue;
    }
    const auto mac = parse_mac(entry.mac);
    // The insert stands last so that an entry that cannot be undone does not use up its MAC: if
    // entry 3 cannot and entry 5 can, entry 5 is taken.
    if (!mac || !entry.can_undo() || !taken.insert(entry.mac).second) continue;
    ChangeRequest request;
    request.line = entry.line;
    request.mac = *mac;
    request.model = entry.model;
    request.edit = [before = entry.before](devlib::DeviceRecord& edited, std::string& detail) {
      if (!apply_snapshot(before, edited)) {
        detail = "the entry's settings cannot be read";
        return msg::kAddressInvalid;
      }
      // What is written back passes the settings dialog's rules too.
      const int message = protocol_form_check(protocol_form_fill(edited));
      if (message != msg::kNone) detail = "the settings to write back";
      return message;
    };
    undo.requests.push_back(std::move(request));
  }
  return undo;
}

}  // namespace ops
