/*
 * Turns the custom command store and the editor page's state into the flat list of rows that the
 * page shows. command_editor_rows picks one of four builders by page.view: the command list, the
 * form of one command, the program picker or the templates. Each builder makes its rows from
 * scratch, with texts already translated, so rows hold copies and must be built again after the
 * store, filter or sample changes. The form also previews what the command would run on
 * page.sample and notes in the page whether the command is offered for it; the other builders only
 * read the page.
 */
#include "ui/overlays/palette/pages/custom_commands/command_editor_rows.h"

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <system_error>
#include <utility>

#include "fs/rows/fuzzy_matcher.h"
#include "i18n/placeholders.h"
#include "i18n/plural.h"
#include "i18n/text_id.h"
#include "i18n/text_lookup.h"
#include "ops/commands/command_expansion.h"
#include "ops/commands/command_placeholders.h"
#include "ops/commands/command_visible.h"
#include "store/commands/command_args.h"
#include "ui/overlays/palette/pages/custom_commands/command_templates.h"

namespace quorin::ui {

namespace {

using i18n::TextId;

std::string editor_text(TextId id) { return std::string(i18n::tr(id)); }

CommandPageRow message_row(CommandRowKind kind, TextId id) {
  return CommandPageRow{.kind = kind, .text = editor_text(id)};
}

CommandPageRow group_row(const store::CommandGroup& group) {
  return CommandPageRow{.kind = CommandRowKind::group, .label = group.label, .id = group.id};
}

// Carries the parent group along with the command's own id, so the row still tells where the
// command belongs once the list is flat.
CommandPageRow editor_command_row(const store::CustomCommand& command) {
  return CommandPageRow{.kind = CommandRowKind::command,
                        .label = command.label,
                        .id = command.id,
                        .group = command.parent,
                        .on = command.enabled};
}

// Whether a label passes the list's filter (every label does without one).
class LabelFilter {
 public:
  explicit LabelFilter(std::string_view filter)
      : active_(!filter.empty()), pattern_(fs::parse_fuzzy_pattern(filter)) {}
  bool active() const { return active_; }
  // Not const, because matching writes to scratch_, which is kept between calls. An empty filter
  // returns before any matching.
  bool keeps(std::string_view label) { return !active_ || fs::fuzzy_match(pattern_, label, scratch_).has_value(); }

