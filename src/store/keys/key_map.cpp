/*
 * Keeps the process-wide table from action slots to chords, together with the built-in defaults
 * and the rules a table must meet. The rule functions work on a table passed to them and take no
 * lock; the functions on the shared map lock it and then call them. A changed binding passes a
 * check, takes the chord from its former owner, and is followed by a repair of the table. Each
 * change ends by raising a revision number, which can be read without the lock.
 */
#include "store/keys/key_map.h"

#include <atomic>
#include <mutex>
#include <shared_mutex>

#include "i18n/text_id.h"
#include "i18n/text_lookup.h"

namespace quorin::store {
namespace {

using platform::KeyCode;

constexpr std::uint8_t kPrimaryClick = action_id(Action::PrimaryClick);
constexpr std::uint8_t kContextMenu = action_id(Action::ContextMenu);
// Both the check and the repair walk this list, so the two roles are treated alike.
constexpr std::array<std::uint8_t, 2> kPointerRoles = {kPrimaryClick, kContextMenu};

// Modifiers of the default table. `Primary` marks the bindings built around
// the command key of other desktops; here it is Control, since the desktop
// keeps Super for itself. None of them meets a default that already used
// Control.
enum Mod : std::uint8_t { Ctrl = 1, Shift = 2, Alt = 4, Primary = 8 };

// Ctrl and Primary set the same flag, so Shift | Primary and Ctrl | Shift build equal modifiers.
// They differ only as a note to the reader of the table.
constexpr Chord chord(ChordInput input, std::uint16_t code, std::uint8_t mods) {
  Chord c;
  c.input = input;
  c.code = code;
  c.ctrl = (mods & (Ctrl | Primary)) != 0;
  c.shift = (mods & Shift) != 0;
  c.opt = (mods & Alt) != 0;
  return c;
}
constexpr Chord key(std::uint8_t mods, KeyCode code) {
  return chord(ChordInput::Key, static_cast<std::uint16_t>(code), mods);
}
constexpr Chord key(KeyCode code) { return key(0, code); }
constexpr Chord button(ChordInput input) { return chord(input, 0, 0); }
constexpr Chord wheel(std::uint8_t mods) { return chord(ChordInput::Wheel, 0, mods); }

// A chord's position is its action id, so the rows must follow the order of the Action enum;
// inserting one in the wrong place shifts the binding of every later action. Rows missing at the
// end would compile and leave their slots as default-built chords.
constexpr KeyBindings kDefaults = {
    key(Primary, KeyCode::Comma),              // TogglePalette
    key(Primary, KeyCode::KeyF),               // FocusFilter
    key(Primary, KeyCode::KeyT),               // NewTab
    key(Primary, KeyCode::Enter),              // OpenInNewTab
    key(Primary, KeyCode::KeyW),               // CloseTab
    key(Primary, KeyCode::KeyN),               // NewWindow
    key(Ctrl, KeyCode::Tab),                   // NextTab
    key(Ctrl | Shift, KeyCode::Tab),           // PrevTab
    key(Primary, KeyCode::KeyA),               // SelectAllVisible
    key(Shift | Primary, KeyCode::KeyA),       // InvertSelection
    key(Alt, KeyCode::Space),                  // ToggleCheck
    key(Primary, KeyCode::KeyC),               // CopyFiles
    key(Primary, KeyCode::KeyX),               // CutFiles
    key(Primary, KeyCode::KeyV),               // PasteFiles
    key(Primary, KeyCode::KeyZ),               // Undo
    key(KeyCode::F2),                          // Rename
    key(Primary, KeyCode::F2),                 // BatchRename
    key(KeyCode::ArrowUp),                     // MoveFocusUp
    key(KeyCode::ArrowDown),                   // MoveFocusDown
    key(KeyCode::PageUp),                      // MoveFocusPageUp
    key(KeyCode::PageDown),                    // MoveFocusPageDown
    key(KeyCode::Home),                        // MoveFocusFirst
    key(KeyCode::End),                         // MoveFocusLast
    key(Shift, KeyCode::ArrowUp),              // ExtendSelectionUp
    key(Shift, KeyCode::ArrowDown),            // ExtendSelectionDown
    key(Shift, KeyCode::PageUp),               // ExtendSelectionPageUp
    key(Shift, KeyCode::PageDown),             // ExtendSelectionPageDown
    key(Shift, KeyCode::Home),                 // ExtendSelectionFirst
    key(Shift, KeyCode::End),                  // ExtendSelectionLast
    key(KeyCode::ArrowLeft),                   // CollapseOrParent
    key(KeyCode::ArrowRight),                  // ExpandOrFirstChild
    key(KeyCode::Enter),                       // Activate
    key(KeyCode::Escape),                      // CancelOrClear
    key(Alt, KeyCode::KeyF),                   // FocusSidebarSearch
    key(Alt, KeyCode::KeyG),                   // SearchModeGlob
    key(Alt, KeyCode::KeyR),                   // SearchModeRegex
    // The Linux desktop's conventions for the trash, history and parent
    // folder, and for hidden items below.
    key(KeyCode::Delete),                      // Delete
    key(Shift, KeyCode::Delete),               // DeletePermanent
    key(Alt, KeyCode::ArrowLeft),              // GoBack
    key(Alt, KeyCode::ArrowRight),             // GoForward
    key(Alt, KeyCode::ArrowUp),                // GoUp
    key(Primary, KeyCode::KeyL),               // EditPath
    key(Ctrl, KeyCode::KeyM),                  // CycleViewMode
    key(Ctrl | Shift, KeyCode::KeyM),          // CycleViewModeBack
    key(KeyCode::F3),                          // TogglePreview
    key(Primary, KeyCode::KeyB),               // ToggleSidebar
    key(Ctrl, KeyCode::KeyH),                  // ToggleHidden
    key(Primary, KeyCode::KeyR),               // Refresh
    key(Ctrl | Shift, KeyCode::KeyH),          // ToggleActivity
    key(Primary, KeyCode::KeyQ),               // QuitApp
    key(KeyCode::Space),                       // QuickLook
    button(ChordInput::MiddleButton),          // MouseSmartOpen
    button(ChordInput::BackButton),            // GoBackAlt
    button(ChordInput::ForwardButton),         // GoForwardAlt
    button(ChordInput::LeftButton),            // PrimaryClick
    button(ChordInput::RightButton),           // ContextMenu
    wheel(Shift | Primary),                    // WheelZoomUi
    wheel(Primary),                            // WheelCycleView
    wheel(Shift),                              // WheelScrollH
    key(Ctrl | Shift, KeyCode::KeyN),          // NewFolder
};

// The mutex guards both tables. The baseline is written only by reset_key_map, so edits to the
// bindings leave the point of comparison alone.
struct KeyMapState {
  std::shared_mutex mutex;
  KeyBindings bindings = kDefaults;
  KeyBindings baseline = kDefaults;
};

KeyMapState& key_map_state() {
  // Never destroyed: worker threads may still use it while the process exits.
  static auto* map = new KeyMapState();
  return *map;
}

// Raised while the exclusive lock is still held, so a reader that sees the new number and then
// takes the shared lock gets bindings at least that new. A cache should load the number before
// copying the map; the other way round it could pair old bindings with a new number.
std::atomic<std::uint64_t> g_key_map_revision{0};

}  // namespace

std::string_view key_binding_rejection_text(KeyBindingRejection rejection) {
  using i18n::TextId;
  switch (rejection) {
    case KeyBindingRejection::ReservedButton: return i18n::tr(TextId::keybind_reject_reserved);
    case KeyBindingRejection::RoleNeedsButton: return i18n::tr(TextId::keybind_reject_role_needs_button);
    case KeyBindingRejection::WheelNeedsWheel: return i18n::tr(TextId::keybind_reject_wheel_needs_wheel);
    case KeyBindingRejection::BareWheel: return i18n::tr(TextId::keybind_reject_bare_wheel);
    case KeyBindingRejection::CannotUnbind: return i18n::tr(TextId::keybind_reject_cannot_unbind);
  }
  // Reached only by a value outside the enumerators; the text is then empty.
  return {};
}

bool is_pointer_action(std::uint8_t slot) { return slot == kPrimaryClick || slot == kContextMenu; }

// A range test, so the wheel gestures must keep adjacent ids with WheelZoomUi first and
// WheelScrollH last.
bool is_wheel_action(std::uint8_t slot) {
  return slot >= action_id(Action::WheelZoomUi) && slot <= action_id(Action::WheelScrollH);
}

Chord default_chord(std::uint8_t slot) { return slot < kDefaults.size() ? kDefaults[slot] : Chord{}; }

KeyBindings default_key_bindings() { return kDefaults; }

// The slot indexes both tables unchecked and must be below kActionCount. The fall back to the
// default lets the check run on a table whose roles are not repaired yet.
Chord role_button(const KeyBindings& bindings, std::uint8_t slot) {
  const Chord bound = bindings[slot];
  return without_modifiers(bound.is_button() ? bound : kDefaults[slot]);
}

// The slot's own demands come first, then those of the chord. A wheel chord with a modifier is
// accepted for ordinary slots too. A chord already held by another ordinary slot is not refused
// here; find_chord_owner finds that case.
std::optional<KeyBindingRejection> check_key_binding(const KeyBindings& bindings, std::uint8_t slot,
                                                     const Chord& chord) {
  if (is_wheel_action(slot) && !chord.is_wheel()) return KeyBindingRejection::WheelNeedsWheel;
  if (is_pointer_action(slot) && !chord.is_button()) return KeyBindingRejection::RoleNeedsButton;
  if (chord.is_wheel()) {
    if (!chord.has_modifier()) return KeyBindingRejection::BareWheel;
    return std::nullopt;
  }
  if (chord.is_button()) {
    for (const std::uint8_t role : kPointerRoles) {
      // Skipping the slot itself lets a role be bound again to the button it already has.
      if (role != slot && same_button(role_button(bindings, role), chord)) {
        return KeyBindingRejection::ReservedButton;
      }
    }
  }
  return std::nullopt;
}

// Both sides are normalised, so a chord from NumpadEnter finds the slot bound to Enter. Passing
// the slot being edited as `except` keeps it from being reported as its own rival.
std::optional<std::uint8_t> find_chord_owner(const KeyBindings& bindings, const Chord& chord,
                                             std::optional<std::uint8_t> except) {
  if (!chord.bound()) return std::nullopt;
  const Chord wanted = normalize_chord(chord);
  for (std::size_t slot = 0; slot < bindings.size(); ++slot) {
    if (except && slot == *except) continue;
    if (bindings[slot].bound() && normalize_chord(bindings[slot]) == wanted) return static_cast<std::uint8_t>(slot);
  }
  return std::nullopt;
}

// The roles are settled before the other slots, because the check of every other button chord
// compares it with the role buttons.
void repair_key_bindings(KeyBindings& bindings) {
  for (const std::uint8_t role : kPointerRoles) {
    if (!bindings[role].is_button()) bindings[role] = kDefaults[role];
  }
  // Step one can itself cause this clash: with PrimaryClick on a key and ContextMenu on the left
  // button, PrimaryClick has just been given the left button. Resetting both yields left and
  // right, which are distinct.
  if (same_button(bindings[kPrimaryClick], bindings[kContextMenu])) {
    bindings[kPrimaryClick] = kDefaults[kPrimaryClick];
    bindings[kContextMenu] = kDefaults[kContextMenu];
  }
  for (const std::uint8_t role : kPointerRoles) bindings[role] = without_modifiers(bindings[role]);
  // The 8-bit counter needs a table of at most 255 slots; with more it would wrap and the loop
  // would not end.
  for (std::uint8_t slot = 0; slot < bindings.size(); ++slot) {
    // An unbound slot is a valid choice by the user and stays so.
    if (is_pointer_action(slot) || !bindings[slot].bound()) continue;
    if (!check_key_binding(bindings, slot, bindings[slot])) continue;
    const Chord fallback = kDefaults[slot];
    // The default must pass the same check and have no other owner. If ContextMenu was moved to
    // the back button and GoBackAlt still holds it, GoBackAlt's default is that same button, so
    // the slot ends up unbound.
    const bool fallback_fits =
        !check_key_binding(bindings, slot, fallback) && !find_chord_owner(bindings, fallback, slot);
    bindings[slot] = fallback_fits ? fallback : Chord{};
  }
}

Chord key_binding(std::uint8_t slot) {
  std::shared_lock lock(key_map_state().mutex);
  return slot < kActionCount ? key_map_state().bindings[slot] : Chord{};
}

// Returns a snapshot, so a caller can walk all slots without holding the lock or seeing a change
// half made.
KeyBindings copy_key_map() {
  std::shared_lock lock(key_map_state().mutex);
  return key_map_state().bindings;
}

bool key_binding_is_default(std::uint8_t slot) {
  std::shared_lock lock(key_map_state().mutex);
  // Chords are compared as stored, which works because the setters normalise them first. A slot
  // out of range counts as not default.
  return slot < kActionCount && key_map_state().bindings[slot] == key_map_state().baseline[slot];
}

std::optional<std::uint8_t> action_for_chord(const Chord& chord) {
  if (!chord.bound()) return std::nullopt;
  const Chord wanted = normalize_chord(chord);
  std::shared_lock lock(key_map_state().mutex);
  const KeyBindings& bindings = key_map_state().bindings;
  // Bound slots are searched before the fixed keys below, so a user's own binding of Shift+F10
  // wins.
  for (std::size_t slot = 0; slot < bindings.size(); ++slot) {
    if (bindings[slot].bound() && normalize_chord(bindings[slot]) == wanted) return static_cast<std::uint8_t>(slot);
  }
  // The secondary button's menu belongs to a button, so the keyboard reaches
  // it through the desktop's fixed keys, unless the user gave one of them to
  // another action above.
  if (wanted == normalize_chord(key(Shift, KeyCode::F10)) || wanted == normalize_chord(key(KeyCode::ContextMenu))) {
    return kContextMenu;
  }
  return std::nullopt;
}

// Giving Ctrl+T to Refresh leaves NewTab unbound and returns NewTab's slot. Slots altered by the
// closing repair are not reported. The slot must be below kActionCount.
std::expected<std::optional<std::uint8_t>, KeyBindingRejection> set_key_binding(std::uint8_t slot, Chord chord) {
  if (is_pointer_action(slot)) chord = without_modifiers(chord);
  // Held to the end, so no other thread can claim the chord between the check and the store.
  // Functions that lock the map themselves must not be called from here, since the mutex is not
  // recursive.
  std::unique_lock lock(key_map_state().mutex);
  KeyBindings& bindings = key_map_state().bindings;
  // Checked before anything is written, so a refusal leaves the map and its revision as they were.
  if (const auto rejection = check_key_binding(bindings, slot, chord)) return std::unexpected(*rejection);
  const std::optional<std::uint8_t> displaced = find_chord_owner(bindings, chord, slot);
  if (displaced) bindings[*displaced] = Chord{};
  bindings[slot] = normalize_chord(chord);
  // Moving a pointer role can make a button chord in some other slot invalid, hence a pass over
  // the whole table.
  repair_key_bindings(bindings);
  g_key_map_revision.fetch_add(1);
  return displaced;
}

// No repair is needed: the roles are refused up front, and clearing another slot cannot break a
// rule for the rest.
std::expected<void, KeyBindingRejection> unbind_key_binding(std::uint8_t slot) {
  if (is_pointer_action(slot)) return std::unexpected(KeyBindingRejection::CannotUnbind);
  std::unique_lock lock(key_map_state().mutex);
  key_map_state().bindings[slot] = Chord{};
  g_key_map_revision.fetch_add(1);
  return {};
}

void set_key_map(const KeyBindings& bindings) {
  std::unique_lock lock(key_map_state().mutex);
  key_map_state().bindings = bindings;
  // Normalising here keeps stored chords in the one form that key_binding_is_default compares.
  for (Chord& chord : key_map_state().bindings) chord = normalize_chord(chord);
  repair_key_bindings(key_map_state().bindings);
  g_key_map_revision.fetch_add(1);
}

// The defaults are stored as they stand, without a repair pass.
void reset_key_map() {
  std::unique_lock lock(key_map_state().mutex);
  key_map_state().bindings = kDefaults;
  key_map_state().baseline = kDefaults;
  g_key_map_revision.fetch_add(1);
}

std::uint64_t key_map_revision() { return g_key_map_revision.load(); }

}  // namespace quorin::store
