// Tables read from CSV as spreadsheets write them: quotes, separators inside
// quotes, a byte-order mark, CRLF, ';' as separator, empty cells, non-ASCII
// text, a formula-like cell kept as text, each row with the line it starts
// on, broken quoting refused with its line, and a 10 000-row file.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ops/csv_table.h"

namespace {

using Cells = std::vector<std::string>;

struct Case {
  const char* name;
  std::string text;
  char separator;
  Cells header;
  // The int is the line on which the row starts in the text, not its index among the rows.
  std::vector<std::pair<int, Cells>> rows;
};

class CsvRead : public ::testing::TestWithParam<Case> {};

TEST_P(CsvRead, HeaderRowsAndLines) {
  const Case& c = GetParam();
  ops::CsvTable table;
  std::string error;
  ASSERT_TRUE(ops::read_csv_table(c.text, table, error)) << error;
  EXPECT_EQ(table.separator, c.separator);
  EXPECT_EQ(table.header, c.header);
  // Must stop the test on a mismatch, because the loop below indexes table.rows by the expected
  // count.
  ASSERT_EQ(table.rows.size(), c.rows.size());
  for (std::size_t i = 0; i < c.rows.size(); ++i) {
    EXPECT_EQ(table.rows[i].line, c.rows[i].first) << "row " << i;
    EXPECT_EQ(table.rows[i].cells, c.rows[i].second) << "row " << i;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Files, CsvRead,
    ::testing::Values(
        Case{"plain", "mac,location\n02:80:92:10:00:01,Lab\n", ',', {"mac", "location"},
             {{2, {"02:80:92:10:00:01", "Lab"}}}},
        Case{"quotes_commas_and_doubled_quotes",
             "mac,name\n02:80:92:10:00:01,\"Front, \"\"left\"\"\"\n", ',', {"mac", "name"},
             {{2, {"02:80:92:10:00:01", "Front, \"left\""}}}},
        Case{"bom_crlf_and_no_final_break", "\xEF\xBB\xBFmac,location\r\nA,x\r\nB,y", ',', {"mac", "location"},
             {{2, {"A", "x"}}, {3, {"B", "y"}}}},
        Case{"semicolons_as_a_spreadsheet_writes_them", "mac;location;name\nA;Lab, 2nd floor;\"P;1\"\n", ';',
             {"mac", "location", "name"}, {{2, {"A", "Lab, 2nd floor", "P;1"}}}},
        Case{"empty_cells_and_blank_lines", "mac,name,location\n\nA,,\n,,\nB,n,\n", ',', {"mac", "name", "location"},
             {{3, {"A", "", ""}}, {5, {"B", "n", ""}}}},
        Case{"non_ascii_text", "mac,name\nA,Drucker Büro 3 — Süd\nB,打印机\n", ',', {"mac", "name"},
             {{2, {"A", "Drucker Büro 3 — Süd"}}, {3, {"B", "打印机"}}}},
        Case{"formula_like_cell_is_text", "mac,name\nA,\"=HYPERLINK(\"\"http://x\"\";\"\"y\"\")\"\nB,+1\n", ',',
             {"mac", "name"},
             {{2, {"A", "=HYPERLINK(\"http://x\";\"y\")"}}, {3, {"B", "+1"}}}},
        Case{"quoted_line_break_keeps_the_next_row_line", "mac,location\nA,\"two\nlines\"\nB,z\n", ',',
             {"mac", "location"}, {{2, {"A", "two\nlines"}}, {4, {"B", "z"}}}}),
    [](const ::testing::TestParamInfo<Case>& param) { return std::string(param.param.name); });

TEST(CsvReadErrors, BrokenQuotingAndNoHeaderAreRefusedWithTheirLine) {
  ops::CsvTable table;
  std::string error;
  EXPECT_FALSE(ops::read_csv_table("mac,name\nA,ok\nB,bad\"quote\n", table, error));
  EXPECT_EQ(error.rfind("line 3: ", 0), 0u) << error;
  // Cleared before the next call so that a message left from the previous one cannot satisfy the
  // following check.
  error.clear();
  EXPECT_FALSE(ops::read_csv_table("mac,name\nA,\"never closed\n", table, error));
  EXPECT_EQ(error.rfind("line 2: ", 0), 0u) << error;
  error.clear();
  // Blank lines alone give no header, which is a failure with a message and not an empty table.
  EXPECT_FALSE(ops::read_csv_table("\n\n", table, error));
  EXPECT_FALSE(error.empty());
}

TEST(CsvReadLarge, TenThousandRowsKeepTheirLines) {
  std::string text = "mac,location\r\n";
  for (int i = 0; i < 10000; ++i) text += "02:80:92:00:" + std::to_string(i) + ",\"Room " + std::to_string(i) + "\"\r\n";
  ops::CsvTable table;
  std::string error;
  ASSERT_TRUE(ops::read_csv_table(text, table, error)) << error;
  ASSERT_EQ(table.rows.size(), 10000u);
  EXPECT_EQ(table.rows[9999].line, 10001);
  EXPECT_EQ(table.rows[9999].cells[1], "Room 9999");
}

}  // namespace
