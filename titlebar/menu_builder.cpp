/*
 * Records a host's menu as nested entries through chained calls and writes it out as layout text.
 * Menu starts a bar menu. Item, CheckItem, RadioItem and Separator append to the list that
 * Current() reaches by walking fDepth open cascades down from the last menu. Cascade opens one
 * such level and End closes it, while Shortcut and Disabled amend the last entry of the current
 * list. LayoutText writes each bar menu as a label, then writes the panels of the menus and
 * cascades breadth first. Calls made out of order throw std::logic_error.
 */
#include "titlebar/menu_builder.h"

#include <stdexcept>
#include "titlebar/internal/menu_roles.h"

namespace vostrel {

namespace {

// A string value of the layout format, escaped.
std::string Quoted(const std::string& s) {
    // Escapes quotes, backslashes, newlines and tabs and wraps the result in quotes, so the text
    // a"b comes out as "a\"b" with the quotes included.
    std::string out = "\"";
    for (char c : s) {
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\t': out += "\\t"; break;
            default: out += c;
        }
    }
    return out + "\"";
}

class TWriter {
public:
    // Each depth level indents by two spaces, so depth 2 puts four spaces before the text.
    void Line(int depth, const std::string& text) { fText += std::string(size_t(depth) * 2, ' ') + text + "\n"; }
    std::string& Text() { return fText; }

private:
    std::string fText;
};

}  // namespace

std::vector<TMenuBuilder::TEntry>& TMenuBuilder::Current() {
    // An item, separator or modifier called before any Menu has no list to go into.
    if (fMenus.empty()) throw std::logic_error("TMenuBuilder: an item before the first Menu");
    std::vector<TEntry>* entries = &fMenus.back().entries;
    // Entries are only ever appended, so each open cascade is the last entry of the list above it.
    // Following back() fDepth times therefore reaches the innermost cascade; with fDepth 2 the
    // walk goes menu, then cascade, then that cascade's cascade.
    for (size_t d = 0; d < fDepth; ++d) entries = &entries->back().entries;
    return *entries;
}

TMenuBuilder& TMenuBuilder::Menu(std::string name, std::string text, TKeyCode altKey) {
    TBarMenu& menu = fMenus.emplace_back();
    menu.name = std::move(name);
    menu.text = std::move(text);
    menu.altKey = altKey;
    // A new menu drops any cascades of the previous menu that were left open without End.
    fDepth = 0;
    return *this;
}

TMenuBuilder& TMenuBuilder::Item(std::string name, std::string text, std::string picture) {
    TEntry& e = Current().emplace_back();
    e.name = std::move(name);
    e.text = std::move(text);
    e.picture = std::move(picture);
    return *this;
}

TMenuBuilder& TMenuBuilder::Cascade(std::string name, std::string text, std::string picture) {
    Item(std::move(name), std::move(text), std::move(picture));
    // Item just appended to the current list, so back() is the new entry. Raising fDepth
    // afterwards makes later calls land in its entries.
    Current().back().kind = TEntry::Kind::Cascade;
    ++fDepth;
    return *this;
}

TMenuBuilder& TMenuBuilder::End() {
    // Throws here, because decrementing the unsigned depth at zero would wrap around.
    if (fDepth == 0) throw std::logic_error("TMenuBuilder: End without an open Cascade");
    --fDepth;
    return *this;
}

TMenuBuilder& TMenuBuilder::CheckItem(std::string name, std::string text, bool checked, std::string picture) {
    Item(std::move(name), std::move(text), std::move(picture));
    Current().back().mark = TEntry::Mark::Check;
    Current().back().checked = checked;
    return *this;
}

TMenuBuilder& TMenuBuilder::RadioItem(std::string name, std::string text, std::string group, bool checked,
                                      std::string picture) {
    Item(std::move(name), std::move(text), std::move(picture));
    TEntry& e = Current().back();
    e.mark = TEntry::Mark::Radio;
    e.group = std::move(group);
    e.checked = checked;
    return *this;
}

TMenuBuilder::TEntry& TMenuBuilder::LastItem(const char* call) {
    // After End() the last entry of the panel is the cascade just closed.
    std::vector<TEntry>& entries = Current();
    // Only entries at the current level count. After End, the last entry there is the cascade just
    // closed, so Shortcut or Disabled then applies to that cascade.
    if (entries.empty() || entries.back().kind == TEntry::Kind::Separator)
        throw std::logic_error(std::string("TMenuBuilder: ") + call + " with no item before it");
    return entries.back();
}

TMenuBuilder& TMenuBuilder::Shortcut(std::string keys) {
    LastItem("Shortcut").shortcut = std::move(keys);
    return *this;
}

TMenuBuilder& TMenuBuilder::Disabled() {
    LastItem("Disabled").enabled = false;
    return *this;
}

TMenuBuilder& TMenuBuilder::Separator() {
    TEntry& e = Current().emplace_back();
    e.kind = TEntry::Kind::Separator;
    // The counter spans the whole builder, so separators are named menuSeparator1, menuSeparator2
    // and so on across all menus, never repeating.
    e.name = "menuSeparator" + std::to_string(++fSeparators);
    return *this;
}

