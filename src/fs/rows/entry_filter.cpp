/*
 * Compiles a filter text and applies it to the names of a listing. compile_filter picks the
 * matcher, and match_entries follows the resulting kind: fuzzy matching ranks what it keeps by
 * score, while wildcards and regular expressions share one RE2 path that leaves the order to the
 * tab's sort. Both paths read entries and sort_names side by side, so sort_names[i] must belong to
 * entries[i], and both use the NameKeyCache when ordering. A filter of kind Invalid keeps nothing.
 */
#include "fs/rows/entry_filter.h"

#include <algorithm>

#include <re2/re2.h>
#include <unicode/uchar.h>

#include "base/utf8_iter.h"
#include "base/wildcard.h"
#include "fs/rows/entry_sort.h"
#include "fs/rows/natural_compare.h"
#include "fs/rows/pinyin.h"

namespace quorin::fs {

namespace {

bool has_upper_case(std::string_view text) {
  std::size_t pos = 0;
  while (pos < text.size()) {
    const char32_t c = base::next_code_point(text, pos);
    if (c < 0x80 ? (c >= 'A' && c <= 'Z') : u_isupper(static_cast<UChar32>(c)) != 0) return true;
  }
  return false;
}

// True for "bj2", false for "2024" and for text with a byte of 0x80 or above. The cast to unsigned
// matters: where char is signed, such bytes would be negative and slip past that test.
bool is_ascii_with_letter(std::string_view text) {
  bool letter = false;
  for (const char ch : text) {
    const auto c = static_cast<unsigned char>(ch);
    if (c >= 0x80) return false;
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) letter = true;
  }
  return letter;
}

std::shared_ptr<const re2::RE2> compile_regex(const std::string& expression, bool ignore_case) {
  re2::RE2::Options options;
  options.set_case_sensitive(!ignore_case);
  // A half-typed expression such as "(" is ordinary input here, so RE2 is kept from logging it.
  // The null returned below makes compile_filter hand back an Invalid filter.
  options.set_log_errors(false);
  auto re = std::make_shared<const re2::RE2>(expression, options);
  if (!re->ok() || re->ProgramSize() > kMaxFilterProgramSize) return nullptr;
  return re;
}

// Byte offsets of the characters whose indices are given (ascending).
std::vector<std::uint32_t> char_indices_to_bytes(std::string_view name, const std::vector<std::uint32_t>& indices) {
  std::vector<std::uint32_t> out;
  out.reserve(indices.size());
  std::size_t pos = 0;
  std::uint32_t index = 0;
  // One pass is enough because the indices ascend: in "aéb", index 2 gives byte offset 3, as é
  // takes two bytes. They must not repeat either, since after a repeat the wanted index would lie
  // behind the counter and nothing further would be found.
  auto want = indices.begin();
  while (pos < name.size() && want != indices.end()) {
    const std::size_t start = pos;
    base::next_code_point(name, pos);
    if (*want == index) {
      out.push_back(static_cast<std::uint32_t>(start));
      ++want;
    }
    ++index;
  }
  return out;
}

// Byte offsets of every character in [begin, end) of the name.
std::vector<std::uint32_t> char_starts(std::string_view name, std::size_t begin, std::size_t end) {
  std::vector<std::uint32_t> out;
  std::size_t pos = begin;
  while (pos < end) {
    out.push_back(static_cast<std::uint32_t>(pos));
    base::next_code_point(name, pos);
  }
  return out;
}

std::vector<FilterMatch> fuzzy_entries(const std::vector<DirEntry>& entries, const std::vector<std::string>& sort_names,
                                       NameKeyCache& name_keys, FolderPlacement placement,
                                       const CompiledFilter& filter) {
  // What a kept entry sorts by, beside it: its folder rank, and its name's
  // natural key once made, so the sort reads neither the entries nor the
  // names again.
  struct Kept {
    FilterMatch match;
    std::uint32_t key_slot = 0;
    std::uint8_t rank = 0;
  };
  std::vector<Kept> kept;
  FuzzyScratch scratch;
  std::string initials;
  name_keys.follow(sort_names.size());
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const std::string& name = entries[i].name;
    std::optional<FuzzyMatch> m = fuzzy_match(filter.fuzzy, name, scratch);
    // Initials keep one character per character of the name, so their
    // character indices are the name's.
    if (!m && filter.try_pinyin && fold_pinyin_initials(name, initials)) {
      m = fuzzy_match(filter.fuzzy, initials, scratch);
    }
    // A result with score 0 and no matched characters has nothing to rank or mark, so the entry is
    // dropped as if it had not matched.
    if (!m || (m->score == 0 && m->positions.empty())) continue;
    // Under any other placement the rank stays 0 for all entries, so folders and files are mixed
    // by score.
    std::uint8_t rank = 0;
    if (placement == FolderPlacement::FoldersFirst) rank = entries[i].is_folder ? 0 : 1;
    if (placement == FolderPlacement::FilesFirst) rank = entries[i].is_folder ? 1 : 0;
    kept.push_back(Kept{.match = FilterMatch{static_cast<std::uint32_t>(i), m->score, char_indices_to_bytes(name, m->positions)},
                        .key_slot = name_keys.slot(i, sort_names[i], append_natural_key),
                        .rank = rank});
  }
  // The sort is stable, so entries equal in rank, score and name key keep the order they have in
  // the listing.
  std::stable_sort(kept.begin(), kept.end(), [&](const Kept& a, const Kept& b) {
    if (a.rank != b.rank) return a.rank < b.rank;
    if (a.match.score != b.match.score) return a.match.score > b.match.score;
    return name_keys.key(a.key_slot) < name_keys.key(b.key_slot);
  });
  std::vector<FilterMatch> out;
  out.reserve(kept.size());
  for (Kept& k : kept) out.push_back(std::move(k.match));
  return out;
}

