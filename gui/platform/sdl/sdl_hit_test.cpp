#include "gui/platform/sdl/internal/sdl_hit_test.h"

#include <algorithm>
#include <cstdlib>

#include "gui/form/internal/form_internal.h"

namespace vostrel {

namespace {

// Registered once, on the first drag answer: SDL hands out user event numbers.
uint32_t TakenPressEvent() {
    static const uint32_t type = SDL_RegisterEvents(1);
    return type;
}

// The event's one number carries the point: window coordinates fit 16 bits.
int32_t PackPoint(int x, int y) {
    const auto clamp16 = [](int v) { return uint32_t(uint16_t(int16_t(std::clamp(v, -32768, 32767)))); };
    return int32_t(clamp16(x) | clamp16(y) << 16);
}

SDL_HitTestResult Translate(TFrameHit hit) {
    switch (hit) {
        case TFrameHit::Drag: return SDL_HITTEST_DRAGGABLE;
        case TFrameHit::ResizeTopLeft: return SDL_HITTEST_RESIZE_TOPLEFT;
        case TFrameHit::ResizeTop: return SDL_HITTEST_RESIZE_TOP;
        case TFrameHit::ResizeTopRight: return SDL_HITTEST_RESIZE_TOPRIGHT;
        case TFrameHit::ResizeRight: return SDL_HITTEST_RESIZE_RIGHT;
        case TFrameHit::ResizeBottomRight: return SDL_HITTEST_RESIZE_BOTTOMRIGHT;
        case TFrameHit::ResizeBottom: return SDL_HITTEST_RESIZE_BOTTOM;
        case TFrameHit::ResizeBottomLeft: return SDL_HITTEST_RESIZE_BOTTOMLEFT;
        case TFrameHit::ResizeLeft: return SDL_HITTEST_RESIZE_LEFT;
        case TFrameHit::Normal: break;
    }
    return SDL_HITTEST_NORMAL;
}

SDL_HitTestResult SDLCALL Callback(SDL_Window* window, const SDL_Point* p, void* data) {
    return static_cast<TSdlHitTest*>(data)->Answer(window, p->x, p->y);
}

}  // namespace

bool TSdlHitTest::Install(SDL_Window* window) { return SDL_SetWindowHitTest(window, Callback, this) == 0; }

SDL_HitTestResult TSdlHitTest::Answer(SDL_Window* window, int x, int y) {
    // SDL's Wayland driver asks on the release too. SDL has recorded the
    // press by then (it records none it handed over), so a held left button
    // means a release, which must stay an ordinary one: a drag or resize
    // asked for then would start one with no button held.
    if (SDL_GetMouseState(nullptr, nullptr) & SDL_BUTTON_LMASK) return SDL_HITTEST_NORMAL;
    const double k = fUnitsPerLogical();
    const TFrameHit hit = TFormDriver::FrameHitAt(fForm, {float(x / k), float(y / k)});
    if (hit == TFrameHit::Normal && fNext) {
        const SDL_Point p{x, y};
        return fNext(window, &p, fNextData);
    }
    if (hit != TFrameHit::Drag) return Translate(hit);
    const int64_t now = fPlatform.Clock().NowMicros();
    const auto near = [&](int a, int b) { return std::abs(a - b) / k <= fPlatform.DoubleClickDistance(); };
    if (fLastDrag && now - fLastDrag->time <= fPlatform.DoubleClickTimeMicros() && near(x, fLastDrag->x) &&
        near(y, fLastDrag->y)) {
        fLastDrag.reset();
        return SDL_HITTEST_NORMAL;
    }
    fLastDrag = TPress{now, x, y};
    // Posted, not delivered here: SDL is inside its event pump, and the
    // form's handlers may call back into SDL.
    SDL_Event e{};
    e.type = TakenPressEvent();
    e.user.windowID = SDL_GetWindowID(window);
    e.user.code = PackPoint(x, y);
    SDL_PushEvent(&e);
    return SDL_HITTEST_DRAGGABLE;
}

std::optional<TTakenPress> TakenPress(const SDL_Event& e) {
    if (e.type < SDL_USEREVENT || e.type != TakenPressEvent()) return std::nullopt;
    const auto packed = uint32_t(e.user.code);
    return TTakenPress{e.user.windowID, int16_t(packed & 0xFFFF), int16_t(packed >> 16)};
}

void DeliverTakenPress(TForm& form, const TTakenPress& press, double unitsPerLogical) {
    const auto x = float(press.x / unitsPerLogical), y = float(press.y / unitsPerLogical);
    TFormDriver::MouseDown(form, TMouseButton::mbLeft, x, y, TShiftState::ssLeft);
    TFormDriver::MouseUp(form, TMouseButton::mbLeft, x, y, TShiftState::None);
}

}  // namespace vostrel
