#pragma once

#include <cstdint>
#include <string>
#include <variant>

namespace quorin::platform {

using WindowId = std::uint32_t;

// Modifier flags as the input code expects them.
enum ModifierFlag : std::uint32_t {
  kModShift = 0x4,
  kModControl = 0x20,
  kModOption = 0x100,
  kModCommand = 0x800,
};

// What the window system reports for one window. Positions and sizes are in
// physical pixels.
namespace ev {
struct Resized { std::uint32_t width = 0, height = 0; };
struct Moved { std::int32_t x = 0, y = 0; };
struct CloseRequested {};
struct Destroyed {};
// A drop from another program begins; its files follow one by one.
struct DropBegin {};
struct DroppedFile { std::string path; };
// The files of one drop have all been reported. Where the pointer was and
// the modifier flags held at that moment, when the window system told
// them (physical pixels inside the window).
struct DropComplete {
  bool has_point = false;
  double x = 0, y = 0;
  std::uint32_t modifiers = 0;
};
struct Focused { bool gained = false; };
struct KeyboardInput {
  std::int32_t scancode = 0;  // the physical key (SDL scancode numbering)
  std::int32_t keycode = 0;   // the key in the current layout
  bool pressed = false;
  bool repeat = false;
  // What the press typed under the current layout and modifiers; empty for a
  // release and for keys that type nothing. Text that comes this way is not
  // reported again as an ImeCommit.
  std::string text;
};
struct ModifiersChanged { std::uint32_t flags = 0; };
struct ImePreedit { std::string text; std::int32_t cursor = -1; };
struct ImeCommit { std::string text; };
// The composition ended without a commit (or after one): no preedit remains.
struct ImeEnd {};
struct CursorMoved { double x = 0, y = 0; };
struct CursorEntered {};
struct CursorLeft {};
// Where a trackpad gesture stands; a notched wheel reports no phase.
enum class GesturePhase : std::uint8_t { NoPhase, Start, Move, End, Cancel };
// A wheel or trackpad scroll: whole lines of a notched wheel, or pixels of
// a smooth device. A positive dy scrolls up (towards the start), a positive
// dx to the right, after the user's natural-scrolling choice is applied.
struct MouseWheel {
  double dx = 0, dy = 0;
  bool pixels = false;
  GesturePhase phase = GesturePhase::NoPhase;
};
// A pinch: positive magnification spreads the fingers.
struct Pinch {
  double magnification = 0;
  GesturePhase phase = GesturePhase::NoPhase;
};
struct MouseInput {
  std::uint16_t button = 0;  // 0 primary, 1 secondary, 2 middle, 3 back, 4 forward, 5 other
  std::uint16_t extra = 0;   // numbers an "other" button
  bool pressed = false;
  std::uint8_t clicks = 1;
};
struct ScaleFactorChanged { double scale = 1.0; };
struct Occluded { bool occluded = false; };
// `exposed`: the window system lost some of the window's pixels.
struct RedrawRequested { bool exposed = false; };
}  // namespace ev

using WindowEvent = std::variant<ev::Resized, ev::Moved, ev::CloseRequested, ev::Destroyed, ev::DropBegin, ev::DroppedFile, ev::DropComplete,
                                 ev::Focused, ev::KeyboardInput, ev::ModifiersChanged, ev::ImePreedit, ev::ImeCommit,
                                 ev::ImeEnd, ev::CursorMoved, ev::CursorEntered, ev::CursorLeft, ev::MouseWheel,
                                 ev::Pinch, ev::MouseInput, ev::ScaleFactorChanged, ev::Occluded, ev::RedrawRequested>;

}  // namespace quorin::platform
