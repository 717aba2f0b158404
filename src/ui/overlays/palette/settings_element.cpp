#include "ui/overlays/palette/settings_element.h"

#include <array>
#include <utility>

namespace quorin::ui {

namespace {

using K = ElementKind;

// Which payload fields a kind uses.
enum Uses : std::uint8_t { kA = 1, kB = 2, kIndex = 4, kIndex2 = 8 };

std::uint8_t payload_uses(K kind) {
  switch (kind) {
    case K::ChoiceItem: case K::VisibilityActionPill: case K::VisibilitySyntaxPill: case K::OpenWithMove:
      return kA | kIndex;
    case K::ChoiceOutside: case K::BudgetTrack: case K::BudgetKnob: case K::AppearanceSlider:
    case K::VisibilityMode:
      return kA;
    case K::DescriptionLink: return kA | kB;
    case K::VisibilityScopeItem: case K::CommandsChip: return kIndex | kIndex2;
    case K::ListRow: case K::CategoryRow: case K::SidebarSectionToggle: case K::ColumnsScope:
    case K::ColumnsToggle: case K::ColumnsMoveUp: case K::ColumnsMoveDown: case K::QuickBarShowAs:
    case K::QuickBarButtonLabels: case K::QuickBarToolsScale: case K::QuickBarFavoritesScale:
    case K::QuickBarItemUp: case K::QuickBarItemDown: case K::QuickBarItemRemove: case K::QuickBarItemAdd:
    case K::FolderSizeToggle: case K::AppearanceRow: case K::FontListRow: case K::KeysItemRow:
    case K::KeysRestoreDefault: case K::KeysUnbind: case K::VimItemRow: case K::VimRestoreDefault:
    case K::VimUnbind: case K::KeysVimPeer: case K::VimShortcutPeer: case K::VimChordRelease:
    case K::VimScopeTab: case K::MenuOrderRow: case K::MenuOrderMoveUp: case K::MenuOrderMoveDown:
    case K::MenuOrderAccelKey: case K::MenuOrderItemToggle: case K::ViewLevelRow: case K::ViewOwnershipSegment:
    case K::ViewLevelRemove: case K::ViewLevelAdd: case K::ViewLevelFullRes: case K::VisibilityPattern:
    case K::VisibilityScope: case K::VisibilityRuleRemove: case K::VisibilityAddRule:
    case K::VisibilityStorageToggle: case K::ShellExtMode: case K::ShellExtModeItem: case K::OpenWithExtChip:
    case K::OpenWithPickerRow: case K::OpenWithRemove: case K::OpenWithMaxSegment: case K::PluginStateButton:
    case K::PluginMenuItem: case K::PluginCatalogueAction: case K::CommandsRow: case K::CommandsEnabledSwitch:
    case K::CommandsRowButton: case K::SchemeTokenRow: case K::SchemeBaseItem: case K::SetupSwitch:
      return kIndex;
    default: return 0;
  }
}

// The switches of the main list, by the setting id of their row.
constexpr std::array<std::pair<std::uint8_t, K>, 28> kToggleEntries = {{
    {10, K::ToggleZebraStripes},        {11, K::ToggleTruncateMiddle},      {76, K::ToggleTextWrap},
    {13, K::ToggleGroupKeepsTree},      {12, K::ToggleFlatFolderIcons},     {36, K::ToggleFocusNewTabOnOpen},
    {42, K::ToggleShowFps},             {43, K::ToggleShowMemory},          {56, K::ToggleTypeToFilter},
    {54, K::ToggleVimMode},             {57, K::ToggleSingleClickOpen},     {58, K::ToggleBlankDoubleClickUp},
    {59, K::ToggleRowBlankBgMenu},      {60, K::ToggleNavHistoryDedup},     {61, K::ToggleBreadcrumbCurrentOnly},
    {75, K::ToggleSidebarTreeFollow},   {62, K::ToggleActivityAutoClose},   {63, K::ToggleMemLimitNotify},
    {64, K::ToggleEverythingSearch},    {65, K::ToggleEverythingGlobalScope}, {67, K::ToggleQuickLookSpace},
    {69, K::ToggleSeerSpace},           {89, K::ToggleKeepRunningOnClose},  {71, K::TogglePreviewPlugins},
    {72, K::TogglePluginSuggest},       {79, K::ToggleAutoCheckUpdate},     {80, K::ToggleAutoInstallUpdate},
    {82, K::ToggleTelemetry},
}};

constexpr std::uint8_t kSidebarSectionId = 74;
constexpr std::uint8_t kFirstFolderSizeId = 5;
constexpr std::uint8_t kLastFolderSizeId = 9;

}  // namespace

bool settings_element_eq(const SettingsElement& x, const SettingsElement& y) {
  if (x.kind != y.kind) return false;
  const std::uint8_t uses = payload_uses(x.kind);
  return ((uses & kA) == 0 || x.a == y.a) && ((uses & kB) == 0 || x.b == y.b) &&
         ((uses & kIndex) == 0 || x.index == y.index) && ((uses & kIndex2) == 0 || x.index2 == y.index2);
}

std::optional<SettingsElement> entry_switch_element(SettingsKey key) {
  if (key.id == kSidebarSectionId) return element(K::SidebarSectionToggle, key.extra);
  if (key.id >= kFirstFolderSizeId && key.id <= kLastFolderSizeId) {
    return element(K::FolderSizeToggle, key.id - kFirstFolderSizeId);
  }
  for (const auto& [id, kind] : kToggleEntries) {
    if (settings_key_eq(key, {id, 0})) return element(kind);
  }
  return std::nullopt;
}

std::optional<std::uint8_t> toggle_element_setting(ElementKind kind) {
  for (const auto& [id, k] : kToggleEntries) {
    if (k == kind) return id;
  }
  return std::nullopt;
}

PaletteCursor element_cursor(ElementKind kind) {
  switch (kind) {
    case K::QueryField: return PaletteCursor::text;
    case K::Panel: case K::Outside: case K::ChoiceOutside: case K::ToggleTruncateMiddle:
    case K::ToggleAutoCheckUpdate: case K::ToggleAutoInstallUpdate: case K::ToggleTelemetry:
    case K::ToggleTypeToFilter: case K::ToggleBlankDoubleClickUp: case K::ToggleRowBlankBgMenu:
    case K::ToggleNavHistoryDedup: case K::ToggleBreadcrumbCurrentOnly: case K::ToggleActivityAutoClose:
    case K::ToggleMemLimitNotify: case K::ToggleQuickLookSpace: case K::ToggleSeerSpace:
    case K::ToggleKeepRunningOnClose: case K::TogglePreviewPlugins: case K::TogglePluginSuggest:
    case K::DescriptionLink: case K::VisibilityScopeOutside: case K::VisibilityStorageToggle:
    case K::ShellExtModeOutside: case K::PluginMenuOutside: case K::SchemeBaseOutside: case K::SchemeVScroll:
    case K::SchemeHScroll: case K::ListThumb: case K::ListTrack: case K::RailThumb: case K::RailTrack:
    case K::None:
      return PaletteCursor::arrow;
    default: return PaletteCursor::hand;
  }
}

bool element_shows_hover(ElementKind kind) {
  switch (kind) {
    case K::QueryField: case K::Panel: case K::Outside: case K::ChoiceOutside: case K::ToggleTruncateMiddle:
    case K::ToggleTypeToFilter: case K::ToggleBlankDoubleClickUp: case K::ToggleRowBlankBgMenu:
    case K::ToggleNavHistoryDedup: case K::ToggleBreadcrumbCurrentOnly: case K::TogglePluginSuggest:
    case K::VisibilityScopeOutside: case K::VisibilityStorageToggle: case K::ShellExtModeOutside:
    case K::PluginMenuOutside: case K::SchemeBaseOutside: case K::SchemeVScroll: case K::SchemeHScroll:
    case K::ListThumb: case K::ListTrack: case K::RailThumb: case K::RailTrack: case K::None:
      return false;
    default: return true;
  }
}

}  // namespace quorin::ui
