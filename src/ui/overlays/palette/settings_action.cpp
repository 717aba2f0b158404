/*
 * Turns the selected palette row, or a typed path, into a SettingsAction: a tag plus an optional
 * index or path. Settings rows look their tag up by setting id, command entries open their group's
 * page and leave the command in pending_jump_target, and path mode chooses between the typed text
 * and a listed row. An empty action, with tag 0, means that there is nothing to do.
 */
#include "ui/overlays/palette/settings_action.h"

#include <array>
#include <filesystem>
#include <system_error>

#include "fs/locations/typed_path.h"
#include "fs/locations/volume_kind.h"
#include "ui/overlays/palette/palette_list.h"
#include "ui/overlays/palette/settings_catalogue.h"

namespace quorin::ui {

namespace {

// Tags by setting id 0-92 (0: nothing).
constexpr std::array<std::uint8_t, 93> kTags = [] {
  // Zero-filled first, so ids missing from the pairs, such as 38 or 53, resolve to kTagNothing.
  std::array<std::uint8_t, 93> t{};
  // Ids 5 to 9 share tag 84; settings_row_action tells them apart by index.
  const std::pair<std::uint8_t, std::uint8_t> pairs[] = {
      {1, 1},   {3, 79},  {4, 9},   {5, 84},  {6, 84},  {7, 84},  {8, 84},  {9, 84},  {10, 52}, {11, 53},
      {12, 55}, {13, 54}, {14, 2},  {15, 3},  {16, 4},  {17, 5},  {18, 6},  {19, 7},  {20, 8},  {21, 16},
      {22, 17}, {23, 18}, {24, 19}, {25, 20}, {26, 21}, {27, 22}, {28, 23}, {29, 24}, {30, 25}, {31, 26},
      {32, 27}, {33, 28}, {34, 29}, {35, 30}, {36, 31}, {37, 32}, {39, 59}, {41, 35}, {42, 60}, {43, 61},
      {46, 33}, {47, 34}, {48, 36}, {49, 37}, {50, 39}, {51, 10}, {52, 11}, {54, 63}, {55, 38}, {56, 62},
      {57, 64}, {58, 77}, {59, 78}, {60, 65}, {61, 66}, {62, 67}, {63, 68}, {64, 69}, {65, 70}, {66, 71},
      {67, 73}, {68, 74}, {69, 75}, {70, 76}, {71, 14}, {72, 15}, {73, 13}, {74, 80}, {75, 81}, {76, 82},
      {77, 83}, {79, 56}, {80, 57}, {81, 41}, {82, 58}, {83, 42}, {84, 44}, {85, 45}, {86, 46}, {87, 43},
      {88, 47}, {89, 72}, {90, 48}, {91, 49},
  };
  // This runs at compile time, so an id past the end of the array fails the build.
  for (const auto& [id, tag] : pairs) t[id] = tag;
  return t;
}();

constexpr std::array<std::uint8_t, 6> kGroupTags = {36, 7, 9, 6, 47, 37};

// The error_code overload reports a failed lookup as false instead of throwing.
bool exists(const std::filesystem::path& path) {
  std::error_code ec;
  return std::filesystem::exists(path, ec);
}

// A query containing a slash is treated as a typed path; without one, the selected path row
// decides.
SettingsAction path_action(PaletteState& state) {
  if (state.query.text.find('/') != std::string::npos) {
    std::string typed = fs::expand_tilde(state.query.text, std::filesystem::path(state.path_base)).string();
    // "/a/b/" names the folder "/a/b": a tab keeps no trailing separator.
    while (typed.size() > 1 && typed.back() == '/') typed.pop_back();
    // The selection counts as a completion only while a listing is present and the index is within
    // it.
    const bool completion = state.path_listing && state.selected < state.path_completions.size();
    // Typed text wins when it is a network path, exists, or has no completion to replace it. The
    // network test comes first, so such a path is not probed on disk. A missing "/ho" with a
    // completion selected opens the completion instead.
    if (fs::is_network_path(typed) || exists(typed) || !completion) return {kTagOpenPath, 0, typed};
    return {kTagOpenPath, 0, state.path_completions[state.selected].path};
  }
  // A folder row opens; any other row gives kTagClosePalette along with its path.
  const PathRow* row = path_row(state, state.selected);
  if (row == nullptr) return {};
  return {row->is_folder ? kTagOpenPath : kTagClosePalette, 0, row->path};
}

}  // namespace

std::uint8_t setting_tag(std::uint8_t id) { return id < kTags.size() ? kTags[id] : 0; }

// A group past the end uses the last entry, so group 9 gives tag 37.
std::uint8_t group_page_tag(std::uint8_t group) { return kGroupTags[group < kGroupTags.size() ? group : 5]; }

SettingsAction settings_row_action(std::uint8_t id, std::uint8_t extra) {
  SettingsAction action{setting_tag(id), 0, {}};
  // Id 7 becomes tag 84 with index 2, the third folder-size option.
  if (id >= 5 && id <= 9) action.index = id - 5;
  if (id == kSidebarSectionRowId) action.index = extra;
  return action;
}

SettingsAction resolve_settings_action(PaletteState& state) {
  state.pending_jump_target = kNoJumpTarget;
  if (state.path_mode) return path_action(state);
  const PaletteEntry* entry = row_entry(state, state.selected);
  if (entry == nullptr || entry->kind == 0) return {};
  // A command entry keeps its command in extra. The action only opens the group's page; the
  // command itself travels in pending_jump_target, which was cleared above so that no earlier
  // target survives.
  if (entry->id == kCommandEntryId) {
    state.pending_jump_target = entry->extra;
    return {group_page_tag(command_group(entry->extra)), 0, {}};
  }
  return settings_row_action(entry->id, entry->extra);
}

}  // namespace quorin::ui
