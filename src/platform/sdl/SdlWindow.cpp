/*
 * Creates the window, its renderer and one streaming texture, and puts finished frames on screen
 * through them. Opening works out a starting rectangle first, from the scale asked for and the
 * remembered place. A frame then goes from the frame pacing into the texture, which is stretched
 * over the fitted picture area. Open must have succeeded before the other methods are of use, as
 * they work on the handles it stores. The remembered place held while covering the display steers
 * both the full-screen toggle and what Place reports.
 */
#include "platform/sdl/SdlWindow.h"

#include "platform/sdl/WindowIcon.h"
#include "platform/sdl/WindowManager.h"

namespace garmentia {

namespace {

constexpr const char* Title = "Garmentia";

// An explicit scale wins. Otherwise the first display's usable area decides, and 1 serves when
// that cannot be read.
int StartingScale(const WindowSettings& settings) {
    if (settings.Scale > 0) return settings.Scale;
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return 1;
    return LargestWholeScale(usable.w, usable.h);
}

// A remembered place that no display shows any more (a screen unplugged since) is not
// used, or the window would open where nobody can see it.
bool OnSomeDisplay(const WindowPlace& place) {
    const SDL_Rect window{place.X, place.Y, place.Width, place.Height};
    // Any overlap is enough, so a window partly off the edge keeps its place. One 640 wide at X
    // 2000 misses a lone 1920-wide display at 0 and is refused.
    for (int display = 0; display < SDL_GetNumVideoDisplays(); ++display) {
        SDL_Rect bounds{};
        if (SDL_GetDisplayBounds(display, &bounds) == 0 && SDL_HasIntersection(&window, &bounds))
            return true;
    }
    return false;
}

SDL_Rect StartingRect(const WindowSettings& settings) {
    const int scale = StartingScale(settings);
    SDL_Rect rect{SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, PictureBaseWidth * scale,
                  PictureBaseHeight * scale};
    if (!settings.Place || !OnSomeDisplay(*settings.Place)) return rect;
    rect.x = settings.Place->X;
    rect.y = settings.Place->Y;
    // The position is kept even with an explicit scale, but the size is not: scale 2 opens
    // 1280x960 at the old spot.
    if (settings.Scale == 0) {
        rect.w = settings.Place->Width;
        rect.h = settings.Place->Height;
    }
    return rect;
}

// The desktop shows it in the window's frame and task list; a window without it still works.
void SetWindowIcon(SDL_Window* window) {
    // The surface borrows the icon's pixels without copying them. SDL keeps its own copy of the
    // icon, so the surface can be freed straight after.
    SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<std::uint32_t*>(WindowIconRgb), WindowIconSize, WindowIconSize, 32,
        WindowIconSize * static_cast<int>(sizeof(std::uint32_t)), SDL_PIXELFORMAT_RGB888);
    if (icon == nullptr) return;
    SDL_SetWindowIcon(window, icon);
    SDL_FreeSurface(icon);
}

} // namespace

// Goes in reverse order of creation, and tests each handle because Open may have stopped partway.
SdlWindow::~SdlWindow() {
    if (texture_ != nullptr) SDL_DestroyTexture(texture_);
    if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
    if (window_ != nullptr) SDL_DestroyWindow(window_);
}

bool SdlWindow::Open(const WindowSettings& settings, std::string& failure) {
    // Nearest-neighbour sampling keeps the pixels sharp at every size.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
    const SDL_Rect rect = StartingRect(settings);
    // On a high-density screen the renderer draws in device pixels, twice as many as the
    // window's size says at a display scale of 2: the whole-multiple fit then uses them all.
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (settings.Fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    window_ = SDL_CreateWindow(Title, rect.x, rect.y, rect.w, rect.h, flags);
    if (window_ != nullptr) {
        SetWindowIcon(window_);
        renderer_ = SDL_CreateRenderer(window_, -1, 0);
    }
    if (renderer_ != nullptr) {
        texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING,
                                     Display::Width, Display::Height);
    }
    // One test covers all three steps, since a failed window or renderer leaves the texture null
    // too. What was already made is left to the destructor.
    if (texture_ == nullptr) {
        failure = SDL_GetError();
        return false;
    }
    return true;
}

