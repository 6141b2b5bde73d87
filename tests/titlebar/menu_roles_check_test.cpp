// Role tags and panel links in menu layout data are checked when it loads:
// a slip is an error naming the resource, the line and the tag, and the
// bar's menu stays as it was.
#include <gtest/gtest.h>

#include <string>

#include "gui/loader/class_registry.h"
#include "tests/support/app_fixture.h"

using namespace vostrel;

namespace {

// A small menu, File ▸ Open, whose item's class and StyleName (line 8) and
// panel link (line 13) the cases change.
std::string MenuData(const std::string& itemStyle, const std::string& link = "mnuFile",
                     const std::string& itemClass = "TRectangle", bool panelInItem = false) {
    // Each text line ends with its number as a comment so the expected error positions can be read
    // off; with panelInItem the four Inner lines follow the StyleName line and push everything
    // below them down by four.
    return "vostrel layout 1\n"                                   // 1
           "object TfraTitleBar menu {\n"                         // 2
           "  object TLabel mnuFile {\n"                          // 3
           "    StyleName = \"mainmenuitemstyle\"\n"              // 4
           "  }\n"                                                // 5
           "  object TRectangle mnuFileMenu {\n"                  // 6
           "    object " + itemClass + " Open {\n"                // 7
           "      StyleName = \"" + itemStyle + "\"\n"            // 8
           // a panel where none belongs, lines 9 to 12 when asked for
           + std::string(panelInItem ? "      object TRectangle Inner {\n"
                                       "        StyleName = \"submenubackgroundstyle\"\n"
                                       "        TagString = \"Open\"\n      }\n"
                                     : "") +
           "      Size.Height = 32\n"                             // 9 (or 13)
           "    }\n"                                              // 10
           "    StyleName = \"submenubackgroundstyle\"\n"         // 11
           "    # the opener\n"                                   // 12
           "    TagString = \"" + link + "\"\n"                   // 13
           "  }\n"                                                // 14
           "}\n";
}

// File ▸ Open, with parts of the item from line 11 on.
std::string ItemPartData(const std::string& parts) {
    // Here the panel's StyleName and link come before the item, so the parts string starts right
    // after the item's own StyleName and each Part adds four lines; a second part therefore begins
    // four lines after the first.
    return "vostrel layout 1\n"                                   // 1
           "object TfraTitleBar menu {\n"                         // 2
           "  object TLabel mnuFile {\n"                          // 3
           "    StyleName = \"mainmenuitemstyle\"\n"              // 4
           "  }\n"                                                // 5
           "  object TRectangle mnuFileMenu {\n"                  // 6
           "    StyleName = \"submenubackgroundstyle\"\n"         // 7
           "    TagString = \"mnuFile\"\n"                        // 8
           "    object TRectangle Open {\n"                       // 9
           "      StyleName = \"submenusitemtyle\"\n"             // 10
           + parts +
           "    }\n"
           "  }\n"
           "}\n";
}

// A part: lines 11 (object), 12 (StyleName), 13 (the property given), 14.
std::string Part(const std::string& cls, const std::string& name, const std::string& tag, const std::string& prop) {
    // Properties sit eight spaces in. For Text, the value's opening quote lands at column 16 (8
    // spaces, 4 letters, then ' = '), and for TagString or StyleName at column 21. These are the
    // columns the expected errors give.
    return "      object " + cls + " " + name + " {\n        StyleName = \"" + tag + "\"\n        " + prop + "\n      }\n";
}

// Each case loads its data as host.layout into a fresh window. Errors are placed as
// resource:line:column: for a bad tag or link, the column is the value's opening quote (six
// spaces, StyleName and ' = ' make 18, so 19); for a misplaced control, it is the object keyword.
TEST(MenuRolesCheck, TagsAndLinksAreCheckedWithTheirLines) {
    struct Case {
        const char* what;
        std::string data;
        // Only a prefix of the thrown message is compared, so an expectation may stop before any
        // trailing text, such as a suggestion or the rest of a sentence.
        std::string error;  // empty: loads
    };
    // Tags are compared after trimming and lower-casing, so the padded mixed-case spelling loads.
    // A near miss of a known tag gets a suggestion, and minstyle, a caption button's tag, is
    // refused as unknown.
    const Case cases[] = {
        {"known tag", MenuData("submenusitemtyle"), ""},
        {"case and blanks do not count", MenuData("  SubMenusItemTyle "), ""},
        {"unknown tag", MenuData("fancyitem"), "host.layout:8:19: unknown role tag 'fancyitem' on 'Open'"},
        {"the tag spelt as English would",
         MenuData("submenusitemstyle"),
         "host.layout:8:19: unknown role tag 'submenusitemstyle' on 'Open' (did you mean 'submenusitemtyle'?)"},
        {"a caption button's role is no menu's", MenuData("minstyle"), "host.layout:8:19: unknown role tag 'minstyle'"},
        {"a label tagged as an item",
         MenuData("submenusitemtyle", "mnuFile", "TLabel"),
         "host.layout:8:19: role 'submenusitemtyle' goes on a TRectangle, not on TLabel 'Open'"},
        {"a link to a missing opener",
         MenuData("submenusitemtyle", "mnuFiles"),
         "host.layout:13:17: panel 'mnuFileMenu' opens from 'mnuFiles', which is no menu-bar label or item"},
        {"a link to a control that opens nothing",
         MenuData("submenusitemtyle", "menu"),
         "host.layout:13:17: panel 'mnuFileMenu' opens from 'menu'"},
        {"an item outside any panel",
         "vostrel layout 1\nobject TfraTitleBar menu {\n  object TRectangle Stray {\n"
         "    StyleName = \"submenusitemtyle\"\n  }\n}\n",
         "host.layout:3:3: 'Stray' at the top of a menu is neither a menu-bar label"},
        {"a panel inside an item", MenuData("submenusitemtyle", "mnuFile", "TRectangle", true),
         "host.layout:9:7: 'Inner' (\"submenubackgroundstyle\") goes at the top of the menu, not inside 'Open'"},
        // An item's parts.
        {"a shortcut, a check mark", ItemPartData(Part("TLabel", "Keys", "menushortcutstyle", "Text = \" ctrl+o\"") +
                                                  Part("TLabel", "Mark", "menucheckmarkstyle", "Visible = False")),
         ""},
        {"a radio mark and its group", ItemPartData(Part("TLabel", "Mark", "menuradiomarkstyle", "TagString = \"size\"")), ""},
        {"a shortcut that is no key",
         ItemPartData(Part("TLabel", "Keys", "menushortcutstyle", "Text = \"Ctrl+\"")),
         "host.layout:13:16: shortcut 'Ctrl+' on 'Keys' is no key with modifiers"},
        {"a shortcut that is typing",
         ItemPartData(Part("TLabel", "Keys", "menushortcutstyle", "Text = \"O\"")),
         "host.layout:13:16: shortcut 'O' on 'Keys' is no key with modifiers"},
        {"a shortcut with no text", ItemPartData(Part("TLabel", "Keys", "menushortcutstyle", "Visible = True")),
         "host.layout:11:7: shortcut '' on 'Keys' is no key with modifiers"},
        {"a radio mark with no group",
         ItemPartData(Part("TLabel", "Mark", "menuradiomarkstyle", "TagString = \"  \"")),
         "host.layout:13:21: radio mark 'Mark' names no group (TagString)"},
        {"a mark on a rectangle", ItemPartData(Part("TRectangle", "Mark", "menucheckmarkstyle", "Visible = False")),
         "host.layout:12:21: role 'menucheckmarkstyle' goes on a TLabel, not on TRectangle 'Mark'"},
        {"two marks", ItemPartData(Part("TLabel", "Mark", "menucheckmarkstyle", "Visible = False") +
                                   Part("TLabel", "Radio", "menuradiomarkstyle", "TagString = \"size\"")),
         "host.layout:15:7: item 'Open' has a second mark in 'Radio'"},
        {"a mark outside an item", MenuData("menucheckmarkstyle", "mnuFile", "TLabel"),
         "host.layout:7:5: 'Open' (\"menucheckmarkstyle\") goes directly in an item, not in 'mnuFileMenu'"},
        {"a misspelt part", ItemPartData(Part("TLabel", "Keys", "menushortcutstyel", "Text = \"Ctrl+O\"")),
         "host.layout:12:21: unknown role tag 'menushortcutstyel' on 'Keys' (did you mean 'menushortcutstyle'?)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MainWindow w;
        w.resources.Add("host.layout", c.data);
        if (c.error.empty()) {
            EXPECT_NO_THROW(w.bar().LoadMenu("host.layout"));
            // A passing load has to add 'Open' to the bar; a load that silently ignored the data
            // would fail here.
            EXPECT_NE(w.bar().FindComponent("Open"), nullptr);
            continue;
        }
        try {
            // Reaching the next line means the bad data loaded, which counts as a failure; an
            // exception other than ELayoutError escapes the test.
            w.bar().LoadMenu("host.layout");
            ADD_FAILURE() << "loaded";
        } catch (const ELayoutError& e) {
            EXPECT_EQ(std::string(e.what()).substr(0, c.error.size()), c.error);
        }
        // Nothing changed: the shipped menu is still there.
        EXPECT_NE(w.bar().lblFile, nullptr);
        EXPECT_EQ(w.bar().FindComponent("Open"), nullptr);
    }
}

// The frame's own layout gets the same check when the frame is made: the
// shipped one passes (every other test makes one), a slip in it does not.
TEST(MenuRolesCheck, TheFramesOwnLayoutIsCheckedAtConstruction) {
    // Each case edits the shipped frame layout by replacing from with to, then builds a frame from
    // it; an empty from leaves the layout unchanged.
    struct Case {
        const char* what;
        std::string from, to, error;
    };
    // The expected errors assume the first match of this panel line belongs to rect_SMBG_File and
    // the first match of the 文件 text to lblFile; only the first occurrence is replaced.
    const std::string panel = "    StyleName = \"submenubackgroundstyle\"\n";
    // The second case adds a StyleName under lblFile's text, giving the label the panel tag. The
    // third adds a TagString after the panel line, linking rect_SMBG_File to the misspelt lblFiel;
    // the error points at that new line, with the quote at column 17.
    const Case cases[] = {
        {"a misspelt panel", panel, "    StyleName = \"submenubackgrounstyle\"\n",
         "layouts/TfraTitleBar.layout:205:17: unknown role tag 'submenubackgrounstyle' on 'rect_SMBG_File' (did you "
         "mean 'submenubackgroundstyle'?)"},
        {"a label tagged as a panel", "          Text = \"文件\"\n",
         "          Text = \"文件\"\n          StyleName = \"submenubackgroundstyle\"\n",
         "layouts/TfraTitleBar.layout:75:23: role 'submenubackgroundstyle' goes on a TRectangle, not on TLabel 'lblFile'"},
        {"a panel linked to nothing", panel, panel + "    TagString = \"lblFiel\"\n",
         "layouts/TfraTitleBar.layout:206:17: panel 'rect_SMBG_File' opens from 'lblFiel'"},
        // The caption buttons' StyleNames are the theme's, not roles.
        {"caption buttons are left alone", "", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestApp t;
        std::string text = TestApp::ProgramText("layouts/TfraTitleBar.layout");
        if (!c.from.empty()) text.replace(text.find(c.from), c.from.size(), c.to);
        // The edited text is registered under the shipped path, so the frame's constructor reads
        // it in place of the program's own copy.
        t.resources.Add("layouts/TfraTitleBar.layout", text);
        try {
            // Construction itself runs the check, so getting past it is right only for the case
            // that expects no error.
            TfraTitleBar bar(t.app.get());
            EXPECT_EQ(c.error, "");
        } catch (const ELayoutError& e) {
            // For the unchanged case, npos compares the whole message with the empty string, so
            // any throw there fails.
            EXPECT_EQ(std::string(e.what()).substr(0, c.error.empty() ? std::string::npos : c.error.size()), c.error);
        }
    }
}

}  // namespace
