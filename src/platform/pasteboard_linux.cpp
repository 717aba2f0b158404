#include "platform/pasteboard.h"

#include <SDL.h>

namespace quorin::platform {

void set_pasteboard_text(const std::string& text) {
  if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return;
  SDL_SetClipboardText(text.c_str());
}

std::optional<std::string> pasteboard_text() {
  if (SDL_WasInit(SDL_INIT_VIDEO) == 0 || SDL_HasClipboardText() != SDL_TRUE) return std::nullopt;
  char* text = SDL_GetClipboardText();
  if (text == nullptr) return std::nullopt;
  std::string out(text);
  SDL_free(text);
  if (out.empty()) return std::nullopt;
  return out;
}

}  // namespace quorin::platform
