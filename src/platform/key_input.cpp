#include "platform/window/key_input.h"

namespace quorin::platform {

KeyInput key_input_from(const ev::KeyboardInput& event) {
  KeyInput key;
  if (const auto code = key_code_from_sdl_scancode(event.scancode)) {
    key.physical_key = PhysicalKey::of(*code);
  } else if (event.scancode != 0) {
    key.physical_key = {PhysicalKey::Kind::SdlScancode, static_cast<std::uint32_t>(event.scancode)};
  } else {
    key.physical_key = {PhysicalKey::Kind::SdlKeycode, static_cast<std::uint32_t>(event.keycode)};
  }
  key.logical_key = event.keycode;
  key.released = !event.pressed;
  key.repeat = event.repeat;
  if (event.pressed && !event.text.empty()) key.text = event.text;
  // The input method takes its keys before they become key events here, so
  // a press that reaches this point was never consumed by it.
  key.ime_process = false;
  return key;
}

}  // namespace quorin::platform