PictureRect SdlWindow::Picture() const {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window_, &width, &height);
    int drawableWidth = 0;
    int drawableHeight = 0;
    SDL_GetRendererOutputSize(renderer_, &drawableWidth, &drawableHeight);
    // A zero size must not reach the divisions below; equal sizes need no conversion.
    if (drawableWidth <= 0 || drawableHeight <= 0 ||
        (drawableWidth == width && drawableHeight == height))
        return FitPicture(width, height);
    // The picture is fitted to the device pixels; events come in the window's points.
    const PictureRect drawn = FitPicture(drawableWidth, drawableHeight);
    // Multiplying first keeps the integer division from losing everything: X 320 with 1280 points
    // over 2560 pixels gives 160, whereas 320 / 2560 would give 0.
    return {drawn.X * width / drawableWidth, drawn.Y * height / drawableHeight,
            drawn.Width * width / drawableWidth, drawn.Height * height / drawableHeight};
}

std::optional<WindowPlace> SdlWindow::Place() const {
    // The present bounds are then the display's, not ones the player chose.
    if (coveredFrom_) return std::nullopt;
    const Uint32 notPlaced = SDL_WINDOW_FULLSCREEN | SDL_WINDOW_FULLSCREEN_DESKTOP |
                             SDL_WINDOW_MINIMIZED | SDL_WINDOW_MAXIMIZED;
    if ((SDL_GetWindowFlags(window_) & notPlaced) != 0) return std::nullopt;
    WindowPlace place;
    SDL_GetWindowPosition(window_, &place.X, &place.Y);
    SDL_GetWindowSize(window_, &place.Width, &place.Height);
    return place;
}

void SdlWindow::ToggleFullscreen() {
    const bool fullscreen = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    // Tested first because a covering window carries no full-screen flag, and would otherwise be
    // covered again.
    if (coveredFrom_)
        Uncover();
    else if (!fullscreen && !WindowManagerRuns(window_))
        CoverDisplay();
    else
        SDL_SetWindowFullscreen(window_, fullscreen ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    frames_.MarkDamaged();
}

void SdlWindow::CoverDisplay() {
    SDL_Rect display{};
    if (SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(window_), &display) != 0) return;
    // Must be read before the window moves. When there is no place to return to, as when
    // maximised, nothing changes.
    coveredFrom_ = Place();
    if (!coveredFrom_) return;
    SDL_SetWindowPosition(window_, display.x, display.y);
    SDL_SetWindowSize(window_, display.w, display.h);
}

void SdlWindow::Uncover() {
    // Copied out first, as the reset destroys the stored value.
    const WindowPlace place = *coveredFrom_;
    coveredFrom_.reset();
    SDL_SetWindowSize(window_, place.Width, place.Height);
    SDL_SetWindowPosition(window_, place.X, place.Y);
}

void SdlWindow::ShowNotice(const std::string& notice, double nowSeconds, double forSeconds) {
    SDL_SetWindowTitle(window_, notice.c_str());
    noticeEndsSeconds_ = nowSeconds + forSeconds;
}

void SdlWindow::EndNoticeIfDue(double nowSeconds) {
    // The negative mark keeps the title from being set again at every call.
    if (noticeEndsSeconds_ < 0.0 || nowSeconds < noticeEndsSeconds_) return;
    SDL_SetWindowTitle(window_, Title);
    noticeEndsSeconds_ = -1.0;
}

void SdlWindow::PresentIfDue(const Display& screen, double nowSeconds) {
    if (const std::vector<std::uint32_t>* rgb = frames_.TakeDueFrame(screen, nowSeconds))
        Present(*rgb);
}

void SdlWindow::Present(const std::vector<std::uint32_t>& rgb) {
    SDL_UpdateTexture(texture_, nullptr, rgb.data(),
                      Display::Width * static_cast<int>(sizeof(std::uint32_t)));
    int width = 0;
    int height = 0;
    // Fitted afresh for each frame in device pixels, unlike Picture, which answers in window
    // points.
    SDL_GetRendererOutputSize(renderer_, &width, &height);
    const PictureRect picture = FitPicture(width, height);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    // Clears the whole target, which also paints the black bars around the picture.
    SDL_RenderClear(renderer_);
    if (!picture.Empty()) {
        const SDL_Rect target{picture.X, picture.Y, picture.Width, picture.Height};
        SDL_RenderCopy(renderer_, texture_, nullptr, &target);
    }
    SDL_RenderPresent(renderer_);
}

} // namespace garmentia
