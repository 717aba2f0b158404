/*
 * Reads the tags other programs left in a file's extended attributes and turns them into FinderTag
 * lists. read_finder_tags spreads the paths over the general worker pool; for each path
 * tags_of_path asks the reader for the property-list attributes first and the comma-separated one
 * after, and joins the two by name. Property-list values go through plist_attribute_strings, which
 * picks the binary or the XML form, and each text then through parse_finder_tag.
 */
#include "store/finder/finder_tags.h"

#include <algorithm>
#include <charconv>
#include <unordered_set>

#include "base/pool_assist.h"
#include "base/text.h"
#include "base/utf8.h"
#include "base/worker_pool.h"
#include "store/finder/binary_plist.h"

namespace quorin::store {
namespace {

std::string replace_all(std::string text, std::string_view from, std::string_view to) {
  // The search resumes behind the inserted text, so a replacement is not scanned again: with
  // "&amp;" to "&", "&amp;amp;" becomes "&amp;". `from` must not be empty, as it would match at
  // every position and the loop would not end.
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
  return text;
}

// The texts between "<string>" and the next "</string>", in order; "&amp;"
// is unescaped last, so "&amp;lt;" stays "&lt;".
std::vector<std::string> xml_plist_strings(std::string_view xml) {
  constexpr std::string_view kOpen = "<string>";
  constexpr std::string_view kClose = "</string>";
  std::vector<std::string> strings;
  for (std::size_t at = xml.find(kOpen); at != std::string_view::npos; at = xml.find(kOpen, at)) {
    at += kOpen.size();
    const std::size_t end = xml.find(kClose, at);
    // An element that is not closed ends the search; the strings found before it are kept.
    if (end == std::string_view::npos) break;
    std::string text(xml.substr(at, end - at));
    strings.push_back(replace_all(replace_all(replace_all(std::move(text), "&lt;", "<"), "&gt;", ">"), "&amp;", "&"));
    at = end + kClose.size();
  }
  return strings;
}

std::vector<std::string> plist_attribute_strings(std::string_view value) {
  if (value.starts_with("bplist00")) {
    const std::optional<BinaryPlist> plist = open_binary_plist(value);
    if (!plist) return {};
    return plist_string_array(*plist, plist->top_object).value_or(std::vector<std::string>{});
  }
  if (!base::is_valid_utf8(value) || value.find("<plist") == std::string_view::npos) return {};
  return xml_plist_strings(value);
}

std::vector<FinderTag> tags_of_path(const std::string& path, const platform::AttributeReader& read) {
  std::vector<FinderTag> tags;
  for (const std::string_view name : {kPlistTagAttribute, kHfsPlistTagAttribute}) {
    if (const std::optional<std::string> value = read(path, std::string(name))) {
      tags = tags_of_plist_attribute(*value);
      // The first attribute that yields a tag wins; one that is present but holds none gives the
      // next name its turn.
      if (!tags.empty()) break;
    }
  }
  if (const std::optional<std::string> value = read(path, std::string(kXdgTagAttribute))) {
    // Owned strings, because push_back may move the tags and leave views of their names dangling.
    // With "Work\n4" in the property list and "Work,Home" here, the result is Work with colour 4,
    // then Home with colour 0.
    std::unordered_set<std::string> seen;
    for (const FinderTag& tag : tags) seen.insert(tag.name);
    for (FinderTag& tag : tags_of_xdg_attribute(*value)) {
      if (seen.insert(tag.name).second) tags.push_back(std::move(tag));
    }
  }
  return tags;
}

// Below this many paths the pool's help costs more than it gives.
constexpr std::size_t kPathsPerBlock = 256;

}  // namespace

std::optional<FinderTag> parse_finder_tag(std::string_view text) {
  const std::size_t line_feed = text.find('\n');
  const std::string_view name = base::trim(text.substr(0, line_feed));
  if (name.empty()) return std::nullopt;
  FinderTag tag{.name = std::string(name), .finder_color = 0};
  if (line_feed == std::string_view::npos) return tag;
  const std::string_view number = base::trim(text.substr(line_feed + 1));
  std::uint8_t colour = 0;
  const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), colour);
  // The whole second line must be a number below 8: "4" gives 4, while "12", "4x" and "300" (too
  // large for the byte) leave the colour at 0 and still keep the tag.
  if (error == std::errc() && end == number.data() + number.size() && colour < 8) tag.finder_color = colour;
  return tag;
}

std::vector<FinderTag> tags_of_plist_attribute(std::string_view value) {
  std::vector<FinderTag> tags;
  for (const std::string& text : plist_attribute_strings(value)) {
    if (std::optional<FinderTag> tag = parse_finder_tag(text)) tags.push_back(std::move(*tag));
  }
  return tags;
}

std::vector<FinderTag> tags_of_xdg_attribute(std::string_view value) {
  std::vector<FinderTag> tags;
  if (!base::is_valid_utf8(value)) return tags;
  // A set, not a search of the list: an attribute copied in from elsewhere
  // can hold hundreds of thousands of names. The views point into `value`.
  std::unordered_set<std::string_view> seen;
  std::size_t start = 0;
  // An empty last piece is still looked at, and the step to size() + 1 ends the loop. "a, b,,a"
  // gives a and b: the empty piece and the repeat are dropped.
  while (start <= value.size()) {
    const std::size_t comma = std::min(value.find(',', start), value.size());
    const std::string_view name = base::trim(value.substr(start, comma - start));
    // A tag name is one line, as in the property list; a name spanning lines
    // would also split the tag's line in tags.ini.
    const bool one_line = name.find_first_of("\n\r") == std::string_view::npos;
    if (!name.empty() && one_line && seen.insert(name).second) {
      tags.push_back(FinderTag{.name = std::string(name), .finder_color = 0});
    }
    start = comma + 1;
  }
  return tags;
}

std::vector<std::pair<std::string, std::vector<FinderTag>>> read_finder_tags(const std::vector<std::string>& paths,
                                                                             const platform::AttributeReader& read) {
  // One slot per path, sized up front: each index belongs to one block, so workers write without a
  // lock. `read` can be called from several threads at once and must allow that.
  std::vector<std::vector<FinderTag>> found(paths.size());
  const auto work = [&](std::size_t begin, std::size_t end) {
    for (std::size_t i = begin; i < end; ++i) found[i] = tags_of_path(paths[i], read);
  };
  base::WorkerPool& pool = base::general_pool();
  base::run_blocks(pool, pool.size(), paths.size(), kPathsPerBlock, kPathsPerBlock + 1, work);
  std::vector<std::pair<std::string, std::vector<FinderTag>>> out;
  // Goes by index once the blocks are done, so the output does not depend on which worker finished
  // first.
  for (std::size_t i = 0; i < paths.size(); ++i) {
    if (!found[i].empty()) out.emplace_back(paths[i], std::move(found[i]));
  }
  return out;
}

}  // namespace quorin::store
