/*
 * Reads text files, or bytes already in memory, chunk by chunk and checks status, lines, encoding
 * and the offset where the next chunk starts. A first job starts at offset 0 with no encoding;
 * while the status is kTextMore, the next job takes next_offset and the detected encoding from the
 * result before. Text that ends in a newline yields one more, empty, line in its last chunk, which
 * is why many expected counts are one above the number of newlines.
 */
#include "preview/text/text_chunk_reader.h"

#include <string>

#include <gtest/gtest.h>

#include "support/temp_dir.h"

namespace quorin::preview {
namespace {

std::string numbered_lines(int count) {
  std::string text;
  for (int i = 0; i < count; ++i) text += "line " + std::to_string(i) + "\n";
  return text;
}

// Writes the content afresh on each call, so a test that continues from an offset must pass the
// same bytes again. The key 7 is arbitrary and is checked to come back in the result.
TextPreviewResult read_file(const quorin::testing::TempDir& dir, std::string_view name, std::string_view content,
                            std::uint64_t offset = 0, std::optional<TextEncoding> encoding = std::nullopt) {
  const auto path = dir.write(name, content);
  return read_text_chunk(TextDecodeJob{.path = path.string(), .key = 7, .start_offset = offset, .encoding = encoding});
}

TEST(TextChunkReader, ChunksStopAtTheirLimits) {
  quorin::testing::TempDir dir;
  struct Case {
    const char* name;
    std::string content;
    std::uint64_t status;
    std::size_t lines;
    std::uint64_t next_offset;
  };
  // This has to pass the 500-line limit while staying small in bytes. The first 500 lines take 10
  // * 7 + 90 * 8 + 400 * 9 = 4390 bytes, which is the expected next offset.
  const std::string ten_thousand = numbered_lines(10'000);
  // In "wide", two lines of 100'001 bytes each give the offset 200'002, and the third does not
  // fit. "unending" has no newline to cut at, yet is complete as one shortened line. A complete
  // text reports a next offset of 0.
  const Case cases[] = {
      {"small", numbered_lines(10), kTextComplete, 11, 0},  // the final newline opens an empty last line
      {"many", ten_thousand, kTextMore, 500, numbered_lines(500).size()},
      // Long lines: the byte limit cuts after the last whole line.
      {"wide", std::string(100'000, 'a') + "\n" + std::string(100'000, 'b') + "\n" + std::string(100'000, 'c') + "\n",
       kTextMore, 2, 200'002},
      {"unending", std::string(1'000'000, 'x'), kTextComplete, 1, 0},
      {"no-final-newline", "a\nb", kTextComplete, 2, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const TextPreviewResult result = read_file(dir, c.name, c.content);
    EXPECT_EQ(result.status, c.status);
    EXPECT_EQ(result.lines.size(), c.lines);
    // Spans run parallel to lines, one entry for each, so code may index both with the same
    // number.
    EXPECT_EQ(result.spans.size(), c.lines);
    EXPECT_EQ(result.next_offset, c.next_offset);
    EXPECT_EQ(result.key, 7U);
    EXPECT_EQ(result.start_offset, 0U);
  }
  // A line with no end shows its first 1000 characters and " …".
  EXPECT_EQ(read_file(dir, "unending", std::string(1'000'000, 'x')).lines[0], std::string(1000, 'x') + " \u2026");
}

TEST(TextChunkReader, ContinuationsReadTheRestWithoutGapsOrDoubles) {
  quorin::testing::TempDir dir;
  // 1234 lines come as 500, 500 and 234 plus the empty last one, 1235 in all.
  const std::string content = numbered_lines(1'234);
  const auto path = dir.write("long.txt", content).string();
  std::vector<std::string> lines;
  TextDecodeJob job{.path = path, .key = 1};
  while (true) {
    const TextPreviewResult chunk = read_text_chunk(job);
    // A failed chunk is not complete either, so without this assertion the loop would carry on
    // after a failure.
    ASSERT_NE(chunk.status, kTextFailed);
    lines.insert(lines.end(), chunk.lines.begin(), chunk.lines.end());
    if (chunk.status == kTextComplete) break;
    job = TextDecodeJob{.path = path, .key = 1, .start_offset = chunk.next_offset, .encoding = chunk.encoding};
  }
  ASSERT_EQ(lines.size(), 1'235U);
  EXPECT_EQ(lines[0], "line 0");
  // This is the first line of the second chunk; a cut one line off would show here as a gap or a
  // double.
  EXPECT_EQ(lines[500], "line 500");
  EXPECT_EQ(lines[1'233], "line 1233");
  EXPECT_EQ(lines[1'234], "");
  // A continuation that finds nothing more fails, which only ends loading.
  EXPECT_EQ(read_text_chunk(TextDecodeJob{.path = path, .key = 1, .start_offset = content.size()}).status, kTextFailed);
}

TEST(TextChunkReader, FailuresGiveNoContent) {
  quorin::testing::TempDir dir;
  EXPECT_EQ(read_text_chunk(TextDecodeJob{.path = (dir.path() / "missing.txt").string()}).status, kTextFailed);
  // A lone byte-order mark counts as a failure, unlike a file of no bytes at all, which is a
  // complete text.
  EXPECT_EQ(read_file(dir, "bom-only.txt", "\xEF\xBB\xBF").status, kTextFailed);
  // The explicit length of 6 keeps the zero byte; built from the literal alone, the string would
  // end before it.
  EXPECT_EQ(read_file(dir, "binary.txt", std::string("ab\0cd\n", 6)).status, kTextFailed);
  // A zero byte past the first 8 KiB, or after a byte-order mark, is text.
  EXPECT_EQ(read_file(dir, "late-zero.txt", std::string(9000, 'a') + std::string(1, '\0')).status, kTextComplete);
  // The literal is split because a hex escape takes in every hex digit that follows, and the "a"
  // would become part of \xBF.
  EXPECT_EQ(read_file(dir, "bom-zero.txt",
                      std::string("\xEF\xBB\xBF"
                                  "a\0b",
                                  6))
                .status,
            kTextComplete);
}

// An empty file is an empty text (one empty line), complete at once, so
// its preview shows rather than waits; an archive item of no bytes too.
TEST(TextChunkReader, AnEmptyFileIsACompleteTextOfOneEmptyLine) {
  quorin::testing::TempDir dir;
  for (const TextPreviewResult& empty :
       {read_file(dir, "empty.txt", ""), read_text_chunk_from_bytes(TextDecodeJob{.path = "a.zip/e.txt"}, "")}) {
    EXPECT_EQ(empty.status, kTextComplete);
    EXPECT_EQ(empty.lines, std::vector<std::string>{""});
    // The one empty line has its span as well, so the two lists stay equal in length.
    EXPECT_EQ(empty.spans.size(), 1U);
  }
}

TEST(TextChunkReader, EncodingsAreDetectedAndDecoded) {
  quorin::testing::TempDir dir;
  struct Case {
    const char* name;
    std::string bytes;
    TextEncoding encoding;
    std::string first_line;
  };
  // A byte-order mark decides first and is not part of the text. The bytes of "utf8" would also be
  // valid GB18030 pairs, so that case shows that UTF-8 is tried before it. In "latin1-as-gb18030",
  // E9 and the "s" after it form one valid pair, so the "s" vanishes into a single character.
  const Case cases[] = {
      {"utf8", "gr\xC3\xBC\xC3\x9F dich\n", TextEncoding::Utf8, "gr\u00FC\u00DF dich"},
      {"utf8-bom", "\xEF\xBB\xBFhi\n", TextEncoding::Utf8, "hi"},
      {"utf16le", std::string("\xFF\xFEh\0i\0\n\0", 8), TextEncoding::Utf16Le, "hi"},
      {"utf16be", std::string("\xFE\xFF\0h\0i\0\n", 8), TextEncoding::Utf16Be, "hi"},
      {"gb18030", "\xD6\xD0\xCE\xC4\n", TextEncoding::Gb18030, "\u4E2D\u6587"},
      {"latin1-as-gb18030", "caf\xE9s\n", TextEncoding::Gb18030, "caf\u959F"},
      // Neither valid UTF-8 nor GB18030: UTF-8 with the bad byte replaced.
      {"invalid",
       "a\xFF"
       "b\n",
       TextEncoding::Utf8,
       "a\uFFFD"
       "b"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const TextPreviewResult result = read_file(dir, c.name, c.bytes);
    ASSERT_NE(result.status, kTextFailed);
    EXPECT_EQ(result.encoding, c.encoding);
    EXPECT_EQ(result.lines[0], c.first_line);
  }
}

TEST(TextChunkReader, Utf16ContinuationsStartOnEvenOffsets) {
  quorin::testing::TempDir dir;
  // 600 lines of UTF-16LE "ab\n" after the mark: the cut after the 500th
  // newline byte falls between the two bytes of its unit.
  std::string bytes = "\xFF\xFE";
  for (int i = 0; i < 600; ++i) bytes += std::string("a\0b\0\n\0", 6);
  const TextPreviewResult first = read_file(dir, "wide.txt", bytes);
  ASSERT_EQ(first.status, kTextMore);
  // The 500th newline byte is at 2 + 499 * 6 + 4 = 3000, so a cut right behind it would give 3001.
  // An even offset past it takes in the zero half of the unit as well.
  EXPECT_EQ(first.next_offset % 2, 0U);
  EXPECT_EQ(first.lines.size(), 500U);
  // The second chunk starts beyond the byte-order mark, so the encoding found by the first has to
  // be handed on.
  const TextPreviewResult second = read_file(dir, "wide.txt", bytes, first.next_offset, first.encoding);
  ASSERT_EQ(second.status, kTextComplete);
  // Starting too early, on the newline itself, would put an empty line here.
  EXPECT_EQ(second.lines.front(), "ab");
  // The 100 lines left, and the empty one after the final newline.
  EXPECT_EQ(second.lines.size(), 101U);
}

TEST(TextChunkReader, ArchiveItemsReadFromTheirBytes) {
  const std::string whole = "one\ntwo\n";
  // The path names no file on disk; the text comes from the bytes passed in.
  const TextPreviewResult fresh = read_text_chunk_from_bytes(TextDecodeJob{.path = "a.zip/x.txt"}, whole);
  EXPECT_EQ(fresh.status, kTextComplete);
  EXPECT_EQ(fresh.lines, (std::vector<std::string>{"one", "two", ""}));
  // Offset 99 lies beyond the 8 bytes of the text, which fails instead of giving an empty chunk.
  const TextPreviewResult past_end =
      read_text_chunk_from_bytes(TextDecodeJob{.path = "x.txt", .start_offset = 99}, whole);
  EXPECT_EQ(past_end.status, kTextFailed);
}

}  // namespace
}  // namespace quorin::preview
