#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace quorin::fs {

// One part of a pattern. A plain part's characters must appear in order; a
// part starting with "'" must appear as it is, one starting with "^" must
// begin the text and one ending with "$" must end it (both: the whole text);
// a part starting with "!" must not appear (as it is, or at the start or end
// with the other marks). A mark escaped with a backslash is a plain
// character, and a part that is nothing but marks is taken literally.
struct FuzzyAtom {
  std::u32string text;
  bool negate = false;
  bool exact = false;
  bool prefix = false;
  bool suffix = false;
  bool operator==(const FuzzyAtom&) const = default;
};

// A typed fuzzy pattern: parts separated by unescaped white space, all of
// which must hold for a text to match. Case is ignored unless the pattern
// holds an upper-case letter; accents in the text are ignored unless the
// pattern itself holds an accented character.
struct FuzzyPattern {
  std::vector<FuzzyAtom> atoms;
  bool ignore_case = true;
  bool fold_accents = true;
};

// How well a text matched: the summed score of every part and the character
// indices (not bytes) the parts matched, ascending and without repeats.
struct FuzzyMatch {
  std::uint32_t score = 0;
  std::vector<std::uint32_t> positions;
};

// A backslash keeps the next character (a blank among them) in the part.
// Each part keeps at most `kMaxFuzzyAtomLength` characters, which bounds the
// work per name.
inline constexpr std::size_t kMaxFuzzyAtomLength = 128;
FuzzyPattern parse_fuzzy_pattern(std::string_view text);

// Reusable buffers, so matching a pattern against many names allocates once.
struct FuzzyScratch {
  std::u32string haystack;
  std::vector<std::int32_t> score;
  std::vector<std::int32_t> chunk_bonus;
  std::vector<std::uint16_t> from;
  std::vector<std::int8_t> bonus;
};

// None when some part does not match. A pattern without parts matches with
// score 0 and no positions.
std::optional<FuzzyMatch> fuzzy_match(const FuzzyPattern& pattern, std::string_view text, FuzzyScratch& scratch);

// Every text of the list the pattern matches: its position in the list and
// its score, in list order.
std::vector<std::pair<std::size_t, std::uint32_t>> fuzzy_scores(std::span<const std::string> texts,
                                                                 std::string_view pattern);

// The texts the pattern matches, best score first, ties by the lower
// position first.
std::vector<std::pair<std::size_t, std::uint32_t>> fuzzy_rank(std::span<const std::string> texts,
                                                               std::string_view pattern);
std::vector<std::pair<std::size_t, std::uint32_t>> fuzzy_rank(std::span<const std::string_view> texts,
                                                               std::string_view pattern);

}  // namespace quorin::fs
