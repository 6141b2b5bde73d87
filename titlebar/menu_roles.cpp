/*
 * Checks the role tags (StyleName) in a parsed layout tree, either a menu's layout data or the
 * title-bar frame's own layout, and throws ELayoutError at the first rule broken. CheckMenuRoles
 * and CheckFrameLayoutRoles each run a fresh TRoleChecker. The checker first gathers every name a
 * panel may open from. It then walks the tree, checking each object's tag against kRoles, its
 * class against the registry, its place in the tree, its item parts and a panel's link to an
 * opener. The frame's layout is looser: window-button roles are allowed, any named control may
 * open a panel, and layMinMaxCloseBar with its whole subtree is skipped. Two helpers convert
 * between a key code and its "Alt+" text.
 */
#include "titlebar/internal/menu_roles.h"

#include <algorithm>
#include <set>
#include <vector>
#include "gui/core/shortcut.h"
#include "gui/core/strings.h"

namespace vostrel {

namespace {

// One known role: its tag, the class an object carrying it must be or derive from, and whether
// menu data may use it; the frame's layout may use every entry.
struct TRoleInfo {
    const char* tag;
    const char* className;  // the class (or a descendant) it goes on
    bool inMenu;            // a role of menu layout data
};

// CheckRole searches this table both for matches and for near-miss suggestions; entries with
// inMenu false count as unknown in menu data.
constexpr TRoleInfo kRoles[] = {
    {RoleTag::MinButton, "TLabel", false},       {RoleTag::MaxButton, "TLabel", false},
    {RoleTag::CloseButton, "TLabel", false},     {RoleTag::UserImage, "TRectangle", false},
    {RoleTag::MenuBarItem, "TLabel", true},      {RoleTag::Panel, "TRectangle", true},
    {RoleTag::Item, "TRectangle", true},         {RoleTag::Separator, "TRectangle", true},
    {RoleTag::CheckMark, "TLabel", true},        {RoleTag::RadioMark, "TLabel", true},
    {RoleTag::Shortcut, "TLabel", true},
};

bool IsItemPart(const std::string& role) {
    return role == RoleTag::CheckMark || role == RoleTag::RadioMark || role == RoleTag::Shortcut;
}

// Levenshtein distance kept in one row: row[j] holds the distance from the first i characters of a
// to the first j of b, and diagonal keeps the previous row's row[j-1]. For example "itme" against
// "item" gives 2, since a swap costs two substitutions.
size_t EditDistance(std::string_view a, std::string_view b) {
    std::vector<size_t> row(b.size() + 1);
    for (size_t j = 0; j <= b.size(); ++j) row[j] = j;
    for (size_t i = 1; i <= a.size(); ++i) {
        size_t diagonal = row[0];
        row[0] = i;
        for (size_t j = 1; j <= b.size(); ++j) {
            const size_t above = row[j];
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
            diagonal = above;
        }
    }
    return row[b.size()];
}

// Returns the first property whose path matches exactly, or nullptr when there is none.
const LayoutProperty* PropertyOf(const LayoutObject& o, std::string_view path) {
    for (const LayoutProperty& p : o.properties)
        if (p.path == path) return &p;
    return nullptr;
}

// True when className is base or an ancestor reached through the registry's parent links. An
// unregistered class, an empty parent or 64 steps without a match gives false, so a loop in the
// parents cannot hang it.
bool IsA(const TClassRegistry& registry, std::string className, std::string_view base) {
    for (int guard = 0; guard < 64 && !className.empty(); ++guard) {
        if (className == base) return true;
        const TClassRegistry::ClassInfo* info = registry.Find(className);
        if (!info) return false;
        className = info->parent;
    }
    return false;
}

// Keeps the collected openers between the two passes of Check, so each instance serves one tree.
class TRoleChecker {
public:
    TRoleChecker(std::string_view resource, const TClassRegistry& registry, bool menuData)
        : fResource(resource), fRegistry(registry), fMenuData(menuData) {}

    void Check(const LayoutObject& root) {
        // Links may point forward: every name first.
        CollectOpeners(root);
        for (const LayoutObject& child : root.children) {
            // Only top-level children must be menu-bar labels or panels; CheckObject gets a null
            // parent for them, so CheckPlace never judges them.
            if (fMenuData) CheckTopLevel(child);
            CheckObject(child, nullptr);
        }
    }

private:
    [[noreturn]] void Fail(SourcePos pos, const std::string& message) const {
        throw ELayoutError(ParseError{std::string(fResource), pos.line, pos.column, message});
    }

