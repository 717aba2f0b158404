/*
 * Defines how palette elements compare, which settings rows carry a switch, and how each kind
 * responds to the pointer. Comparison looks only at the payload fields that a kind is declared to
 * use, so leftover values in other fields do not matter. One table links setting ids to toggle
 * kinds and is searched in both directions, while sidebar sections and folder-size options are
 * worked out from their key instead. The cursor and hover rules are separate switches with
 * permissive defaults, so a new kind gets a hand cursor and a hover unless it is listed.
 */
#include "ui/overlays/palette/settings_element.h"

#include <array>
#include <utility>

namespace quorin::ui {

namespace {

using EK = ElementKind;

// Which payload fields a kind uses.
enum Uses : std::uint8_t { kA = 1, kB = 2, kIndex = 4, kIndex2 = 8 };

// Returns a bit mask of the payload fields that identify an element of this kind. A kind that
// carries a payload has to be listed here: otherwise it falls to the default of 0, and two
// elements with different payloads compare equal.
std::uint8_t payload_uses(EK kind) {
  switch (kind) {
    // These need both a and index: the same index under a different a is a different element.
    case EK::ChoiceItem: case EK::VisibilityActionPill: case EK::VisibilitySyntaxPill: case EK::OpenWithMove:
      return kA | kIndex;
    // Told apart by a alone; their index is ignored.
    case EK::ChoiceOutside: case EK::BudgetTrack: case EK::BudgetKnob: case EK::AppearanceSlider:
    case EK::VisibilityMode:
      return kA;
    case EK::DescriptionLink: return kA | kB;
    // Two positions are needed here, so a match on index alone is not enough.
    case EK::VisibilityScopeItem: case EK::CommandsChip: return kIndex | kIndex2;
    case EK::ListRow: case EK::CategoryRow: case EK::SidebarSectionToggle: case EK::ColumnsScope:
    case EK::ColumnsToggle: case EK::ColumnsMoveUp: case EK::ColumnsMoveDown: case EK::QuickBarShowAs:
    case EK::QuickBarButtonLabels: case EK::QuickBarToolsScale: case EK::QuickBarFavoritesScale:
    case EK::QuickBarItemUp: case EK::QuickBarItemDown: case EK::QuickBarItemRemove: case EK::QuickBarItemAdd:
    case EK::FolderSizeToggle: case EK::AppearanceRow: case EK::FontListRow: case EK::KeysItemRow:
    case EK::KeysRestoreDefault: case EK::KeysUnbind: case EK::VimItemRow: case EK::VimRestoreDefault:
    case EK::VimUnbind: case EK::KeysVimPeer: case EK::VimShortcutPeer: case EK::VimChordRelease:
    case EK::VimScopeTab: case EK::MenuOrderRow: case EK::MenuOrderMoveUp: case EK::MenuOrderMoveDown:
    case EK::MenuOrderAccelKey: case EK::MenuOrderItemToggle: case EK::ViewLevelRow: case EK::ViewOwnershipSegment:
    case EK::ViewLevelRemove: case EK::ViewLevelAdd: case EK::ViewLevelFullRes: case EK::VisibilityPattern:
    case EK::VisibilityScope: case EK::VisibilityRuleRemove: case EK::VisibilityAddRule:
    case EK::VisibilityStorageToggle: case EK::ShellExtMode: case EK::ShellExtModeItem: case EK::OpenWithExtChip:
    case EK::OpenWithPickerRow: case EK::OpenWithRemove: case EK::OpenWithMaxSegment: case EK::PluginStateButton:
    case EK::PluginMenuItem: case EK::PluginCatalogueAction: case EK::CommandsRow: case EK::CommandsEnabledSwitch:
    case EK::CommandsRowButton: case EK::SchemeTokenRow: case EK::SchemeBaseItem: case EK::SetupSwitch:
      return kIndex;
    // Kinds without a payload, such as Close or Panel, match on kind alone.
    default: return 0;
  }
}

// The switches of the main list, by the setting id of their row.
constexpr std::array<std::pair<std::uint8_t, EK>, 28> kToggleEntries = {{
    {10, EK::ToggleZebraStripes},        {11, EK::ToggleTruncateMiddle},      {76, EK::ToggleTextWrap},
    {13, EK::ToggleGroupKeepsTree},      {12, EK::ToggleFlatFolderIcons},     {36, EK::ToggleFocusNewTabOnOpen},
    {42, EK::ToggleShowFps},             {43, EK::ToggleShowMemory},          {56, EK::ToggleTypeToFilter},
    {54, EK::ToggleVimMode},             {57, EK::ToggleSingleClickOpen},     {58, EK::ToggleBlankDoubleClickUp},
    {59, EK::ToggleRowBlankBgMenu},      {60, EK::ToggleNavHistoryDedup},     {61, EK::ToggleBreadcrumbCurrentOnly},
    {75, EK::ToggleSidebarTreeFollow},   {62, EK::ToggleActivityAutoClose},   {63, EK::ToggleMemLimitNotify},
    {64, EK::ToggleEverythingSearch},    {65, EK::ToggleEverythingGlobalScope}, {67, EK::ToggleQuickLookSpace},
    {69, EK::ToggleSeerSpace},           {89, EK::ToggleKeepRunningOnClose},  {71, EK::TogglePreviewPlugins},
    {72, EK::TogglePluginSuggest},       {79, EK::ToggleAutoCheckUpdate},     {80, EK::ToggleAutoInstallUpdate},
    {82, EK::ToggleTelemetry},
}};

// Rows with this id are matched on the id alone, and their extra becomes the element's index.
constexpr std::uint8_t kSidebarSectionId = 74;
// Together with the last id, this bounds an inclusive range of five ids that map to indices 0 to
// 4.
constexpr std::uint8_t kFirstFolderSizeId = 5;
constexpr std::uint8_t kLastFolderSizeId = 9;

}  // namespace

// Each clause passes when the kind does not use the field or the values agree. Two ListRow
// elements with indices 3 and 4 differ, while two Close elements with those indices are equal.
bool settings_element_eq(const SettingsElement& x, const SettingsElement& y) {
  if (x.kind != y.kind) return false;
  const std::uint8_t uses = payload_uses(x.kind);
  return ((uses & kA) == 0 || x.a == y.a) && ((uses & kB) == 0 || x.b == y.b) &&
         ((uses & kIndex) == 0 || x.index == y.index) && ((uses & kIndex2) == 0 || x.index2 == y.index2);
}

// Sidebar sections and folder sizes are handled before the table because they share one kind
// across several rows and need an index. Every other switch has its own kind and no payload.
std::optional<SettingsElement> entry_switch_element(SettingsKey key) {
  if (key.id == kSidebarSectionId) return element(EK::SidebarSectionToggle, key.extra);
  if (key.id >= kFirstFolderSizeId && key.id <= kLastFolderSizeId) {
    // The range check above keeps the subtraction from going negative; id 7 gives index 2.
    return element(EK::FolderSizeToggle, key.id - kFirstFolderSizeId);
  }
  for (const auto& [id, kind] : kToggleEntries) {
    // Table entries stand for keys whose extra is 0, so the whole key is compared and not just its
    // id.
    if (settings_key_eq(key, {id, 0})) return element(kind);
  }
  return std::nullopt;
}

// Searches the same table backwards by kind. SidebarSectionToggle and FolderSizeToggle are not in
// it, so they give nullopt, and a caller must use their index instead.
std::optional<std::uint8_t> toggle_element_setting(ElementKind kind) {
  for (const auto& [id, k] : kToggleEntries) {
    if (k == kind) return id;
  }
  return std::nullopt;
}

// Only exceptions are listed. Toggles are split: ToggleTelemetry shows the arrow, while
// ToggleZebraStripes is absent from the list and gets the hand.
PaletteCursor element_cursor(ElementKind kind) {
  switch (kind) {
    case EK::QueryField: return PaletteCursor::text;
    case EK::Panel: case EK::Outside: case EK::ChoiceOutside: case EK::ToggleTruncateMiddle:
    case EK::ToggleAutoCheckUpdate: case EK::ToggleAutoInstallUpdate: case EK::ToggleTelemetry:
    case EK::ToggleTypeToFilter: case EK::ToggleBlankDoubleClickUp: case EK::ToggleRowBlankBgMenu:
    case EK::ToggleNavHistoryDedup: case EK::ToggleBreadcrumbCurrentOnly: case EK::ToggleActivityAutoClose:
    case EK::ToggleMemLimitNotify: case EK::ToggleQuickLookSpace: case EK::ToggleSeerSpace:
    case EK::ToggleKeepRunningOnClose: case EK::TogglePreviewPlugins: case EK::TogglePluginSuggest:
    case EK::DescriptionLink: case EK::VisibilityScopeOutside: case EK::VisibilityStorageToggle:
    case EK::ShellExtModeOutside: case EK::PluginMenuOutside: case EK::SchemeBaseOutside: case EK::SchemeVScroll:
    case EK::SchemeHScroll: case EK::ListThumb: case EK::ListTrack: case EK::RailThumb: case EK::RailTrack:
    case EK::None:
      return PaletteCursor::arrow;
    default: return PaletteCursor::hand;
  }
}

// This list is not the arrow list above, so the two must be edited separately. ToggleTelemetry and
// DescriptionLink show an arrow yet still hover, while QueryField has a text cursor and no hover.
bool element_shows_hover(ElementKind kind) {
  switch (kind) {
    case EK::QueryField: case EK::Panel: case EK::Outside: case EK::ChoiceOutside: case EK::ToggleTruncateMiddle:
    case EK::ToggleTypeToFilter: case EK::ToggleBlankDoubleClickUp: case EK::ToggleRowBlankBgMenu:
    case EK::ToggleNavHistoryDedup: case EK::ToggleBreadcrumbCurrentOnly: case EK::TogglePluginSuggest:
    case EK::VisibilityScopeOutside: case EK::VisibilityStorageToggle: case EK::ShellExtModeOutside:
    case EK::PluginMenuOutside: case EK::SchemeBaseOutside: case EK::SchemeVScroll: case EK::SchemeHScroll:
    case EK::ListThumb: case EK::ListTrack: case EK::RailThumb: case EK::RailTrack: case EK::None:
      return false;
    default: return true;
  }
}

}  // namespace quorin::ui
