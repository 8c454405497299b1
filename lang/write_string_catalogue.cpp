// Writes the string catalogue lupdate reads: the note for translators
// ("//:"), the English text ("//%") and the ID of every string, message and
// platform text, taken from the tables in resources/. The build runs it, so
// the .ts files can take no English text from anywhere but those tables.
//   write_string_catalogue <output file>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "resources/message_table.h"
#include "resources/string_numbers.h"

namespace {

struct CatalogueEntry {
  std::string id;
  std::string_view note;
  std::string_view english;
  bool counted = false;
};

std::vector<CatalogueEntry> catalogue_entries() {
  using res::StringKind;
  std::vector<CatalogueEntry> entries;
#define QOLMAX_CATALOGUE_STRING(number, name, kind, note, english) \
  entries.push_back({"string." #number, note, english, res::is_count_text(StringKind::kind)});
#define QOLMAX_CATALOGUE_MESSAGE(number, name, note, english) entries.push_back({"string." #number, note, english});
#define QOLMAX_CATALOGUE_PLATFORM(name, note, english) entries.push_back({"platform." #name, note, english});
  QOLMAX_STRINGS(QOLMAX_CATALOGUE_STRING)
  QOLMAX_MESSAGES(QOLMAX_CATALOGUE_MESSAGE)
  QOLMAX_PLATFORM_STRINGS(QOLMAX_CATALOGUE_PLATFORM)
#undef QOLMAX_CATALOGUE_PLATFORM
#undef QOLMAX_CATALOGUE_MESSAGE
#undef QOLMAX_CATALOGUE_STRING
  return entries;
}

// The text as lupdate reads it between the quotes of a "//%" line.
std::string quoted(std::string_view text) {
  std::string out = "\"";
  for (char c : text) {
    if (c == '"' || c == '\\') out += '\\';
    if (c == '\n') {
      out += "\\n";
      continue;
    }
    out += c;
  }
  return out + '"';
}

bool one_line(std::string_view text) { return text.find('\n') == std::string_view::npos; }

void write_catalogue(std::ostream& out, const std::vector<CatalogueEntry>& entries) {
  out << "// Written by the build from resources/string_numbers.h and resources/message_table.h\n"
         "// (lang/write_string_catalogue.cpp): edit those tables, not this file. Never\n"
         "// compiled; lupdate reads it (cmake --build build --target qolmax_lupdate).\n";
  for (const CatalogueEntry& entry : entries) {
    out << "\n//: " << entry.note << "\n//% " << quoted(entry.english) << '\n'
        << (entry.counted ? "QT_TRID_N_NOOP(\"" : "QT_TRID_NOOP(\"") << entry.id << "\");\n";
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: write_string_catalogue <output file>\n";
    return 2;
  }
  const std::vector<CatalogueEntry> entries = catalogue_entries();
  for (const CatalogueEntry& entry : entries) {
    if (entry.note.empty() || !one_line(entry.note)) {
      std::cerr << entry.id << ": the note for translators must be one line of text\n";
      return 1;
    }
  }
  // Written beside the target and renamed over it, so an interrupted build
  // never leaves lupdate half a catalogue.
  const std::filesystem::path target = argv[1];
  std::filesystem::path temporary = target;
  temporary += ".part";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    write_catalogue(out, entries);
    out.flush();
    if (!out) {
      std::cerr << "cannot write " << temporary << '\n';
      return 1;
    }
  }
  std::error_code error;
  std::filesystem::rename(temporary, target, error);
  if (error) {
    std::cerr << "cannot rename " << temporary << " to " << target << ": " << error.message() << '\n';
    std::filesystem::remove(temporary, error);
    return 1;
  }
  return 0;
}