    // In the frame's layout the caption-button bar and its whole subtree escape both the opener
    // collection and every check.
    bool Skipped(const LayoutObject& o) const { return !fMenuData && o.name == "layMinMaxCloseBar"; }

    // The role key of StyleName, or empty when the object has none.
    std::string RoleOf(const LayoutObject& o) const {
        const LayoutProperty* style = PropertyOf(o, "StyleName");
        return style ? RoleKey(style->value.text) : std::string();
    }

    // What a panel may open from: in menu data a menu-bar label or an item;
    // in the frame's layout any control (its menu is tagged in code).
    void CollectOpeners(const LayoutObject& o) {
        for (const LayoutObject& child : o.children) {
            if (Skipped(child)) continue;
            const std::string role = RoleOf(child);
            // Names are stored through RoleKey, the same form CheckLink looks them up in; the root
            // itself never becomes an opener.
            if (!fMenuData || role == RoleTag::MenuBarItem || role == RoleTag::Item) fOpeners.insert(RoleKey(child.name));
            CollectOpeners(child);
        }
    }

    void CheckTopLevel(const LayoutObject& o) {
        const std::string role = RoleOf(o);
        if (role != RoleTag::MenuBarItem && role != RoleTag::Panel)
            Fail(o.pos, "'" + o.name + "' at the top of a menu is neither a menu-bar label (\"" +
                            RoleTag::MenuBarItem + "\") nor a panel (\"" + RoleTag::Panel + "\")");
    }

    void CheckObject(const LayoutObject& o, const LayoutObject* parent) {
        if (Skipped(o)) return;
        if (const LayoutProperty* style = PropertyOf(o, "StyleName")) CheckRole(o, *style);
        const std::string role = RoleOf(o);
        if (role == RoleTag::Panel) CheckLink(o);
        // Placement is checked only in menu data and below the top level.
        if (fMenuData && parent) CheckPlace(o, role, *parent);
        if (fMenuData && IsItemPart(role)) CheckItemPart(o, role);
        for (const LayoutObject& child : o.children) CheckObject(child, &o);
    }

    // A panel counts its children for its height and the keyboard walks
    // them: items and separators stand directly in one, and nothing else
    // with a role stands anywhere but where the frame puts it.
    void CheckPlace(const LayoutObject& o, const std::string& role, const LayoutObject& parent) {
        if (role == RoleTag::MenuBarItem || role == RoleTag::Panel)
            Fail(o.pos, "'" + o.name + "' (\"" + role + "\") goes at the top of the menu, not inside '" + parent.name + "'");
        if ((role == RoleTag::Item || role == RoleTag::Separator) && RoleOf(parent) != RoleTag::Panel)
            Fail(o.pos, "'" + o.name + "' (\"" + role + "\") goes directly in a panel, not in '" + parent.name + "'");
        if (IsItemPart(role) && RoleOf(parent) != RoleTag::Item)
            Fail(o.pos, "'" + o.name + "' (\"" + role + "\") goes directly in an item, not in '" + parent.name + "'");
        if (role == RoleTag::Item) CheckItemParts(o);
    }

    // A mark or a shortcut is a part of the item it stands in: one of
    // each at most, one mark. A radio mark names its group; a shortcut's
    // text must be one the keys can match.
    void CheckItemPart(const LayoutObject& o, const std::string& role) {
        if (role == RoleTag::RadioMark) {
            const LayoutProperty* group = PropertyOf(o, "TagString");
            // A group of nothing but control characters counts as none; the error points at the
            // TagString value when there is one, else at the object.
            if (!group || TrimControlChars(group->value.text).empty())
                Fail(group ? group->value.pos : o.pos, "radio mark '" + o.name + "' names no group (TagString)");
        }
        if (role == RoleTag::Shortcut) {
            const LayoutProperty* text = PropertyOf(o, "Text");
            if (!text || !ParseShortcut(TrimControlChars(text->value.text)))
                Fail(text ? text->value.pos : o.pos,
                     "shortcut '" + (text ? text->value.text : std::string()) + "' on '" + o.name +
                         "' is no key with modifiers (\"Ctrl+O\", \"Ctrl+Shift+S\", \"Alt+F5\", \"F2\")");
        }
    }

