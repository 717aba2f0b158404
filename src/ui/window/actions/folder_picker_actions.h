#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "ui/views/file_view/tab_context.h"
#include "text/font_context.h"
#include "ui/overlays/picker/folder_picker.h"

namespace quorin::ui {

struct UiState;

// Opens the picker on `start` when that is a folder, else on This PC; the
// context menu, a pending drop and the hover marks give way to it.
void open_folder_picker(UiState& ui, text::FontContext& fonts, const ui::TabContext& ctx,
                        FolderPickerPurpose purpose, std::optional<std::string> start);
// The picker's pane enters the folder; nothing without a picker pane.
void folder_picker_enter(UiState& ui, const ui::TabContext& ctx, std::string_view path);
// Closes the picker and hands the focus back; nothing when it is closed.
void close_folder_picker(UiState& ui);

// Install results of a plug-in package, as the installer reports them.
enum class PluginInstallFailure : std::uint8_t { manifest, extraction, replace, not_plugin };
struct PluginInstallOutcome {
  std::optional<std::string> installed_id{};  // set on success
  PluginInstallFailure failure = PluginInstallFailure::not_plugin;
};

// What the confirm of each purpose calls beyond the picker's own state: the
// layout template's pane slot, the visibility page's waiting rule and the
// plug-in installer. Each returns whether anything was waiting.
struct FolderPickerServices {
  std::function<bool(const std::string&)> set_pane_slot_folder;
  std::function<bool(const std::string&)> set_rule_scope;
  std::function<PluginInstallOutcome(const std::string&)> install_plugin;
  // Starts installing a package in the background (its result comes back
  // as a notice); when set, the install waits for the user's confirmation.
  std::function<void(const std::string&)> start_plugin_install;
  std::function<void()> refresh_settings_view;
};

// The folder chosen for the Visibility page's rule that waits for one;
// false when none waits.
bool set_visibility_rule_folder(UiState& ui, text::FontContext& fonts, const TabContext& tabs,
                                const std::string& folder);

// Closes the picker, then carries out its purpose with the chosen path
// (with none, nothing more happens).
void folder_picker_confirm(UiState& ui, text::FontContext& fonts, std::optional<std::string> chosen,
                           const FolderPickerServices& services);

}  // namespace quorin::ui
