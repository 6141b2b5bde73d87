// How much of a line is shaped: ordinary text whole, an overlong line cut
// at a character with "…", an overlong cluster cut to its first characters,
// and the canvas shaping text only as bounded.
#include <cairo.h>
#include <glib.h>
#include <gtest/gtest.h>

#include <string>

#include "gui/paint/cairo_ptr.h"
#include "gui/paint/text_bound.h"
#include "gui/paint/text_cache.h"

using namespace vostrel;

namespace {

// Appends s n times, so n = 0 gives an empty string; the tests use it to build long runs of marks,
// joiners and wide characters.
std::string Repeat(const std::string& s, size_t n) {
    std::string out;
    for (size_t i = 0; i < n; ++i) out += s;
    return out;
}

// A combining acute accent: any run of them after a letter stays in that letter's cluster, however
// long the run.
const std::string kAcute = "\u0301";
const std::string kFamily = "👨\u200d👩\u200d👧\u200d👦";  // one cluster of 7 characters
const std::string kKiss = "👩🏻\u200d❤️\u200d💋\u200d👨🏼";       // 10, skin tones and a variation selector
// Joined to itself by zero-width joiners, this makes one cluster that grows by two characters per
// repetition.
const std::string kWoman = "👩";

}  // namespace

// Each text here stays within both limits, including a line of exactly kMaxShapedLineChars
// characters, which shows the line limit is inclusive; bytes that are not UTF-8 pass unchanged
// too.
TEST(TextBound, OrdinaryTextIsShapedWhole) {
    const std::string texts[] = {
        "Shopping list\n\n- bread\r\n- olive oil\n",
        "文件 编辑 视图 帮助\n打开文件……",
        "عارض النصوص: ملف، عرض، مساعدة",
        kFamily + " " + kKiss + " 🏴\U000E0067\U000E0062\U000E0073\U000E0063\U000E0074\U000E007F 🇫🇷",
        "한국어 \u1100\u1161\u11A8 क्षत्रिय நீங்கள் ผู้ใหญ่",
        "Z" + Repeat("\u0336\u0335\u0321", 10),  // a heavily marked letter, under the limit
        std::string(kMaxShapedLineChars, 'x') + "\n" + Repeat("字", kMaxShapedLineChars),
        "caf\xe9 \xff\xfe broken bytes",
    };
    // Within the bound, BoundForShaping returns the text byte for byte and reports no shortened
    // line.
    for (const std::string& text : texts) {
        EXPECT_FALSE(ExceedsShapingBound(text)) << text;
        const TBoundedText b = BoundForShaping(text);
        EXPECT_EQ(b.text, text);
        EXPECT_EQ(b.shortenedLines, 0u) << text;
    }
}

TEST(TextBound, OverlongLinesAndClustersAreCutAtCharacters) {
    const size_t n = kMaxShapedLineChars;
    struct Case {
        const char* what;
        std::string text, bounded;
        size_t shortenedLines;
    };
    // In the chain case, 201 characters form one cluster; what is kept is the first woman, then
    // (kMaxClusterChars - 1) / 2 joiner-woman pairs, then one more joiner, so the cut falls by
    // character count even between a joiner and the emoji it joins.
    const Case cases[] = {
        {"one letter with 131,071 accents keeps its first characters", "a" + Repeat(kAcute, 131071),
         "a" + Repeat(kAcute, kMaxClusterChars - 1), 1},
        {"marks beyond the limit go, the text after them stays", "b" + Repeat(kAcute, 40) + "cd\n",
         "b" + Repeat(kAcute, kMaxClusterChars - 1) + "cd\n", 1},
        {"a chain of joined emoji is a cluster too", kWoman + Repeat("\u200d" + kWoman, 100),
         kWoman + Repeat("\u200d" + kWoman, (kMaxClusterChars - 1) / 2) + "\u200d", 1},
        {"a long line ends in an ellipsis", std::string(n + 500, 'x') + "\nnext", std::string(n, 'x') + "…\nnext", 1},
        {"a cut between CJK characters, never inside one", Repeat("字", n + 1), Repeat("字", n) + "…", 1},
        {"a cut after a whole cluster", std::string(n - 1, 'x') + kFamily + "tail",
         std::string(n - 1, 'x') + kFamily + "…", 1},
        {"bytes that are not UTF-8 count one each", std::string(n + 3, '\xff'), std::string(n, '\xff') + "…", 1},
        {"each line on its own, line ends kept", Repeat(std::string(n + 1, 'y') + "\r\n", 3) + "z",
         Repeat(std::string(n, 'y') + "…\r\n", 3) + "z", 3},
    };
    // Lines are cut to n characters with "…" added, their line ends kept; shortenedLines counts
    // the lines cut, 3 when three lines each run one over.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_TRUE(ExceedsShapingBound(c.text));
        const TBoundedText b = BoundForShaping(c.text);
        EXPECT_EQ(b.text, c.bounded);
        EXPECT_EQ(b.shortenedLines, c.shortenedLines);
        // Only inputs that are valid UTF-8 are checked: the all-0xff case is not, and its output
        // is not expected to validate.
        if (g_utf8_validate(c.text.data(), gssize(c.text.size()), nullptr)) {
            EXPECT_TRUE(g_utf8_validate(b.text.data(), gssize(b.text.size()), nullptr));
        }
    }
}

// Whatever draws or measures text (captions, a host's labels, a text field
// an assistive technology types into) shapes it through the cache.
TEST(TextBound, TheCanvasShapesTheBoundedText) {
    // A 1×1 surface only serves as a context for building layouts.
    const TCairoSurface surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1));
    const TCairoContext cr(cairo_create(surface.get()));
    const std::string hostile = "a" + Repeat(kAcute, 2000);
    // Whether the layout wraps (300) or not (-1), the 2001-character cluster arrives cut to "a"
    // plus kMaxClusterChars - 1 accents.
    for (int wrapWidth : {-1, 300}) {
        PangoLayout* layout = CachedLayout(cr.get(), hostile, TFont{}, wrapWidth, TTextAlign::Leading, 0);
        ASSERT_NE(layout, nullptr);
        EXPECT_EQ(size_t(pango_layout_get_character_count(layout)), kMaxClusterChars);
        // The layout holds exactly the bounded text, not the original.
        EXPECT_TRUE(pango_layout_get_text(layout) == BoundForShaping(hostile).text);
    }
}
