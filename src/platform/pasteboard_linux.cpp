#include "platform/pasteboard.h"

#include <SDL.h>

namespace quorin::platform {

void set_pasteboard_text(const std::string& text) {
  if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return;
  SDL_SetClipboardText(text.c_str());
}

}  // namespace quorin::platform
