// Shaping text through the canvas's cache, as the viewer's page and every
// label are shaped: one letter under N combining accents (the hostile file
// holds 131,071 of them), and a page of ordinary text. Each iteration
// shapes anew (its own wrapping width, so the cache cannot answer).
#include <benchmark/benchmark.h>
#include <cairo.h>

#include <string>

#include "gui/paint/cairo_ptr.h"
#include "gui/paint/text_cache.h"

using namespace vostrel;

namespace {

// Lays out text at a width the cache no longer holds, as a first paint or
// a resize does, and returns its height so nothing is left unused. The
// widths come round every 1,000 layouts, and the cache keeps fewer.
int ShapeAnew(cairo_t* cr, const std::string& text) {
    static const TFont font{"monospace", 13, {}};
    static int turn = 0;
    turn = (turn + 1) % 1000;
    PangoLayout* layout = CachedLayout(cr, text, font, 400 + turn, TTextAlign::Leading);
    PangoRectangle logical{};
    if (layout) pango_layout_get_extents(layout, nullptr, &logical);
    return logical.height;
}

void BM_ShapeLongCluster(benchmark::State& state) {
    std::string text = "a";
    for (int64_t i = 0; i < state.range(0); ++i) text += "\u0301";
    const TCairoSurface surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1));
    const TCairoContext cr(cairo_create(surface.get()));
    for (auto _ : state) benchmark::DoNotOptimize(ShapeAnew(cr.get(), text));
}
BENCHMARK(BM_ShapeLongCluster)->Arg(4096)->Arg(32768)->Arg(131071)->Unit(benchmark::kMillisecond);

// 200 lines of 80 characters, Latin, CJK and Arabic mixed: a page of a
// text file as the viewer shows it.
void BM_ShapeOrdinaryPage(benchmark::State& state) {
    const std::string lines[] = {
        "The quick brown fox jumps over the lazy dog, then naps by the kitchen door.\n",
        "文件 编辑 视图 帮助：打开一个文本文件，在窗口里显示它的内容，一页一页地读下去。\n",
        "عارض النصوص يعرض ملفا نصيا واحدا في نافذة واحدة مع قائمة خاصة به للتجربة.\n",
        "naïve café déjà vu — 👨‍👩‍👧‍👦 family, 🇫🇷 flag, 1234567890 and punctuation!?\n",
    };
    std::string text;
    for (int i = 0; i < 200; ++i) text += lines[i % 4];
    const TCairoSurface surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1));
    const TCairoContext cr(cairo_create(surface.get()));
    for (auto _ : state) benchmark::DoNotOptimize(ShapeAnew(cr.get(), text));
}
BENCHMARK(BM_ShapeOrdinaryPage)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
