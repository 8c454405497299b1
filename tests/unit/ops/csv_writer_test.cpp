// The CSV writer: RFC 4180 quoting and line ends, and the apostrophe that
// keeps a spreadsheet from running a cell as a formula.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "csv_rows.h"
#include "ops/csv_writer.h"

namespace ops {
namespace {

std::string row_text(const std::vector<std::string>& cells) {
  CsvWriter writer;
  writer.add_row(cells);
  return writer.text();
}

TEST(CsvWriter, QuotesOnlyTheCellsThatNeedItAndEndsRowsWithCrLf) {
  const struct {
    std::vector<std::string> cells;
    std::string text;
  } cases[] = {
      {{"plain", "room 3.12"}, "plain,room 3.12\r\n"},
      {{"say \"hi\""}, "\"say \"\"hi\"\"\"\r\n"},
      {{"a,b", "c"}, "\"a,b\",c\r\n"},
      {{"line one\r\nline two", "x\ny"}, "\"line one\r\nline two\",\"x\ny\"\r\n"},
      {{"", "", ""}, ",,\r\n"},
      {{" padded "}, "\" padded \"\r\n"},
      {{"Drucker Büro", "会議室 3.12", "Принтер"}, "Drucker Büro,会議室 3.12,Принтер\r\n"},
      {{}, "\r\n"},
  };
  for (const auto& c : cases) EXPECT_EQ(row_text(c.cells), c.text) << c.text;
}

TEST(CsvWriter, FormulaLikeCellsAreWrittenAsText) {
  const std::pair<const char*, const char*> cases[] = {
      {"=cmd|' /C calc'!A0", "'=cmd|' /C calc'!A0"},
      {"+1", "'+1"},
      {"-2", "'-2"},
      {"@SUM(A1:A9)", "'@SUM(A1:A9)"},
      // Already an apostrophe before a formula: one more, so reading back is exact.
      {"'=x", "''=x"},
      {"'plain", "'plain"},
      {"a=b", "a=b"},
      {"", ""},
  };
  for (const auto& [cell, written] : cases) {
    EXPECT_EQ(formula_guarded(cell), written) << cell;
    EXPECT_EQ(formula_unguarded(written), cell) << written;
  }
  // The quoting applies to the guarded cell.
  EXPECT_EQ(row_text({"=1,2"}), "\"'=1,2\"\r\n");
}

TEST(CsvWriter, WhatItWritesReadsBackCellForCell) {
  const std::vector<std::vector<std::string>> rows = {
      {"key", "value", ""},
      {"\"quoted\", with comma", "two\r\nlines", "=cmd"},
      {"'=x", "日本語", " "},
  };
  CsvWriter writer;
  for (const auto& row : rows) writer.add_row(row);
  test::CsvRows read = test::parse_csv(writer.text());
  for (auto& row : read) {
    for (auto& cell : row) cell = std::string(formula_unguarded(cell));
  }
  EXPECT_EQ(read, rows);
}

}  // namespace
}  // namespace ops
