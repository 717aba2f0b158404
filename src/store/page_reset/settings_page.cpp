/*
 * Describes the settings pages in one constant table and looks them up by key or by id. Titles are
 * translated at each call, and the reset message goes from key to id to title.
 */
#include "store/page_reset/settings_page.h"

#include <array>

#include "i18n/message_formatters.h"
#include "i18n/text_lookup.h"
#include "store/keys/vim_entries.h"

namespace quorin::store {
namespace {

struct Page {
  std::string_view key;
  std::uint8_t id;
  i18n::TextId title;
  std::optional<VimScope> scope;  // the vim pages add their scope's name
};

// Ids are not positions: 4 is unused, so "menu" has id 5 at index 4. That is why page_of searches
// instead of indexing.
constexpr std::array<Page, 8> kPages{{
    {"vimkey_file", 0, i18n::TextId::palette_vim_keys, VimScope::FileView},
    {"vimkey_side", 1, i18n::TextId::palette_vim_keys, VimScope::Sidebar},
    {"vimkey_pal", 2, i18n::TextId::palette_vim_keys, VimScope::Palette},
    {"keys", 3, i18n::TextId::palette_keybindings, std::nullopt},
    {"menu", 5, i18n::TextId::palette_menu_order, std::nullopt},
    {"look", 6, i18n::TextId::palette_appearance, std::nullopt},
    {"levels", 7, i18n::TextId::palette_view_levels, std::nullopt},
    {"cols", 8, i18n::TextId::palette_columns, std::nullopt},
}};

const Page* page_of(std::uint8_t id) {
  for (const Page& p : kPages) {
    if (p.id == id) return &p;
  }
  return nullptr;
}

}  // namespace

std::optional<std::uint8_t> settings_page_by_key(std::string_view key) {
  for (const Page& p : kPages) {
    if (p.key == key) return p.id;
  }
  return std::nullopt;
}

std::optional<std::string_view> settings_page_key(std::uint8_t page) {
  const Page* p = page_of(page);
  if (p == nullptr) return std::nullopt;
  return p->key;
}

// An unknown page gives an empty title. The three vim pages share one title text, so the scope
// label after the dot tells them apart.
std::string settings_page_title(std::uint8_t page) {
  const Page* p = page_of(page);
  if (p == nullptr) return {};
  std::string title(i18n::tr(p->title));
  if (p->scope) {
    title += " · ";
    title += vim_scope_label(*p->scope);
  }
  return title;
}

std::string settings_reset_text(std::string_view key) {
  const std::optional<std::uint8_t> page = settings_page_by_key(key);
  // A key that names no page still gets a message, the generic one.
  if (!page) return std::string(i18n::tr(i18n::TextId::toast_settings_reset_generic));
  return i18n::msg_toast_settings_reset(settings_page_title(*page));
}

}  // namespace quorin::store
