/*
 * Keeps the keys in force for each scope, with one shared mutex per table and one revision counter
 * for all. Readers take a shared lock and return values or copies, never references into a table.
 * Writers swap in the change under an exclusive lock, then raise the revision. Two rules hold
 * throughout: no bound pair appears twice in a scope, and no key is both bound alone and the start
 * of a sequence.
 */
#include "store/keys/vim_key_table.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <shared_mutex>

#include "base/fatal.h"
#include "i18n/text_lookup.h"
#include "store/keys/vim_key_text.h"

namespace quorin::store {
namespace {

constexpr VimKey kHelpKey = '?';

bool is_digit(VimKey key) { return key >= '0' && key <= '9'; }

VimKeyPairs default_pairs(VimScope scope) {
  VimKeyPairs pairs(vim_entry_count(scope));
  for (std::size_t i = 0; i < pairs.size(); ++i) pairs[i] = default_vim_key(scope, static_cast<std::uint8_t>(i));
  return pairs;
}

// A shared_mutex can be neither copied nor moved, so each table is built in place as a static in
// locked_table.
struct LockedTable {
  explicit LockedTable(VimScope scope) : table(new_vim_table(scope)) {}
  std::shared_mutex mutex;
  VimKeyTable table;
};

// Each table is created on the first use of its scope, and the language makes that initialization
// thread-safe. The palette case breaks out to the end so that every path returns a table.
LockedTable& locked_table(VimScope scope) {
  switch (scope) {
    case VimScope::FileView: {
      static LockedTable file(VimScope::FileView);
      return file;
    }
    case VimScope::Sidebar: {
      static LockedTable sidebar(VimScope::Sidebar);
      return sidebar;
    }
    case VimScope::Palette: break;
  }
  static LockedTable palette(VimScope::Palette);
  return palette;
}

// Shared by the scopes, so a sidebar change also moves the number seen by a caller interested only
// in the file view.
std::atomic<std::uint64_t> g_vim_key_revision{0};

// Writers treat a bad index as fatal, because they index the table directly afterwards;
// scope_vim_key answers with an unbound pair instead.
void check_entry(VimScope scope, std::uint8_t entry) {
  if (entry >= vim_entry_count(scope)) base::fatal("vim key table: entry index out of range");
}

}  // namespace

VimKeyTable new_vim_table(VimScope scope) {
  VimKeyPairs defaults = default_pairs(scope);
  // Initializers run in order, so entries is copied from the local before defaults takes it by
  // move.
  return VimKeyTable{.scope = scope, .entries = defaults, .defaults = std::move(defaults)};
}

// Only the first key is barred from being a digit, so g followed by 1 passes. An unbound pair
// passes too, since -1 is neither a digit nor the help key.
std::optional<VimKeyRejectionCode> reserved_vim_key(VimScope scope, VimKeyPair pair) {
  if (is_digit(pair.first)) return VimKeyRejectionCode::Digit;
  if (scope != VimScope::Palette && (pair.first == kHelpKey || pair.second == kHelpKey)) {
    return VimKeyRejectionCode::HelpKey;
  }
  return std::nullopt;
}

VimKeyPairs build_vim_entries(VimScope scope, std::span<const VimKeyPair> pairs) {
  // Everything starts unbound. Pairs beyond the scope's count are ignored, and a short input
  // leaves the remaining entries unbound.
  VimKeyPairs entries(vim_entry_count(scope));
  const std::size_t n = std::min(entries.size(), pairs.size());
  for (std::size_t i = 0; i < n; ++i) {
    const VimKeyPair pair = pairs[i];
    if (!pair.bound() || reserved_vim_key(scope, pair)) continue;
    if (find_vim_key_pair(std::span(entries).first(i), pair.first, pair.second)) continue;
    entries[i] = pair;
    // The entries so far were free of clashes, so a conflict can only come from this pair, and it
    // is withdrawn. If entry 0 holds g alone, g g at entry 4 is dropped.
    if (vim_prefix_conflict(entries) != kNoVimKey) entries[i] = VimKeyPair{};
  }
  return entries;
}

VimKeyPair scope_vim_key(VimScope scope, std::uint8_t entry) {
  LockedTable& t = locked_table(scope);
  std::shared_lock lock(t.mutex);
  return entry < t.table.entries.size() ? t.table.entries[entry] : VimKeyPair{};
}

VimKeyPair file_vim_key(std::uint8_t entry) { return scope_vim_key(VimScope::FileView, entry); }

VimKeyPairs vim_key_pairs(VimScope scope) {
  LockedTable& t = locked_table(scope);
  std::shared_lock lock(t.mutex);
  return t.table.entries;
}

// Locks one scope at a time, so a change may fall between two of the copies.
std::array<VimKeyPairs, kVimScopeCount> all_vim_key_pairs() {
  return {vim_key_pairs(VimScope::FileView), vim_key_pairs(VimScope::Sidebar), vim_key_pairs(VimScope::Palette)};
}

bool vim_key_is_default(VimScope scope, std::uint8_t entry) {
  LockedTable& t = locked_table(scope);
  std::shared_lock lock(t.mutex);
  return entry < t.table.entries.size() && t.table.entries[entry] == t.table.defaults[entry];
}

// Binds the pair and returns the entry it was taken from, if any. The work is done on a copy, so a
// refusal leaves the table as it was, including the entry that would have lost its keys.
std::expected<std::optional<std::uint8_t>, VimKeyRejection> set_vim_key(VimScope scope, std::uint8_t entry,
                                                                        VimKey first, VimKey second) {
  check_entry(scope, entry);
  // Without a first key the second is dropped, so all unbound pairs compare equal.
  const VimKeyPair pair{first, first == kNoVimKey ? kNoVimKey : second};
  if (const auto reserved = reserved_vim_key(scope, pair)) return std::unexpected(VimKeyRejection{*reserved});

  LockedTable& t = locked_table(scope);
  std::unique_lock lock(t.mutex);
  VimKeyPairs copy = t.table.entries;
  std::optional<std::uint8_t> displaced;
  if (pair.bound()) {
    for (std::size_t i = 0; i < copy.size(); ++i) {
      if (i != entry && copy[i] == pair) {
        displaced = static_cast<std::uint8_t>(i);
        copy[i] = VimKeyPair{};
        // At most one other entry can hold the pair, as the table has no duplicates.
        break;
      }
    }
  }
  copy[entry] = pair;
  if (const VimKey clash = vim_prefix_conflict(copy); clash != kNoVimKey) {
    // A new sequence clashes with its first key bound alone: d d against DeleteToTrash on d gives
    // SingleKey. A new single key clashes with sequences: g alone gives SequenceKey.
    const auto code = pair.is_sequence() ? VimKeyRejectionCode::SingleKey : VimKeyRejectionCode::SequenceKey;
    return std::unexpected(VimKeyRejection{code, clash});
  }
  t.table.entries = std::move(copy);
  g_vim_key_revision.fetch_add(1);
  return displaced;
}

// Removing keys cannot create a clash, so the result needs no check.
void unbind_vim_key(VimScope scope, std::uint8_t entry) {
  check_entry(scope, entry);
  LockedTable& t = locked_table(scope);
  std::unique_lock lock(t.mutex);
  t.table.entries[entry] = VimKeyPair{};  // the second key means nothing once unbound
  g_vim_key_revision.fetch_add(1);
}

void set_vim_table(VimScope scope, std::span<const VimKeyPair> pairs) {
  // Built before the lock is taken, so readers wait only for the swap.
  VimKeyPairs entries = build_vim_entries(scope, pairs);
  LockedTable& t = locked_table(scope);
  std::unique_lock lock(t.mutex);
  t.table.defaults = default_pairs(scope);
  t.table.entries = std::move(entries);
  g_vim_key_revision.fetch_add(1);
}

void reset_vim_scope(VimScope scope) {
  VimKeyTable fresh = new_vim_table(scope);
  LockedTable& t = locked_table(scope);
  std::unique_lock lock(t.mutex);
  t.table = std::move(fresh);
  g_vim_key_revision.fetch_add(1);
}

std::uint64_t vim_key_revision() { return g_vim_key_revision.load(); }

// Follows SplitRight alone: the default w v gives w, and a single-key or unbound SplitRight gives
// none.
VimKey window_prefix_key() {
  const VimKeyPair split = file_vim_key(vim_entry(FileVimEntry::SplitRight));
  return split.is_sequence() ? split.first : kNoVimKey;
}

// Runs the lookup under the shared lock, which spares a copy of the table.
bool sidebar_key_takes_count(VimKey key) {
  LockedTable& t = locked_table(VimScope::Sidebar);
  std::shared_lock lock(t.mutex);
  return vim_key_takes_count(VimScope::Sidebar, t.table.entries, key);
}

std::string vim_reject_text(VimScope scope, const VimKeyRejection& rejection) {
  using i18n::TextId;
  switch (rejection.code) {
    case VimKeyRejectionCode::Digit: return std::string(i18n::tr(TextId::vk_reject_digit));
    case VimKeyRejectionCode::HelpKey: return std::string(i18n::tr(TextId::vk_reject_help));
    case VimKeyRejectionCode::SingleKey:
      return key_char_name(rejection.key) + " " + std::string(i18n::tr(TextId::vk_reject_single));
    case VimKeyRejectionCode::SequenceKey: break;
  }
  std::string text = key_char_name(rejection.key) + " " + std::string(i18n::tr(TextId::vk_reject_prefix)) + "：";
  // Reads the table in force now to name the sequences in the way, such as g g / g h for the key
  // g. It takes the scope's lock itself, so the caller must not hold it.
  const VimKeyPairs pairs = vim_key_pairs(scope);
  bool first = true;
  for (const VimContinuation& c : vim_sequence_continuations(pairs, rejection.key)) {
    if (!first) text += " / ";
    text += two_key_label(rejection.key, c.second);
    first = false;
  }
  return text;
}

}  // namespace quorin::store
