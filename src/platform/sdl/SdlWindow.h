#pragma once
// The game's window: shows the visible page through the palette, 4:3, sharp and
// letterboxed, redrawn only when the picture changed and at most at the display's rate.
#include <SDL.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/Display.h"
#include "platform/FramePacing.h"
#include "platform/NoticeOverlay.h"
#include "platform/PictureLayout.h"
#include "platform/WindowPlace.h"

namespace garmentia {

struct WindowSettings {
    bool Fullscreen = false;
    int Scale = 0; // whole multiple of 640x480 to start at; 0 picks the largest that fits
    // Where the window was last time; its size yields to an explicit Scale.
    std::optional<WindowPlace> Place;
};

class SdlWindow {
  public:
    SdlWindow() = default;
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    // Needs the video subsystem; false (with the reason) when no window can be made.
    bool Open(const WindowSettings& settings, std::string& failure);

    // Redraws when the screen changed, the window was uncovered or resized, or the text
    // cursor blinked, unless the last frame is less than a frame time old.
    void PresentIfDue(const Display& screen, double nowSeconds);
    void MarkDamaged() { frames_.MarkDamaged(); }
    // Full screen on or off. Without a window manager to ask (a bare X11 display), the
    // window covers its display itself, and leaving gives it back its place and size.
    void ToggleFullscreen();

    // The title tells `notice` for NoticeSeconds from `nowSeconds`, then the game's name
    // again (at the first EndNoticeIfDue after that); a later notice takes its place.
    static constexpr double NoticeSeconds = 3.0;
    void ShowNotice(const std::string& notice, double nowSeconds,
                    double forSeconds = NoticeSeconds);
    void EndNoticeIfDue(double nowSeconds);
    // `image` over the picture's foot from `nowSeconds` for OverlaySeconds, scaled up to be
    // read in full screen too; a later one takes its place. It ends a little before the
    // title's notice, so that once the title names the game again the window shows the
    // game's picture alone.
    static constexpr double OverlaySeconds = NoticeSeconds - 0.25;
    void ShowOverlay(const OverlayImage& image, double nowSeconds);

    // Where the picture sits in window coordinates (mouse events come in those).
    PictureRect Picture() const;
    // Where the window is and how large, unless it is full screen or minimised.
    std::optional<WindowPlace> Place() const;
    Uint32 WindowId() const { return SDL_GetWindowID(window_); }
    SDL_Window* Handle() const { return window_; }

  private:
    void Present(const std::vector<std::uint32_t>& rgb);
    void PresentOverlay(const PictureRect& picture);
    void EndOverlay();
    void CoverDisplay();
    void Uncover();

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    FramePacing frames_;
    double noticeEndsSeconds_ = -1.0;        // when the title's notice ends; negative: none shown
    std::optional<WindowPlace> coveredFrom_; // the place left while covering the display
    SDL_Texture* overlay_ = nullptr;         // shown over the picture; nullptr: none
    int overlayWidth_ = 0, overlayHeight_ = 0;
    double overlayEndsSeconds_ = 0.0;
};

} // namespace garmentia
