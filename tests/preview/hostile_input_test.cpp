// Damaged and crafted files must give a preview or no content, never a
// crash or a read out of bounds (the suite runs under ASan and UBSan).

#include <random>
#include <string>

#include <gtest/gtest.h>

#include "preview/sheets/sheet_reader.h"
#include "preview/sheets/sheet_zip.h"
#include "preview/syntax/colour_text.h"
#include "preview/text/text_encoding.h"
#include "workbook_fixtures.h"

namespace quorin::preview {
namespace {

using namespace fixtures;

// Truncates or flips a few bytes of the text, chosen by the generator.
std::string damaged(std::string bytes, std::mt19937& random) {
  // Both branches below take a remainder by the size, so an empty string must leave here: the
  // modulo would divide by zero.
  if (bytes.empty()) return bytes;
  // About one call in three cuts the text. The new length is 0 to size - 1, so a cut drops at
  // least one byte and may leave nothing.
  if (random() % 3 == 0) {
    bytes.resize(random() % bytes.size());
    return bytes;
  }
  // One to eight draws. A position can come up twice and a new byte can equal the old one, so a
  // round may change fewer bytes than this.
  const int flips = 1 + static_cast<int>(random() % 8);
  for (int i = 0; i < flips; ++i) bytes[random() % bytes.size()] = static_cast<char>(random());
  return bytes;
}

// Cells of several kinds: a shared string, a number under style 1 (whose format 200 is a date
// pattern), an error, an inline string and a boolean. Row 2 is skipped, and sheet B gives no cell
// references, so positions must come from order alone.
Members xlsx_fixture() {
  return xlsx_members(
      {{"A",
        R"(<row r="1"><c r="A1" t="s"><v>0</v></c><c r="B1" s="1"><v>45000.5</v></c><c r="C1" t="e"><v>#REF!</v></c></row>)"
        R"(<row r="3"><c r="B3" t="inlineStr"><is><r><t>x</t></r></is></c><c r="C3" t="b"><v>0</v></c></row>)"},
       {"B", R"(<row><c><v>1</v></c></row>)"}},
      "<si><t>shared</t></si><si><r><t>a</t></r><rPh><t>b</t></rPh></si>",
      R"(<numFmts><numFmt numFmtId="200" formatCode="yyyy\-mm"/></numFmts><cellXfs><xf numFmtId="0"/><xf numFmtId="200"/></cellXfs>)");
}

// The parts depend on each other: the workbook record names rId1, the relationships turn that into
// the path of s.bin, and format 164 links the pattern to the second of the two 47 records. Damage
// to one part therefore also tests how the others are looked up.
Members xlsb_fixture() {
  const std::string sheet = record(0, le<std::uint32_t>(0)) + record(7, cell(0, 0) + le<std::uint32_t>(0)) +
                            record(2, cell(1, 1) + le<std::uint32_t>(0x3FF00000)) +
                            record(6, cell(2, 0) + wide("text")) + record(0, le<std::uint32_t>(4)) +
                            record(62, cell(0, 0) + std::string(1, '\0') + wide("rich"));
  return {{"xl/workbook.bin",
           record(153, le<std::uint32_t>(1)) + record(156, le<std::uint64_t>(0) + wide("rId1") + wide("S"))},
          {"xl/_rels/workbook.bin.rels",
           R"(<Relationships><Relationship Id="rId1" Target="/xl/worksheets/s.bin"/></Relationships>)"},
          {"xl/styles.bin", record(44, le<std::uint16_t>(164) + wide("d/m/yy")) + record(617, "") +
                                record(47, le<std::uint32_t>(0)) +
                                record(47, le<std::uint16_t>(0) + le<std::uint16_t>(164)) + record(618, "")},
          {"xl/sharedStrings.bin", record(19, std::string(1, '\0') + wide("s"))},
          {"xl/worksheets/s.bin", sheet}};
}

// The repeat counts (2 rows, 3 columns) are plain digits in the XML, so a changed byte can turn
// them into other counts or into no number at all.
Members ods_fixture() {
  return {
      {"mimetype", "application/vnd.oasis.opendocument.spreadsheet"},
      {"content.xml",
       R"(<document-content><body><spreadsheet><table name="T"><table-row number-rows-repeated="2">)"
       R"(<table-cell value-type="float" value="1.5" number-columns-repeated="3"/><covered-table-cell/>)"
       R"(<table-cell value-type="string"><p>a<s c="3"/><span>b</span><line-break/>c</p></table-cell></table-row>)"
       R"(<table-row-group><table-row><table-cell value-type="time" time-value="PT1H"/></table-row></table-row-group>)"
       R"(</table></spreadsheet></body></document-content>)"}};
}

// Damages one member at a time and zips the result anew, so that the damage reaches the parser of
// that part instead of stopping at the archive. The results are thrown away: what counts is that
// each call returns.
TEST(HostileInput, DamagedWorkbookPartsNeverCrash) {
  // A fixed seed makes a failure repeatable. The generator is shared by all fixtures, so a new
  // member or an extra draw changes all the damage after it.
  std::mt19937 random(20'240'501);
  for (const Members& fixture : {xlsx_fixture(), xlsb_fixture(), ods_fixture()}) {
    // The whole fixture must read first; if it were refused, the loops below would pass without
    // testing much.
    ASSERT_TRUE(read_sheet_preview_from_bytes(zip_bytes(fixture), 0));
    for (std::size_t member = 0; member < fixture.size(); ++member) {
      for (int round = 0; round < 60; ++round) {
        // A fresh copy each round keeps damage from adding up and leaves the other members whole.
        Members broken = fixture;
        broken[member].second = damaged(broken[member].second, random);
        const std::string bytes = zip_bytes(broken);
        (void)read_sheet_preview_from_bytes(bytes, round % 3);
      }
    }
    // The zip itself damaged.
    const std::string whole = zip_bytes(fixture);
    // damaged() takes its text by value, so each round starts from the whole archive again.
    for (int round = 0; round < 100; ++round) (void)read_sheet_preview_from_bytes(damaged(whole, random), 0);
  }
}

// One member of 2 MiB against a limit of 1 MiB, beside a member of two bytes.
TEST(HostileInput, OversizedZipMembersAreRefused) {
  const std::string bytes = zip_bytes({{"big", std::string(2 << 20, '\0')}, {"small", "ok"}});
  // The source holds the address of bytes, which must outlive both reads.
  const WorkbookSource source{.path = {}, .bytes = &bytes};
  const auto all = [](std::string_view) { return true; };
  // The filter accepts both names, and the one oversized member fails the whole read; no map with
  // only the small one comes back.
  EXPECT_FALSE(read_zip_members(source, all, 1 << 20));
  // With the big member filtered out, the same archive and the same limit succeed.
  const auto small = read_zip_members(
      source, [](std::string_view name) { return name == "small"; }, 1 << 20);
  ASSERT_TRUE(small);
  EXPECT_EQ(small->at("small"), "ok");
}

TEST(HostileInput, RandomBytesDecodeAndColourWithoutFault) {
  std::mt19937 random(7);
  const SyntaxKind kinds[] = {SyntaxKind::Json, SyntaxKind::Xml,  SyntaxKind::Csv,  SyntaxKind::Tsv,
                              SyntaxKind::Toml, SyntaxKind::Ini,  SyntaxKind::Yaml, SyntaxKind::Markdown,
                              SyntaxKind::Log,  SyntaxKind::Diff, SyntaxKind::Plain};
  // Punctuation that the syntaxes use, plus the bytes of two multi-byte UTF-8 characters and 0xFF,
  // which UTF-8 never contains. Bytes are drawn singly, so broken sequences are common.
  const std::string alphabet = "<>!-[]{}\"'\\:,=#;`~*+_|/?\t\r\n 0123456789aezAEZ\xC3\xA9\xE4\xB8\x80\xFF";
  for (int round = 0; round < 300; ++round) {
    // Lengths run from 0 to 399, so empty input can occur too.
    std::string bytes(random() % 400, '\0');
    for (char& c : bytes) c = alphabet[random() % alphabet.size()];
    for (const TextEncoding encoding :
         {TextEncoding::Utf8, TextEncoding::Utf16Le, TextEncoding::Utf16Be, TextEncoding::Gb18030}) {
      (void)detect_encoding(bytes);
      const std::string text = decode_text(bytes, encoding, round % 2 == 0);
      for (const SyntaxKind kind : kinds) {
        // The flag here follows round % 3 and the one for decoding round % 2, so any six rounds in
        // a row try all four pairings.
        const ColouredText coloured = colour_text(text, kind, static_cast<std::uint8_t>(random() % 6), round % 3 == 0);
        // The loop below indexes spans by line number, so a mismatch has to end the test here.
        ASSERT_EQ(coloured.lines.size(), coloured.spans.size());
        for (std::size_t i = 0; i < coloured.lines.size(); ++i) {
          for (const Span& span : coloured.spans[i]) {
            // A span is a half-open range that is never empty: in a line of size 5, 4 to 5 is
            // allowed and 5 to 5 is not.
            ASSERT_LT(span.start, span.end);
            ASSERT_LE(span.end, coloured.lines[i].size());
          }
        }
      }
    }
  }
}

}  // namespace
}  // namespace quorin::preview
