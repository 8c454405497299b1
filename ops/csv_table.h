#pragma once
// A table read from a CSV file (RFC 4180, through libcsv): a header row of
// column names, then rows of cells, each row with the line of the file it
// starts on. Read as spreadsheets write them: a UTF-8 byte-order mark is
// dropped, CRLF and LF both end rows, and a file whose header is separated
// by ';' (as spreadsheets do in locales with a decimal comma) is read with
// ';'. Cells are taken as text, never evaluated.

#include <string>
#include <string_view>
#include <vector>

namespace ops {

struct CsvRow {
  int line = 0;  // line of the file the row starts on
  std::vector<std::string> cells;
};

struct CsvTable {
  std::vector<std::string> header;
  int header_line = 0;
  std::vector<CsvRow> rows;
  char separator = ',';
};

// false with `error` ("line N: ...") for text that is no CSV (a quote left
// open, a stray quote inside an unquoted cell) or holds no header row.
bool read_csv_table(std::string_view text, CsvTable& table, std::string& error);

}  // namespace ops
