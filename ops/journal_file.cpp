/*
 * Finds, opens, appends to and reads back the journal, which holds one JSON object per line. A
 * writer creates the folders, opens the file and checks it, then keeps the descriptor until it is
 * destroyed; append opens it on demand. Appending and reading work together on damage: a torn last
 * line is closed off by the next append, and the reader skips it with a warning.
 */
#include "ops/journal_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>

namespace ops {
namespace {

// Reads errno when called, so it has to run before a cleanup call such as ::close can overwrite
// it.
std::string errno_text(const char* what, const std::filesystem::path& path) {
  return std::string(what) + " " + path.string() + ": " + std::strerror(errno);
}

// The state folder and its qolmax folder, each made 0700 when missing.
bool make_folders(const std::filesystem::path& folder, std::string& error) {
  std::error_code ec;
  // An existing folder ends the recursion and keeps its mode; only folders made here get 0700.
  if (std::filesystem::is_directory(folder, ec)) return true;
  if (folder.has_parent_path() && folder.parent_path() != folder && !make_folders(folder.parent_path(), error)) {
    return false;
  }
  // EEXIST is accepted because another program may create the folder between the test above and
  // this call.
  if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) {
    error = errno_text("cannot create", folder);
    return false;
  }
  return true;
}

// Whether the file's last byte is a line break (or the file is empty): an
// append cut short by a crash leaves a line without one, and the next entry
// must then start a line of its own.
bool ends_a_line(int fd) {
  struct stat info {};
  // A failed look counts as no line break. The worst result is an extra blank line, which
  // read_journal skips.
  if (::fstat(fd, &info) != 0) return false;
  if (info.st_size == 0) return true;
  char last = 0;
  return ::pread(fd, &last, 1, info.st_size - 1) == 1 && last == '\n';
}

// Held while one entry is appended, so that entries of two programs writing
// at once never mix.
class FileLock {
 public:
  // A signal can interrupt the wait, so it is taken up again. The lock borrows the descriptor and
  // does not close it.
  explicit FileLock(int fd) : fd_(fd) {
    while (::flock(fd_, LOCK_EX) != 0 && errno == EINTR) {
    }
  }
  ~FileLock() { ::flock(fd_, LOCK_UN); }
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;

 private:
  int fd_;
};

// A write may take only part of the text, so the loop continues from the first byte not yet
// written.
bool write_all(int fd, const std::string& text) {
  std::size_t done = 0;
  while (done < text.size()) {
    const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<std::size_t>(n);
  }
  return true;
}

}  // namespace

std::filesystem::path journal_path() {
  const char* state = std::getenv("XDG_STATE_HOME");
  std::filesystem::path base;
  // Testing the first character rules out an empty value as well as a relative one.
  if (state != nullptr && state[0] == '/') {
    base = state;
  } else if (const char* home = std::getenv("HOME"); home != nullptr && home[0] == '/') {
    base = std::filesystem::path(home) / ".local" / "state";
  } else {
    return {};
  }
  return base / "qolmax" / "journal.jsonl";
}

JournalWriter::~JournalWriter() {
  if (fd_ >= 0) ::close(fd_);
}

bool JournalWriter::open(std::string& error) {
  if (fd_ >= 0) return true;
  if (path_.empty()) {
    error = "no folder for the journal: neither XDG_STATE_HOME nor HOME names an absolute folder";
    return false;
  }
  if (!make_folders(path_.parent_path(), error)) return false;
  // Not through a link: the journal is the user's own file.
  const int fd = ::open(path_.c_str(), O_RDWR | O_APPEND | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (fd < 0) {
    error = errno_text("cannot open the journal", path_);
    return false;
  }
  struct stat info {};
  // Asks the open descriptor, not the path, so the answer is about the very file that will be
  // written.
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    error = "the journal " + path_.string() + " is not a regular file";
    ::close(fd);
    return false;
  }
  // The mode given to open applies only to a new file. An existing one at 0644 has 0644 & 0077 =
  // 0044 left over and is narrowed to 0600.
  if ((info.st_mode & 0077) != 0 && ::fchmod(fd, 0600) != 0) {
    error = errno_text("cannot make the journal private:", path_);
    ::close(fd);
    return false;
  }
  // Set only after every check has passed, so after a failure is_open() stays false and open may
  // be tried again.
  fd_ = fd;
  return true;
}

bool JournalWriter::append(const JournalEntry& entry, std::string& error) {
  if (fd_ < 0 && !open(error)) return false;
  // Compact output escapes line breaks inside texts, which keeps an entry on one line. Invalid
  // UTF-8 is replaced, where the default handler would throw.
  std::string line = entry_to_json(entry).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
  const FileLock lock(fd_);
  // Looked at under the lock, so another program's append cannot change the end of the file before
  // this write.
  if (!ends_a_line(fd_)) line.insert(line.begin(), '\n');
  if (!write_all(fd_, line) || ::fdatasync(fd_) != 0) {
    error = errno_text("cannot write to the journal", path_);
    return false;
  }
  return true;
}

JournalContents read_journal(const std::filesystem::path& path) {
  JournalContents contents;
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    std::error_code ec;
    if (std::filesystem::exists(path, ec)) contents.warnings.push_back("cannot read " + path.string());
    return contents;
  }
  std::string text;
  // Blank and damaged lines are counted too, so an entry's number is its real line in the file.
  for (int line = 1; std::getline(in, text); ++line) {
    if (text.empty()) continue;
    const nlohmann::json object = nlohmann::json::parse(text, nullptr, false);
    std::string error = "not JSON";
    std::optional<JournalEntry> entry;
    if (!object.is_discarded()) entry = entry_from_json(object, error);
    if (!entry) {
      contents.warnings.push_back("line " + std::to_string(line) + ": damaged entry skipped (" + error + ")");
      continue;
    }
    entry->line = line;
    contents.entries.push_back(std::move(*entry));
  }
  return contents;
}

std::vector<JournalEntry> last_command_entries(const JournalContents& contents) {
  std::vector<JournalEntry> last;
  if (contents.entries.empty()) return last;
  // Matches by id over the whole file, so the command's entries are found even when another
  // program's lie between them.
  const std::string& id = contents.entries.back().command_id;
  for (const JournalEntry& entry : contents.entries) {
    if (entry.command_id == id) last.push_back(entry);
  }
  return last;
}

}  // namespace ops