    void CheckItemParts(const LayoutObject& item) {
        int marks = 0, shortcuts = 0;
        for (const LayoutObject& child : item.children) {
            const std::string role = RoleOf(child);
            if (role == RoleTag::CheckMark || role == RoleTag::RadioMark) ++marks;
            if (role == RoleTag::Shortcut) ++shortcuts;
            // The second of a kind fails at that child; a check mark together with a radio mark
            // also counts as two marks.
            if (marks > 1 || shortcuts > 1)
                Fail(child.pos, "item '" + item.name + "' has a second " + (shortcuts > 1 ? "shortcut" : "mark") +
                                    " in '" + child.name + "'");
        }
    }

    void CheckRole(const LayoutObject& o, const LayoutProperty& style) {
        const std::string key = RoleKey(style.value.text);
        if (key.empty()) return;
        const TRoleInfo* found = nullptr;
        for (const TRoleInfo& r : kRoles)
            if (key == r.tag && (r.inMenu || !fMenuData)) found = &r;
        if (!found) {
            std::string message = "unknown role tag '" + style.value.text + "' on '" + o.name + "'";
            const TRoleInfo* nearest = nullptr;
            size_t best = 3;  // a slip of a key or two, not another word
            for (const TRoleInfo& r : kRoles) {
                if (fMenuData && !r.inMenu) continue;
                const size_t d = EditDistance(key, r.tag);
                // Strict less keeps the earliest of equally near tags, so only distances of 1 or 2
                // produce a suggestion.
                if (d < best) best = d, nearest = &r;
            }
            if (nearest) message += std::string(" (did you mean '") + nearest->tag + "'?)";
            Fail(style.value.pos, message);
        }
        // An object whose class the registry does not know passes; only a known class that is
        // neither the role's class nor one of its descendants fails.
        if (fRegistry.Find(o.className) && !IsA(fRegistry, o.className, found->className))
            Fail(style.value.pos, std::string("role '") + found->tag + "' goes on a " + found->className + ", not on " +
                                      o.className + " '" + o.name + "'");
    }

    void CheckLink(const LayoutObject& panel) {
        const LayoutProperty* link = PropertyOf(panel, "TagString");
        if (!link) {
            if (fMenuData) Fail(panel.pos, "panel '" + panel.name + "' names no opener (TagString)");
            return;  // the frame links its own panels in code
        }
        // The link is matched by its RoleKey against openers from the whole tree, so a panel may
        // name an opener that comes after it.
        if (!fOpeners.contains(RoleKey(link->value.text)))
            Fail(link->value.pos, "panel '" + panel.name + "' opens from '" + link->value.text +
                                      "', which is no menu-bar label or item of this menu");
    }

    std::string_view fResource;
    const TClassRegistry& fRegistry;
    bool fMenuData;
    std::set<std::string> fOpeners;
};

}  // namespace

// Menu data: strict top level, placement, item parts and a required opener for every panel.
void CheckMenuRoles(const LayoutObject& root, std::string_view resource, const TClassRegistry& registry) {
    TRoleChecker(resource, registry, true).Check(root);
}

// The frame's layout: tags and classes are checked, and a panel needs an opener only when it names
// one.
void CheckFrameLayoutRoles(const LayoutObject& root, std::string_view resource, const TClassRegistry& registry) {
    TRoleChecker(resource, registry, false).Check(root);
}

// Only A–Z and 0–9 produce text, e.g. key 'F' gives "Alt+F"; any other key gives an empty string.
std::string AltKeyText(TKeyCode key) {
    const bool letter = key >= 'A' && key <= 'Z', digit = key >= '0' && key <= '9';
    if (!letter && !digit) return {};
    return std::string("Alt+") + char(key);
}

// Accepts only a RoleKey form of exactly "alt+" plus one character: a lowercase letter maps to its
// capital key code ("alt+f" to 'F'), a digit to itself, and anything else to 0.
TKeyCode AltKeyOf(std::string_view text) {
    const std::string key = RoleKey(text);
    if (key.size() != 5 || key.compare(0, 4, "alt+") != 0) return 0;
    const char c = key[4];
    if (c >= 'a' && c <= 'z') return TKeyCode(c - 'a' + 'A');
    if (c >= '0' && c <= '9') return TKeyCode(c);
    return 0;
}

}  // namespace vostrel
