#include "platform/window/x11_key_text.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <xkbcommon/xkbcommon.h>

#include <array>

namespace quorin::platform {
namespace {

bool control_byte(unsigned char c) { return c < 0x20 || c == 0x7F; }

// U+0080-U+009F, the C1 controls, are two bytes C2 80 ... C2 9F.
bool c1_control(const std::string& text) {
  return text.size() >= 2 && static_cast<unsigned char>(text[0]) == 0xC2 &&
         static_cast<unsigned char>(text[1]) <= 0x9F;
}

}  // namespace

std::string x11_key_text(void* display, unsigned int keycode, unsigned int state) {
  if (display == nullptr) return {};
  XKeyEvent event{};
  event.type = KeyPress;
  event.display = static_cast<Display*>(display);
  event.keycode = keycode;
  event.state = state;
  std::array<char, 32> latin1{};
  KeySym symbol = NoSymbol;
  const int bytes = XLookupString(&event, latin1.data(), static_cast<int>(latin1.size()), &symbol, nullptr);
  // The Latin-1 lookup applies Control: a key it turns into a control
  // character types nothing.
  if (bytes > 0 && control_byte(static_cast<unsigned char>(latin1[0]))) return {};
  std::array<char, 8> utf8{};
  const int written = xkb_keysym_to_utf8(static_cast<xkb_keysym_t>(symbol), utf8.data(), utf8.size());
  if (written <= 1) return {};
  std::string text(utf8.data(), static_cast<std::size_t>(written - 1));
  if (control_byte(static_cast<unsigned char>(text[0])) || c1_control(text)) return {};
  return text;
}

}  // namespace quorin::platform
