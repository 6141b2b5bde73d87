// A host's own menu, built with TMenuBuilder or read from layout data:
// it replaces the shipped one and behaves as it does, by pointer, by
// keyboard and for assistive technologies.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gui/core/keys.h"
#include "tests/support/app_fixture.h"
#include "titlebar/menu_builder.h"

using namespace vostrel;

namespace {

// File: Open…, a separator, Recent ▸ (Last, More ▸ (Older ▸ (Oldest))), Quit; Help: About.
TMenuBuilder HostMenu() {
    TMenuBuilder m;
    m.Menu("mnuFile", "File", vkF)
        .Item("Open", "Open…", "acquamarine-document-open.png")
        .Separator()
        .Cascade("Recent", "Recent")
            .Item("Last", "notes.txt")
            .Cascade("More", "More")
                .Cascade("Older", "Older")
                    .Item("Oldest", "old.txt")
                .End()
            .End()
        .End()
        .Item("Quit", "Quit", "visualization.png")
        .Menu("mnuHelp", "Help", vkH)
        .Item("About", "About");
    return m;
}

class TChoiceLog : public TObject {
public:
    std::vector<std::string> chosen;
    void Chosen(TObject*, TControl* item) { chosen.push_back(item->Name()); }
};

struct HostMenu_ : MainWindow {
    TfraTitleBar& b = bar();
    Pointer p = pointer();
    TChoiceLog log;
    HostMenu_() {
        window().SetActive(true);
        b.OnMenuItemChosen = TMenuItemEvent(&log, &TChoiceLog::Chosen);
        b.SetMenu(HostMenu());
    }
    template <typename T = TControl>
    T* Find(const std::string& name) {
        return dynamic_cast<T*>(b.FindComponent(name));
    }
};

TEST(HostMenu, ReplacesTheShippedMenuAndOpensByPress) {
    HostMenu_ t;
    EXPECT_EQ(t.b.lblFile, nullptr);
    EXPECT_EQ(t.b.FindComponent("rect_SMBG_File"), nullptr);
    t.p.PressOn(t.Find("mnuFile"));
    ASSERT_NE(t.Find("mnuFileMenu"), nullptr);
    EXPECT_TRUE(t.Find("mnuFileMenu")->Shown());
    t.p.MoveTo(t.Find("Quit"));
    t.p.Click();
    EXPECT_EQ(t.log.chosen, std::vector<std::string>{"Quit"});
    EXPECT_FALSE(t.Find("mnuFileMenu")->Shown());
}

}  // namespace
