/*
 * Turns presses, drags, keys and typed text on the Custom Commands page into changes of the stored
 * commands and submenus, and into moves between the page's views. A store change runs through
 * change_commands, which reports a real difference and rebuilds the rows, so row contents needed
 * later are copied first. A press stores any open edit before it acts; on a command or submenu row
 * it is only recorded, drag follows it, and release either opens the row or drops it. While
 * editing_row is set, the palette's query holds that row's text, and the list is filtered by the
 * separate filter field.
 */
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <utility>

#include "fs/locations/path_utils.h"
#include "i18n/text_lookup.h"
#include "store/commands/command_args.h"
#include "store/commands/shared_commands.h"
#include "store/settings/look_settings.h"
#include "store/settings/settings_signals.h"
#include "store/settings/settings_table.h"
#include "store/settings/text_rules.h"
#include "ui/kit/input/key_predicates.h"
#include "ui/overlays/palette/pages/custom_commands/command_templates.h"
#include "ui/overlays/palette/pages/custom_commands/commands_page_geometry.h"
#include "ui/overlays/palette/pages/custom_commands/commands_page_paint.h"
#include "ui/overlays/palette/pages/custom_commands/custom_commands.h"
#include "ui/overlays/palette/pages/page_services.h"
#include "ui/overlays/palette/palette_geometry.h"
#include "ui/overlays/palette/palette_hit.h"
#include "ui/overlays/palette/palette_lifecycle.h"
#include "ui/overlays/palette/palette_list.h"
#include "ui/overlays/palette/palette_state.h"
#include "ui/overlays/toasts/toast.h"