// The look written here is the shipped menu's (layouts/TfraTitleBar.layout);
// sizes, brushes and padding the frame sets itself come with the roles.
std::string TMenuBuilder::LayoutText() const {
    TWriter w;
    w.Line(0, "vostrel layout 1");
    w.Line(0, "# A title bar menu: menus on the bar, their panels (TagString: the opener), items.");
    w.Line(0, "object TfraTitleBar menu {");
    // The queue of panels to write. Each pair holds an opener name and a pointer into the entries
    // of fMenus, which stay in place because LayoutText is const.
    std::vector<std::pair<std::string, const std::vector<TEntry>*>> panels;  // opener, entries
    float x = 0;
    for (const TBarMenu& m : fMenus) {
        w.Line(1, "object TLabel " + m.name + " {");
        w.Line(2, std::string("StyleName = ") + Quoted(RoleTag::MenuBarItem));
        w.Line(2, "Align = Left");
        w.Line(2, "AutoSize = True");
        // Positions step by 50, the label width written below: the first menu sits at 0 and the
        // third at 100.
        w.Line(2, "Position.X = " + std::to_string(int(x)));
        w.Line(2, "Size.Width = 50");
        w.Line(2, "Size.Height = 32");
        w.Line(2, "TextSettings.FontColor = claWhite");
        w.Line(2, "TextSettings.HorzAlign = Center");
        w.Line(2, "Text = " + Quoted(m.text));
        // Only a nonzero altKey is written, in its text form in TagString.
        if (m.altKey) w.Line(2, "TagString = " + Quoted(AltKeyText(m.altKey)));
        w.Line(1, "}");
        x += 50;
        panels.emplace_back(m.name, &m.entries);
    }
    // Panels are written after the bar, each after the one holding its
    // opener, so a reader meets every opener before its panel.
    for (size_t p = 0; p < panels.size(); ++p) {
        // Copied rather than bound by reference, because emplace_back further down may reallocate
        // panels while this pair is still in use. The loop also indexes rather than iterating for
        // the same reason.
        const auto [opener, entries] = panels[p];
        w.Line(1, "object TRectangle " + opener + "Menu {");
        w.Line(2, std::string("StyleName = ") + Quoted(RoleTag::Panel));
        w.Line(2, "TagString = " + Quoted(opener));
        w.Line(2, "Fill.Color = claBlack");
        w.Line(2, "Stroke.Color = claLightsteelblue");
        for (const TEntry& e : *entries) {
            if (e.kind == TEntry::Kind::Separator) {
                w.Line(2, "object TRectangle " + e.name + " {");
                w.Line(3, std::string("StyleName = ") + Quoted(RoleTag::Separator));
                w.Line(3, "Align = Top");
                w.Line(3, "Size.Height = 1");
                w.Line(3, "Margins = 4, 4, 4, 4");
                w.Line(3, "Fill.Color = #60B0C4DE");
                w.Line(3, "Stroke.Kind = None");
                w.Line(3, "HitTest = False");
                w.Line(2, "}");
                continue;
            }
            w.Line(2, "object TRectangle " + e.name + " {");
            w.Line(3, std::string("StyleName = ") + Quoted(RoleTag::Item));
            w.Line(3, "Align = Top");
            w.Line(3, "Size.Width = 140");
            w.Line(3, "Size.Height = 32");
            if (!e.enabled) w.Line(3, "Enabled = False");
            w.Line(3, "object TLabel " + e.name + "Text {");
            w.Line(4, "Align = Client");
            w.Line(4, "Locked = True");
            w.Line(4, "StyledSettings = [Family, Size, Style]");
            w.Line(4, "TextSettings.FontColor = claWhite");
            w.Line(4, "Text = " + Quoted(e.text));
            w.Line(3, "}");
            // Without a picture its place stays empty, so the texts line up.
            w.Line(3, "object TImage " + e.name + "Picture {");
            w.Line(4, "Align = MostLeft");
            w.Line(4, "Size.Width = 26");
            w.Line(4, "Size.Height = 26");
            w.Line(4, "Margins.Right = 9");
            if (!e.picture.empty()) w.Line(4, "Bitmap = picture(" + Quoted(e.picture) + ")");
            w.Line(3, "}");
            // The frame draws the mark in the picture's place; shown while checked.
            if (e.mark != TEntry::Mark::None) {
                const bool radio = e.mark == TEntry::Mark::Radio;
                w.Line(3, "object TLabel " + e.name + "Mark {");
                w.Line(4, std::string("StyleName = ") + Quoted(radio ? RoleTag::RadioMark : RoleTag::CheckMark));
                if (radio) w.Line(4, "TagString = " + Quoted(e.group));
                // A radio mark carries its group in TagString. An unchecked mark is written
                // hidden.
                if (!e.checked) w.Line(4, "Visible = False");
                w.Line(3, "}");
            }
            if (!e.shortcut.empty()) {
                w.Line(3, "object TLabel " + e.name + "Shortcut {");
                w.Line(4, std::string("StyleName = ") + Quoted(RoleTag::Shortcut));
                w.Line(4, "Align = Right");
                w.Line(4, "Locked = True");
                w.Line(4, "Margins.Right = 6");
                w.Line(4, "StyledSettings = [Family, Size, Style]");
                w.Line(4, "TextSettings.FontColor = #99FFFFFF");
                w.Line(4, "TextSettings.HorzAlign = Trailing");
                w.Line(4, "Text = " + Quoted(e.shortcut));
                w.Line(3, "}");
            }
            w.Line(2, "}");
            // The cascade's panel joins the end of the queue, so panels come out breadth first:
            // all bar menus' panels, then their cascades' panels, and so on.
            if (e.kind == TEntry::Kind::Cascade) panels.emplace_back(e.name, &e.entries);
        }
        w.Line(1, "}");
    }
    w.Line(0, "}");
    // Moves the accumulated string out of the writer, whose Text() returns it by reference.
    return std::move(w.Text());
}

}  // namespace vostrel
