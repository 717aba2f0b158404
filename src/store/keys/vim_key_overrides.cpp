/*
 * Converts rebound keys to and from config.ini lines and loads them into the tables in use.
 * Parsing checks only the form of a line; reserved keys and clashes are settled later, when
 * apply_vim_key_overrides hands whole tables to set_vim_table.
 */
#include "store/keys/vim_key_overrides.h"

#include "store/config/line_words.h"
#include "store/keys/vim_key_table.h"
#include "store/keys/vim_key_text.h"
#include "store/settings/text_rules.h"

namespace quorin::store {
namespace {

constexpr std::string_view kVimKeysComment = "# Vim 键位覆盖（仅列与默认不同者；none = 已解绑）";
constexpr std::string_view kNone = "none";

// Must write what parse_vim_key_override reads back: "none", one key name, or two with a blank
// between.
std::string keys_text(VimKeyPair pair) {
  if (!pair.bound()) return std::string(kNone);
  std::string text = key_char_name(pair.first);
  if (pair.second != kNoVimKey) {
    text += ' ';
    text += key_char_name(pair.second);
  }
  return text;
}

}  // namespace

std::optional<VimKeyOverride> parse_vim_key_override(VimScope scope, std::string_view value) {
  std::size_t blank = 0;
  while (blank < value.size() && !is_blank(value[blank])) ++blank;
  const std::optional<std::uint8_t> entry = vim_entry_by_name(scope, value.substr(0, blank));
  if (!entry) return std::nullopt;
  const std::string_view rest = trim_white_space(value.substr(blank));
  // Unbinding is a valid result holding an empty pair, unlike nullopt, which refuses the line.
  if (rest == kNone) return VimKeyOverride{scope, *entry, VimKeyPair{}};

  const std::vector<std::string_view> words = line_words(rest);
  // An entry name with no keys after it is refused and does not unbind the entry.
  if (words.empty() || words.size() > 2) return std::nullopt;
  VimKeyPair pair{parse_vim_key_name(words[0]), kNoVimKey};
  if (pair.first == kNoVimKey) return std::nullopt;
  if (words.size() == 2) {
    pair.second = parse_vim_key_name(words[1]);
    if (pair.second == kNoVimKey) return std::nullopt;
  }
  return VimKeyOverride{scope, *entry, pair};
}

std::string vim_key_override_section(const std::array<VimKeyPairs, kVimScopeCount>& tables) {
  std::string text;
  for (std::size_t s = 0; s < kVimScopeCount; ++s) {
    const auto scope = static_cast<VimScope>(s);
    const VimKeyPairs& pairs = tables[s];
    for (std::size_t i = 0; i < pairs.size(); ++i) {
      const auto entry = static_cast<std::uint8_t>(i);
      if (pairs[i] == default_vim_key(scope, entry)) continue;
      // The heading is written with the first differing entry, so tables at their defaults give an
      // empty string.
      if (text.empty()) {
        text += '\n';
        text += kVimKeysComment;
        text += '\n';
      }
      text += vim_scope_config_key(scope);
      text += " = ";
      text += vim_entry_name(scope, entry);
      text += ' ';
      text += keys_text(pairs[i]);
      text += '\n';
    }
  }
  return text;
}

void apply_vim_key_overrides(std::span<const VimKeyOverride> overrides) {
  for (std::size_t s = 0; s < kVimScopeCount; ++s) {
    const auto scope = static_cast<VimScope>(s);
    // Starting from the defaults means an entry without an override returns to its built-in keys,
    // even when the list is empty.
    VimKeyPairs pairs = new_vim_table(scope).defaults;
    for (const VimKeyOverride& o : overrides) {
      // Overrides apply in list order, so the last one for an entry stands.
      if (o.scope == scope && o.entry < pairs.size()) pairs[o.entry] = o.pair;
    }
    set_vim_table(scope, pairs);
  }
}

}  // namespace quorin::store
