#pragma once
// The 640x350 sixteen-attribute screen with two pages and a text overlay, held in memory.
// Both backends share it: the headless one screenshots it, the SDL one presents it.
// Every graphics primitive clips through one path, so no call can write outside a page.
#include <array>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

namespace garmentia {

struct Point {
    int X = 0;
    int Y = 0;
    friend bool operator==(const Point&, const Point&) = default;
};

// A cell of the text overlay, 1-based as Locate takes it.
struct TextCell {
    int Row;
    int Column;
};

// An image block in the planar layout: word 0 the width in pixels, word 1 the height,
// then per row the colour planes 0-3, each ceil(width/8) bytes, leftmost pixel in the
// top bit. Bytes are packed two to a word, low byte first, as in memory.
// CapacityBytes is the size the game dimensioned the block with; a get that needs more
// fails with an error number instead of growing it.
struct ImageBlock {
    std::vector<std::uint16_t> Words;
    std::size_t CapacityBytes = 0;

    ImageBlock() = default;
    explicit ImageBlock(std::size_t capacityBytes)
        : Words((capacityBytes + 1) / 2, 0), CapacityBytes(capacityBytes) {}
    int Width() const { return Words.empty() ? 0 : Words[0]; }
    int Height() const { return Words.size() < 2 ? 0 : Words[1]; }
    // Bytes a rectangle of this size needs, header included.
    static std::size_t BytesFor(int width, int height);
};

// One bit per column of a screen row, column x in bit x % 64 of word x / 64.
using RowBits = std::array<std::uint64_t, 10>;

enum class RasterOp { Pset = 3, Xor = 4, And = 1, Or = 2, Preset = 5 };

enum class ScreenMode { Text, Graphics };

class Display {
  public:
    static constexpr int Width = 640;
    static constexpr int Height = 350;
    // The last column and row of pixels: the bottom right corner.
    static constexpr int LastX = Width - 1;
    static constexpr int LastY = Height - 1;
    static constexpr Point LastPoint{LastX, LastY};
    static constexpr int PageCount = 2;
    // The text grid of the graphics screen: as many whole 8x8 cells as fit (80x43; the
    // bottom six rows of pixels hold no text).
    static constexpr int GraphicsTextColumns = Width / 8;
    static constexpr int GraphicsTextRows = Height / 8;
    // The plain text screen: 80 or 40 columns of 25 rows.
    static constexpr int WideTextColumns = 80;
    static constexpr int NarrowTextColumns = 40;
    static constexpr int PlainTextRows = 25;
    static_assert(RowBits{}.size() * 64 >= Width);

    Display();

    // --- modes and pages ---
    // The 640x350x16 mode with an 80x43 text grid. Selecting pages while already in this
    // mode keeps both pages' contents and the palette.
    int SetGraphicsMode(int activePage, int visiblePage);
    // The plain text screen of `columns` (80 or 40) x 25 characters.
    int SetTextMode(int columns, int activePage, int visiblePage);
    // Changes the text grid of the current mode (80x43 graphics; 80 or 40 x 25 text).
    int SetTextGrid(int columns, int rows);
    ScreenMode Mode() const { return mode_; }
    int ActivePage() const { return activePage_; }
    int VisiblePage() const { return visiblePage_; }
    int TextColumns() const { return textColumns_; }
    int TextRows() const { return textRows_; }

    // --- palette: 16 entries of the 64-colour encoding ---
    int SetPalette(const std::array<int, 16>& displayColours);
    const std::array<int, 16>& Palette() const { return palette_; }
    // 0xRRGGBB of a 64-colour value (bits 0-2 add 2/3 of blue, green, red; bits 3-5 add 1/3).
    static std::uint32_t RgbOf(int displayColour);

    // --- text overlay ---
    void SetColour(int foreground, int background); // -1 leaves that one unchanged
    int Foreground() const { return foreground_; }
    int Background() const { return background_; }
    int Locate(int row, int column); // 1-based; outside the grid is an error
    int CursorRow() const { return cursorRow_; }
    int CursorColumn() const { return cursorColumn_; }
    void SetCursorVisible(bool visible) { cursorVisible_ = visible; }
    bool CursorVisible() const { return cursorVisible_; }
    void Print(std::string_view text, bool lineEnd);
    int SetTextWindow(int topRow, int bottomRow);
    void ResetTextWindow();
    void Clear(); // the text window in text mode; the viewport (or page) in graphics mode

