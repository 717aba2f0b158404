/*
 * Checks how text is split into lines and coloured: which syntax a path selects, which spans each
 * syntax yields, and how tabs, long lines and chunk limits are handled. Colouring takes a start
 * state and returns an end state, where 0 is the normal one, so a comment or code fence left open
 * in one chunk can carry on in the next. Most tests call the colouring function directly on
 * literal text. The chunk test goes through a real file and passes the state from one read to the
 * following one.
 */
#include "preview/syntax/colour_text.h"

#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "preview/syntax/syntax_kind.h"
#include "preview/text/text_chunk_reader.h"
#include "support/temp_dir.h"

namespace quorin::preview {
namespace {

// The spans of a one-line text as (text, kind) pairs, easier to read in a
// table than offsets.
using Piece = std::pair<std::string, SpanKind>;

// The offsets of a span refer to the returned line, in which tabs are already widened, so the text
// is cut from that and not from the argument. Text without a span does not appear in the result.
// An input that yields no line makes at(0) throw, which fails the test.
std::vector<Piece> pieces(SyntaxKind kind, std::string_view line, std::uint8_t state = 0) {
  const ColouredText coloured = colour_text(line, kind, state, false);
  std::vector<Piece> out;
  for (const Span& span : coloured.spans.at(0)) {
    out.emplace_back(coloured.lines[0].substr(span.start, span.end - span.start), span.kind);
  }
  return out;
}

using K = SpanKind;

// The extension is compared without regard to case. Cargo.lock and .env are recognised by their
// whole names, and what matches neither way is plain text.
TEST(SyntaxKind, ComesFromTheExtensionElseTheName) {
  EXPECT_EQ(syntax_kind("/a/b.JSON"), SyntaxKind::Json);
  EXPECT_EQ(syntax_kind("/a/Cargo.lock"), SyntaxKind::Toml);
  EXPECT_EQ(syntax_kind("/a/.env"), SyntaxKind::Ini);
  EXPECT_EQ(syntax_kind("/a/x.env"), SyntaxKind::Ini);
  EXPECT_EQ(syntax_kind("/a/pic.svg"), SyntaxKind::Xml);
  EXPECT_EQ(syntax_kind("/a/notes.txt"), SyntaxKind::Plain);
  EXPECT_EQ(syntax_kind("/a/README"), SyntaxKind::Plain);
}

TEST(ColourText, EachSyntaxColoursItsConstructs) {
  struct Case {
    SyntaxKind kind;
    std::string line;
    std::vector<Piece> expected;
  };
  // The expected lists hold coloured pieces only, so gaps are part of the check: the word "text"
  // between two tags has no entry. Several rows pin down limits. A semicolon after an INI value
  // starts no comment, and the number there keeps its comma, as "42,". Seven hashes make no
  // Markdown heading. In a log line "stderr" does not count as an error, so the warning decides
  // the colour of the line, and a level word that comes after 96 other characters is not noticed.
  const Case cases[] = {
      {SyntaxKind::Json,
       R"({"a": "b\"c", "n": -1.5e3, "t": true} // x)",
       {{"{", K::Punctuation},
        {"\"a\"", K::Key},
        {":", K::Punctuation},
        {"\"b\\\"c\"", K::String},
        {",", K::Punctuation},
        {"\"n\"", K::Key},
        {":", K::Punctuation},
        {"-1.5e3", K::Number},
        {",", K::Punctuation},
        {"\"t\"", K::Key},
        {":", K::Punctuation},
        {"true", K::Keyword},
        {"}", K::Punctuation},
        {"// x", K::Comment}}},
      {SyntaxKind::Xml,
       R"(<?xml version="1.0"?><a href='x'/>)",
       {{"<?", K::Punctuation},
        {"xml", K::Keyword},
        {"version", K::Key},
        {"=", K::Punctuation},
        {"\"1.0\"", K::String},
        {"?", K::Punctuation},
        {">", K::Punctuation},
        {"<", K::Punctuation},
        {"a", K::Heading},
        {"href", K::Key},
        {"=", K::Punctuation},
        {"'x'", K::String},
        {"/", K::Punctuation},
        {">", K::Punctuation}}},
      {SyntaxKind::Xml,
       "</b> text <!-- c --> <![CDATA[ raw ]]>",
       {{"</", K::Punctuation},
        {"b", K::Heading},
        {">", K::Punctuation},
        {"<!-- c -->", K::Comment},
        {"<![CDATA[", K::Punctuation},
        {"]]>", K::Punctuation}}},
      {SyntaxKind::Ini,
       "  name = \"x\" ; 42, true",
       {{"name", K::Key}, {"=", K::Punctuation}, {"\"x\"", K::String}, {"42,", K::Number}, {"true", K::Keyword}}},
      {SyntaxKind::Ini, "port = 8080", {{"port", K::Key}, {"=", K::Punctuation}, {"8080", K::Number}}},
      {SyntaxKind::Ini, "; note", {{"; note", K::Comment}}},
      {SyntaxKind::Ini, "[section]  ", {{"[section]", K::Heading}}},
      {SyntaxKind::Toml,
       "a = { b = 1, c = false } # end",
       {{"a", K::Key},
        {"=", K::Punctuation},
        {"{", K::Punctuation},
        {"b", K::Key},
        {"=", K::Punctuation},
        {"1", K::Number},
        {",", K::Punctuation},
        {"c", K::Key},
        {"=", K::Punctuation},
        {"false", K::Keyword},
        {"}", K::Punctuation},
        {"# end", K::Comment}}},
      {SyntaxKind::Yaml, "on: yes", {{"on", K::Key}, {":", K::Punctuation}, {"yes", K::Keyword}}},
      {SyntaxKind::Yaml,
       "- port: 8080 # web",
       {{"-", K::Punctuation}, {"port", K::Key}, {":", K::Punctuation}, {"8080", K::Number}, {"# web", K::Comment}}},
      {SyntaxKind::Yaml,
       "--- [a, ~]",
       {{"---", K::Heading}, {"[", K::Punctuation}, {",", K::Punctuation}, {"~", K::Keyword}, {"]", K::Punctuation}}},
      {SyntaxKind::Yaml, "text: |-", {{"text", K::Key}, {":", K::Punctuation}, {"|-", K::Punctuation}}},
      {SyntaxKind::Markdown, "## Title", {{"## Title", K::Heading}}},
      {SyntaxKind::Markdown, "####### not", {}},
      {SyntaxKind::Markdown, "- item `code` x", {{"-", K::Number}, {"`code`", K::String}}},
      {SyntaxKind::Markdown, "12. step", {{"12.", K::Number}}},
      {SyntaxKind::Markdown, "> quoted", {{"> quoted", K::Comment}}},
      {SyntaxKind::Markdown, "* * *", {{"* * *", K::Punctuation}}},
      {SyntaxKind::Log, "2024-01-01 ERROR disk full", {{"2024-01-01 ERROR disk full", K::Error}}},
      {SyntaxKind::Log, "INFO: started", {{"INFO", K::Keyword}}},
      {SyntaxKind::Log, "stderr: warning soon", {{"stderr: warning soon", K::Number}}},
      {SyntaxKind::Log, std::string(96, '.') + " error", {}},
      {SyntaxKind::Diff, "--- a/file", {{"--- a/file", K::Heading}}},
      {SyntaxKind::Diff, "@@ -1 +1 @@", {{"@@ -1 +1 @@", K::Keyword}}},
      {SyntaxKind::Diff, "-gone", {{"-gone", K::Error}}},
      {SyntaxKind::Diff, "+new", {{"+new", K::String}}},
      {SyntaxKind::Diff, "\\ No newline", {{"\\ No newline", K::Comment}}},
      {SyntaxKind::Plain, "{\"a\": 1}", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    // Compares the complete list in order, so an extra or a split span fails as well.
    EXPECT_EQ(pieces(c.kind, c.line), c.expected);
  }
}

TEST(ColourText, CsvFieldsTakeColumnColours) {
  // The quoted field contains a comma and doubled quotes and must stay one field. The empty field
  // after it gets no span but still takes up column 2, so "d" is in column 3.
  const ColouredText csv = colour_text(R"(a,"b,""c""",,d,e,f,g)", SyntaxKind::Csv, 0, false);
  std::vector<std::pair<std::string, int>> fields;
  for (const Span& span : csv.spans[0]) {
    // Separators have spans too; they are dropped here to leave the fields.
    if (span.kind == SpanKind::Field)
      fields.emplace_back(csv.lines[0].substr(span.start, span.end - span.start), span.column);
  }
  // Colours repeat after six columns: "g" is the seventh field, index 6, and gets column 0 again.
  EXPECT_EQ(fields, (std::vector<std::pair<std::string, int>>{
                        {"a", 0}, {R"("b,""c""")", 1}, {"d", 3}, {"e", 4}, {"f", 5}, {"g", 0}}));
  const ColouredText tsv = colour_text("x\ty", SyntaxKind::Tsv, 0, false);
  // The tab separator is one Punctuation span, widened to four spaces.
  EXPECT_EQ(tsv.lines[0], "x    y");
  // Offsets count in the widened line: the tab covers 1 to 5 and "y" starts at 5. The last number
  // is the column and stays 0 for the separator.
  EXPECT_EQ(tsv.spans[0], (SpanList{{0, 1, K::Field, 0}, {1, 5, K::Punctuation, 0}, {5, 6, K::Field, 1}}));
}

TEST(ColourText, TabsWidenAndLongLinesAreCut) {
  const ColouredText tabbed = colour_text("\t\"s\"", SyntaxKind::Json, 0, false);
  EXPECT_EQ(tabbed.lines[0], "    \"s\"");
  // The leading tab has become four spaces, so the three characters of the string run from 4 to 7.
  EXPECT_EQ(tabbed.spans[0], (SpanList{{4, 7, K::String, 0}}));

  // One bracket and then six characters per item, so items start at 1, 7, 13 and so on. The one
  // starting at 997 is a string that the cut at 1000 splits.
  std::string minified = "[";
  while (minified.size() < 5000) minified += "\"abc\",";
  const ColouredText cut = colour_text(minified, SyntaxKind::Json, 0, false);
  // The first 1000 characters are kept and the marker is appended after them, outside the coloured
  // part.
  EXPECT_EQ(cut.lines[0], minified.substr(0, 1000) + " \u2026");
  for (const Span& span : cut.spans[0]) EXPECT_LE(span.end, 1000U);
  // The string that was cut still has a span, shortened to end exactly at the cut, and the marker
  // after it has none.
  EXPECT_EQ(cut.spans[0].back().end, 1000U);
}

TEST(ColourText, LinesSplitAtNewlinesAndChunkEnds) {
  // The carriage return goes with the newline. A final newline opens one more, empty line, unless
  // the last argument is true, as in the next check.
  EXPECT_EQ(colour_text("a\r\nb\n", SyntaxKind::Plain, 0, false).lines, (std::vector<std::string>{"a", "b", ""}));
  EXPECT_EQ(colour_text("a\r\nb\n", SyntaxKind::Plain, 0, true).lines, (std::vector<std::string>{"a", "b"}));
  // Empty input gives no lines at all, not a single empty one.
  EXPECT_TRUE(colour_text("", SyntaxKind::Plain, 0, false).lines.empty());
  std::string many;
  // 600 lines are more than one chunk takes, so the result stops at the limit.
  for (int i = 0; i < 600; ++i) many += "x\n";
  EXPECT_EQ(colour_text(many, SyntaxKind::Plain, 0, false).lines.size(), kMaxChunkLines);
}

// A multi-line construct opened near the end of the first 500-line chunk
// goes on colouring the next chunk, read by a continuation.
TEST(ColourText, StateCrossesChunkBoundaries) {
  struct Case {
    const char* name;
    std::string opener;
    std::string inside;
    std::string closer;
    std::string after;                    // a line that colours only in the normal state
    std::optional<SpanKind> inside_kind;  // the first span of the inside line, if any
  };
  // The inside lines are chosen to look different when the state is lost. The tag inside CDATA and
  // the heading inside the code fence would be coloured in the normal state and have to stay bare,
  // while the comment text and the attribute get their colour only from the construct opened
  // before them.
  const Case cases[] = {
      {"doc.xml", "<!-- open", "still comment", "-->", "<x/>", K::Comment},
      {"doc.xml", "<a", "href=\"x\"", ">", "<x/>", K::Key},
      {"doc.xml", "<![CDATA[", "<b>not a tag</b>", "]]>", "<x/>", std::nullopt},
      {"doc.md", "```", "# not a heading", "```", "# heading", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name + (" " + c.opener));
    quorin::testing::TempDir dir;
    std::string content;
    // 499 plain lines and the opener make exactly 500, so the opener is the last line of the first
    // chunk and its inside is the first of the second.
    for (int i = 0; i < 499; ++i) content += "plain\n";
    content += c.opener + "\n" + c.inside + "\n" + c.closer + "\n" + c.after + "\n";
    const auto path = dir.write(c.name, content).string();
    const TextPreviewResult first = read_text_chunk(TextDecodeJob{.path = path});
    ASSERT_EQ(first.status, kTextMore);
    ASSERT_EQ(first.lines.back(), c.opener);
    // Zero would mean that the chunk ended in the normal state and the open construct was
    // forgotten.
    EXPECT_NE(first.syntax_state, 0);
    // A continuation needs the offset, the encoding and the syntax state of the chunk before it;
    // without the state it would start as if nothing were open.
    const TextPreviewResult second = read_text_chunk(TextDecodeJob{.path = path,
                                                                   .start_offset = first.next_offset,
                                                                   .encoding = first.encoding,
                                                                   .syntax_state = first.syntax_state});
    // The inside, the closer, the line after it, and an empty line from the final newline.
    ASSERT_EQ(second.lines.size(), 4U);
    ASSERT_EQ(second.lines[0], c.inside);
    if (c.inside_kind) {
      ASSERT_FALSE(second.spans[0].empty());
      EXPECT_EQ(second.spans[0][0].kind, *c.inside_kind);
    } else {
      EXPECT_TRUE(second.spans[0].empty());
    }
    // After the closer the syntax is back to normal.
    EXPECT_EQ(second.syntax_state, 0);
    // Index 2 is the line after the closer. In the CDATA and fence cases it would be bare if the
    // construct were still open.
    EXPECT_FALSE(second.spans[2].empty());
  }
}

TEST(ColourText, XmlCommentSpansEveryLineItCovers) {
  // The comment opens in the middle of the first line and closes in the middle of the fourth.
  // Spans do not cross lines, so it is split into one for each line that has text.
  const ColouredText text = colour_text("<a/><!-- one\ntwo\n\nend --><b/>", SyntaxKind::Xml, 0, false);
  ASSERT_EQ(text.lines.size(), 4U);
  // "<a/>" takes the first four characters; the comment runs from there to the end of the line at
  // 12.
  EXPECT_EQ(text.spans[0].back(), (Span{4, 12, K::Comment, 0}));
  EXPECT_EQ(text.spans[1], (SpanList{{0, 3, K::Comment, 0}}));
  EXPECT_TRUE(text.spans[2].empty());  // an empty line has nothing to colour
  EXPECT_EQ(text.spans[3][0], (Span{0, 7, K::Comment, 0}));
  // Normal colouring resumes right behind the closing "-->", on the same line.
  EXPECT_EQ(text.spans[3][1], (Span{7, 8, K::Punctuation, 0}));
  EXPECT_EQ(text.end_state, 0);
}

}  // namespace
}  // namespace quorin::preview
