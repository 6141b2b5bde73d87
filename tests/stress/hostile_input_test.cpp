// Layout data built to exhaust memory, stack or time: the parser's limits
// hold through the loader, frames cannot nest or multiply without bound,
// and pictures are refused by their size before they are decoded.
#include <gtest/gtest.h>

#include <cairo.h>

#include <cstring>
#include <string>

#include "gui/controls/image.h"
#include "gui/form/frame.h"
#include "gui/loader/class_def.h"
#include "gui/loader/layout_loader.h"
#include "tests/support/app_fixture.h"
#include "tests/support/png_bytes.h"

using namespace vostrel;

namespace {

struct Loading : TestApp {
    TForm* form = new TForm(app.get());
    // The error of loading `text` as a plain form's layout, or "loaded".
    std::string Load(const std::string& text) {
        resources.Add("h.layout", text);
        try {
            LoadLayout(*form, "TForm", "h.layout", resources);
        } catch (const ELayoutError& e) {
            return e.what();
        }
        return "loaded";
    }
};

std::string Form(const std::string& body) { return "vostrel layout 1\nobject TForm f {\n" + body + "}\n"; }

// `depth` objects, each inside the one before, under the form.
std::string Nested(int depth) {
    std::string open, close;
    for (int i = 0; i < depth; ++i) {
        open += "object TLayout n" + std::to_string(i) + " {\n";
        close += "}\n";
    }
    return Form(open + close);
}

std::string Siblings(int count) {
    std::string body;
    for (int i = 0; i < count; ++i) body += "object TLayout s" + std::to_string(i) + " {\n}\n";
    return Form(body);
}

TEST(HostileLayouts, ParserLimitsHoldThroughTheLoader) {
    // The form counts as one object and one level.
    struct Case {
        const char* what;
        std::string atLimit, pastLimit;
        const char* error;
        int components;  // that the text at the limit makes
    };
    const ParseLimits limits;
    const int objects = int(limits.maxObjects), depth = int(limits.maxObjectDepth);
    const Case cases[] = {
        {"objects", Siblings(objects - 1), Siblings(objects), "h.layout:20001:1: too many objects (limit maxObjects = 10000)",
         objects - 1},
        {"depth", Nested(depth - 1), Nested(depth), "h.layout:66:1: objects nested too deeply (limit maxObjectDepth = 64)",
         depth - 1},
        {"string", Form("object TLabel l {\nText = \"" + std::string(limits.maxStringBytes, 'x') + "\"\n}\n"),
         Form("object TLabel l {\nText = \"" + std::string(limits.maxStringBytes + 1, 'x') + "\"\n}\n"),
         "h.layout:4:8: string longer than 65536 bytes (limit maxStringBytes)", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Loading ok;
        EXPECT_EQ(ok.Load(c.atLimit), "loaded");
        EXPECT_EQ(ok.form->ComponentCount(), c.components);
        Loading past;
        const std::string error = past.Load(c.pastLimit);
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
        EXPECT_EQ(past.form->ComponentCount(), 0);  // refused before anything was built
    }
}

TEST(HostileLayouts, AFrameWhoseLayoutHoldsItselfFailsInsteadOfRecursing) {
    // Directly, and through an inline use of itself.
    for (const char* keyword : {"object", "inline"}) {
        SCOPED_TRACE(keyword);
        TestApp t;
        std::string frame = TestApp::ProgramText("layouts/TfraTitleBar.layout");
        const size_t lastBrace = frame.rfind('}');
        frame.insert(lastBrace, std::string("  ") + keyword + " TfraTitleBar again {\n  }\n");
        t.resources.Add("layouts/TfraTitleBar.layout", frame);
        TfrmMain* form = nullptr;
        try {
            t.app->CreateForm(form);
            FAIL() << "a frame that contains itself loaded";
        } catch (const ELayoutError& e) {
            EXPECT_NE(std::string(e.what()).find("layouts nest deeper than 8"), std::string::npos) << e.what();
        }
        EXPECT_EQ(t.app->ComponentCount(), 0);
    }
}

TEST(HostileLayouts, WindowMeasuresBeyondAWholeNumberAreRefused) {
    struct Case {
        const char* property;
        const char* error;  // nullptr: loads
    };
    const Case cases[] = {
        {"ClientWidth = 16384", nullptr},
        {"ClientWidth = 1e300", "ClientWidth: expected a number from 0 to 16384"},
        {"ClientHeight = -1", "ClientHeight: expected a number from 0 to 16384"},
        {"Left = -32768", nullptr},
        {"Left = -1e10", "Left: expected a number from -32768 to 32767"},
        {"Top = 4294967296", "Top: expected a number from -32768 to 32767"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.property);
        Loading l;
        const std::string result = l.Load(Form(std::string(c.property) + "\n"));
        if (!c.error)
            EXPECT_EQ(result, "loaded");
        else
            EXPECT_NE(result.find(c.error), std::string::npos) << result;
    }
}

TEST(HostileLayouts, AFrameThatResizesItselfInAFormIsLaidOutOnce) {
    // The title bar sets its own height whenever it is resized; filling the
    // form, it would ask the form for a layout from within the form's layout.
    Loading l;
    ASSERT_EQ(l.Load(Form("inline TfraTitleBar bar {\nAlign = Contents\n}\n")), "loaded");
    auto* bar = dynamic_cast<TControl*>(l.form->FindComponent("bar"));
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->Width(), l.form->ClientWidth());
    EXPECT_EQ(bar->Height(), 64);
}

// A frame of a thousand components.
class TBulkFrame : public TFrame {
public:
    explicit TBulkFrame(TComponent* owner) : TFrame(owner) { LoadOwnLayout(*this, "TBulkFrame"); }
};

TEST(HostileLayouts, FramesCannotMultiplyPastTheComponentBudget) {
    TClassRegistry& r = ClassRegistry();
    if (!r.Find("TBulkFrame")) ClassDef<TBulkFrame>(r, "TBulkFrame", "TFrame");
    std::string bulk = "vostrel layout 1\nobject TBulkFrame bf {\n";
    for (int i = 0; i < 1000; ++i) bulk += "object TLayout x" + std::to_string(i) + " {\n}\n";
    bulk += "}\n";
    auto uses = [](int n) {
        std::string body;
        for (int i = 0; i < n; ++i) body += "inline TBulkFrame b" + std::to_string(i) + " {\n}\n";
        return Form(body);
    };
    // Twenty frames stay within the budget of twice the parser's object
    // limit; from a text of 21 objects, 21 would go past it.
    Loading within;
    within.resources.Add("layouts/TBulkFrame.layout", bulk);
    EXPECT_EQ(within.Load(uses(19)), "loaded");
    Loading past;
    past.resources.Add("layouts/TBulkFrame.layout", bulk);
    const std::string error = past.Load(uses(21));
    EXPECT_NE(error.find("more than 20000 components"), std::string::npos) << error;
}

// A PNG of w×h, transparent, encoded by cairo.
std::string Png(int w, int h) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    std::string out = PngBytes(s);
    cairo_surface_destroy(s);
    return out;
}

