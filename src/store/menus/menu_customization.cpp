/*
 * Holds the menu customisation of the whole process in one revised value and gives out copies of
 * it, never references. Changes go through set for the whole value or update for one menu, so that
 * both are counted there. Access to one menu checks the kind against the array's size first.
 */
#include "store/menus/menu_customization.h"

#include <string_view>
#include <utility>

#include "store/settings/settings_reset_detail.h"
#include "store/settings/shared_value.h"

namespace quorin::store {
namespace {

RevisedValue<MenuCustomization>& shared_customization() {
  // Never destroyed: worker threads may still use it while the process exits.
  static auto* value = new RevisedValue<MenuCustomization>();
  return *value;
}

}  // namespace

std::optional<char32_t> normalize_key_char(char32_t c) {
  // For 'Q' the offset from 'A' is 16, and 16 places after 'a' is 'q'.
  if (c >= U'A' && c <= U'Z') return c - U'A' + U'a';
  if ((c >= U'a' && c <= U'z') || (c >= U'0' && c <= U'9')) return c;
  if (std::u32string_view(U"',-./;=[]").find(c) != std::u32string_view::npos) return c;
  return std::nullopt;
}

MenuCustomization menu_customization() { return shared_customization().copy(); }

bool set_menu_customization(MenuCustomization value) { return shared_customization().set(std::move(value)); }

CustomizedMenu customized_menu(MenuKind kind) {
  const auto index = static_cast<std::size_t>(kind);
  if (index >= kMenuKindCount) return {};
  return shared_customization().copy().menus[index];
}

bool update_customized_menu(MenuKind kind, const std::function<bool(CustomizedMenu&)>& change) {
  const auto index = static_cast<std::size_t>(kind);
  // A kind without a slot is refused before `change` is called.
  if (index >= kMenuKindCount) return false;
  return shared_customization().update([&](MenuCustomization& all) { return change(all.menus[index]); });
}

namespace detail {
void reset_menu_customization() { shared_customization().reset(); }
}  // namespace detail

}  // namespace quorin::store
