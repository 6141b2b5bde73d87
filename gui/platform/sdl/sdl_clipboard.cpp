#include "gui/platform/sdl/sdl_clipboard.h"

#include <SDL.h>

namespace vostrel {

std::string TSdlClipboard::Text() const {
    // SDL answers an empty string (never null, but be sure) when there is
    // no text, and the copy it hands over is ours to free.
    char* text = SDL_GetClipboardText();
    if (!text) return {};
    std::string out(text);
    SDL_free(text);
    return out;
}

void TSdlClipboard::SetText(const std::string& utf8) { SDL_SetClipboardText(utf8.c_str()); }

}  // namespace vostrel
