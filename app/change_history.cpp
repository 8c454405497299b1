#include "app/change_history.h"

#include <algorithm>

#include "ops/record_json.h"
#include "ops/undo_requests.h"
#include "resources/message_table.h"
#include "widgets/window_context.h"
#include "widgets/window_context.h"

namespace qolmax {
namespace {

// What an entry changed: its kind, then each setting before -> after.
QString change_text(const ops::JournalEntry& entry) {
  QString text = QString::fromStdString(entry.kind);
  const nlohmann::ordered_json changes = ops::snapshot_changes(entry.before, entry.after);
  for (const auto& [field, pair] : changes.items()) {
    const auto value = [](const nlohmann::json& v) {
      return QString::fromStdString(v.is_string() ? v.get<std::string>() : v.dump());
    };
    text += QStringLiteral("; %1: %2 \u2192 %3").arg(QString::fromStdString(field), value(pair[0]), value(pair[1]));
  }
  return text;
}

const ops::JournalEntry* entry_at(const ops::JournalContents& contents, int line) {
  const auto it = std::find_if(contents.entries.begin(), contents.entries.end(),
                               [line](const ops::JournalEntry& e) { return e.line == line; });
  return it != contents.entries.end() ? &*it : nullptr;
}

void undo_entry(const WindowContext& context, QWidget* owner, const ops::JournalEntry& entry, const ChangeHistory::UndoRun& undo_run) {
  if (entry.kind == ops::journal_kind::kPassword) {
    context.boxes().warning_box(owner, res::msg::kPasswordChangeNoUndo);
    return;
  }
  const ops::UndoRequests undo = ops::undo_requests({entry});
  if (undo.requests.empty()) {
    QStringList notes;
    for (const std::string& note : undo.notes) notes << QString::fromStdString(note);
    context.boxes().detail_warning_box(owner, res::msg::kTableRefused, notes);
    return;
  }
  undo_run(undo.requests);
}

}  // namespace

std::vector<CDlgChangeHistory::Entry> ChangeHistory::rows(const ops::JournalContents& contents,
                                                          const std::string& mac) {
  std::vector<CDlgChangeHistory::Entry> rows;
  for (auto it = contents.entries.rbegin(); it != contents.entries.rend(); ++it) {
    if (it->mac != mac) continue;
    CDlgChangeHistory::Entry row;
    row.line = it->line;
    row.time = QString::fromStdString(it->time);
    row.change = change_text(*it);
    row.outcome = QString::fromStdString(it->outcome_text);
    // A password change is offered too: Undo then says why it cannot be.
    row.undoable = it->kind == ops::journal_kind::kPassword || (it->done() && it->can_undo());
    rows.push_back(std::move(row));
  }
  return rows;
}

void ChangeHistory::run(const WindowContext& context, QWidget* owner, const std::string& mac, const UndoRun& undo) {
  CDlgChangeHistory dialog(context, owner);
  const auto reload = [&dialog, &mac] {
    const ops::JournalContents contents = ops::read_journal(ops::journal_path());
    dialog.show_entries(rows(contents, mac));
  };
  reload();
  QObject::connect(&dialog, &CDlgChangeHistory::undo_requested, &dialog, [&context, &dialog, &reload, &undo](int line) {
    const ops::JournalContents contents = ops::read_journal(ops::journal_path());
    if (const ops::JournalEntry* entry = entry_at(contents, line)) undo_entry(context, &dialog, *entry, undo);
    reload();
  });
  dialog.exec();
}

}  // namespace qolmax
