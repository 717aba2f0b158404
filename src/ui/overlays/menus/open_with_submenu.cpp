/*
 * Builds the Open With submenu in two stages: plain rows are decided from the programs, pins and
 * settings, then turned into shaped menu items. fill_open_with_submenu drives both stages: it
 * finds the item by its path, gets the programs through the cache, reads the current choices and
 * stores the result in the item. An item that already has a submenu is refused, so later changes
 * to settings or pins do not reach it here.
 */
#include "ui/overlays/menus/open_with_submenu.h"

#include <algorithm>
#include <utility>

#include "i18n/text_accessors.h"
#include "i18n/text_id.h"
#include "store/settings/settings_table.h"
#include "text/shape_text.h"
#include "ui/overlays/menus/file_menu_items.h"

namespace quorin::ui {
namespace {

using i18n::TextId;
using Kind = OpenWithRow::Kind;

std::string open_with_text(TextId id) { return std::string(i18n::tr(id)); }

// A pin names the same program as an associated one: the same entry file,
// or the entry's id (its file name) as pins may hold it.
bool same_program(std::string_view pin_program, std::string_view app_path) {
  pin_program = unquoted_path(pin_program);
  app_path = unquoted_path(app_path);
  if (pin_program == app_path) return true;
  // A pin with a slash is a path and must match whole. Only a bare one is compared with the last
  // component, so "viewer.desktop" matches "/usr/share/applications/viewer.desktop".
  if (pin_program.find('/') != std::string_view::npos) return false;
  const std::size_t slash = app_path.rfind('/');
  return slash != std::string_view::npos && app_path.substr(slash + 1) == pin_program;
}

// Pins for the extension are taken before those without one, and the first pin for a program wins,
// so an extension's own pin hides a general pin for the same program. Mixed targets and targets
// without an extension get the general pins only.
std::vector<store::OpenWithPin> pins_for(const std::optional<std::string>& source,
                                         const std::vector<store::OpenWithPin>& all) {
  std::vector<store::OpenWithPin> out;
  const auto take = [&](const store::OpenWithPin& pin) {
    const bool taken = std::any_of(out.begin(), out.end(), [&](const store::OpenWithPin& kept) {
      return unquoted_path(kept.program) == unquoted_path(pin.program);
    });
    if (!taken) out.push_back(pin);
  };
  if (source && !source->empty()) {
    for (const auto& pin : all) {
      if (pin.extension == *source) take(pin);
    }
  }
  for (const auto& pin : all) {
    if (!pin.extension) take(pin);
  }
  return out;
}

}  // namespace

OpenWithChoices open_with_choices_now() {
  return OpenWithChoices{.show_assoc = store::openwith_show_assoc(),
                         .max_assoc = store::openwith_max_assoc(),
                         .pins = store::open_with_pins()};
}

std::vector<OpenWithRow> open_with_rows(const std::optional<std::string>& source,
                                        std::vector<OpenWithApp> associated, const OpenWithChoices& choices) {
  if (!source) associated.clear();
  const std::vector<store::OpenWithPin> pins = pins_for(source, choices.pins);
  // Brings the default to the front and keeps the others in their order. The test of front() below
  // and the cut to max_assoc both rely on this.
  std::stable_sort(associated.begin(), associated.end(),
                   [](const OpenWithApp& a, const OpenWithApp& b) { return a.is_default && !b.is_default; });
  if (!choices.show_assoc) {
    // With associated programs switched off, the default alone is still offered, if there is one.
    if (associated.empty() || !associated.front().is_default) {
      associated.clear();
    } else {
      associated.resize(1);
    }
  }
  std::vector<bool> pin_default(pins.size(), false);
  // A program that a pin already covers is dropped, and the first matching pin takes over its
  // default mark. This has to run before the limit: with max_assoc 5 and seven programs, two of
  // them pinned, five are still listed, where cutting first could leave three.
  std::erase_if(associated, [&](const OpenWithApp& app) {
    for (std::size_t i = 0; i < pins.size(); ++i) {
      if (!same_program(pins[i].program, app.path)) continue;
      if (app.is_default) pin_default[i] = true;
      return true;
    }
    return false;
  });
  if (choices.max_assoc != 0 && associated.size() > choices.max_assoc) associated.resize(choices.max_assoc);

  std::vector<OpenWithRow> rows;
  for (const OpenWithApp& app : associated) {
    rows.push_back(OpenWithRow{.kind = Kind::application, .label = app.name, .program = app.path, .icon = app.icon,
                               .is_default = app.is_default});
  }
  const bool any_pin_default = std::find(pin_default.begin(), pin_default.end(), true) != pin_default.end();
  // A default taken over by a pin counts as an offer, so no information row is added then. With a
  // known source and associated programs switched off, the list stays without one too.
  if (associated.empty() && !any_pin_default) {
    if (!source) {
      rows.push_back(OpenWithRow{.kind = Kind::info, .label = open_with_text(TextId::ctxmenu_open_with_mixed)});
    } else if (choices.show_assoc) {
      rows.push_back(OpenWithRow{.kind = Kind::info, .label = open_with_text(TextId::ctxmenu_open_with_none)});
    }
  }
  // A default-made OpenWithRow is a separator, here set only when something stands above the pins.
  if (!rows.empty()) rows.push_back(OpenWithRow{});
  for (std::size_t i = 0; i < pins.size(); ++i) {
    // A pin that stands for the associated default shows that program's icon.
    std::string icon;
    for (const OpenWithApp& app : associated) {
      if (same_program(pins[i].program, app.path)) icon = app.icon;
    }
    rows.push_back(OpenWithRow{.kind = Kind::pin, .label = pins[i].name, .program = pins[i].program,
                               .icon = std::move(icon), .is_default = pin_default[i]});
  }
  if (pins.empty()) rows.push_back(OpenWithRow{.kind = Kind::info, .label = open_with_text(TextId::ctxmenu_open_with_no_pins)});
  rows.push_back(OpenWithRow{});
  rows.push_back(OpenWithRow{.kind = Kind::manage,
                             .label = open_with_text(TextId::ctxmenu_open_with_manage),
                             .extension = source && !source->empty() ? source : std::nullopt});
  return rows;
}

std::vector<MenuItem> open_with_menu_items(text::FontContext& fonts, const std::vector<OpenWithRow>& rows,
                                           const OpenWithServices& services) {
  std::vector<MenuItem> items;
  for (const OpenWithRow& row : rows) {
    switch (row.kind) {
      case Kind::separator: items.push_back(menu_separator()); continue;
      case Kind::info: items.push_back(new_disabled_item(fonts, row.label)); continue;
      case Kind::manage:
        // Leaving this row out makes the separator before it the last item, one reason the
        // separators are cleaned after the loop.
        if (!services.manage_available) continue;
        items.push_back(new_plain_item(fonts, row.label));
        items.back().open_with = open_with::Manage{row.extension};
        continue;
      case Kind::application:
      case Kind::pin: break;
    }
    MenuItem item = new_plain_item(fonts, row.label);
    if (row.kind == Kind::application) {
      item.open_with = open_with::Application{row.program, row.label};
    } else {
      item.open_with = open_with::Pinned{row.label, row.program};
    }
    if (row.is_default) {
      item.detail = text::shape_ui_text(fonts, i18n::tr(TextId::ctxmenu_open_with_default), 256.0F);
    }
    if (!row.icon.empty() && services.program_icon) item.icon = services.program_icon(row.icon);
    items.push_back(std::move(item));
  }
  clean_menu_separators(items);
  return items;
}

bool fill_open_with_submenu(ContextMenu& menu, std::span<const std::size_t> path, text::FontContext& fonts,
                            const OpenWithServices& services) {
  // The first index picks from the menu's own items and each further one from the submenu of the
  // item before: {3, 1} is the second entry in the submenu of the fourth item. An index out of
  // range ends the call with the menu unchanged.
  if (path.empty() || path.front() >= menu.items.size()) return false;
  // Found again by its path: the item itself lives in the menu's lists.
  MenuItem* item = &menu.items[path.front()];
  for (std::size_t i = 1; i < path.size(); ++i) {
    if (!item->submenu || path[i] >= item->submenu->size()) return false;
    item = &(*item->submenu)[path[i]];
  }
  if (!item->open_with || item->submenu) return false;
  const auto* pending = std::get_if<open_with::Pending>(&*item->open_with);
  if (pending == nullptr) return false;
  std::vector<OpenWithApp> associated;
  // Mixed targets have no key to ask about, so the list stays empty and open_with_rows adds the
  // information row for mixed types.
  if (pending->source) {
    associated = associated_apps(*pending->source, services.source,
                                 services.cache != nullptr ? *services.cache : open_with_cache());
  }
  const OpenWithChoices choices = services.choices ? services.choices() : OpenWithChoices{};
  // `pending` points into the item's open_with, which stays untouched here, so its source can
  // still be read while the rows are built.
  item->submenu = open_with_menu_items(fonts, open_with_rows(pending->source, std::move(associated), choices), services);
  return true;
}

}  // namespace quorin::ui
