/*
 * Follows tags from raw bytes to the finished list for each path. Single strings are parsed into a
 * name and a colour, whole attribute values into lists, and read_finder_tags joins the lists of
 * several attributes for many paths, through a table in memory or the real extended attributes of
 * a file. Binary lists are put together from encoded objects that refer to each other by their
 * place in the list, with the array on top as object 0.
 */
#include "store/finder/finder_tags.h"

#include <sys/xattr.h>

#include <cerrno>
#include <map>

#include <gtest/gtest.h>

#include "store/finder/binary_plist.h"
#include "store/finder/plist_bytes.h"
#include "support/temp_dir.h"

namespace quorin::store {
namespace {

using quorin::testing::plist_ascii;
using quorin::testing::plist_bytes;
using Tags = std::vector<FinderTag>;

// An array object of one-byte references.
std::string array_of(std::initializer_list<int> refs) {
  // The low half of the marker byte is the count, so this works for up to 14 references; 15 would
  // announce a count stored separately. {1, 2} becomes A2 01 02.
  std::string out(1, static_cast<char>(0xA0 | refs.size()));
  for (const int ref : refs) out.push_back(static_cast<char>(ref));
  return out;
}

TEST(FinderTags, TagsFromAttributeValues) {
  struct Case {
    const char* what;
    std::string value;
    Tags tags;
  };
  // The array that holds itself is not followed: object 0 is no string and is skipped like any
  // other such element. In the XML case "&amp;lt;" must end as "&lt;"; replacing the ampersand
  // first would turn it into "<". Strings with zero bytes need their explicit size.
  const Case cases[] = {
      {"a binary list of two strings", plist_bytes({array_of({1, 2}), plist_ascii("Red\n6"), plist_ascii("Work")}),
       {{"Red", 6}, {"Work", 0}}},
      {"a UTF-16 string, other elements skipped",
       plist_bytes({array_of({1, 2}), std::string("\x62\x00W\x00k", 5), std::string("\x09", 1)}), {{"Wk", 0}}},
      {"colour 9 is none; an empty name is dropped",
       plist_bytes({array_of({1, 2}), plist_ascii("Old\n9"), plist_ascii("\n3")}), {{"Old", 0}}},
      {"an XML list, the ampersand unescaped last",
       "<?xml version=\"1.0\"?><plist><array><string>a&amp;lt;b</string><string>Home\n2</string></array></plist>",
       {{"a&lt;b", 0}, {"Home", 2}}},
      {"a dictionary on top", plist_bytes({std::string("\xD1\x01\x02", 3), plist_ascii("k"), plist_ascii("v")}), {}},
      {"an array holding itself", plist_bytes({array_of({0, 1}), plist_ascii("Loop")}), {{"Loop", 0}}},
      {"a reference past the end", plist_bytes({array_of({1, 9}), plist_ascii("Kept")}), {{"Kept", 0}}},
      {"a count claiming 2^15 bytes", plist_bytes({std::string("\xAF\x1F", 2) + std::string(8, '\x7F')}), {}},
      {"an array longer than the bytes", plist_bytes({std::string("\xAF\x10\x7F", 3)}), {}},
      {"neither form", "Red\n6", {}},
      {"XML without a plist", "<string>Red</string>", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(tags_of_plist_attribute(c.value), c.tags) << c.what;
}

TEST(FinderTags, HostileBinaryListsAreRefused) {
  const std::string good = plist_bytes({array_of({1}), plist_ascii("Red")});
  // The untouched list opens, so each refusal below comes from the one byte changed.
  ASSERT_TRUE(open_binary_plist(good));
  std::string table_past_trailer = good;
  // The last byte of the 32-byte trailer is the low byte of the table's position. The list has 48
  // bytes and its table of two entries starts at 14; moved to 15, it would reach one byte into the
  // trailer.
  table_past_trailer[table_past_trailer.size() - 1] = static_cast<char>(table_past_trailer.size() - 33);
  std::string top_too_high = good;
  // Names object 2 as the top, while only 0 and 1 exist.
  top_too_high[top_too_high.size() - 9] = 2;
  std::string odd_ref_size = good;
  // Claims references of 3 bytes each.
  odd_ref_size[odd_ref_size.size() - 25] = 3;
  std::string huge_count = good;
  // Sets the highest byte of the object count, which then claims far more objects than there are
  // bytes.
  huge_count[huge_count.size() - 24] = '\x7F';
  for (const std::string& bytes : {table_past_trailer, top_too_high, odd_ref_size, huge_count,
                                   good.substr(0, good.size() - 1), std::string("bplist00")}) {
    EXPECT_FALSE(open_binary_plist(bytes));
  }
  // A header whose offset lies outside the bytes.
  BinaryPlist plist = *open_binary_plist(good);
  plist.offsets[1] = good.size();
  EXPECT_FALSE(plist_object_header(plist, 1));
  EXPECT_FALSE(plist_string(plist, 1));
  // Two references of one byte each, starting at the last byte: the second would lie outside.
  EXPECT_FALSE(plist_refs(plist, good.size() - 1, 2));
}

TEST(FinderTags, ParsingOneTagString) {
  // Blanks are trimmed from both parts. A colour that is no number or lies above 7 costs only the
  // colour, not the tag, while an empty name drops the tag even if its colour is valid.
  const std::pair<std::string_view, std::optional<FinderTag>> cases[] = {
      {" Red \n 6 ", FinderTag{"Red", 6}}, {"Red", FinderTag{"Red", 0}},     {"Red\n8", FinderTag{"Red", 0}},
      {"Red\n300", FinderTag{"Red", 0}},   {"Red\nsix", FinderTag{"Red", 0}}, {"\n6", std::nullopt},
      {"", std::nullopt},
  };
  for (const auto& [text, tag] : cases) EXPECT_EQ(parse_finder_tag(text), tag) << text;
  EXPECT_EQ(tags_of_xdg_attribute(",,,"), Tags{});
  EXPECT_EQ(tags_of_xdg_attribute(" Work , ,Home,Work"), (Tags{{"Work", 0}, {"Home", 0}}));
  // A part with a line break in it is dropped whole, not shortened, and its neighbours stay.
  EXPECT_EQ(tags_of_xdg_attribute("Work,x\nf = 1 /etc,a\rb,Home"), (Tags{{"Work", 0}, {"Home", 0}}));
}

// Many paths through a table of attributes: the list keeps the input order,
// leaves out untagged paths and puts the listed names after the property
// list's, without repeating one.
TEST(FinderTags, ManyPathsKeepTheirOrder) {
  const std::string plist = plist_bytes({array_of({1, 2}), plist_ascii("Red\n6"), plist_ascii("Work")});
  std::map<std::pair<std::string, std::string>, std::string> attributes;
  std::vector<std::string> paths;
  for (int i = 0; i < 2000; ++i) {
    paths.push_back("/f/" + std::to_string(i));
    if (i % 10 == 0) attributes[{paths.back(), std::string(kPlistTagAttribute)}] = plist;
    // These paths have the property list as well, so "Red" is a repeat and only "Home" is added.
    if (i % 20 == 0) attributes[{paths.back(), std::string(kXdgTagAttribute)}] = "Home,Red";
  }
  // This path has its tags under the second property-list name alone, so it appears only if that
  // one is read too.
  attributes[{"/f/7", std::string(kHfsPlistTagAttribute)}] = plist;
  const platform::AttributeReader read = [&](const std::string& path, const std::string& name) {
    const auto found = attributes.find({path, name});
    return found == attributes.end() ? std::nullopt : std::optional<std::string>(found->second);
  };
  const auto tagged = read_finder_tags(paths, read);
  // Every tenth of 2000 paths makes 200, and /f/7 is one more.
  ASSERT_EQ(tagged.size(), 201u);
  EXPECT_EQ(tagged[0].first, "/f/0");
  // Red keeps the colour 6 from the property list; the bare name in the other attribute doesn't
  // reset it to 0.
  EXPECT_EQ(tagged[0].second, (Tags{{"Red", 6}, {"Work", 0}, {"Home", 0}}));
  EXPECT_EQ(tagged[1].first, "/f/7");
  EXPECT_EQ(tagged[2].first, "/f/10");
  EXPECT_EQ(tagged[2].second, (Tags{{"Red", 6}, {"Work", 0}}));
  EXPECT_EQ(tagged.back().first, "/f/1990");
}

// Real attributes of a temporary file.
TEST(FinderTags, AFilesOwnAttributes) {
  quorin::testing::TempDir dir;
  dir.write("a.txt", "a");
  dir.write("plain.txt", "p");
  const std::string file = (dir.path() / "a.txt").string();
  const std::string xdg(kXdgTagAttribute);
  // 9 is the length of the text without its closing zero, which must not become part of the last
  // name.
  if (::setxattr(file.c_str(), xdg.c_str(), "Work,Home", 9, 0) != 0) {
    GTEST_SKIP() << "this file system keeps no user attributes: " << errno;
  }
  // The untagged file comes first and must leave no empty entry behind.
  const std::vector<std::string> paths = {(dir.path() / "plain.txt").string(), file};
  EXPECT_EQ(read_finder_tags(paths), (std::vector<std::pair<std::string, Tags>>{{file, {{"Work", 0}, {"Home", 0}}}}));

  const std::string plist = plist_bytes({array_of({1}), plist_ascii("Red\n6")});
  const std::string apple(kPlistTagAttribute);
  ASSERT_EQ(::setxattr(file.c_str(), apple.c_str(), plist.data(), plist.size(), 0), 0);
  EXPECT_EQ(read_finder_tags(paths),
            (std::vector<std::pair<std::string, Tags>>{{file, {{"Red", 6}, {"Work", 0}, {"Home", 0}}}}));
  // A missing attribute reads as no value, not as an empty one.
  EXPECT_EQ(platform::read_extended_attribute(file, "user.none"), std::nullopt);
}

}  // namespace
}  // namespace quorin::store
