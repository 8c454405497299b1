/*
 * Shows one printer's journal in a modal dialog and carries out the undo the user asks for there.
 * Entries are filtered by MAC and turned into rows of text, and the dialog names the entry to undo
 * by its journal line. That line is looked up in a fresh read of the journal, the matching entry
 * becomes requests for the caller's callback, and the rows are built again. No entries are kept
 * between reads, so the line number is the only link from a row back to its entry.
 */
#include "app/change_history.h"

#include <QStringList>
#include <algorithm>

#include "app/change_labels.h"
#include "ops/record_json.h"
#include "ops/undo_requests.h"
#include "resources/message_table.h"
#include "resources/string_numbers.h"
#include "widgets/window_context.h"

namespace qolmax {
namespace {

// What an entry changed: its kind (a reset, a password change), then each
// setting before -> after.
QString change_text(const WindowContext& context, const ops::JournalEntry& entry) {
  QStringList parts;
  // A settings write has an empty kind label, so its text starts with the first setting instead of
  // a stray separator.
  if (const QString kind = change_kind_label(context, entry.kind); !kind.isEmpty()) parts << kind;
  const nlohmann::ordered_json changes = ops::snapshot_changes(entry.before, entry.after);
  // Each field maps to a pair: the replaced value at index 0, the new one at index 1.
  for (const auto& [field, pair] : changes.items()) {
    parts << context.string(res::str::kSettingOfPart)
                 .arg(setting_label(context, field), setting_value_label(context, field, pair[0]) +
                                                         QStringLiteral(" \u2192 ") +
                                                         setting_value_label(context, field, pair[1]));
  }
  return parts.join(QStringLiteral("; "));
}

// The result points into contents and is valid only while that object lives; null when no entry
// has the line.
const ops::JournalEntry* entry_at(const ops::JournalContents& contents, int line) {
  const auto it = std::find_if(contents.entries.begin(), contents.entries.end(),
                               [line](const ops::JournalEntry& e) { return e.line == line; });
  return it != contents.entries.end() ? &*it : nullptr;
}

void undo_entry(const WindowContext& context, QWidget* owner, const ops::JournalEntry& entry, const ChangeHistory::UndoRun& undo_run) {
  // Tested first, because rows() offers Undo for password entries whatever their outcome.
  if (entry.kind == ops::journal_kind::kPassword) {
    context.boxes().warning_box(owner, res::msg::kPasswordChangeNoUndo);
    return;
  }
  const ops::UndoRequests undo = ops::undo_requests({entry});
  // With no requests there is nothing to plan, so the notes are shown and the callback is not
  // called.
  if (undo.requests.empty()) {
    QStringList notes;
    for (const std::string& note : undo.notes) notes << QString::fromStdString(note);
    context.boxes().detail_warning_box(owner, res::msg::kTableRefused, notes);
    return;
  }
  undo_run(undo.requests);
}

}  // namespace

std::vector<CDlgChangeHistory::Entry> ChangeHistory::rows(const WindowContext& context,
                                                          const ops::JournalContents& contents,
                                                          const std::string& mac) {
  std::vector<CDlgChangeHistory::Entry> rows;
  // Walked backwards, so the entry read last becomes the first row.
  for (auto it = contents.entries.rbegin(); it != contents.entries.rend(); ++it) {
    // An exact text comparison: the caller must pass the MAC in the journal's own form, as
    // ops::mac_text gives it.
    if (it->mac != mac) continue;
    CDlgChangeHistory::Entry row;
    row.line = it->line;
    row.time = QString::fromStdString(it->time);
    row.change = change_text(context, *it);
    row.outcome = outcome_label(context, it->outcome);
    // A password change is offered too: Undo then says why it cannot be.
    row.undoable = it->kind == ops::journal_kind::kPassword || (it->done() && it->can_undo());
    rows.push_back(std::move(row));
  }
  return rows;
}

void ChangeHistory::run(const WindowContext& context, QWidget* owner, const std::string& mac, const UndoRun& undo) {
  CDlgChangeHistory dialog(context, owner);
  const auto reload = [&context, &dialog, &mac] {
    const ops::JournalContents contents = ops::read_journal(ops::journal_path());
    dialog.show_entries(rows(context, contents, mac));
  };
  reload();
  // The lambdas hold references to locals of run(). That works because exec() blocks until the
  // window closes, and the connection ends with the dialog.
  QObject::connect(&dialog, &CDlgChangeHistory::undo_requested, &dialog, [&context, &dialog, &reload, &undo](int line) {
    // The local contents must outlive undo_entry, which works on a pointer into it.
    const ops::JournalContents contents = ops::read_journal(ops::journal_path());
    if (const ops::JournalEntry* entry = entry_at(contents, line)) undo_entry(context, &dialog, *entry, undo);
    // Runs after a refused undo or a missing line too, so the window shows the journal as it is
    // now.
    reload();
  });
  dialog.exec();
}

}  // namespace qolmax
