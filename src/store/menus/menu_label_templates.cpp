/*
 * Turns labels that name the selection into templates and finds the template a later label fits.
 * The texts from label_fillers go to make_label_template, which puts a slot in place of each one
 * it finds; best_template_for_label then runs template_matches over the identities it is given.
 * Searching and replacing work on UTF-8 bytes, while boundaries, lengths and slot widths are
 * measured in code points. Nothing is kept between calls.
 */
#include "store/menus/menu_label_templates.h"

#include <algorithm>
#include <filesystem>
#include <string_view>

#include "base/utf8_iter.h"

namespace quorin::store {
namespace {

// Quotes count as a boundary on both sides, since some of them open as well as close.
constexpr std::u32string_view kQuotes = U"'\"‘’“”«»`";
constexpr std::u32string_view kOpening = U"([{<（【〔《「『\\/";
constexpr std::u32string_view kClosing = U")]}>）】〕》」』.,;:!?、，。；：！？…\\/";

bool is_unicode_blank(char32_t c) {
  return c == U' ' || c == U'\t' || c == U'\n' || c == U'\r' || c == U'\v' || c == U'\f' || c == 0x85 ||
         c == 0xA0 || c == 0x1680 || (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F ||
         c == 0x205F || c == 0x3000;
}

bool is_left_boundary(char32_t c) {
  return is_unicode_blank(c) || kQuotes.find(c) != std::u32string_view::npos || kOpening.find(c) != std::u32string_view::npos;
}

bool is_right_boundary(char32_t c) {
  return is_unicode_blank(c) || kQuotes.find(c) != std::u32string_view::npos || kClosing.find(c) != std::u32string_view::npos;
}

// The code point that ends just before `pos`.
char32_t code_point_before(std::string_view text, std::size_t pos) {
  // Needs pos > 0, which bounded_at checks first. The loop steps back over continuation bytes
  // (10xxxxxx) to the lead byte.
  std::size_t start = pos - 1;
  while (start > 0 && (static_cast<unsigned char>(text[start]) & 0xC0) == 0x80) --start;
  return base::next_code_point(text, start);
}

// Keeps a filler from being cut out of a longer word: "cat" in "Concatenate" fails because "n"
// stands before it. The ends of the label count as boundaries; a slot does not, so a filler
// touching one is left alone.
bool bounded_at(std::string_view label, std::size_t at, std::size_t len) {
  if (at > 0 && !is_left_boundary(code_point_before(label, at))) return false;
  std::size_t after = at + len;
  return after >= label.size() || is_right_boundary(base::next_code_point(label, after));
}

std::size_t char_count(std::string_view text) {
  std::size_t n = 0;
  for (std::size_t pos = 0; pos < text.size(); ++n) base::next_code_point(text, pos);
  return n;
}

// Yields one piece more than there are slots; a slot at either end gives an empty piece there.
std::vector<std::string_view> split_at_slots(std::string_view tmpl) {
  std::vector<std::string_view> pieces;
  std::size_t from = 0;
  for (std::size_t at; (at = tmpl.find(kLabelSlot, from)) != std::string_view::npos; from = at + kLabelSlot.size()) {
    pieces.push_back(tmpl.substr(from, at - from));
  }
  pieces.push_back(tmpl.substr(from));
  return pieces;
}

// The position one character past `pos`.
std::size_t past_one_char(std::string_view text, std::size_t pos) {
  base::next_code_point(text, pos);
  return pos;
}

}  // namespace

std::vector<std::string> label_fillers(std::span<const std::string> targets) {
  std::vector<std::string> out;
  const auto add = [&](std::string text, bool keep_short) {
    if (text.empty() || (!keep_short && char_count(text) < 2)) return;
    // A file name without an extension equals its stem, so duplicates are common.
    if (std::find(out.begin(), out.end(), text) == out.end()) out.push_back(std::move(text));
  };
  for (const std::string& target : targets) {
    const std::filesystem::path path(target);
    add(path.filename().string(), false);
    add(path.stem().string(), false);
  }
  if (!targets.empty()) {
    add(std::filesystem::path(targets.front()).parent_path().filename().string(), false);
  }
  if (targets.size() > 1) add(std::to_string(targets.size()), true);
  // Longest first matters: "report" is bounded inside "report.txt" by the dot, so replacing it
  // first would leave ".txt" behind in the template.
  std::stable_sort(out.begin(), out.end(), [](const std::string& a, const std::string& b) {
    const std::size_t ca = char_count(a), cb = char_count(b);
    return ca != cb ? ca > cb : a < b;
  });
  return out;
}

std::optional<std::string> make_label_template(std::string_view label, std::span<const std::string> fillers) {
  std::string text(label);
  bool replaced = false;
  for (const std::string& filler : fillers) {
    if (filler.empty()) continue;
    std::size_t at = text.find(filler);
    while (at != std::string::npos) {
      if (bounded_at(text, at, filler.size())) {
        text.replace(at, filler.size(), kLabelSlot);
        replaced = true;
        // Continues after the slot, so replaced text is not searched again for this filler.
        at = text.find(filler, at + kLabelSlot.size());
      } else {
        at = text.find(filler, at + 1);
      }
    }
  }
  if (!replaced) return std::nullopt;
  return text;
}

bool template_matches(std::string_view tmpl, std::string_view label) {
  // Plain identities without a slot never match, so callers may pass a mixed list.
  if (tmpl.find(kLabelSlot) == std::string_view::npos || label.find(kLabelSlot) != std::string_view::npos) {
    return false;
  }
  const std::vector<std::string_view> pieces = split_at_slots(tmpl);
  if (!label.starts_with(pieces.front())) return false;
  std::size_t pos = pieces.front().size();
  // Taking the leftmost place for each middle piece leaves the most text for the rest, so no
  // backtracking is needed. With slots around " to ", "Move a to b" matches: the piece is found at
  // 6 and "b" fills the last slot.
  for (std::size_t i = 1; i + 1 < pieces.size(); ++i) {
    if (pos >= label.size()) return false;
    const std::size_t at = label.find(pieces[i], past_one_char(label, pos));
    if (at == std::string_view::npos) return false;
    pos = at + pieces[i].size();
  }
  const std::string_view last = pieces.back();
  if (pos >= label.size() || label.size() < last.size()) return false;
  // The last piece must start at least one character after `pos`, or it would overlap the text
  // already matched or leave its slot empty.
  return label.ends_with(last) && label.size() - last.size() >= past_one_char(label, pos);
}

std::optional<std::string> best_template_for_label(std::span<const std::string> identities, std::string_view label) {
  std::optional<std::string> best;
  std::size_t best_fixed = 0;
  for (const std::string& identity : identities) {
    if (!template_matches(identity, label)) continue;
    const std::size_t slots = split_at_slots(identity).size() - 1;
    // A slot counts as one character, so "Compress " plus a slot has 10 - 1 = 9 fixed characters.
    const std::size_t fixed = char_count(identity) - slots;
    if (!best || fixed >= best_fixed) {
      best = identity;
      best_fixed = fixed;
    }
  }
  return best;
}

}  // namespace quorin::store
