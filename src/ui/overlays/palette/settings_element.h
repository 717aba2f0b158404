#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

#include "ui/overlays/palette/catalogue/settings_key.h"

namespace quorin::ui {

// Everything the pointer can touch inside the palette overlay. The numbers
// are fixed: the click handlers and the settings tables name kinds by them.
enum class ElementKind : std::uint8_t {
  Close = 0, ListRow = 1, QueryField = 2, HeaderBack = 3, CategoryRow = 4, UpdateLink = 5, Panel = 6,
  Outside = 7, ChoiceItem = 8, ChoiceOutside = 9, ScaleMinus = 10, ScalePlus = 11, ScaleTrack = 12,
  ScaleKnob = 13, ToggleZebraStripes = 14, ToggleTruncateMiddle = 15, ToggleGroupKeepsTree = 16,
  ToggleFlatFolderIcons = 17, ToggleFocusNewTabOnOpen = 18, ToggleAutoCheckUpdate = 19,
  ToggleAutoInstallUpdate = 20, ToggleTelemetry = 21, IconSizeTrack = 22, IconSizeKnob = 23,
  FrameRateTrack = 24, FrameRateKnob = 25, ToggleShowFps = 26, ToggleShowMemory = 27, BudgetTrack = 28,
  BudgetKnob = 29, ToggleTypeToFilter = 30, ToggleVimMode = 31, ToggleSingleClickOpen = 32,
  ToggleBlankDoubleClickUp = 33, ToggleRowBlankBgMenu = 34, ToggleNavHistoryDedup = 35,
  ToggleBreadcrumbCurrentOnly = 36, ToggleActivityAutoClose = 37, ToggleMemLimitNotify = 38,
  ToggleEverythingSearch = 39, ToggleEverythingGlobalScope = 40, ToggleQuickLookSpace = 41,
  ToggleSeerSpace = 42, ToggleKeepRunningOnClose = 43, SetupExtraSwitch = 44, TogglePreviewPlugins = 45,
  TogglePluginSuggest = 46, DescriptionLink = 47, ToggleSidebarTreeFollow = 48, ToggleTextWrap = 49,
  SidebarSectionToggle = 50, ColumnsScope = 51, ColumnsToggle = 52, ColumnsMoveUp = 53, ColumnsMoveDown = 54,
  ColumnsReset = 55, ColumnsBack = 56, QuickBarShowAs = 57, QuickBarButtonLabels = 58, QuickBarShowTools = 59,
  QuickBarShowFavorites = 60, QuickBarToolsScale = 61, QuickBarFavoritesScale = 62, QuickBarItemUp = 63,
  QuickBarItemDown = 64, QuickBarItemRemove = 65, QuickBarItemAdd = 66, QuickBarReset = 67, QuickBarBack = 68,
  FolderSizeToggle = 69, AppearanceRow = 70, AppearanceSlider = 71, AppearanceAnimationsToggle = 72,
  AppearanceSubpixelToggle = 73, AppearanceReset = 77, AppearanceBack = 78, FontListRow = 79,
  KeysItemRow = 80, KeysRestoreDefault = 81, KeysUnbind = 82, KeysResetAll = 83, KeysBack = 84,
  VimItemRow = 85, VimRestoreDefault = 86, VimUnbind = 87, KeysVimPeer = 88, VimShortcutPeer = 89,
  VimChordRelease = 90, VimScopeTab = 91, VimResetAll = 92, VimBack = 93, MenuOrderRow = 94,
  MenuOrderMoveUp = 95, MenuOrderMoveDown = 96, MenuOrderReset = 97, MenuOrderDragLock = 98,
  MenuOrderAccel = 99, MenuOrderAccelUpper = 101, MenuOrderAccelCase = 102, MenuOrderAccelKey = 103,
  MenuOrderItemToggle = 104, MenuOrderBack = 105, ViewLevelRow = 106, ViewOwnershipSegment = 107,
  ClearFolderViews = 108, ViewLevelRemove = 109, ViewLevelAdd = 110, ViewLevelFullRes = 111,
  ViewConfigReset = 112, ViewConfigBack = 113, VisibilityMode = 114, VisibilityPresetToggle = 115,
  VisibilityPattern = 116, VisibilityActionPill = 117, VisibilitySyntaxPill = 118, VisibilityScope = 119,
  VisibilityScopeItem = 120, VisibilityScopeOutside = 121, VisibilityRuleRemove = 122, VisibilityAddRule = 123,
  VisibilityStorageToggle = 124, VisibilityBack = 125, ShellExtMode = 126, ShellExtModeItem = 127,
  ShellExtModeOutside = 128, OpenWithBack = 129, OpenWithExtChip = 130, OpenWithAddExt = 131,
  OpenWithAddProgram = 132, OpenWithPickerRow = 133, OpenWithRemove = 134, OpenWithMove = 135,
  OpenWithRecommended = 136, OpenWithMaxSegment = 137, ShellExtRescan = 138, ShellExtBack = 139,
  PluginStateButton = 140, PluginMenuItem = 141, PluginMenuOutside = 142, PluginInstallFromFile = 143,
  PluginRescan = 144, PluginCatalogueAction = 145, PluginsBack = 147, CommandsRow = 148,
  CommandsEnabledSwitch = 149, CommandsRowButton = 150, CommandsChip = 151, CommandsTestRun = 152,
  CommandsBack = 153, CommandsChooseProgram = 154, SchemeTokenRow = 160, SchemeSvSquare = 161,
  SchemeHueBar = 162, SchemeApply = 163, SchemeResetToken = 164, SchemeLightBase = 165,
  SchemeBasePicker = 166, SchemeBaseItem = 167, SchemeBaseOutside = 168, SchemeVScroll = 169,
  SchemeHScroll = 170, SchemeBack = 171, SchemeName = 172, SchemeDelete = 173, SchemeExport = 174,
  SchemeImport = 175, SchemeClipImport = 176, SchemeClipDismiss = 177, SetupSwitch = 178,
  SetupPrimaryButton = 179, SetupSecondButton = 180, SetupBack = 181, TermsBack = 182, TermsAccept = 183,
  TermsDecline = 184, ListThumb = 187, ListTrack = 188, RailThumb = 189, RailTrack = 190, None = 255,
};

// A kind and the payload its kind uses: a small value or two (a pop-up
// kind, slider, mode, or a settings key's id and extra) and one or two
// indices (position, row, item, segment or chip).
struct SettingsElement {
  ElementKind kind = ElementKind::None;
  std::uint8_t a = 0;
  std::uint8_t b = 0;
  std::uint64_t index = 0;
  std::uint64_t index2 = 0;
};

inline SettingsElement element(ElementKind kind, std::uint64_t index = 0) { return {kind, 0, 0, index, 0}; }
inline SettingsElement element_a(ElementKind kind, std::uint8_t a, std::uint64_t index = 0) {
  return {kind, a, 0, index, 0};
}

// Equal when both are none, or the kinds match and so do the payload
// fields that kind uses.
bool settings_element_eq(const SettingsElement& x, const SettingsElement& y);

// The switch element a main-list entry carries, if any: the toggle table,
// the sidebar-section rows (id 74, by their extra) and the folder-size
// options (ids 5-9, by their slot).
std::optional<SettingsElement> entry_switch_element(SettingsKey key);
// The setting id a toggle element flips (toggle-table kinds only).
std::optional<std::uint8_t> toggle_element_setting(ElementKind kind);

// The cursor shown over an element.
enum class PaletteCursor : std::uint8_t { arrow, hand, text };
PaletteCursor element_cursor(ElementKind kind);

// Whether hovering the element is remembered (the kinds that show no hover
// are stored as none).
bool element_shows_hover(ElementKind kind);

}  // namespace quorin::ui
