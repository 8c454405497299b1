#pragma once
// The journal of changes: one JSON line per write in
// $XDG_STATE_HOME/qolmax/journal.jsonl (default ~/.local/state/qolmax/),
// mode 0600, created on first use. A writer opens it before the first write
// of a command, so a journal that cannot be written stops the command before
// anything is sent; each entry is one locked append of a whole line, flushed
// to disk.

#include <filesystem>
#include <string>
#include <vector>

#include "ops/journal_entry.h"

namespace ops {

// $XDG_STATE_HOME/qolmax/journal.jsonl, or ~/.local/state/qolmax/journal.jsonl
// when XDG_STATE_HOME is unset, empty or not absolute. Empty when neither
// it nor HOME gives an absolute folder.
std::filesystem::path journal_path();

class JournalWriter {
 public:
  explicit JournalWriter(std::filesystem::path path) : path_(std::move(path)) {}
  ~JournalWriter();
  JournalWriter(const JournalWriter&) = delete;
  JournalWriter& operator=(const JournalWriter&) = delete;

  // Creates the folder (0700) and the file (0600) when missing and opens it
  // for appending. false with `error` saying why.
  bool open(std::string& error);
  bool is_open() const { return fd_ >= 0; }
  // Appends the entry as one line and flushes it to disk. false with `error`.
  bool append(const JournalEntry& entry, std::string& error);
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
  int fd_ = -1;
};

struct JournalContents {
  std::vector<JournalEntry> entries;  // in file order, each with its line
  std::vector<std::string> warnings;  // "line N: ..." for every damaged line skipped
};

// Every entry the journal holds; a missing journal is an empty one. Damaged
// lines are skipped with a warning each and never stop the rest.
JournalContents read_journal(const std::filesystem::path& path);

// The entries of the last command that wrote to the journal.
std::vector<JournalEntry> last_command_entries(const JournalContents& contents);

}  // namespace ops