std::vector<FilterMatch> regex_entries(const std::vector<DirEntry>& entries, const std::vector<std::string>& sort_names,
                                       NameKeyCache& name_keys, SortKey key, bool ascending, FolderPlacement placement,
                                       const CompiledFilter& filter) {
  // Wildcard matches carry no positions: marks stays empty for them and must not be indexed.
  const bool mark = filter.kind == CompiledFilter::Kind::Regex;
  std::vector<std::size_t> indices;
  // The marks of the i-th kept entry, by its place among the kept ones.
  std::vector<std::vector<std::uint32_t>> marks;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const std::string& name = entries[i].name;
    re2::StringPiece found;
    // An unanchored search accepts a match anywhere in the name, so whether a wildcard has to
    // cover the whole name depends on the expression wildcard_to_regex returns.
    if (!filter.regex->Match(name, 0, name.size(), re2::RE2::UNANCHORED, &found, 1)) continue;
    indices.push_back(i);
    if (mark) {
      // found points into name, so the pointer difference is a byte offset. An empty match, as
      // "x*" gives on "abc", keeps the entry but marks no characters.
      const auto begin = static_cast<std::size_t>(found.data() - name.data());
      marks.push_back(char_starts(name, begin, begin + found.size()));
    }
  }
  // The kept entries are in ascending order, so an entry's marks are found
  // by its place among them.
  const std::vector<std::size_t> kept = indices;
  // This reorders indices in place, so the copy has to be taken first: the binary search below
  // needs the ascending order.
  sort_entry_indices(entries, sort_names, name_keys, key, ascending, placement, indices);
  std::vector<FilterMatch> out;
  out.reserve(indices.size());
  for (const std::size_t i : indices) {
    std::vector<std::uint32_t> positions;
    // With kept = {2, 5, 9}, entry 5 is at place 1 and takes marks[1]. Each entry occurs once, so
    // its marks can be moved out.
    if (mark) positions = std::move(marks[static_cast<std::size_t>(std::ranges::lower_bound(kept, i) - kept.begin())]);
    out.push_back(FilterMatch{static_cast<std::uint32_t>(i), 0, std::move(positions)});
  }
  return out;
}

}  // namespace

CompiledFilter compile_filter(std::string_view text, SearchMode mode) {
  CompiledFilter out;
  if (mode == SearchMode::Plain) {
    out.kind = CompiledFilter::Kind::Fuzzy;
    out.fuzzy = parse_fuzzy_pattern(text);
    out.try_pinyin = is_ascii_with_letter(text);
    return out;
  }
  // kind starts as Invalid and is set only after the expression has compiled, so each early return
  // from here on yields a filter that keeps nothing. The length limit counts bytes and does not
  // reach plain text, which has already returned.
  if (text.size() > kMaxFilterPatternBytes) return out;
  // Without capitals the filter ignores case: "readme" also finds "README", while "Readme" finds
  // that spelling alone. The typed text is tested, before a wildcard is rewritten as an
  // expression.
  const bool ignore_case = !has_upper_case(text);
  const std::string expression = mode == SearchMode::Wildcard ? base::wildcard_to_regex(text) : std::string(text);
  out.regex = compile_regex(expression, ignore_case);
  if (!out.regex) return out;
  out.kind = mode == SearchMode::Wildcard ? CompiledFilter::Kind::Wildcard : CompiledFilter::Kind::Regex;
  return out;
}

std::vector<FilterMatch> match_entries(const std::vector<DirEntry>& entries, const std::vector<std::string>& sort_names,
                                       SortKey key, bool ascending, FolderPlacement placement,
                                       const CompiledFilter& filter) {
  // This cache lasts for one call, so the name keys are made anew each time; a caller that filters
  // the same listing repeatedly can keep them by passing its own cache to the other overload.
  NameKeyCache name_keys;
  return match_entries(entries, sort_names, name_keys, key, ascending, placement, filter);
}

std::vector<FilterMatch> match_entries(const std::vector<DirEntry>& entries, const std::vector<std::string>& sort_names,
                                       NameKeyCache& name_keys, SortKey key, bool ascending,
                                       FolderPlacement placement, const CompiledFilter& filter) {
  switch (filter.kind) {
    case CompiledFilter::Kind::Fuzzy:
      return fuzzy_entries(entries, sort_names, name_keys, placement, filter);
    case CompiledFilter::Kind::Wildcard:
    case CompiledFilter::Kind::Regex:
      return regex_entries(entries, sort_names, name_keys, key, ascending, placement, filter);
    case CompiledFilter::Kind::Invalid:
      break;
  }
  return {};
}

}  // namespace quorin::fs
