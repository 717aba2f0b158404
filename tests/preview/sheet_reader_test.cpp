/*
 * Checks how workbooks become sheet previews, from the file's bytes to the cells shown. Most tests
 * build an xlsx, xlsb or ods archive in memory and read it by path or straight from bytes; the
 * legacy xls tests start from files in the fixtures directory and need it in place. The expected
 * results cover the used range, the cut to 500 rows and 64 columns, and damaged input, which must
 * give no sheet. The last steps after reading are covered too: storing a result in the preview
 * state and carrying a sheet through its wire form.
 */
#include "preview/sheets/sheet_reader.h"

#include <cstring>
#include <filesystem>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "base/bounded_file.h"
#include "preview/sheets/sheet_cache.h"
#include "preview/sheets/sheet_cell_text.h"
#include "preview/sheets/sheet_preview_wire.h"
#include "preview/sheets/xls_bool_cells.h"
#include "support/temp_dir.h"
#include "workbook_fixtures.h"

namespace quorin::preview {
namespace {

using namespace fixtures;

// Keeps each row at its own length, so a comparison also shows where a row ends and which gaps
// inside it are filled with empty texts. The numeric flags are dropped and have to be checked
// apart.
std::vector<std::vector<std::string>> texts(const SheetPreview& sheet) {
  std::vector<std::vector<std::string>> out;
  for (const auto& row : sheet.rows) {
    out.emplace_back();
    for (const SheetCell& cell : row) out.back().push_back(cell.text);
  }
  return out;
}

TEST(SheetReader, XlsxCellsOfEveryKind) {
  quorin::testing::TempDir dir;
  // E3 is missing between D3 and F3 and must come back as an empty text, while row 2 simply ends
  // after D2 instead of being padded to five cells.
  const std::string data =
      R"(<row r="2"><c r="B2" t="s"><v>0</v></c><c r="C2"><v>2.5</v></c><c r="D2" s="1"><v>25569.5</v></c></row>)"
      R"(<row r="3"><c r="B3" t="b"><v>1</v></c><c r="C3" t="e"><v>#N/A</v></c>)"
      R"(<c r="D3" t="inlineStr"><is><t>in</t><t>line</t></is></c><c r="F3" s="2"><v>1.5</v></c></row>)";
  // The text inside rPh is a phonetic hint and must not be joined to the runs: the result is "rich
  // text" without the x.
  const std::string shared = R"(<si><r><t>rich </t></r><r><t>text</t></r><rPh><t>x</t></rPh></si>)";
  // A cell's s attribute is an index into cellXfs, not a format number. s="1" picks format 14, a
  // date, so 25569.5 reads as 1970-01-01 12:00; s="2" picks the custom [h]:mm, so 1.5 days read as
  // 36:00:00.
  const std::string styles = R"(<numFmts><numFmt numFmtId="170" formatCode="[h]:mm"/></numFmts>)"
                             R"(<cellXfs><xf numFmtId="0"/><xf numFmtId="14"/><xf numFmtId="170"/></cellXfs>)";
  const auto path = dir.write("book.xlsx", zip_bytes(xlsx_members({{"Data", data}}, shared, styles)));
  const auto sheet = read_sheet_preview(path.string(), 0);
  ASSERT_TRUE(sheet);
  EXPECT_EQ(sheet->sheet_names, std::vector<std::string>{"Data"});
  // The used range starts at B2.
  EXPECT_EQ(sheet->first_row, 1U);
  // Both origins count from zero, so B2 gives 1 and 1. The totals measure the used range alone:
  // columns B to F make 5, rows 2 and 3 make 2.
  EXPECT_EQ(sheet->first_col, 1U);
  EXPECT_EQ(sheet->total_rows, 2U);
  EXPECT_EQ(sheet->total_cols, 5U);
  EXPECT_EQ(sheet->shown_cols, 5U);
  EXPECT_EQ(texts(*sheet), (std::vector<std::vector<std::string>>{{"rich text", "2.5", "1970-01-01 12:00"},
                                                                  {"TRUE", "#N/A", "inline", "", "36:00:00"}}));
  EXPECT_FALSE(sheet->rows[0][0].numeric);
  EXPECT_TRUE(sheet->rows[0][2].numeric);
}

TEST(SheetReader, XlsxTextKeepsEntitiesSectionsAndDeclaredNamesApart) {
  // A declared entity is never expanded: only the five named ones and
  // character references are.
  const std::string data = R"(<!-- note --><row><c t="inlineStr"><is><t>a &amp; b &#x4E00;&#20013; &bomb;</t></is></c>)"
                           R"(<c t="str"><v><![CDATA[<x> & y]]></v></c><c t="s"><v>0</v></c></row>)";
  // The shared string adds the remaining named entities, so together with &amp; in the sheet and
  // the hexadecimal and decimal references, each decoded form appears at least once.
  Members members = xlsx_members({{"S", data}}, "<si><t>q&quot;&lt;&gt;</t></si>");
  // The declaration goes into the first member while &bomb; is used in the sheet's data. The
  // document type must not make the read fail, and the reference must stay as written.
  members[0].second = R"(<?xml version="1.0"?><!DOCTYPE w [<!ENTITY bomb "boom">]>)" + members[0].second;
  const auto sheet = read_sheet_preview_from_bytes(zip_bytes(members), 0);
  ASSERT_TRUE(sheet);
  EXPECT_EQ(texts(*sheet), (std::vector<std::vector<std::string>>{{"a & b \u4E00\u4E2D &bomb;", "<x> & y", "q\"<>"}}));
}

TEST(SheetReader, BigSheetsAreCutAndIndexesClamped) {
  quorin::testing::TempDir dir;
  std::string big;
  for (int r = 1; r <= 1000; ++r) {
    big += fmt::format(R"(<row r="{}">)", r);
    // Cells carry no reference, so their columns follow from their order. Each value encodes its
    // place: row 500, column index 63 is 500 * 1000 + 63 = 500063, which is the last cell kept
    // after the cut.
    for (int c = 0; c < 100; ++c) big += fmt::format(R"(<c><v>{}</v></c>)", r * 1000 + c);
    big += "</row>";
  }
  const auto path = dir.write(
      "big.xlsm", zip_bytes(xlsx_members({{"One", "<row><c><v>1</v></c></row>"}, {"Two", ""}, {"Three", big}})));
  // Index 7 is past the three sheets and is clamped to the last one, 2. The totals still report
  // the full 1000 × 100 although only 500 × 64 cells are kept.
  const auto last = read_sheet_preview(path.string(), 7);
  ASSERT_TRUE(last);
  EXPECT_EQ(last->sheet, 2U);
  EXPECT_EQ(last->sheet_names, (std::vector<std::string>{"One", "Two", "Three"}));
  EXPECT_EQ(last->total_rows, 1000U);
  EXPECT_EQ(last->total_cols, 100U);
  EXPECT_EQ(last->shown_cols, 64U);
  ASSERT_EQ(last->rows.size(), 500U);
  EXPECT_EQ(last->rows[499].size(), 64U);
  EXPECT_EQ(last->rows[499][63].text, "500063");

  // An empty sheet is a valid result with no rows, unlike a damaged workbook, which gives no sheet
  // at all.
  const auto empty = read_sheet_preview(path.string(), 1);
  ASSERT_TRUE(empty);
  EXPECT_EQ(empty->total_rows, 0U);
  EXPECT_TRUE(empty->rows.empty());
}

TEST(SheetReader, DamagedWorkbooksGiveNoSheet) {
  quorin::testing::TempDir dir;
  Members missing_sheet = xlsx_members({{"A", ""}});
  // The workbook still lists sheet A, but the part that holds its cells is gone.
  std::erase_if(missing_sheet, [](const auto& m) { return m.first.starts_with("xl/worksheets/"); });
  Members bad_xml = xlsx_members({{"A", "<row><c><v>1</v></row>"}});
  // The reference puts the digit before the letter, so it names no cell; the whole sheet is
  // refused instead of the cell being placed by its order.
  Members bad_reference = xlsx_members({{"A", R"(<row><c r="1A"><v>1</v></c></row>)"}});
  Members no_sheets = xlsx_members({});
  // The cell itself is well formed; the unclosed t element in the shared strings is what spoils
  // the read.
  Members bad_shared = xlsx_members({{"A", R"(<row><c t="s"><v>0</v></c></row>)"}}, "<si><t>x</si>");
  // The names matter along with the bytes, since these cases go through the path reader: damaged
  // parts, archives without a workbook, a cut zip, and files that are no workbook under known and
  // unknown extensions.
  const std::pair<const char*, std::string> cases[] = {
      {"missing-sheet.xlsx", zip_bytes(missing_sheet)},
      {"bad-xml.xlsx", zip_bytes(bad_xml)},
      {"bad-ref.xlsx", zip_bytes(bad_reference)},
      {"no-sheets.xlsx", zip_bytes(no_sheets)},
      {"bad-shared.xlsx", zip_bytes(bad_shared)},
      {"not-a-zip.xlsx", "PK\x03\x04 nothing more"},
      {"not-a-workbook.ods", zip_bytes({{"other.txt", "x"}})},
      {"garbage.xls", std::string(600, 'z')},
      {"unknown.bin", "plain text"},
  };
  for (const auto& [name, bytes] : cases) {
    SCOPED_TRACE(name);
    EXPECT_FALSE(read_sheet_preview(dir.write(name, bytes).string(), 0));
  }
  EXPECT_FALSE(read_sheet_preview((dir.path() / "gone.xlsx").string(), 0));
}

TEST(SheetReader, OdsRepeatsAreCountedNotLaidOut) {
  // The first table covers text: text:s with a count of 2 gives two spaces, and the two paragraphs
  // are joined by one, making "a  b c". The second covers repeats; its last row sits in a header
  // group and holds values, so the million blank rows before it count as part of the sheet.
  const std::string content =
      R"(<office:document-content xmlns:office="o" xmlns:table="t" xmlns:text="x"><office:body><office:spreadsheet>)"
      R"(<table:table table:name="First"><table:table-row><table:table-cell office:value-type="string"><text:p>a<text:s text:c="2"/>b</text:p><text:p>c</text:p></table:table-cell></table:table-row></table:table>)"
      R"(<table:table table:name="Repeats">)"
      R"(<table:table-row table:number-rows-repeated="3"><table:table-cell office:value-type="float" office:value="7" table:number-columns-repeated="100000"/></table:table-row>)"
      R"(<table:table-row table:number-rows-repeated="1000000"><table:table-cell table:number-columns-repeated="16384"/></table:table-row>)"
      R"(<table:table-header-rows><table:table-row><table:table-cell/><table:table-cell office:value-type="boolean" office:boolean-value="true"/>)"
      R"(<table:table-cell office:value-type="date" office:date-value="2024-01-02"/></table:table-row></table:table-header-rows>)"
      R"(</table:table></office:spreadsheet></office:body></office:document-content>)";
  const std::string bytes =
      zip_bytes({{"mimetype", "application/vnd.oasis.opendocument.spreadsheet"}, {"content.xml", content}});
  const auto first = read_sheet_preview_from_bytes(bytes, 0);
  ASSERT_TRUE(first);
  EXPECT_EQ(first->sheet_names, (std::vector<std::string>{"First", "Repeats"}));
  EXPECT_EQ(texts(*first), (std::vector<std::vector<std::string>>{{"a  b c"}}));

  const auto repeats = read_sheet_preview_from_bytes(bytes, 1);
  ASSERT_TRUE(repeats);
  // 3 repeated rows + 1,000,000 blank ones + 1 header row = 1,000,004. The width comes from the
  // cell repeated 100,000 times. Only the first 500 rows and 64 columns are given out.
  EXPECT_EQ(repeats->total_rows, 1'000'004U);
  EXPECT_EQ(repeats->total_cols, 100'000U);
  ASSERT_EQ(repeats->rows.size(), 500U);
  EXPECT_EQ(repeats->rows[0].size(), 64U);
  EXPECT_EQ(repeats->rows[2][63].text, "7");
  // A blank row inside the used range stays in place as an empty row, so the rows after it keep
  // their positions.
  EXPECT_TRUE(repeats->rows[3].empty());
}

TEST(SheetReader, LegacyWorkbooksByPathAndFromMemory) {
  const std::string path = std::string(QUORIN_PREVIEW_FIXTURES) + "/book.xls";
  const auto sheet = read_sheet_preview(path, 0);
  ASSERT_TRUE(sheet);
  EXPECT_EQ(sheet->sheet_names, (std::vector<std::string>{"Figures", "Empty", "Last"}));
  EXPECT_EQ(sheet->total_rows, 2U);
  EXPECT_EQ(sheet->total_cols, 4U);
  EXPECT_EQ(texts(*sheet),
            (std::vector<std::vector<std::string>>{{"label", "42", "2.5"}, {"TRUE", "2024-01-02", "", "line break"}}));
  // The boolean and the date both count as numeric, as in the other formats, though the legacy
  // file stores them differently.
  EXPECT_TRUE(sheet->rows[1][0].numeric);
  EXPECT_TRUE(sheet->rows[1][1].numeric);

  // The same file now goes through the reader that takes bytes, where index 9 is clamped to the
  // last sheet, 2.
  const auto bytes = base::read_bounded_file(path, base::FileKind::Workbook);
  ASSERT_TRUE(bytes);
  const auto last = read_sheet_preview_from_bytes(*bytes, 9);
  ASSERT_TRUE(last);
  EXPECT_EQ(last->sheet, 2U);
  EXPECT_EQ(texts(*last), (std::vector<std::vector<std::string>>{{"only"}}));
  const auto empty = read_sheet_preview_from_bytes(*bytes, 1);
  ASSERT_TRUE(empty);
  EXPECT_EQ(empty->total_rows, 0U);
}

// The fixture's boolean cell (A2 of the used range) rewritten in place:
// its value byte and its is-error byte inside the workbook stream.
TEST(SheetReader, LegacyBooleanAndErrorCellsShowTheirOwnTexts) {
  const auto original =
      base::read_bounded_file(std::string(QUORIN_PREVIEW_FIXTURES) + "/book.xls", base::FileKind::Workbook);
  ASSERT_TRUE(original);
  // 512 bytes of container header, 0x599 to the record within the stream, 4 bytes of record
  // header, then 6 bytes for row, column and format: 1955 in all. The is-error byte follows
  // directly.
  constexpr std::size_t kValue = 512 + 0x599 + 4 + 6;
  // Guards the fixed offset: if the fixture is ever saved anew and the record moves, the test
  // stops here instead of patching some other byte.
  ASSERT_EQ((*original)[kValue], '\x01');
  struct Case {
    char value, is_error;
    const char* text;
    bool numeric;
  };
  // The is-error byte decides how the value byte is read: 0 makes it a boolean, 1 an error code.
  // Only the booleans are numeric.
  for (const Case c : {Case{1, 0, "TRUE", true}, Case{0, 0, "FALSE", true}, Case{0x07, 1, "#DIV/0!", false},
                       Case{0x2A, 1, "#N/A", false}, Case{0x24, 1, "#NUM!", false}}) {
    std::string bytes = *original;
    bytes[kValue] = c.value;
    bytes[kValue + 1] = c.is_error;
    const auto sheet = read_sheet_preview_from_bytes(bytes, 0);
    ASSERT_TRUE(sheet) << c.text;
    EXPECT_EQ(sheet->rows[1][0].text, c.text);
    EXPECT_EQ(sheet->rows[1][0].numeric, c.numeric) << c.text;
  }
}

// Broken containers around the records give no boolean cells, never a
// crash: the library's integers then show as they are.
TEST(SheetReader, LegacyBooleanRecordsOfBrokenContainersAreLeftAlone) {
  const auto original =
      base::read_bounded_file(std::string(QUORIN_PREVIEW_FIXTURES) + "/book.xls", base::FileKind::Workbook);
  ASSERT_TRUE(original);
  // The first sheet holds a single boolean cell, the second none, and an index past the last sheet
  // gives an empty result, not a clamped one.
  EXPECT_EQ(xls_bool_and_error_cells(*original, 0).size(), 1U);
  EXPECT_TRUE(xls_bool_and_error_cells(*original, 1).empty());
  EXPECT_TRUE(xls_bool_and_error_cells(*original, 3).empty());  // past the last worksheet
  // Cuts the file every 97 bytes, starting from nothing at all. The results are ignored because
  // any answer will do as long as the call returns.
  for (std::size_t cut = 0; cut < original->size(); cut += 97) {
    (void)xls_bool_and_error_cells(std::string_view(*original).substr(0, cut), 0);
  }
  // The fixed seed makes each run damage the same bytes. Each round starts from a fresh copy and
  // overwrites up to eight of them, so damage does not pile up between rounds.
  std::mt19937 random(7);
  for (int round = 0; round < 200; ++round) {
    std::string bytes = *original;
    for (int flip = 0; flip < 8; ++flip) bytes[random() % bytes.size()] = static_cast<char>(random());
    (void)xls_bool_and_error_cells(bytes, 0);
  }
}

TEST(SheetReader, ArchiveItemsAreToldByTheirContent) {
  // The bytes come without a file name, so the kind of workbook can only be found from what they
  // hold.
  const std::string xlsx = zip_bytes(xlsx_members({{"S", "<row><c t=\"str\"><v>hi</v></c></row>"}}));
  const auto sheet = read_sheet_preview_from_bytes(xlsx, 0);
  ASSERT_TRUE(sheet);
  EXPECT_EQ(sheet->rows[0][0].text, "hi");
  EXPECT_FALSE(read_sheet_preview_from_bytes("not a workbook", 0));
  // A legacy workbook header with nothing behind it.
  EXPECT_FALSE(
      read_sheet_preview_from_bytes(std::string("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1") + std::string(600, '\0'), 0));
}

TEST(SheetReader, XlsbRecordsOfEveryKind) {
  quorin::testing::TempDir dir;
  const std::string workbook =
      record(153, le<std::uint32_t>(0)) + record(156, le<std::uint64_t>(0) + wide("rId1") + wide("Bin"));
  // The three records 47 form the style list that cells index: style 1 leads to format 14, a date,
  // and style 2 to format 170, [h]:mm.
  const std::string styles = record(44, le<std::uint16_t>(170) + wide("[h]:mm")) + record(617, "") +
                             record(47, le<std::uint16_t>(0) + le<std::uint16_t>(0)) +
                             record(47, le<std::uint16_t>(0) + le<std::uint16_t>(14)) +
                             record(47, le<std::uint16_t>(0) + le<std::uint16_t>(170)) + record(618, "");
  const std::string shared = record(19, std::string(1, '\0') + wide("shared"));
  // Row 1 is left out and must appear as an empty row between the two given. The low two bits of
  // the RK number mark an integer and a division by 100. Bytes after the double in record 9 are
  // ignored, and the blank cell in column 9 does not widen the sheet, so it stays at 4 columns.
  const std::string sheet =
      record(0, le<std::uint32_t>(0)) + record(7, cell(0, 0) + le<std::uint32_t>(0)) +
      record(2, cell(1, 0) + le<std::uint32_t>((12345U << 2) | 3U)) +  // 123.45 as an RK integer / 100
      record(5, cell(2, 1) + le<double>(25569.5)) + record(0, le<std::uint32_t>(2)) +
      record(4, cell(0, 0) + std::string(1, '\1')) + record(3, cell(1, 0) + std::string(1, '\x2A')) +
      record(6, cell(2, 0) + wide("text")) + record(9, cell(3, 2) + le<double>(1.5) + "formula bytes") +
      record(1, cell(9, 0));
  const Members members{{"xl/workbook.bin", workbook},
                        {"xl/_rels/workbook.bin.rels",
                         R"(<Relationships><Relationship Id="rId1" Target="worksheets/sheet1.bin"/></Relationships>)"},
                        {"xl/styles.bin", styles},
                        {"xl/sharedStrings.bin", shared},
                        {"xl/worksheets/sheet1.bin", sheet}};
  // Index 3 is past the only sheet and is clamped to it.
  const auto preview = read_sheet_preview(dir.write("book.xlsb", zip_bytes(members)).string(), 3);
  ASSERT_TRUE(preview);
  EXPECT_EQ(preview->sheet_names, std::vector<std::string>{"Bin"});
  EXPECT_EQ(preview->total_rows, 3U);
  EXPECT_EQ(preview->total_cols, 4U);
  EXPECT_EQ(texts(*preview), (std::vector<std::vector<std::string>>{
                                 {"shared", "123.45", "1970-01-01 12:00"}, {}, {"TRUE", "#N/A", "text", "36:00:00"}}));
  // The same workbook as an archive item is told by its content.
  EXPECT_TRUE(read_sheet_preview_from_bytes(zip_bytes(members), 0));

  // A record that claims more bytes than the part holds ends the sheet as unreadable.
  Members truncated = members;
  // Record 5 stops after its cell header, with no double behind it. Replacing back() works only
  // while the sheet is the last entry in members.
  truncated.back().second = record(0, le<std::uint32_t>(0)) + record(5, cell(0, 0));
  EXPECT_FALSE(read_sheet_preview(dir.write("short.xlsb", zip_bytes(truncated)).string(), 0));
}

TEST(SheetCache, AppliedSheetsGetColumnWidthsFailuresAreMarked) {
  SheetPreviewFields state;
  // Both keys start as in flight. Applying a result must clear its key whether it brought a sheet
  // or not.
  state.sheet_in_flight = {1, 2};
  SheetPreview sheet;
  sheet.shown_cols = 3;
  sheet.rows = {{{"ab", false}, {std::string(60, 'x'), false}}, {{"\u4E00\u4E01", false}}};
  apply_sheet_result(state, SheetPreviewResult{.path = "/b.xlsx", .sheet = sheet, .key = 1});
  apply_sheet_result(state, SheetPreviewResult{.path = "/c.xlsx", .sheet = std::nullopt, .key = 2});
  EXPECT_TRUE(state.sheet_in_flight.empty());
  // A width is the longest text in characters plus 2, with the text capped at 40: "ab" gives 4, 60
  // letters give 42. The two ideographs share the first column and count as 2, not as their 6
  // bytes. A shown column without cells gets 3.
  EXPECT_EQ(state.sheet_cache.at(1).col_widths, (std::vector<float>{4.0F, 42.0F, 3.0F}));
  EXPECT_TRUE(state.sheet_failed.contains(2));
  EXPECT_TRUE(is_sheet_done(state, 1));
  // A failed key counts as done as well, just like one with a cached sheet.
  EXPECT_TRUE(is_sheet_done(state, 2));
}


// The legacy reader's library overruns its buffers on this file; read in a
// child process, it costs the preview and nothing else.
TEST(SheetReader, ALegacyWorkbookThatOverrunsTheLibraryGivesNoPreview) {
  // Both ways in, by path and from bytes, must report the failure as a missing sheet and leave
  // this process able to go on reading.
  const std::string path = std::string(QUORIN_PREVIEW_FIXTURES) + "/overrunning.xls";
  EXPECT_FALSE(read_sheet_preview(path, 0));
  const auto bytes = base::read_bounded_file(path, base::FileKind::Workbook);
  ASSERT_TRUE(bytes);
  EXPECT_FALSE(read_sheet_preview_from_bytes(*bytes, 0));
  // The good workbook still reads afterwards.
  EXPECT_TRUE(read_sheet_preview(std::string(QUORIN_PREVIEW_FIXTURES) + "/book.xls", 0));
}

TEST(SheetPreviewWire, CarriesASheetWholeAndRefusesAnythingElse) {
  SheetPreview sheet;
  sheet.sheet_names = {"One", "Two"};
  sheet.sheet = 1;
  sheet.total_rows = 700;
  sheet.total_cols = 3;
  sheet.shown_cols = 3;
  sheet.first_row = 9;
  sheet.first_col = 2;
  // An empty row and empty cells before a filled one are included because they must survive the
  // trip without being dropped or shifted.
  sheet.rows = {{{"label", false}, {"42", true}}, {}, {{"", false}, {"", false}, {"x", false}}};
  const std::string bytes = encode_sheet_preview(sheet);
  const auto back = decode_sheet_preview(bytes);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->sheet_names, sheet.sheet_names);
  EXPECT_EQ(back->sheet, 1U);
  EXPECT_EQ(back->total_rows, 700U);
  EXPECT_EQ(back->shown_cols, 3U);
  EXPECT_EQ(back->first_row, 9U);
  EXPECT_EQ(back->first_col, 2U);
  EXPECT_EQ(back->rows, sheet.rows);
  // Each proper prefix must be refused, the empty one included, so a message cut off at any byte
  // is not taken for a shorter sheet. The extra byte below checks the other end.
  for (std::size_t cut = 0; cut < bytes.size(); ++cut) {
    EXPECT_FALSE(decode_sheet_preview(std::string_view(bytes).substr(0, cut))) << cut;
  }
  EXPECT_FALSE(decode_sheet_preview(bytes + "z"));
  SheetPreview wide = sheet;
  // The encoder writes a row of one cell more than kSheetCols without complaint; the decoder is
  // the side that refuses it.
  wide.rows[1].assign(kSheetCols + 1, SheetCell{});
  EXPECT_FALSE(decode_sheet_preview(encode_sheet_preview(wide)));
}

}  // namespace
}  // namespace quorin::preview
