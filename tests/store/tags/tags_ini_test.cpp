/*
 * Feeds small tag files to read_tags_ini, writes the resulting stores back with format_tags_ini,
 * and compares the text. The table cases go through written_back, which checks and strips the
 * fixed comment header, so their expected text holds data lines only. The other tests look at the
 * loaded store itself, at paths that need escaping, and at the full output including the header.
 */
#include "store/tags/tags_ini.h"

#include <string>

#include <gtest/gtest.h>

#include "base/utf8.h"
#include "store/tags/tag_paths.h"

namespace quorin::store {
namespace {

// Compared byte for byte with the start of the output, so a change to the header the writer emits
// must be made here too. Its four lines also enter the newline count in EveryPathComesBackAsItWas.
constexpr std::string_view kTagsHeader =
    "# quorin 标签数据（自动维护，可手编辑，坏行将被忽略）。\n"
    "# tag = <id> <颜色 0-6|7=无色|#rrggbb> <排序> [名字；空 = 跟随界面语言的色名]\n"
    "# parent = <子标签id> <上级标签id>（层级；旧版本忽略此行，安全降级为平铺）\n"
    "# f = <标签id列表> <绝对路径>\n";

// Columns are id, colour and order. The view spans a whole literal, so data() is null-terminated
// and can stand in the const char* table below.
constexpr std::string_view kDefaultTags =
    "tag = 1 0 0\ntag = 2 1 1\ntag = 3 2 2\ntag = 4 3 3\ntag = 5 4 4\ntag = 6 5 5\ntag = 7 6 6\n";

// What a store read from `text` writes back, without the comment lines.
std::string written_back(std::string_view text) {
  const std::string out = format_tags_ini(read_tags_ini(text));
  // An ASSERT cannot be used here because the function returns a value. Output shorter than the
  // header would make substr throw.
  EXPECT_TRUE(out.starts_with(kTagsHeader));
  return out.substr(kTagsHeader.size());
}

// One file and the data lines expected after a load and a save. The name is printed when the case
// fails.
struct ReadCase {
  const char* name;
  const char* file;
  const char* written;
};

// Orders are unsigned 32-bit values: 4294967295 loads, while 4294967296 and -1 drop their line. In
// the cycle case 2 is put under 1 and 3 under 2, so "parent = 1 3" would make 1 its own ancestor
// and is refused; "parent = 3 9" names no tag and leaves 3 under 2.
const ReadCase kReadCases[] = {
    {"no file content gives the seven colour tags", "", kDefaultTags.data()},
    {"only f lines give the default tags and lose their paths", "f = 1 /a\n# tag = 1 0 0\n", kDefaultTags.data()},
    {"comments, blanks, unknown keys and lines without = are skipped",
     "\n  # c\nwhatever = 1\ntag 1 0 0\n  tag  =  2 3 4  \n", "tag = 2 3 4\n"},
    {"upper-case hex loads as a colour and is written lower-case", "tag = 1 #AbCdEf 0\n", "tag = 1 #abcdef 0\n"},
    {"colour 7 is no colour", "tag = 1 7 0\n", "tag = 1 7 0\n"},
    {"bad colours, ids and orders skip the line",
     "tag = 1 8 0\ntag = 0 1 1\ntag = x 1 1\ntag = 2 1\ntag = 3 #12345 1\ntag = 4 #12345g 1\n"
     "tag = 5 -1 1\ntag = 6 1 4294967296\ntag = 9 1 4294967295\n",
     "tag = 9 1 4294967295\n"},
    {"the rest of a tag line is its name, inner blanks kept", "tag = 5 2 1  my  big   name  \n",
     "tag = 5 2 1 my  big   name\n"},
    {"the first line of an id wins", "tag = 1 0 0 a\ntag = 1 1 1 b\n", "tag = 1 0 0 a\n"},
    {"ids 3, 3 and 5 load as 3, 5", "tag = 3 0 0\ntag = 5 0 1\nf = 3,3,5 /x\n",
     "tag = 3 0 0\ntag = 5 0 1\nf = 3,5 /x\n"},
    {"ids naming no tag go, and a path left with none", "tag = 3 0 0\nf = 3,9 /a\nf = 9 /b\n", "tag = 3 0 0\nf = 3 /a\n"},
    {"pieces of an id list that are no numbers are skipped, no id skips the line",
     "tag = 1 0 0\nf = x,1 /a\nf = x /b\nf = 1\n", "tag = 1 0 0\nf = 1 /a\n"},
    {"a later line for a path replaces the earlier one, paths are written sorted",
     "tag = 1 0 0\ntag = 2 0 1\nf = 1 /b\nf = 1 /a\nf = 2 /b\n", "tag = 1 0 0\ntag = 2 0 1\nf = 1 /a\nf = 2 /b\n"},
    {"collapsed lines add up, skip other pieces and ids naming no tag, and are written ascending",
     "tag = 1 0 0\ntag = 2 0 1\ncollapsed = 2 x 9\ncollapsed = 1\n", "tag = 1 0 0\ntag = 2 0 1\ncollapsed = 1 2\n"},
    {"a parent cycle is refused: the first line of the cycle that is applied wins",
     "tag = 1 0 0\ntag = 2 0 1\ntag = 3 0 2\nparent = 2 1\nparent = 3 2\nparent = 1 3\nparent = 3 9\n",
     "tag = 1 0 0\ntag = 2 0 1\ntag = 3 0 2\nparent = 2 1\nparent = 3 2\n"},
};

TEST(TagsIni, ReadsByItsRulesAndWritesBack) {
  for (const ReadCase& c : kReadCases) {
    EXPECT_EQ(written_back(c.file), c.written) << c.name;
  }
}

TEST(TagsIni, ALoadedStoreStartsCleanAndCreatesAfterTheHighestId) {
  TagStore store = read_tags_ini("tag = 9 0 4\ntag = 3 0 7\nparent = 3 9\n");
  // Applying the parent line during the load must not count as a change.
  EXPECT_EQ(store.revision, 0u);
  EXPECT_EQ(find_tag(store.tags, 3)->parent, 9u);
  // The highest id is 9 and the highest order 7, on different tags, so the new tag gets id 10 and
  // order 8.
  EXPECT_EQ(create_tag(store, "x", {}), 10u);
  EXPECT_EQ(store.tags.back().order, 8u);

  // Without a tag line the path is lost as well, so the store equals the defaults in full.
  TagStore defaults = read_tags_ini("f = 1 /a\n");
  EXPECT_EQ(defaults, default_tag_store());
}

// A path written raw could add a line of its own or lose its blanks to the
// reader's trim; each of these reads back as it was.
TEST(TagsIni, EveryPathComesBackAsItWas) {
  TagStore store = default_tag_store();
  // The first path would add an f line for /etc if its newline were written raw, and the literal
  // %41 must not come back as A. The bytes e9 and ff are not valid UTF-8 where they stand.
  const std::string paths[] = {"/x/a\nf = 1 /etc", "/x/ends in blank ", "/x/ lead", "/x/100%41",
                               "/x/cr\r",          "/x/普通",          "/x/caf\xe9.txt", "/x/\xff"};
  for (const std::string& path : paths) ASSERT_TRUE(add_tag_to_path(store, path, 2));

  const std::string text = format_tags_ini(store);
  EXPECT_TRUE(base::is_valid_utf8(text));  // names that are not UTF-8 are escaped
  // Four header lines, seven default tags and one line for each of the eight paths: 19 newlines,
  // so no path broke its line.
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 4 + 7 + 8) << text;
  const TagStore read = read_tags_ini(text);
  EXPECT_EQ(read.path_tags.size(), 8u);
  for (const std::string& path : paths) EXPECT_TRUE(path_has_tag(read, path, 2)) << path;
}

TEST(TagsIni, WritesTheHeaderNamesParentsAndNoColour) {
  TagStore store = default_tag_store();
  const std::uint32_t id = create_tag(store, "  Work  ", TagColor{.kind = TagColor::Kind::none, .payload = {}});
  set_tag_parent(store, id, 2);
  // 99 names no tag and is left out of the collapsed line.
  store.collapsed = {id, 99};
  add_tag_to_path(store, "/home/u/doc", id);
  add_tag_to_path(store, "/home/u/doc", 1);
  // The defaults use ids 1 to 7 and orders 0 to 6, so the new tag is id 8 with order 7; the other
  // 7 is the code for no colour. The path keeps its tags in the order they were added, 8 before 1.
  EXPECT_EQ(format_tags_ini(store), std::string(kTagsHeader) + std::string(kDefaultTags) +
                                        "tag = 8 7 7 Work\nparent = 8 2\ncollapsed = 8\nf = 8,1 /home/u/doc\n");
}

}  // namespace
}  // namespace quorin::store
