#include "ui/views/preview/find/regex_prefilter.h"

#include <algorithm>

#include "ui/views/preview/find/ascii_fold_search.h"

namespace quorin::ui {

namespace {

// Shorter pieces rule out too few lines to pay for looking.
constexpr int kMinPieceLength = 3;

}  // namespace

RegexPrefilter::RegexPrefilter(re2::FilteredRE2 filter, std::vector<std::string> atoms)
    : filter_(std::move(filter)), atoms_(std::move(atoms)) {}

bool RegexPrefilter::may_match(std::string_view line) const {
  if (!is_ascii_text(line)) return true;
  std::vector<int> found;
  for (std::size_t i = 0; i < atoms_.size(); ++i) {
    if (find_folded_ascii_from(line, atoms_[i], 0) != std::string_view::npos) found.push_back(static_cast<int>(i));
  }
  // Most lines hold none of the pieces: no need to ask the filter.
  if (found.empty()) return false;
  std::vector<int> possible;
  filter_.AllPotentials(found, &possible);
  return !possible.empty();
}

std::size_t RegexPrefilter::next_line(std::span<const std::string> lines, std::size_t from) const {
  for (std::size_t i = from; i < lines.size(); ++i) {
    // With one piece, the lines without it are passed over in one loop.
    if (atoms_.size() == 1) i = first_line_holding(lines, i, atoms_.front(), true);
    if (i == lines.size() || may_match(lines[i])) return i;
  }
  return lines.size();
}

std::shared_ptr<const RegexPrefilter> build_regex_prefilter(const std::string& expression,
                                                            const re2::RE2::Options& options) {
  re2::FilteredRE2 filter(kMinPieceLength);
  int id = 0;
  if (filter.Add(expression, options, &id) != re2::RE2::NoError) return nullptr;
  std::vector<std::string> atoms;
  filter.Compile(&atoms);
  if (atoms.empty()) return nullptr;
  const bool plain = std::ranges::all_of(atoms, [](const std::string& atom) {
    return !atom.empty() && is_ascii_text(atom) && std::ranges::none_of(atom, [](char c) { return c >= 'A' && c <= 'Z'; });
  });
  if (!plain) return nullptr;
  std::vector<int> possible;
  filter.AllPotentials({}, &possible);
  if (!possible.empty()) return nullptr;  // the pieces would rule nothing out
  return std::make_shared<const RegexPrefilter>(std::move(filter), std::move(atoms));
}

}  // namespace quorin::ui
