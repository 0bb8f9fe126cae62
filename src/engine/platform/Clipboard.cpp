/*
 * Chooses on each call between SDL's clipboard and a static string: Set fills the string before
 * offering it to SDL, and Get falls back to it when SDL gives no text.
 */
#include "engine/platform/Clipboard.h"

#include "engine/core/Log.h"

#include <SDL.h>

namespace engine {
namespace {

std::string& MemoryText() {
    static std::string text;
    return text;
}

bool SdlVideoRunning() { return SDL_WasInit(SDL_INIT_VIDEO) != 0; }

}  // namespace

std::string Clipboard::Get() {
    if (!SdlVideoRunning()) return MemoryText();
    char* text = SDL_GetClipboardText();
    if (!text) return MemoryText();
    std::string result(text);
    // SDL allocated this buffer, so SDL_free releases it once copied.
    SDL_free(text);
    return result;
}

void Clipboard::Set(std::string_view text) {
    // Kept in memory as well, so the text survives the window's end.
    MemoryText().assign(text);
    if (SdlVideoRunning() && SDL_SetClipboardText(MemoryText().c_str()) != 0)
        Log::Warning(std::string("Clipboard: SDL refused the text: ") + SDL_GetError());
}

void Clipboard::ResetForTests() { MemoryText().clear(); }

}  // namespace engine