// The same file claiming other dimensions in its header.
std::string ClaimSize(std::string png, uint32_t w, uint32_t h) {
    for (size_t i = 0; i < 4; ++i) {
        png[16 + i] = char((w >> (24 - 8 * i)) & 0xFF);
        png[20 + i] = char((h >> (24 - 8 * i)) & 0xFF);
    }
    return png;
}

TEST(HostilePictures, PicturesOver4096OnASideAreRefusedBeforeDecoding) {
    struct Case {
        const char* what;
        std::string png;
        const char* error;  // nullptr: loads
    };
    const Case cases[] = {
        {"4096 wide", Png(4096, 1), nullptr},
        {"4096 high", Png(1, 4096), nullptr},
        {"4097 wide", Png(4097, 1), "picture 'p.png' is 4097x1; pictures may be at most 4096x4096"},
        {"4097 high", Png(1, 4097), "picture 'p.png' is 1x4097; pictures may be at most 4096x4096"},
        // A few bytes that would decode to 40 GB: the header is enough to refuse it.
        {"claims 100000x100000", ClaimSize(Png(2, 2), 100000, 100000),
         "picture 'p.png' is 100000x100000; pictures may be at most 4096x4096"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Loading l;
        l.resources.Add("pictures/p.png", c.png);
        const std::string result = l.Load(Form("object TImage i {\nBitmap = picture(\"p.png\")\n}\n"));
        if (!c.error) {
            ASSERT_EQ(result, "loaded");
            auto* image = dynamic_cast<TImage*>(l.form->FindComponent("i"));
            ASSERT_NE(image, nullptr);
            EXPECT_FALSE(image->Bitmap().IsEmpty());
        } else {
            EXPECT_NE(result.find(c.error), std::string::npos) << result;
        }
    }
}

}  // namespace