    // --- graphics on the active page ---
    int SetViewport(Point topLeft, Point bottomRight, int fillAttribute = -1,
                    int borderAttribute = -1);
    void ResetViewport();
    // A negative drawing attribute means the current text foreground.
    void Line(Point from, Point to, int attribute, std::uint16_t style = 0xFFFF);
    void Box(Point from, Point to, int attribute, std::uint16_t style = 0xFFFF);
    void FilledBox(Point from, Point to, int attribute);
    void SetPoint(Point at, int attribute);
    // Sets the points of row y whose bits are set, as SetPoint would one by one: figures
    // spread over large brushes can leave every other pixel of a row, and this paints them
    // eight at a time.
    void SetRowPoints(int y, const RowBits& columns, int attribute);
    int ReadPoint(Point at) const; // -1 outside the screen (or viewport)
    // radius in pixels along the axis the aspect leaves unscaled (platform/EllipseOutline.h);
    // NoAspect means the default 4/3 * 350/640, an aspect of 0 a flat line; angles in
    // radians, counter-clockwise from start to end (a negative angle also draws the radius
    // to that end); fullCircle ignores the angles and draws the whole outline.
    static constexpr double NoAspect = std::numeric_limits<double>::quiet_NaN();
    void Ellipse(Point centre, double radius, int attribute, double startAngle = 0.0,
                 double endAngle = 0.0, double aspect = NoAspect, bool fullCircle = true);
    // Fills paint the 4-connected area around the seed that is not the border attribute;
    // a seed on the border (or outside the viewport) paints nothing.
    int Fill(Point seed, int fillAttribute, int borderAttribute);
    // tile: up to 64 bytes, 4 per 8-pixel row (planes 0-3), rows repeat downwards; a row
    // with fewer than 4 bytes has its missing planes clear.
    int TileFill(Point seed, std::string_view tile, int borderAttribute);
    // Pixels outside the viewport (or screen) read as colour 0; a put clips to it.
    int GetImage(Point from, Point to, ImageBlock& block) const;
    int PutImage(Point at, const ImageBlock& block, RasterOp op);
    int CopyPage(int source, int destination);

    // --- for backends, screenshots and tests ---
    const std::uint8_t* PageData(int page) const {
        return pages_[static_cast<std::size_t>(page)].data();
    }
    std::uint8_t* MutablePageData(int page) {
        return pages_[static_cast<std::size_t>(page)].data();
    }
    // Counts every change to any page, the palette or the visible-page choice, so a
    // presenter redraws only when something changed.
    std::uint64_t ChangeCount() const { return changeCount_; }
    // The visible page as 0xRRGGBB pixels (640x350).
    void RenderVisibleRgb(std::vector<std::uint32_t>& rgb) const;

  private:
    using Page = std::array<std::uint8_t, Width * Height>;

    void ResetScreen(ScreenMode mode, int columns, int rows);
    void MarkChanged() { ++changeCount_; }
    std::uint8_t* ActivePixels() { return pages_[static_cast<std::size_t>(activePage_)].data(); }
    const std::uint8_t* ActivePixels() const {
        return pages_[static_cast<std::size_t>(activePage_)].data();
    }
    int DrawingAttribute(int attribute) const {
        return attribute < 0 ? foreground_ : attribute & 15;
    }
    // Viewport-relative point, dropped outside the clip rectangle.
    void Plot(int x, int y, int attribute) {
        x += clipOriginX_;
        y += clipOriginY_;
        if (x < clipLeft_ || x > clipRight_ || y < clipTop_ || y > clipBottom_) return;
        ActivePixels()[y * Width + x] = static_cast<std::uint8_t>(attribute);
    }
    void DrawLine(Point from, Point to, int attribute, std::uint16_t style);
    void DrawBoxOutline(Point from, Point to, int attribute, std::uint16_t style);
    // Paints with solidAttribute when it is 0-15, else with the tile.
    int FillArea(Point seed, std::string_view tile, int borderAttribute, int solidAttribute);

    // text cells
    int CellWidth() const;
    int CellHeight() const;
    void DrawCell(int row, int column, unsigned char code);
    void FillTextRows(int topRow, int bottomRow, int attribute);
    void AdvanceLine();

    // implementation state; the .cpp files own the rules
    std::array<Page, PageCount> pages_{};
    std::array<int, 16> palette_{};
    ScreenMode mode_ = ScreenMode::Text;
    int activePage_ = 0, visiblePage_ = 0;
    int textColumns_ = WideTextColumns, textRows_ = PlainTextRows;
    int windowTop_ = 1, windowBottom_ = 25;
    int foreground_ = 7, background_ = 0;
    int cursorRow_ = 1, cursorColumn_ = 1;
    bool cursorVisible_ = false;
    bool wrapPending_ = false; // the last column was printed; the next character wraps
    bool viewportSet_ = false;
    int clipLeft_ = 0, clipTop_ = 0, clipRight_ = Width - 1, clipBottom_ = Height - 1;
    int clipOriginX_ = 0, clipOriginY_ = 0;
    std::uint64_t changeCount_ = 0;
};

} // namespace garmentia
