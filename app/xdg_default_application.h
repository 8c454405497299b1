#pragma once
// The desktop's default application for a MIME type, the way xdg-mime looks
// it up: the [Default Applications] (then [Added Associations]) groups of
// the mimeapps.list files along XDG_CONFIG_HOME, XDG_CONFIG_DIRS,
// XDG_DATA_HOME/applications and XDG_DATA_DIRS/applications (desktop-
// specific files first), and the desktop entry found in the applications
// folders of the data directories.

#include <QString>
#include <QStringList>
#include <optional>

namespace qolmax {

// The desktop entry file (absolute path) of the default application for
// `mime_type`; nullopt when none is set or its entry is missing.
std::optional<QString> default_desktop_entry(const QString& mime_type);

// The program of an entry's Exec line: its first word, unquoted as the
// desktop entry rules quote, looked up along PATH when it has no '/'.
// nullopt when the entry has no Exec line or the program is not executable.
std::optional<QString> desktop_entry_program(const QString& entry_path);

// The first word of an Exec value, unquoted; empty when malformed.
QString exec_program_word(const QString& exec_value);

}  // namespace qolmax
