/*
 * Scores texts against a typed pattern and ranks lists of them, best match first. The pattern is
 * parsed once per list into parts, and a text is a hit only if it satisfies each of them; plain
 * parts go through a table search for the best-scoring scattered match, while marked ones are
 * compared as solid runs. Matching reads a scratch area holding the text's prepared characters and
 * their bonuses, so threads must not share one. Lists are scored in position order, and ranking
 * relies on that order to break ties.
 */
#include "fs/rows/fuzzy_matcher.h"

#include <algorithm>
#include <array>
#include <limits>

#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include "base/pool_assist.h"
#include "base/worker_pool.h"
#include "base/utf8_iter.h"

namespace quorin::fs {

namespace {

// Scores in the manner of the usual command-line fuzzy finders: every
// matched character earns a fixed amount, more at the start of a word or
// right after the previous match, and gaps cost a little.
constexpr std::int32_t kScoreMatch = 16;
// The first skipped character costs 3 and each further one 1, so a gap of three costs 5.
constexpr std::int32_t kGapStart = -3;
constexpr std::int32_t kGapExtension = -1;
constexpr std::int32_t kBonusBoundary = kScoreMatch / 2;
constexpr std::int32_t kBonusNonWord = kScoreMatch / 2;
constexpr std::int32_t kBonusCamel = kBonusBoundary + kGapExtension;
// Comes to 4, the price of a two-character gap: the least that a character right after the
// previous match earns on top of kScoreMatch.
constexpr std::int32_t kBonusConsecutive = -(kGapStart + kGapExtension);
constexpr std::int32_t kBonusBoundaryWhite = kBonusBoundary + 2;
constexpr std::int32_t kBonusBoundaryDelimiter = kBonusBoundary + 1;
constexpr std::int32_t kFirstCharMultiplier = 2;
// Marks a table cell that no match reaches. Half the minimum leaves room to subtract penalties
// without overflowing.
constexpr std::int32_t kNone = std::numeric_limits<std::int32_t>::min() / 2;
// Longer texts are matched on their first this many characters.
constexpr std::size_t kMaxHaystack = 4096;

// The order matters: bonus_for lets every class after NonWord earn a word-start bonus, so a new
// class has to go on the right side of it.
enum class CharClass : std::uint8_t { White, NonWord, Delimiter, Lower, Upper, Letter, Number };

CharClass classify(char32_t c) {
  if (c < 0x80) {
    if (c >= 'a' && c <= 'z') return CharClass::Lower;
    if (c >= 'A' && c <= 'Z') return CharClass::Upper;
    if (c >= '0' && c <= '9') return CharClass::Number;
    if (c == ' ' || (c >= 9 && c <= 13)) return CharClass::White;
    if (c == '/' || c == ',' || c == ':' || c == ';' || c == '|') return CharClass::Delimiter;
    return CharClass::NonWord;
  }
  const auto u = static_cast<UChar32>(c);
  if (u_islower(u)) return CharClass::Lower;
  if (u_isupper(u)) return CharClass::Upper;
  if (u_isdigit(u)) return CharClass::Number;
  if (u_isalpha(u)) return CharClass::Letter;
  if (u_isUWhiteSpace(u)) return CharClass::White;
  return CharClass::NonWord;
}

// In "foo-barBaz2" the first f earns 10, because fuzzy_match counts a text as preceded by a blank;
// the b earns 8, the B and the 2 earn 7, the other letters 0.
std::int32_t bonus_for(CharClass prev, CharClass cur) {
  if (cur > CharClass::NonWord) {
    if (prev == CharClass::White) return kBonusBoundaryWhite;
    if (prev == CharClass::Delimiter) return kBonusBoundaryDelimiter;
    if (prev == CharClass::NonWord) return kBonusBoundary;
  }
  if ((prev == CharClass::Lower && cur == CharClass::Upper) ||
      (prev != CharClass::Number && cur == CharClass::Number)) {
    return kBonusCamel;
  }
  if (cur == CharClass::NonWord || cur == CharClass::Delimiter) return kBonusNonWord;
  if (cur == CharClass::White) return kBonusBoundaryWhite;
  return 0;
}

// The unaccented Latin letter of an accented one (é -> e); everything else
// stays. Only the Latin blocks are folded, from a table filled once.
char32_t fold_accent(char32_t c) {
  constexpr char32_t kFirst = 0xC0;
  constexpr char32_t kEnd = 0x250;
  if (c < kFirst || c >= kEnd) return c;
  // Built on first use. Initialising a local static is thread-safe, which matters because pool
  // threads may get here together.
  static const auto table = [] {
    std::array<char32_t, kEnd - kFirst> out{};
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* nfd = icu::Normalizer2::getNFDInstance(status);
    for (char32_t cp = kFirst; cp < kEnd; ++cp) {
      // Stays unchanged when ICU reports a failure or the character does not decompose to an ASCII
      // letter, as with ø.
      char32_t folded = cp;
      icu::UnicodeString decomposition;
      if (U_SUCCESS(status) && nfd->getDecomposition(static_cast<UChar32>(cp), decomposition) &&
          decomposition.length() > 0) {
        const UChar32 base = decomposition.char32At(0);
        if (base < 0x80) folded = static_cast<char32_t>(base);
      }
      out[cp - kFirst] = folded;
    }
    return out;
  }();
  return table[c - kFirst];
}

char32_t lower(char32_t c) {
  if (c < 0x80) return (c >= 'A' && c <= 'Z') ? c + 32 : c;
  return static_cast<char32_t>(u_tolower(static_cast<UChar32>(c)));
}

bool is_upper(char32_t c) {
  if (c < 0x80) return c >= 'A' && c <= 'Z';
  return u_isupper(static_cast<UChar32>(c)) != 0;
}

bool is_blank(char32_t c) {
  if (c < 0x80) return c == ' ' || (c >= 9 && c <= 13);
  return u_isUWhiteSpace(static_cast<UChar32>(c)) != 0;
}

// Matches one part against the prepared text; adds its score and positions.
bool match_atom(const std::u32string& needle, FuzzyScratch& s, std::int64_t& score,
                std::vector<std::uint32_t>& positions) {
  const std::u32string& hay = s.haystack;
  const std::size_t n = hay.size();
  const std::size_t m = needle.size();
  if (m == 0) return true;
  if (m > n) return false;
  // Cheap rejection first: the characters must occur in order at all.
  for (std::size_t i = 0, j = 0; i < m; ++i, ++j) {
    while (j < n && hay[j] != needle[i]) ++j;
    if (j == n) return false;
  }

  // Row i, column j describes needle character i placed on text character j: the best total so
  // far, the bonus its unbroken run carries, and the place of the character before it. Values left
  // from an earlier text would pass for matches, hence the full reset.
  s.score.assign(n * m, kNone);
  s.chunk_bonus.assign(n * m, 0);
  s.from.assign(n * m, 0);
  auto at = [n](std::size_t i, std::size_t j) { return i * n + j; };

  for (std::size_t i = 0; i < m; ++i) {
    std::int32_t gap_best = kNone;
    std::size_t gap_from = 0;
    for (std::size_t j = i; j < n; ++j) {
      // gap_best is the best total coming from the previous row with at least one character
      // skipped. Each column lengthens that gap by one, unless a gap opened after j - 2 scores
      // higher. This runs before the character test because mismatching columns lengthen the gap
      // too.
      if (i > 0 && j >= 2 && s.score[at(i - 1, j - 2)] > kNone) {
        const std::int32_t opened = s.score[at(i - 1, j - 2)] + kGapStart;
        gap_best = gap_best > kNone ? gap_best + kGapExtension : kNone;
        if (opened > gap_best) {
          gap_best = opened;
          gap_from = j - 2;
        }
      } else if (gap_best > kNone) {
        gap_best += kGapExtension;
      }
      if (hay[j] != needle[i]) continue;
      const std::int32_t bonus = s.bonus[j];
      const std::size_t cell = at(i, j);
      if (i == 0) {
        s.score[cell] = kScoreMatch + bonus * kFirstCharMultiplier;
        s.chunk_bonus[cell] = bonus;
        // Fits 16 bits because fuzzy_match caps the haystack at kMaxHaystack. The first character
        // points at itself; the walk back reads this but never uses it.
        s.from[cell] = static_cast<std::uint16_t>(j);
        continue;
      }
      std::int32_t best = kNone;
      // Continues a run, whose first bonus serves as a floor unless a stronger word start inside
      // it takes over. For "ab" on "ab", a gives 36 and b, with no bonus of its own, adds 16 + 10,
      // in all 62; on "xab" it is 16 + 16 + 4 = 36.
      if (s.score[at(i - 1, j - 1)] > kNone) {
        std::int32_t first = s.chunk_bonus[at(i - 1, j - 1)];
        if (bonus >= kBonusBoundary && bonus > first) first = bonus;
        best = s.score[at(i - 1, j - 1)] + kScoreMatch + std::max({bonus, first, kBonusConsecutive});
        s.chunk_bonus[cell] = first;
        s.from[cell] = static_cast<std::uint16_t>(j - 1);
      }
      // Coming over a gap has to beat the run outright, so a tie keeps the run. It starts a new
      // run with this character's own bonus: "ab" on "a-b" gives 36 - 3 + 16 + 8 = 57.
      if (gap_best > kNone && gap_best + kScoreMatch + bonus > best) {
        best = gap_best + kScoreMatch + bonus;
        s.chunk_bonus[cell] = bonus;
        s.from[cell] = static_cast<std::uint16_t>(gap_from);
      }
      s.score[cell] = best;
    }
  }

  std::int32_t best = kNone;
  std::size_t end = 0;
  for (std::size_t j = m - 1; j < n; ++j) {
    if (s.score[at(m - 1, j)] > best) {
      best = s.score[at(m - 1, j)];
      end = j;
    }
  }
  if (best <= kNone) return false;
  score += best;
  std::size_t j = end;
  // Positions come out last to first; fuzzy_match sorts them once all parts have added theirs.
  for (std::size_t i = m; i-- > 0;) {
    positions.push_back(static_cast<std::uint32_t>(j));
    j = s.from[at(i, j)];
  }
  return true;
}


// The score of the needle matched as it is at `start`: what the fuzzy
// scoring gives a run of consecutive characters there.
std::int32_t run_score(const FuzzyScratch& s, std::size_t start, std::size_t length) {
  // Needs a length of at least 1. "log" after a blank gives 36 + 26 + 26 = 88, in the middle of a
  // word 16 + 20 + 20 = 56.
  const std::int32_t first_bonus = s.bonus[start];
  std::int32_t score = kScoreMatch + first_bonus * kFirstCharMultiplier;
  for (std::size_t k = 1; k < length; ++k) {
    score += kScoreMatch + std::max({static_cast<std::int32_t>(s.bonus[start + k]), first_bonus, kBonusConsecutive});
  }
  return score;
}

// Reads needle.size() characters from `start`, so the caller must first make sure that many are
// there.
bool run_at(const std::u32string& hay, const std::u32string& needle, std::size_t start) {
  return std::equal(needle.begin(), needle.end(), hay.begin() + static_cast<std::ptrdiff_t>(start));
}

// Where an anchored or exact part lies in the text: the best-scoring place
// it may take; none when it is nowhere.
std::optional<std::size_t> exact_place(const FuzzyAtom& atom, const FuzzyScratch& s) {
  const std::u32string& hay = s.haystack;
  const std::size_t m = atom.text.size();
  if (m > hay.size()) return std::nullopt;
  if (atom.prefix && atom.suffix) {
    return m == hay.size() && run_at(hay, atom.text, 0) ? std::optional<std::size_t>(0) : std::nullopt;
  }
  if (atom.prefix) return run_at(hay, atom.text, 0) ? std::optional<std::size_t>(0) : std::nullopt;
  if (atom.suffix) {
    const std::size_t start = hay.size() - m;
    return run_at(hay, atom.text, start) ? std::optional<std::size_t>(start) : std::nullopt;
  }
  std::optional<std::size_t> best;
  std::int32_t best_score = kNone;
  for (std::size_t start = 0; start + m <= hay.size(); ++start) {
    if (!run_at(hay, atom.text, start)) continue;
    // The scan goes on after a hit, as a later one may score more: "log" in "xlog log" is taken at
    // 5 for 88, not at 1 for 56.
    const std::int32_t score = run_score(s, start, m);
    if (score > best_score) {
      best_score = score;
      best = start;
    }
  }
  return best;
}

// Matches one part of any form; adds its score and positions.
bool match_any_atom(const FuzzyAtom& atom, FuzzyScratch& s, std::int64_t& score,
                    std::vector<std::uint32_t>& positions) {
  const bool anchored = atom.exact || atom.prefix || atom.suffix || atom.negate;
  if (!anchored) return match_atom(atom.text, s, score, positions);
  const std::optional<std::size_t> place = exact_place(atom, s);
  if (atom.negate) return !place;
  if (!place) return false;
  score += run_score(s, *place, atom.text.size());
  for (std::size_t k = 0; k < atom.text.size(); ++k) positions.push_back(static_cast<std::uint32_t>(*place + k));
  return true;
}

// Reads the marks off a finished part; `first_escaped` and `last_escaped`
// tell whether its first and last characters were typed after a backslash.
FuzzyAtom atom_with_marks(std::u32string text, bool first_escaped, bool last_escaped) {
  FuzzyAtom atom;
  std::size_t begin = 0;
  std::size_t end = text.size();
  // "!^foo$" becomes "foo" with all three flags set and rejects only a text that is exactly "foo".
  // A backslash before the first or last character keeps that character as text.
  if (!first_escaped && begin < end && text[begin] == U'!') {
    atom.negate = true;
    ++begin;
  }
  const bool mark_escaped = first_escaped && begin == 0;
  if (!mark_escaped && begin < end && text[begin] == U'^') {
    atom.prefix = true;
    ++begin;
  } else if (!mark_escaped && begin < end && text[begin] == U'\'') {
    atom.exact = true;
    ++begin;
  }
  if (!last_escaped && end > begin && text[end - 1] == U'$') {
    atom.suffix = true;
    --end;
  }
  if (begin >= end) return FuzzyAtom{.text = std::move(text)};  // nothing but marks: literal
  atom.text = text.substr(begin, end - begin);
  // "!" alone asks for the part not to appear as it is.
  if (atom.negate && !atom.prefix && !atom.suffix) atom.exact = true;
  return atom;
}

// A quick answer on the bytes for the many texts that cannot match: in an
// ASCII text (nothing to fold or decode) some part's ASCII characters do not
// appear in order. False when it cannot tell.
bool ascii_rejects(const FuzzyPattern& pattern, std::string_view text) {
  if (text.size() > kMaxHaystack) return false;
  for (const char c : text) {
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  }
  const auto byte_at = [&](std::size_t j) -> char32_t {
    const char32_t have = static_cast<unsigned char>(text[j]);
    return pattern.ignore_case ? lower(have) : have;
  };
  for (const FuzzyAtom& atom : pattern.atoms) {
    // Lacking a negated part is no reason to reject. For the others the test holds whatever their
    // marks, since a solid run also has its characters in order.
    if (atom.negate) continue;
    std::size_t j = 0;
    for (const char32_t want : atom.text) {
      if (want >= 0x80) break;  // cannot tell for this part
      while (j < text.size() && byte_at(j) != want) ++j;
      if (j == text.size()) return true;
      ++j;
    }
  }
  return false;
}

}  // namespace

FuzzyPattern parse_fuzzy_pattern(std::string_view text) {
  FuzzyPattern pattern;
  std::u32string atom;
  bool escaped = false;
  bool accented = false;
  bool first_escaped = false;
  bool last_escaped = false;
  auto finish = [&] {
    if (!atom.empty()) pattern.atoms.push_back(atom_with_marks(std::move(atom), first_escaped, last_escaped));
    atom.clear();
    first_escaped = false;
    last_escaped = false;
  };
  std::size_t pos = 0;
  while (pos < text.size()) {
    const char32_t c = base::next_code_point(text, pos);
    // One capital or accent anywhere makes case or accents count for the whole pattern, which is
    // why lowering waits until all parts are read.
    if (is_upper(c)) pattern.ignore_case = false;
    if (fold_accent(lower(c)) != lower(c)) accented = true;
    if (!escaped && c == U'\\') {
      escaped = true;
      continue;
    }
    if (!escaped && is_blank(c)) {
      finish();
      continue;
    }
    // Characters over the limit are dropped. last_escaped then still describes the last one kept,
    // which is the one checked for a `$` mark.
    if (atom.size() < kMaxFuzzyAtomLength) {
      if (atom.empty()) first_escaped = escaped;
      last_escaped = escaped;
      atom.push_back(c);
    }
    escaped = false;
  }
  // A backslash at the very end has nothing to escape and is kept as a character.
  if (escaped && atom.size() < kMaxFuzzyAtomLength) {
    if (atom.empty()) first_escaped = true;
    last_escaped = true;
    atom.push_back(U'\\');
  }
  finish();
  pattern.fold_accents = !accented;
  if (pattern.ignore_case) {
    for (auto& a : pattern.atoms) {
      for (auto& c : a.text) c = lower(c);
    }
  }
  return pattern;
}

std::optional<FuzzyMatch> fuzzy_match(const FuzzyPattern& pattern, std::string_view text, FuzzyScratch& scratch) {
  FuzzyMatch result;
  if (pattern.atoms.empty()) return result;
  if (ascii_rejects(pattern, text)) return std::nullopt;

  scratch.haystack.clear();
  scratch.bonus.clear();
  CharClass prev = CharClass::White;
  std::size_t pos = 0;
  while (pos < text.size() && scratch.haystack.size() < kMaxHaystack) {
    char32_t c = base::next_code_point(text, pos);
    // Classified before lowering, or the capital in "fooBar" could no longer earn its bonus.
    const CharClass cls = classify(c);
    scratch.bonus.push_back(static_cast<std::int8_t>(bonus_for(prev, cls)));
    prev = cls;
    if (pattern.ignore_case) c = lower(c);
    if (pattern.fold_accents) c = fold_accent(c);
    scratch.haystack.push_back(c);
  }

  std::int64_t score = 0;
  for (const auto& atom : pattern.atoms) {
    if (!match_any_atom(atom, scratch, score, result.positions)) return std::nullopt;
  }
  // Parts may overlap: "ab b" on "ab" collects 1, 0, 1 and leaves 0, 1.
  std::sort(result.positions.begin(), result.positions.end());
  result.positions.erase(std::unique(result.positions.begin(), result.positions.end()), result.positions.end());
  // Long gaps can push the total below zero, and the text still matches, with score 0: "ab" on an
  // a and a b with 100 x's between them gives 36 - 102 + 16 = -50.
  result.score = static_cast<std::uint32_t>(std::clamp<std::int64_t>(score, 0, std::numeric_limits<std::uint32_t>::max()));
  return result;
}

namespace {

// Lists this long are matched with the pool's help, in blocks taken by
// whichever thread is free, so a helper slowed by other work holds up no
// fixed share of the list.
constexpr std::size_t kParallelFrom = 16384;
constexpr std::size_t kMatchBlock = 2048;
constexpr std::size_t kMatchHelpers = 7;

template <class Text>
std::vector<std::pair<std::size_t, std::uint32_t>> scores_of(std::span<const Text> texts, std::string_view pattern) {
  const FuzzyPattern parsed = parse_fuzzy_pattern(pattern);
  const auto run = [&](std::size_t begin, std::size_t end, std::vector<std::pair<std::size_t, std::uint32_t>>& out) {
    FuzzyScratch scratch;
    for (std::size_t i = begin; i < end; ++i) {
      if (auto m = fuzzy_match(parsed, texts[i], scratch)) out.emplace_back(i, m->score);
    }
  };
  std::vector<std::pair<std::size_t, std::uint32_t>> out;
  if (texts.size() < kParallelFrom) {
    run(0, texts.size(), out);
    return out;
  }
  // One list per block, rounded up: 20000 texts give 10. Each block fills its own, so the threads
  // need no lock.
  std::vector<std::vector<std::pair<std::size_t, std::uint32_t>>> parts((texts.size() + kMatchBlock - 1) / kMatchBlock);
  base::run_with_pool_help(base::general_pool(), kMatchHelpers, texts.size(), kMatchBlock,
                           [&](std::size_t begin, std::size_t end) { run(begin, end, parts[begin / kMatchBlock]); });
  std::size_t hits = 0;
  for (const auto& part : parts) hits += part.size();
  out.reserve(hits);
  // Joined in block order, so hits stay sorted by position whichever thread finished first;
  // best_first depends on it.
  for (const auto& part : parts) out.insert(out.end(), part.begin(), part.end());
  return out;
}

// Hits arrive by position and the lower position goes first among equal
// scores: each hit becomes one word, the score's complement above the
// position, and the words sort as plain numbers.
std::vector<std::pair<std::size_t, std::uint32_t>> best_first(std::vector<std::pair<std::size_t, std::uint32_t>> hits) {
  // The last hit has the highest position, so this one test tells whether all positions fit in the
  // lower 32 bits.
  if (!hits.empty() && hits.back().first > std::numeric_limits<std::uint32_t>::max()) {
    std::stable_sort(hits.begin(), hits.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
    return hits;
  }
  std::vector<std::uint64_t> words(hits.size());
  for (std::size_t i = 0; i < hits.size(); ++i) {
    // Score 62 at position 5 becomes 0xFFFFFFC1 above 5, and score 36 gets 0xFFFFFFDB, so the
    // higher score sorts first.
    words[i] = (std::uint64_t{~hits[i].second} << 32) | static_cast<std::uint32_t>(hits[i].first);
  }
  std::sort(words.begin(), words.end());
  for (std::size_t i = 0; i < hits.size(); ++i) {
    hits[i] = {static_cast<std::size_t>(words[i] & 0xFFFFFFFFU), ~static_cast<std::uint32_t>(words[i] >> 32)};
  }
  return hits;
}

}  // namespace

// Hits stay in list order here, unlike those of fuzzy_rank.
std::vector<std::pair<std::size_t, std::uint32_t>> fuzzy_scores(std::span<const std::string> texts,
                                                                 std::string_view pattern) {
  return scores_of(texts, pattern);
}

std::vector<std::pair<std::size_t, std::uint32_t>> fuzzy_rank(std::span<const std::string> texts,
                                                               std::string_view pattern) {
  return best_first(scores_of(texts, pattern));
}

std::vector<std::pair<std::size_t, std::uint32_t>> fuzzy_rank(std::span<const std::string_view> texts,
                                                               std::string_view pattern) {
  return best_first(scores_of(texts, pattern));
}

}  // namespace quorin::fs
