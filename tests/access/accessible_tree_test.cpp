// The tree assistive technologies are shown, built from the real main
// window: roles, names and reading order of the title bar, its menus and
// the sample controls.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>
#include "gui/access/accessible_tree.h"
#include "tests/support/app_fixture.h"

namespace vostrel {
namespace {

const char* RoleName(TAccessibleRole r) {
    switch (r) {
        case TAccessibleRole::None: return "none";
        case TAccessibleRole::Application: return "application";
        case TAccessibleRole::Frame: return "frame";
        case TAccessibleRole::Panel: return "panel";
        case TAccessibleRole::Label: return "label";
        case TAccessibleRole::Image: return "image";
        case TAccessibleRole::MenuBar: return "menu bar";
        case TAccessibleRole::Menu: return "menu";
        case TAccessibleRole::MenuItem: return "menu item";
        case TAccessibleRole::Separator: return "separator";
        case TAccessibleRole::PushButton: return "push button";
        case TAccessibleRole::CheckBox: return "check box";
        case TAccessibleRole::RadioButton: return "radio button";
        case TAccessibleRole::ToggleButton: return "toggle button";
        case TAccessibleRole::Slider: return "slider";
        case TAccessibleRole::ScrollBar: return "scroll bar";
        case TAccessibleRole::ProgressBar: return "progress bar";
        case TAccessibleRole::List: return "list";
        case TAccessibleRole::ListItem: return "list item";
        case TAccessibleRole::Entry: return "entry";
        case TAccessibleRole::CheckMenuItem: return "check menu item";
        case TAccessibleRole::RadioMenuItem: return "radio menu item";
    }
    return "?";
}

// One line per node, indented by depth, in reading order.
void Dump(const TAccessibleTree& t, int i, int depth, std::ostringstream& out) {
    const TAccessibleNode& n = t.Nodes()[static_cast<size_t>(i)];
    out << std::string(static_cast<size_t>(depth) * 2, ' ') << RoleName(n.role) << " \"" << n.name << "\"\n";
    for (int c : n.children) Dump(t, c, depth + 1, out);
}

std::string Dump(const TAccessibleTree& t) {
    std::ostringstream out;
    Dump(t, 0, 0, out);
    return out.str();
}

// Roles and names in reading order, one row per node, depth by indent:
// the title bar's parts in the window's own place (the picture and the menu
// bar, which lie together on its left, with every menu, its items and
// cascades whether open or not; then the caption buttons left to right),
// then the sample controls as seen, rows top to bottom. Hidden controls
// (the title bar's tip and test controls) and role-less ones (the title bar
// itself, layouts, shapes, the caption label, each item's own label and
// picture) are absent. A control with no text of its own and no label or
// hint naming it has no name: never its component name.
TEST(AccessibleTreeTest, MainWindowReadsAsDrawn) {
    MainWindow w;
    EXPECT_EQ(Dump(TAccessibleTree::Build(*w.form)),
              "frame \"Vostrel 管理器\"\n"
              "  image \"用户头像\"\n"
              "  menu bar \"\"\n"
              "    menu \"文件\"\n"
              "      menu \"打开\"\n"
              "        menu item \"打开-复制\"\n"
              "        menu \"打开-剪切\"\n"
              "          menu item \"剪切-关于\"\n"
              "        menu \"打开-删除\"\n"
              "          menu item \"删除-关于\"\n"
              "      menu \"新建\"\n"
              "        menu item \"新建-复制\"\n"
              "        menu item \"新建-剪切\"\n"
              "        menu item \"新建-删除\"\n"
              "      menu item \"保存\"\n"
              "      menu item \"退出\"\n"
              "    menu \"编辑\"\n"
              "      menu item \"复制\"\n"
              "      menu item \"剪切\"\n"
              "      menu item \"选择全部\"\n"
              "    menu \"帮助\"\n"
              "      menu item \"关于\"\n"
              "  push button \"最小化\"\n"
              "  push button \"最大化\"\n"
              "  push button \"关闭\"\n"
              "  push button \"打开新样式\"\n"
              "  scroll bar \"\"\n"
              "  list \"\"\n"
              "  push button \"btn4\"\n"
              "  push button \"btn5\"\n"
              "  panel \"\"\n"
              "  check box \"chk1\"\n"
              "  check box \"chk2\"\n"
              "  slider \"\"\n"
              "  radio button \"RadioButton2\"\n"
              "  progress bar \"\"\n"
              "  toggle button \"\"\n"
              "  panel \"\"\n"
              "  radio button \"RadioButton1\"\n"
              "  push button \"btn3\"\n"
              "  label \"退出\"\n"
              "    image \"\"\n"
              "  toggle button \"\"\n"
              "  toggle button \"Expander1\"\n"
              "  panel \"\"\n"
              "  push button \"AddList\"\n");
}

// What each node carries besides its role: closed menus' items are in the
// tree but neither showing nor visible; the frame is active with the
// keyboard; range controls give their value; bounds are window coordinates.
TEST(AccessibleTreeTest, NodesCarryStatesValuesAndBounds) {
    MainWindow w;
    w.window().SetActive(true);
    const TAccessibleTree t = TAccessibleTree::Build(*w.form);
    auto node = [&t](const TFmxObject* id) -> const TAccessibleNode& {
        const int i = t.Find(id);
        EXPECT_GE(i, 0);
        return t.Nodes()[static_cast<size_t>(i < 0 ? 0 : i)];
    };
    using S = TAccessibleState;
    const TAccessibleNode& frame = t.Nodes()[0];
    EXPECT_EQ(frame.id, w.form);
    EXPECT_TRUE(Has(frame.states, S::Active));

    const TAccessibleNode& file = node(w.bar().lblFile);
    EXPECT_EQ(file.states & (S::Showing | S::Visible | S::Expandable | S::Expanded),
              S::Showing | S::Visible | S::Expandable);
    EXPECT_TRUE(file.clickable);
    const TAccessibleNode& save = node(w.bar().rect_ITEM_FileSave);
    EXPECT_FALSE(Has(save.states, S::Showing | S::Visible));
    EXPECT_TRUE(Has(save.states, S::Enabled));
    EXPECT_EQ(save.parent, t.Find(w.bar().lblFile));

    w.form->chk1->SetIsChecked(true);
    w.form->chk1->SetEnabled(false);
    const TAccessibleTree t2 = TAccessibleTree::Build(*w.form);
    const TAccessibleNode& chk = t2.Nodes()[static_cast<size_t>(t2.Find(w.form->chk1))];
    EXPECT_EQ(chk.states & (S::Checkable | S::Checked | S::Enabled | S::Sensitive | S::Focusable),
              S::Checkable | S::Checked | S::Focusable);

    const TAccessibleNode& track = node(w.form->trckbr1);
    ASSERT_TRUE(track.value.has_value());
    EXPECT_EQ(track.value->current, w.form->trckbr1->Value());
    EXPECT_EQ(track.value->minimum, w.form->trckbr1->Min());
    EXPECT_EQ(track.value->maximum, w.form->trckbr1->Max());
    EXPECT_FALSE(node(w.form->btn4).value.has_value());
    const TRectF r = w.form->trckbr1->AbsoluteRect();
    EXPECT_EQ(track.bounds.Left, r.Left);
    EXPECT_EQ(track.bounds.Top, r.Top);
    EXPECT_EQ(track.bounds.Right, r.Right);
    EXPECT_EQ(track.bounds.Bottom, r.Bottom);
}

// An id is only compared: acting on it looks the control up again in the
// live form, hidden or not, and finds nothing once it is freed.
TEST(AccessibleTreeTest, IdsAreLookedUpInTheLiveForm) {
    MainWindow w;
    auto* extra = new TButton(w.form);
    extra->SetParent(w.form->pnl1);
    const TAccessibleTree t = TAccessibleTree::Build(*w.form);
    ASSERT_GE(t.Find(extra), 0);
    EXPECT_EQ(t.Nodes()[static_cast<size_t>(t.Find(extra))].parent, t.Find(w.form->pnl1));
    EXPECT_EQ(AccessibleControl(*w.form, extra), extra);
    EXPECT_EQ(AccessibleControl(*w.form, w.bar().rect_ITEM_FileSave), w.bar().rect_ITEM_FileSave);
    const TFmxObject* id = extra;
    delete extra;
    EXPECT_EQ(AccessibleControl(*w.form, id), nullptr);
    EXPECT_EQ(TAccessibleTree::Build(*w.form).Find(id), -1);
}

}  // namespace
}  // namespace vostrel