namespace quorin::ui::pages {

namespace {

using EK = ElementKind;
using T = i18n::TextId;

// The width the rows are built with before any frame is known. step replaces it with the panel's
// width less 28, so a panel 480 wide gives the same 452 and causes no rebuild.
constexpr float kCommandsOpeningWidth = 452;
constexpr float kCommandsDragThreshold = 5;

// Points at the palette's own page, or is null when another page or none is shown. Look it up
// again after a call that may close or replace the page.
CustomCommandsPage* shown_commands_page(PageServices& services) {
  PaletteState& s = services.palette();
  return s.page<CustomCommandsPage>() ? &*s.page<CustomCommandsPage>() : nullptr;
}

// Filters by the filter field, not by the query, because the query may hold a row's text being
// typed. Without a commands page it does nothing.
void rebuild_commands_rows(PageServices& services) {
  PaletteState& s = services.palette();
  if (s.page<CustomCommandsPage>()) refresh_commands_page(*s.page<CustomCommandsPage>(), services.fonts(), s.filter_field.text);
}

// Changes the store on a copy compared afterwards: a change is noticed and
// the page rebuilt. `change` returns nothing or a value it hands back.
template <class Change>
auto change_commands(PageServices& services, Change&& change) {
  // Set inside the callback, where the old and new stores can be compared, and read after it has
  // returned.
  bool changed = false;
  auto result = store::change_custom_commands([&](store::CustomCommandStore& store) {
    const store::CustomCommandStore before = store;
    // The result is kept in a variable until the comparison is done, so a callback with nothing to
    // report still returns a value, such as 0.
    auto out = change(store);
    changed = store != before;
    return out;
  });
  if (changed) store::mark_settings_changed();
  // Runs even when nothing changed. The rebuild also ends an open edit, which commit_edit counts
  // on when it succeeds.
  rebuild_commands_rows(services);
  return result;
}

// Switches the page to another view with its filter emptied.
void show_commands_view(PageServices& services, CommandPageView view, std::string command_id = {}) {
  // The page must be open here: it is used without a check.
  PaletteState& s = services.palette();
  CustomCommandsPage& page = *s.page<CustomCommandsPage>();
  page.model.view = view;
  // An empty id keeps the command being edited, so the program picker can return to the form it
  // was opened from.
  if (!command_id.empty()) page.model.command_id = std::move(command_id);
  // The executables on the path are looked up only for the two views that need them, and a list
  // already found is kept in the model. The templates need it too, since add_command_from_template
  // receives it.
  if ((view == CommandPageView::program_picker || view == CommandPageView::templates) && page.model.programs.empty()) {
    page.model.programs = *fs::path_executables();
  }
  // Text still being typed is dropped, not stored. A caller that wants it kept runs commit_edit
  // first, as press does.
  page.editing_row.reset();
  page.list.first_visible = 0;
  text::clear_text_field(s.query);
  // Must come before the rebuild, which filters by this text; otherwise the new view would open
  // narrowed by the old view's filter.
  text::clear_text_field(s.filter_field);
  rebuild_commands_rows(services);
}

// Loads the row's stored text into the query and puts the caret at its end. The row must be a
// valid index of a submenu or field row; activate_commands_row checks this before calling.
void start_commands_edit(PageServices& services, std::size_t row) {
  PaletteState& s = services.palette();
  CustomCommandsPage& page = *s.page<CustomCommandsPage>();
  const CommandPageRow& content = page.rows[row];
  const std::string text = store::read_custom_commands([&](const store::CustomCommandStore& store) {
    // A submenu row carries its own id, while a field row carries only a slot and belongs to the
    // command whose id is in the model.
    if (content.kind == CommandRowKind::group) return store::group_label(store.groups, content.id);
    return store::command_field_text(store.commands, page.model.command_id,
                                     static_cast<store::CommandField>(content.slot));
  });
  page.editing_row = row;
  text::clear_text_field(s.query);
  text::insert_text(s.query, text, services.fonts());
  text::move_caret(s.query, text::CaretMove::end, false);
}

// What a press (or, on a command or submenu row, the release) on a row does.
void activate_commands_row(PageServices& services, std::size_t row) {
  CustomCommandsPage* page = shown_commands_page(services);
  if (page == nullptr || row >= page->rows.size()) return;
  // A copy, because several cases below rebuild the rows and would leave a reference into them
  // dangling.
  const CommandPageRow content = page->rows[row];
  switch (content.kind) {
    case CommandRowKind::group: start_commands_edit(services, row); break;
    case CommandRowKind::command:
      // The rows may be older than the store, so the form opens only if the command still exists.
      if (store::read_custom_commands(
              [&](const store::CustomCommandStore& store) { return store::command_exists(store, content.id); })) {
        show_commands_view(services, CommandPageView::form, content.id);
      }
      break;
    case CommandRowKind::add_command: {
      // The new id is handed back through change_commands so that the form can open on the command
      // just added. The command is shown on files and folders from the start, which also meets the
      // rule that at least one of those chips is on.
      const std::string id = change_commands(services, [](store::CustomCommandStore& store) {
        store::CustomCommand command;
        command.id = store::new_command_id(store, 'c');
        command.label = std::string(i18n::tr(T::uc_new_cmd));
        command.on = store::kShowOnFiles | store::kShowOnFolders;
        store.commands.push_back(command);
        return command.id;
      });
      show_commands_view(services, CommandPageView::form, id);
      break;
    }
    case CommandRowKind::add_template: show_commands_view(services, CommandPageView::templates); break;
    case CommandRowKind::add_group:
      change_commands(services, [](store::CustomCommandStore& store) {
        store.groups.push_back({store::new_command_id(store, 'g'), std::string(i18n::tr(T::uc_new_group))});
        return 0;
      });
      break;
    case CommandRowKind::field: start_commands_edit(services, row); break;
    case CommandRowKind::toggle:
      change_commands(services, [&](store::CustomCommandStore& store) {
        if (store::CustomCommand* c = store::find_custom_command(store.commands, page->model.command_id)) {
          // Slot 0 is the confirm switch; another slot is taken as the enabled switch.
          bool& flag = content.slot == 0 ? c->confirm : c->enabled;
          flag = !flag;
        }
        return 0;
      });
      break;
    case CommandRowKind::program: {
      // The index is into the model's full program list, not the filtered rows, and is checked
      // before use.
      if (content.index >= page->model.programs.size()) break;
      const std::string path = page->model.programs[content.index].path;
      change_commands(services, [&](store::CustomCommandStore& store) {
        if (store::CustomCommand* c = store::find_custom_command(store.commands, page->model.command_id)) c->exec = path;
        return 0;
      });
      // No id is passed, so the form shows the same command again, now with the chosen program.
      show_commands_view(services, CommandPageView::form);
      break;
    }
    case CommandRowKind::template_entry: {
      const auto templates = command_templates();
      if (content.index >= templates.size()) break;
      const std::string id = change_commands(services, [&](store::CustomCommandStore& store) {
        return add_command_from_template(store, templates[content.index], page->model.programs);
      });
      show_commands_view(services, CommandPageView::form, id);
      break;
    }
    // Other rows do nothing here. Chips and the test run, for example, have their own elements,
    // which press handles directly.
    default: break;
  }
}

// Slot 0 holds independent chips that each toggle one bit of `on`. In the other slots the chips
// are a choice of two, where chip 1 means true and chip 0 false, so pressing the chosen one again
// changes nothing.
void flip_command_chip(PageServices& services, std::size_t row, std::size_t chip) {
  CustomCommandsPage& page = *shown_commands_page(services);
  if (row >= page.rows.size() || page.rows[row].kind != CommandRowKind::chips) return;
  const std::uint8_t slot = page.rows[row].slot;
  change_commands(services, [&](store::CustomCommandStore& store) {
    store::CustomCommand* c = store::find_custom_command(store.commands, page.model.command_id);
    // A negative index from the hit test becomes a huge number when cast to size_t, so this bound
    // refuses it as well.
    if (c == nullptr || chip > 2) return 0;
    if (slot == 0) {
      // With `on` at binary 011, chip 1 gives bit 010 and leaves 001. Pressing chip 0 next would
      // give 000, which is not stored.
      const auto bit = static_cast<std::uint8_t>(1U << chip);
      const auto mask = static_cast<std::uint8_t>(c->on ^ bit);
      // The last chip that is on stays on: a command is shown somewhere.
      if (mask != 0) c->on = mask;
    } else if (slot == 1) {
      c->each = chip == 1;
    } else {
      c->console = chip == 1;
    }
    return 0;
  });
}

// Deletes the command or submenu of the row; rows of another kind are left alone. Deletion goes by
// id, so it does not depend on the row's place in the store.
void delete_commands_row(PageServices& services, std::size_t row) {
  CustomCommandsPage& page = *shown_commands_page(services);
  if (row >= page.rows.size()) return;
  const CommandPageRow content = page.rows[row];
  change_commands(services, [&](store::CustomCommandStore& store) {
    if (content.kind == CommandRowKind::command) {
      std::erase_if(store.commands, [&](const store::CustomCommand& c) { return c.id == content.id; });
    } else if (content.kind == CommandRowKind::group) {
      std::erase_if(store.groups, [&](const store::CommandGroup& g) { return g.id == content.id; });
      // Deleting a submenu keeps its commands: they lose their parent and move to the top level,
      // so none refers to a submenu that is gone.
      for (store::CustomCommand& c : store.commands) {
        if (c.parent == content.id) c.parent.reset();
      }
    }
    return 0;
  });
}

void flip_command_enabled(PageServices& services, std::size_t row) {
  CustomCommandsPage& page = *shown_commands_page(services);
  if (row >= page.rows.size() || page.rows[row].kind != CommandRowKind::command) return;
  // The id is copied and looked up again in the store, so a command that has gone in the meantime
  // is simply not flipped.
  const std::string id = page.rows[row].id;
  change_commands(services, [&](store::CustomCommandStore& store) {
    if (store::CustomCommand* c = store::find_custom_command(store.commands, id)) c->enabled = !c->enabled;
    return 0;
  });
}

// The command after `id` with the same parent, skipping `moving`.
std::optional<std::string> next_sibling_command(const store::CustomCommandStore& store, std::string_view id,
                                        std::string_view moving) {
  // Commands of all parents share one list, so neighbours in it need not be siblings. With A, B
  // and C under one parent, moving B to after A must yield C, because B cannot be placed before
  // itself. No result means there is no later sibling, and the move then goes to the end.
  const auto at = std::ranges::find(store.commands, id, &store::CustomCommand::id);
  if (at == store.commands.end()) return std::nullopt;
  for (auto it = at + 1; it != store.commands.end(); ++it) {
    if (it->id != moving && it->parent == at->parent) return it->id;
  }
  return std::nullopt;
}

std::optional<std::string> next_command_group(const store::CustomCommandStore& store, std::string_view id,
                                      std::string_view moving) {
  // The same search for submenus, which have no parent to compare.
  const auto at = std::ranges::find(store.groups, id, &store::CommandGroup::id);
  if (at == store.groups.end()) return std::nullopt;
  for (auto it = at + 1; it != store.groups.end(); ++it) {
    if (it->id != moving) return it->id;
  }
  return std::nullopt;
}

// Files the dragged row where it was dropped.
void drop_commands_row(PageServices& services, std::size_t dragged, const CommandsDropTarget& target) {
  CustomCommandsPage& page = *shown_commands_page(services);
  if (dragged >= page.rows.size() || target.row >= page.rows.size()) return;
  // Both rows are copied, since the ids are needed while the store they were read from is being
  // reordered.
  const CommandPageRow from = page.rows[dragged];
  const CommandPageRow to = page.rows[target.row];
  change_commands(services, [&](store::CustomCommandStore& store) {
    // A move is expressed as "before this id", so a drop after a row is turned into a drop before
    // the next one that is not being dragged.
    if (from.kind == CommandRowKind::group) {
      const std::optional<std::string> before =
          target.where == CommandsDrop::before ? std::optional(to.id) : next_command_group(store, to.id, from.id);
      store::move_command_group(store.groups, from.id, before);
      return 0;
    }
    // Dropping on the add row takes the command out of its submenu and puts it last at the top
    // level.
    if (to.kind == CommandRowKind::add_command) {
      store::move_custom_command(store, from.id, std::nullopt, std::nullopt);
    } else if (to.kind == CommandRowKind::group) {
      // Into the submenu at its end, or right after its own row: its first.
      std::optional<std::string> before;
      if (target.where == CommandsDrop::after) {
        const auto members = store::commands_in_group(store.commands, to.id);
        // The dragged command may already be the first member. In a submenu of A and B, dropping A
        // right after the submenu's row finds B, so A goes before B. With no other member there is
        // nothing to go before.
        const auto first = std::ranges::find_if(members, [&](const auto* c) { return c->id != from.id; });
        if (first != members.end()) before = (*first)->id;
      }
      store::move_custom_command(store, from.id, to.id, before);
    } else {
      const std::optional<std::string> before =
          target.where == CommandsDrop::before ? std::optional(to.id) : next_sibling_command(store, to.id, from.id);
      // The command takes the parent of the row it was dropped beside, so a drop among a submenu's
      // commands also moves it into that submenu.
      store::move_custom_command(store, from.id, to.group, before);
    }
    return 0;
  });
}

// Back: from the editor, the picker or the templates to the list; from the
// list out of the page.
void commands_page_back(PageServices& services) {
  PaletteState& s = services.palette();
  CustomCommandsPage& page = *s.page<CustomCommandsPage>();
  // The picker belongs to the form, so Back goes one step to the form and keeps the edited
  // command, not straight to the list.
  if (page.model.view == CommandPageView::program_picker) {
    show_commands_view(services, CommandPageView::form);
  } else if (page.model.view != CommandPageView::list) {
    show_commands_view(services, CommandPageView::list);
  } else {
    close_page_with_fields<CustomCommandsPage>(s);
    filter_palette(s);
  }
}

void test_run_command(PageServices& services, std::size_t row) {
  const CustomCommandsPage& page = *shown_commands_page(services);
  if (row >= page.rows.size() || page.rows[row].kind != CommandRowKind::test_run) return;
  // Runs the command by its id, hence as stored, on the sample's items. Press stores an open edit
  // beforehand, so newly typed text is part of the run.
  services.run_command(page.model.command_id, page.model.sample.context);
}

// Drops the typed text without storing it and tells whether an edit was open. The rows are not
// rebuilt, since the store did not change.
bool leave_commands_edit(PaletteState& s) {
  if (!s.page<CustomCommandsPage>() || !s.page<CustomCommandsPage>()->editing_row) return false;
  s.page<CustomCommandsPage>()->editing_row.reset();
  text::clear_text_field(s.query);
  return true;
}

// The elements this page answers for. Press checks it first, so that a click elsewhere returns no
// answer and leaves an open edit alone.
bool is_commands_element(EK kind) {
  switch (kind) {
    case EK::CommandsRow:
    case EK::CommandsEnabledSwitch:
    case EK::CommandsRowButton:
    case EK::CommandsChip:
    case EK::CommandsTestRun:
    case EK::CommandsBack:
    case EK::CommandsChooseProgram: return true;
    default: return false;
  }
}

}  // namespace

// The sample is taken before the page is built and travels in its model, where test_run_command
// later finds it. The page starts with no filter.
void CustomCommands::open(PageServices& services) {
  CommandEditorPage model;
  model.sample = focused_sample(services);
  show_fresh_page(services.palette(), build_commands_page(services.fonts(), std::move(model), "", kCommandsOpeningWidth));
}

std::optional<bool> CustomCommands::press(PageServices& services, const PaletteClick& click) {
  CustomCommandsPage* page = shown_commands_page(services);
  if (page == nullptr || !is_commands_element(click.element.kind)) return std::nullopt;
  SettingsElement e = click.element;
  // A press on the row being edited only moves the caret.
  if (e.kind == EK::CommandsRow && page->editing_row == e.index) return true;
  // Storing an edit rebuilds the rows, and a filter may then hide or show some. The count taken
  // here reveals that the clicked index may no longer fit.
  const std::size_t rows_before = page->rows.size();
  // Comes before the action, so that the action works on the text just typed.
  commit_edit(services);
  page = shown_commands_page(services);
  if (page == nullptr) return true;
  if (page->rows.size() != rows_before) {
    // The stored edit moved the rows under the pointer: ask again what it is over.
    e = palette_hit_test(services.palette(), click.window_width, click.window_height, click.x, click.y);
    if (!is_commands_element(e.kind)) return true;
  }
  const auto row = static_cast<std::size_t>(e.index);
  switch (e.kind) {
    case EK::CommandsRow:
      // These rows can be dragged, so the press is only recorded, with its start and current
      // position equal. Other rows act at once.
      if (row < page->rows.size() &&
          (page->rows[row].kind == CommandRowKind::command || page->rows[row].kind == CommandRowKind::group)) {
        page->press = CommandsRowPress{row, click.x, click.y, click.x, click.y, false};
      } else {
        activate_commands_row(services, row);
      }
      return true;
    case EK::CommandsEnabledSwitch: flip_command_enabled(services, row); return true;
    case EK::CommandsRowButton: delete_commands_row(services, row); return true;
    case EK::CommandsChip: flip_command_chip(services, row, static_cast<std::size_t>(e.index2)); return true;
    case EK::CommandsTestRun: test_run_command(services, row); return true;
    case EK::CommandsBack:
      // commit_edit leaves a refused edit open. Back drops it, so a blank name does not hold the
      // user in the view.
      leave_commands_edit(services.palette());
      commands_page_back(services);
      return true;
    // No id is passed, so the picker fills in the command being edited.
    case EK::CommandsChooseProgram: show_commands_view(services, CommandPageView::program_picker); return true;
    default: return std::nullopt;
  }
}

// A press on a command or submenu row opens it on release, or becomes a
// drag once the pointer has moved 5 px.
bool CustomCommands::drag(PageServices& services, const PagePointer& pointer) {
  CustomCommandsPage* page = shown_commands_page(services);
  if (page == nullptr || !page->press) return false;
  CommandsRowPress& press = *page->press;
  press.x = pointer.x;
  press.y = pointer.y;
  // The larger of the two distances counts, not the diagonal: 3 across and 5 down starts a drag, 4
  // across and 4 down does not. Once started it stays a drag, even if the pointer returns to where
  // it was pressed.
  if (!press.dragging &&
      std::max(std::abs(pointer.x - press.press_x), std::abs(pointer.y - press.press_y)) >= kCommandsDragThreshold) {
    press.dragging = true;
  }
  return true;
}

bool CustomCommands::release(PageServices& services, const PagePointer& pointer) {
  CustomCommandsPage* page = shown_commands_page(services);
  if (page == nullptr || !page->press) return false;
  // The drop target is worked out from the page, so the final position must be written to it
  // first.
  page->press->x = pointer.x;
  page->press->y = pointer.y;
  const CommandsRowPress press = *page->press;
  // Must be computed before the press is reset below, because it reads the page's press.
  const auto target = commands_drop_target(*page, lay_out(*page, pointer.frame));
  page->press.reset();
  // A press that never became a drag opens the row. A drag released where there is no target
  // changes nothing.
  if (!press.dragging) {
    activate_commands_row(services, press.row);
  } else if (target) {
    drop_commands_row(services, press.row, *target);
  }
  return true;
}

// With an edit open, Enter stores it and Escape drops it, so leaving the view takes a second
// Escape. Keys not handled here are answered with Edit.
std::optional<PageKey> CustomCommands::key(PageServices& services, const platform::KeyInput& key, std::uint32_t) {
  CustomCommandsPage* page = shown_commands_page(services);
  if (page == nullptr) return std::nullopt;
  const bool enter = is_key(key, platform::KeyCode::Enter) || is_key(key, platform::KeyCode::NumpadEnter);
  const bool escape = is_key(key, platform::KeyCode::Escape);
  if (page->editing_row) {
    if (enter) {
      commit_edit(services);
      return PageKey::Changed;
    }
    if (escape) {
      leave_commands_edit(services.palette());
      return PageKey::Changed;
    }
    return PageKey::Edit;
  }
  if (escape) {
    commands_page_back(services);
    return PageKey::Changed;
  }
  if (enter) return PageKey::Kept;
  return PageKey::Edit;
}

// The store changed elsewhere: the rows are read again.
void CustomCommands::refresh(PageServices& services) { rebuild_commands_rows(services); }

// The texts are shaped anew; an edit stays open.
void CustomCommands::relayout(PageServices& services) {
  PaletteState& s = services.palette();
  if (CustomCommandsPage* page = s.page<CustomCommandsPage>()) reshape_commands_page(*page, services.fonts(), s.filter_field.text);
}

// The query holds a row's text being typed; only the filter rebuilds.
void CustomCommands::query_edited(State& page, PaletteState& palette, text::FontContext& fonts) {
  if (page.editing_row) return;
  refresh_commands_page(page, fonts, palette.filter_field.text);
  page.list.first_visible = 0;
}

// Follows the panel's width, shapes the rows scrolled into view and eases
// the switches.
bool CustomCommands::step(PageServices& services, const PageFrame& frame, float dt) {
  PaletteState& s = services.palette();
  CustomCommandsPage* shown = s.page<CustomCommandsPage>();
  if (shown == nullptr) return false;
  CustomCommandsPage& page = *shown;
  // A panel 480 wide gives 452; one 250 wide would give 222 and is held at 240.
  const float width = std::max(frame.panel.width - 28, 240.0F);
  // Differences under half a pixel are ignored, so that rounding does not rebuild the rows frame
  // after frame.
  if (std::abs(width - page.width) >= 0.5F) {
    page.width = width;
    // A rebuild would end the edit, so during one only the new width is noted, for the next
    // rebuild to use.
    if (!page.editing_row) refresh_commands_page(page, services.fonts(), s.filter_field.text);
  }
  shape_commands_rows(page, services.fonts(), commands_visible_rows(page, frame.panel));
  // With animations off, a full step of 1 is passed in place of the frame time.
  const float step = store::animations() ? dt : 1.0F;
  bool moving = false;
  for (const CommandPageRow& row : page.rows) {
    if (row.kind == CommandRowKind::command) {
      // The keys come from the command's id, not its row, so a switch keeps its easing when rows
      // move. Using |= still eases the remaining switches after one is found moving.
      moving |= s.fades.animate(command_enabled_switch_key(row.id), row.on ? 1.0F : 0.0F, step);
    }
    if (row.kind == CommandRowKind::toggle) {
      moving |= s.fades.animate(command_option_switch_key(row.slot), row.on ? 1.0F : 0.0F, step);
    }
  }
  return moving;
}

// The list and the program picker filter by the line under the header.
std::optional<SubpageInput> CustomCommands::input(const State& page, const PaletteState&) {
  const CommandPageView view = page.model.view;
  if (!commands_view_filters(view)) return std::nullopt;
  const i18n::TextId placeholder = view == CommandPageView::program_picker ? T::uc_pick_filter_hint : T::uc_list_filter_hint;
  return SubpageInput{i18n::tr(placeholder), true};
}

// While a row's text is edited the query holds it.
PageTyping CustomCommands::typing(const State& page) { return {true, page.editing_row.has_value()}; }

void CustomCommands::paint_popovers(const State&, const PaletteState&, const PopoverCanvas&, PopoverLayer) {}  // none

bool CustomCommands::hover(State&, const SettingsElement&) { return false; }  // the painter reads the hover itself

CommandSample CustomCommands::focused_sample(PageServices& services) {
  CommandSample sample;
  FocusedItems focused = services.focused_items();
  std::vector<std::string> items = std::move(focused.selected);
  sample.kind = CommandSampleKind::selection;
  // With nothing selected, the folder's first item stands in. An empty folder, or no folder at
  // all, leaves the list empty, and the made-up sample is returned.
  if (items.empty() && focused.folder) {
    if (focused.first) items.push_back(*focused.first);
    sample.kind = CommandSampleKind::first_item;
  }
  if (items.empty()) return made_up_command_sample();
  sample.context.folder = focused.folder;
  for (const std::string& item : items) {
    std::error_code ec;
    // The error code form does not throw: an item that cannot be examined is just not counted as a
    // folder. Two files and one folder give a count of 1.
    if (std::filesystem::is_directory(item, ec)) ++sample.context.folder_count;
  }
  // Moved last, because the loop above still reads the list.
  sample.context.items = std::move(items);
  return sample;
}

bool CustomCommands::commit_edit(PageServices& services) {
  PaletteState& s = services.palette();
  if (!s.page<CustomCommandsPage>() || !s.page<CustomCommandsPage>()->editing_row) return false;
  const CustomCommandsPage& page = *s.page<CustomCommandsPage>();
  // The row number, ids and texts are copied here because change_commands rebuilds the rows and
  // may reset editing_row before they are used again.
  const std::size_t row = *page.editing_row;
  const std::string typed = s.query.text;
  const std::string trimmed(store::trim_white_space(typed));
  const bool on_group = row < page.rows.size() && page.rows[row].kind == CommandRowKind::group;
  const bool on_field = row < page.rows.size() && page.rows[row].kind == CommandRowKind::field;
  const std::uint8_t slot = on_field ? page.rows[row].slot : 0;
  // Submenu names and the field in slot 0 may not be blank, and spaces alone count as blank after
  // trimming. The other fields may be emptied.
  const bool needs_name = on_group || (on_field && slot == 0);
  const std::string group_id = on_group ? page.rows[row].id : std::string();
  const std::string command_id = page.model.command_id;
  bool stored = false;
  if ((on_group || on_field) && !(needs_name && trimmed.empty())) {
    stored = change_commands(services, [&](store::CustomCommandStore& store) {
      if (on_group) {
        const auto group = std::ranges::find(store.groups, group_id, &store::CommandGroup::id);
        if (group == store.groups.end()) return false;
        group->label = trimmed;
        return true;
      }
      store::CustomCommand* c = store::find_custom_command(store.commands, command_id);
      if (c == nullptr) return false;
      switch (static_cast<store::CommandField>(slot)) {
        case store::CommandField::label: c->label = trimmed; break;
        case store::CommandField::exec: c->exec = trimmed; break;
        // Arguments and patterns are split from the text as typed, while the label and program are
        // stored trimmed.
        case store::CommandField::args: c->args = store::split_command_args(typed); break;
        case store::CommandField::match: c->match = store::split_match_patterns(typed); break;
      }
      return true;
    });
  }
  if (!stored) {
    push_toast(services.toasts(), ToastKind::Error, std::string(i18n::tr(T::uc_name_required)));
    // The rebuild_commands_rows above (if any) ended the edit: it stays open on its row.
    if (s.page<CustomCommandsPage>() && row < s.page<CustomCommandsPage>()->rows.size()) {
      s.page<CustomCommandsPage>()->editing_row = row;
    }
    return true;
  }
  // The rebuild after the change has already ended the edit, so only the query is left to empty.
  text::clear_text_field(s.query);
  return true;
}

}  // namespace quorin::ui::pages