 private:
  bool active_;
  fs::FuzzyPattern pattern_;
  fs::FuzzyScratch scratch_;
};

// Groups come first, each followed by its commands, then the commands without a group. A group
// whose own label passes the filter keeps all its commands; otherwise it keeps those that pass. If
// group Archive holds Zip and Open and only Zip passes, the rows are Archive and Zip.
std::vector<CommandPageRow> list_rows(const CommandEditorPage& page, const store::CustomCommandStore& store) {
  std::vector<CommandPageRow> rows;
  LabelFilter filter(page.filter);
  for (const store::CommandGroup& group : store.groups) {
    const bool whole_group = filter.keeps(group.label);
    std::vector<CommandPageRow> members;
    for (const store::CustomCommand* command : store::commands_in_group(store.commands, group.id)) {
      if (whole_group || filter.keeps(command->label)) members.push_back(editor_command_row(*command));
    }
    // Members are gathered before the group row is added, because only then is it known whether
    // the group has anything to show. Without a filter an empty group stays in the list.
    if (filter.active() && !whole_group && members.empty()) continue;
    rows.push_back(group_row(group));
    std::ranges::move(members, std::back_inserter(rows));
  }
  for (const store::CustomCommand& command : store.commands) {
    if (!command.parent && filter.keeps(command.label)) rows.push_back(editor_command_row(command));
  }

  // While filtering, the hints and the add rows are left out, so an empty result needs its own
  // message.
  if (filter.active()) {
    if (rows.empty()) rows.push_back(message_row(CommandRowKind::no_matching_commands, TextId::uc_list_no_match));
    return rows;
  }
  // Asks the store, not the rows, and the add rows follow even when the list is empty.
  if (store.groups.empty() && store.commands.empty()) rows.push_back(message_row(CommandRowKind::list_empty, TextId::uc_empty));
  rows.push_back(message_row(CommandRowKind::drag_hint, TextId::uc_hint_drag));
  rows.push_back(message_row(CommandRowKind::add_command, TextId::uc_add_cmd));
  rows.push_back(message_row(CommandRowKind::add_template, TextId::uc_add_tpl));
  rows.push_back(message_row(CommandRowKind::add_group, TextId::uc_add_group));
  rows.push_back(message_row(CommandRowKind::ini_hint, TextId::uc_hint));
  return rows;
}

// A text field: its value, or while that is empty an example.
CommandPageRow field_row(std::uint8_t slot, TextId name, std::string value, TextId example) {
  CommandPageRow row{.kind = CommandRowKind::field, .label = editor_text(name), .slot = slot};
  if (value.empty()) {
    row.text = editor_text(example);
    row.placeholder = true;
  } else {
    row.text = std::move(value);
  }
  return row;
}

CommandPageRow chips_row(std::uint8_t slot, TextId name, std::vector<CommandChip> chips) {
  return CommandPageRow{.kind = CommandRowKind::chips, .label = editor_text(name), .chips = std::move(chips), .slot = slot};
}

CommandPageRow toggle_row(std::uint8_t slot, TextId name, bool on) {
  return CommandPageRow{.kind = CommandRowKind::toggle, .label = editor_text(name), .slot = slot, .on = on};
}

TextId preview_title(CommandSampleKind kind) {
  switch (kind) {
    case CommandSampleKind::selection: return TextId::uc_preview_selection;
    case CommandSampleKind::first_item: return TextId::uc_preview_first_file;
    case CommandSampleKind::made_up: break;
  }
  // Reached by made_up through its break, and by any value outside the enum, so the preview always
  // has a title.
  return TextId::uc_preview_sample;
}

// Adds the title, then the program and arguments of the first invocation one per line, then a
// count of all invocations. If the sample yields three, one is spelled out and the summary is
// filled with 3. offered only decides whether a note says that the command would not be shown for
// this sample; the preview itself is built either way.
void add_preview(std::vector<CommandPageRow>& rows, const store::CustomCommand& command, const CommandSample& sample,
                 bool offered) {
  rows.push_back(message_row(CommandRowKind::preview_title, preview_title(sample.kind)));
  const bool has_program = !command.exec.empty();
  if (has_program && !offered) rows.push_back(message_row(CommandRowKind::hypothetical, TextId::uc_preview_hidden));
  // A command without a program is never expanded; it takes the empty branch below, just like an
  // expansion that yields nothing.
  const std::vector<ops::CommandInvocation> invocations =
      has_program ? ops::command_invocations(command, sample.context) : std::vector<ops::CommandInvocation>();
  if (invocations.empty()) {
    CommandPageRow empty{.kind = CommandRowKind::preview_lines, .placeholder = true};
    empty.lines.push_back(editor_text(TextId::uc_preview_empty));
    rows.push_back(std::move(empty));
    // Leaving here is required, as front() below must not be called on an empty vector.
    return;
  }
  const ops::CommandInvocation& first = invocations.front();
  CommandPageRow lines{.kind = CommandRowKind::preview_lines};
  lines.lines.push_back(first.program);
  lines.lines.insert(lines.lines.end(), first.arguments.begin(), first.arguments.end());
  rows.push_back(std::move(lines));
  const std::size_t n = invocations.size();
  rows.push_back(CommandPageRow{
      .kind = CommandRowKind::preview_summary,
      .text = i18n::fill_placeholder(i18n::tr_plural(i18n::PluralTextId::uc_preview_procs, n), "n", std::to_string(n))});
}

// The missing program warning can stand beside one of the others, but those two exclude each
// other, since one needs command.each set and the other needs it clear.
void add_warnings(std::vector<CommandPageRow>& rows, const store::CustomCommand& command) {
  if (command.exec.empty()) rows.push_back(message_row(CommandRowKind::warning, TextId::uc_warn_no_exec));
  if (command.each && ops::uses_placeholder(command, '*')) {
    rows.push_back(message_row(CommandRowKind::warning, TextId::uc_warn_each_star));
  }
  // One row covers all three placeholders, so a command that uses several of them is warned once.
  if (!command.each && (ops::uses_placeholder(command, '1') || ops::uses_placeholder(command, 'N') ||
                        ops::uses_placeholder(command, 'E'))) {
    rows.push_back(message_row(CommandRowKind::warning, TextId::uc_warn_once_first_only));
  }
}

std::vector<CommandPageRow> form_rows(CommandEditorPage& page, const store::CustomCommandStore& store) {
  // Cleared before the lookup, so that a command_id no longer in the store leaves no answer from
  // an earlier command behind. The form then has no rows at all.
  page.offered_for_sample = false;
  const store::CustomCommand* found = store::find_custom_command(store.commands, page.command_id);
  if (found == nullptr) return {};
  const store::CustomCommand& command = *found;
  const bool offered = ops::command_visible(command, page.sample.context);
  page.offered_for_sample = offered;

  std::vector<CommandPageRow> rows;
  rows.push_back(field_row(0, TextId::uc_field_label, command.label, TextId::uc_ph_label));
  rows.push_back(field_row(1, TextId::uc_field_exec, command.exec, TextId::uc_ph_exec));
  // The arguments are stored as a list but edited as one line of text, so they are joined here.
  rows.push_back(field_row(2, TextId::uc_field_args, store::join_command_args(command.args), TextId::uc_ph_args));
  rows.push_back(message_row(CommandRowKind::legend, TextId::uc_args_legend));
  add_preview(rows, command, page.sample, offered);
  add_warnings(rows, command);
  // A test run needs real items: the made-up sample only names paths and creates nothing at them.
  // A command not offered for the sample gets no test row either.
  if (offered && page.sample.kind != CommandSampleKind::made_up) {
    rows.push_back(message_row(CommandRowKind::test_run, TextId::uc_test_run));
  }
  rows.push_back(message_row(CommandRowKind::section_title, TextId::uc_sect_behavior));
  rows.push_back(field_row(3, TextId::uc_field_match, store::join_match_patterns(command.match), TextId::uc_ph_match));
  // These three chips are independent bits, so several can be lit at once: files and folders
  // together light the first two. In the two chip rows that follow, the chips mirror one flag and
  // exactly one is lit.
  rows.push_back(chips_row(0, TextId::uc_field_on,
                           {{editor_text(TextId::uc_on_file), (command.on & store::kShowOnFiles) != 0},
                            {editor_text(TextId::uc_on_dir), (command.on & store::kShowOnFolders) != 0},
                            {editor_text(TextId::uc_on_background), (command.on & store::kShowOnBackground) != 0}}));
  rows.push_back(chips_row(1, TextId::uc_field_mode,
                           {{editor_text(TextId::uc_mode_once), !command.each}, {editor_text(TextId::uc_mode_each), command.each}}));
  rows.push_back(chips_row(2, TextId::uc_field_console,
                           {{editor_text(TextId::uc_console_hide), !command.console},
                            {editor_text(TextId::uc_console_show), command.console}}));
  rows.push_back(toggle_row(0, TextId::uc_field_confirm, command.confirm));
  rows.push_back(toggle_row(1, TextId::uc_field_enabled, command.enabled));
  return rows;
}

// index is the program's place in page.programs, not in the rows, so it still points at the right
// program after filtering and sorting.
CommandPageRow program_row(const fs::Executable& program, std::size_t index) {
  return CommandPageRow{.kind = CommandRowKind::program, .label = program.name, .text = program.path, .index = index};
}

std::vector<CommandPageRow> picker_rows(const CommandEditorPage& page) {
  std::vector<CommandPageRow> rows;
  rows.push_back(message_row(CommandRowKind::picker_hint, TextId::uc_pick_hint));
  if (page.programs.empty()) {
    rows.push_back(message_row(CommandRowKind::no_programs, TextId::uc_pick_empty));
    return rows;
  }
  // Without a filter there is nothing to score, and the programs keep the order they have in the
  // page.
  if (page.filter.empty()) {
    for (std::size_t i = 0; i < page.programs.size(); ++i) rows.push_back(program_row(page.programs[i], i));
    return rows;
  }
  std::vector<std::string> haystacks;
  haystacks.reserve(page.programs.size());
  // Name and path are matched as one string, so a filter may hit either of them or run across
  // both. The haystacks keep the order of page.programs, which makes a scored index valid there
  // too.
  for (const fs::Executable& program : page.programs) haystacks.push_back(program.name + " " + program.path);
  auto scored = fs::fuzzy_scores(haystacks, page.filter);
  // Best score first. The sort is stable, so programs with equal scores keep their relative order
  // and do not jump about between rebuilds.
  std::ranges::stable_sort(scored, [](const auto& a, const auto& b) { return a.second > b.second; });
  for (const auto& [index, score] : scored) rows.push_back(program_row(page.programs[index], index));
  if (scored.empty()) rows.push_back(message_row(CommandRowKind::no_matching_program, TextId::uc_pick_no_match));
  return rows;
}

// Every template gets a row, even one whose program is not among page.programs; that row carries a
// placeholder text asking for a program instead of a name. index is the template's position in
// command_templates().
std::vector<CommandPageRow> template_rows(const CommandEditorPage& page) {
  std::vector<CommandPageRow> rows;
  rows.push_back(message_row(CommandRowKind::template_hint, TextId::uc_tpl_hint));
  const auto templates = command_templates();
  for (std::size_t i = 0; i < templates.size(); ++i) {
    CommandPageRow row{.kind = CommandRowKind::template_entry, .label = editor_text(templates[i].label), .index = i};
    if (const auto program = find_template_program(templates[i], page.programs)) {
      row.text = program->name;
    } else {
      row.text = editor_text(TextId::uc_tpl_need_exec);
      row.placeholder = true;
    }
    rows.push_back(std::move(row));
  }
  return rows;
}

}  // namespace

CommandSample made_up_command_sample() {
  std::error_code ec;
  // The error_code overload reports failure through ec instead of throwing, and /tmp then stands
  // in. The sample item becomes, for instance, /tmp/quorin-sample/example.png.
  std::filesystem::path temp = std::filesystem::temp_directory_path(ec);
  if (ec) temp = "/tmp";
  const std::filesystem::path folder = temp / "quorin-sample";
  CommandSample sample;
  sample.kind = CommandSampleKind::made_up;
  sample.context.items.push_back((folder / "example.png").string());
  sample.context.folder = folder.string();
  return sample;
}

std::vector<CommandPageRow> command_editor_rows(CommandEditorPage& page, const store::CustomCommandStore& store) {
  switch (page.view) {
    case CommandPageView::list: return list_rows(page, store);
    case CommandPageView::form: return form_rows(page, store);
    case CommandPageView::program_picker: return picker_rows(page);
    case CommandPageView::templates: return template_rows(page);
  }
  // Reached only by a view value outside the four cases, which gives an empty page.
  return {};
}

}  // namespace quorin::ui
