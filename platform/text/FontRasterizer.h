// Anti-aliased glyphs of a LogFont drawn white on black into a grey canvas: plain text,
// string extents, and glyph outlines stroked with a pen. Text is single-byte, in the code page
// of the font's character set, or UTF-8 when that is CHARSET_UTF8; a glyph the font lacks is
// drawn from another installed font that has it (fontconfig's fallback). Needs the program's
// GUI application object (the font system); without one, or once the font system is closed,
// nothing is ready. One rasterizer may be used on any one thread at a time. Out of memory, a
// rasterizer drops its canvas: it draws nothing more and its coverage is empty.
#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/text/LogFont.h"

namespace tamrix {

struct TextExtent {
    int cx = 0;  // advance width of the whole string
    int cy = 0;  // cell height (ascent + descent)
};

class FontRasterizer {
public:
    // A black canvas of width by height pixels.
    FontRasterizer(int width, int height);
    ~FontRasterizer();
    FontRasterizer(const FontRasterizer&) = delete;
    FontRasterizer& operator=(const FontRasterizer&) = delete;

    // False when there is no font system or the canvas could not be made (or was dropped for want
    // of memory); nothing draws then.
    bool Ready() const;
    int Width() const;
    int Height() const;

    // Makes the described font current. The face is matched by fontconfig; a missing face falls
    // back to a sans-serif one. A positive lfHeight is the cell height, a negative one the
    // character height, as on Windows.
    void SelectFont(const LogFont& font);
    TextExtent MeasureText(std::string_view text) const;
    // Draws text with the top-left corner of its cell at (x, y).
    void DrawText(int x, int y, std::string_view text);
    // Strokes the outlines of the glyphs that DrawText would draw with a pen of penWidth pixels.
    void StrokeText(int x, int y, std::string_view text, int penWidth);
    // Later drawing reaches only the rows top to top + height - 1; what a glyph or its pen puts
    // beyond them is cut off.
    void ClipRows(int top, int height);

    // Glyph coverage, 0 to 255, of every pixel, row by row; empty when not ready.
    std::vector<std::uint8_t> Coverage() const;

private:
    // Runs drawing work; when it runs out of memory the canvas is dropped.
    template <typename Work>
    void Guarded(Work work);

    struct State;
    std::unique_ptr<State> state;
};

// While it lives, rasterizers may use the font system; its end closes it: later rasterizers are
// not ready, and it waits up to closeLimit for those still in use on other threads (text workers
// left running), so that none touches the font system after the application object is gone.
// The program keeps one just after its application object.
class FontSystemScope {
public:
    static constexpr std::chrono::seconds CLOSE_LIMIT{10};

    explicit FontSystemScope(std::chrono::milliseconds closeLimit = CLOSE_LIMIT);
    ~FontSystemScope();
    FontSystemScope(const FontSystemScope&) = delete;
    FontSystemScope& operator=(const FontSystemScope&) = delete;

    // Closes now; false when a rasterizer was still in use at the limit.
    bool Close();
    // Closes as Close does; when a rasterizer is still in use at the limit, ends the process at
    // once with exitCode instead of returning, so that the application object, and the font
    // system with it, is never torn down under a text worker still drawing. For the program's
    // end, after everything worth keeping is saved.
    void CloseOrEndProcess(int exitCode);

private:
    std::chrono::milliseconds limit;
    bool open = true;
};

}  // namespace tamrix
