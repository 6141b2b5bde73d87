// The kinds of item a host's menu may have beside plain ones: check and
// radio items (a mark shown while checked), disabled items (dimmed,
// skipped), shortcuts (their text at the item's right, their keys
// choosing it while the menu is closed) and access keys (a letter
// underlined while Alt is held or the menu came from the keyboard).
// Everything goes by the parts' role tags (docs/menu-roles.md); the
// shipped menu has none of them and is left as it is.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <optional>

#include "gui/core/root.h"
#include "gui/core/strings.h"
#include "gui/loader/layout_loader.h"
#include "gui/paint/canvas.h"
#include "gui/styles/theme.h"
#include "titlebar/internal/caption_symbols.h"
#include "titlebar/internal/menu_item_kinds.h"
#include "titlebar/internal/title_bar_frame.h"

namespace vostrel {

namespace {

bool HasRole(const TFmxObject* o, const char* role) { return o && RoleKey(o->StyleName()) == role; }

// A mark or a shortcut of the item: directly in it, or (a mark, once set
// up) inside its picture.
TLabel* PartOf(const TFmxObject* item, const char* role) {
    for (int i = 0; i < item->ChildrenCount(); ++i) {
        TFmxObject* child = item->Children(i);
        if (auto* label = dynamic_cast<TLabel*>(child); label && HasRole(label, role)) return label;
        if (dynamic_cast<TImage*>(child))
            for (int k = 0; k < child->ChildrenCount(); ++k)
                if (auto* label = dynamic_cast<TLabel*>(child->Children(k)); label && HasRole(label, role)) return label;
    }
    return nullptr;
}

TLabel* MarkOf(const TFmxObject* item) {
    if (TLabel* check = PartOf(item, RoleTag::CheckMark)) return check;
    return PartOf(item, RoleTag::RadioMark);
}

// The label an item is read by: its first one without a role.
TLabel* TextLabelOf(const TFmxObject* item) {
    for (int i = 0; i < item->ChildrenCount(); ++i)
        if (auto* label = dynamic_cast<TLabel*>(item->Children(i)); label && label->StyleName().empty()) return label;
    return nullptr;
}

TImage* PictureOf(const TFmxObject* item) {
    for (int i = 0; i < item->ChildrenCount(); ++i)
        if (auto* image = dynamic_cast<TImage*>(item->Children(i))) return image;
    return nullptr;
}

TKeyCode KeyOfChar(char c) {
    if (c >= 'a' && c <= 'z') return TKeyCode(c - 'a' + 'A');
    if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) return TKeyCode(c);
    return vkNone;
}

// "&Open" is "Open" with O its access key; "&&" is a '&' of the text; a
// '&' before anything but a letter or a digit stays as written.
struct TMarkedText {
    std::string text;
    TKeyCode key = vkNone;
    int at = -1;
};
TMarkedText TakeAccessKey(const std::string& written) {
    TMarkedText out;
    for (size_t i = 0; i < written.size(); ++i) {
        const char c = written[i];
        if (c == '&' && i + 1 < written.size()) {
            const char next = written[i + 1];
            if (next == '&') {
                out.text += '&';
                ++i;
                continue;
            }
            if (KeyOfChar(next) != vkNone && out.at < 0) {
                out.at = int(out.text.size());
                out.key = KeyOfChar(next);
                continue;
            }
        }
        out.text += c;
    }
    return out;
}

// Where the letter of an access key is in a label's text (ASCII, any
// case), -1 where the text lacks it.
int LetterIn(const std::string& text, TKeyCode key) {
    for (size_t i = 0; i < text.size(); ++i)
        if (KeyOfChar(text[i]) == key) return int(i);
    return -1;
}

std::string LowerKey(TKeyCode key) {
    return std::string(1, key >= 'A' && key <= 'Z' ? char(key - 'A' + 'a') : char(key));
}

}  // namespace

void TfraTitleBar::SetUpItemKinds() {
    TMenuItemKinds& k = *fKinds;
    std::erase_if(k.setUp, [](const TWeak<TRectangle>& i) { return !i; });
    std::erase_if(k.itemKeys, [](const TMenuItemKinds::TItemKey& e) { return !e.item || !e.label; });
    std::erase_if(k.shortcuts, [](const TMenuItemKinds::TItemShortcut& e) { return !e.item; });
    std::vector<TRectangle*> items, panels;
    const int count = ComponentCount();
    for (int i = 0; i < count; ++i)
        if (auto* r = dynamic_cast<TRectangle*>(Components(i))) {
            if (HasRole(r, RoleTag::Item)) items.push_back(r);
            if (HasRole(r, RoleTag::Panel)) panels.push_back(r);
        }
    for (TRectangle* item : items) {
        if (std::any_of(k.setUp.begin(), k.setUp.end(), [item](const TWeak<TRectangle>& i) { return i == item; }))
            continue;
        k.setUp.emplace_back() = item;
        if (TLabel* label = TextLabelOf(item)) {
            const TMarkedText marked = TakeAccessKey(label->Text());
            if (marked.text != label->Text()) {
                label->SetText(marked.text);
                if (item->AccessibleRole() != TAccessibleRole::None) item->SetAccessibleName(marked.text);
            }
            if (marked.key != vkNone) {
                TMenuItemKinds::TItemKey& e = k.itemKeys.emplace_back();
                e.item = item;
                e.label = label;
                e.key = marked.key;
                e.at = marked.at;
            }
        }
        if (TLabel* mark = MarkOf(item)) {
            const bool radio = HasRole(mark, RoleTag::RadioMark);
            mark->SetHitTest(false);
            mark->SetLocked(true);
            mark->SetStyledSettings(TStyledSettings{});
            mark->TextSettings().SetFontFamily(kCaptionSymbolFamily);
            mark->TextSettings().SetFontSize(16);
            mark->TextSettings().SetFontColor(BarTheme().MenuText);
            mark->TextSettings().SetHorzAlign(TTextAlign::Center);
            mark->SetText(radio ? "n" : "a");
            // In the picture's place, so that the item's text stays where
            // a plain item's is.
            if (TImage* picture = PictureOf(item)) {
                mark->SetParent(picture);
                mark->SetAlign(TAlignLayout::Client);
            } else {
                mark->SetAlign(TAlignLayout::MostLeft);
                mark->SetWidth(26);
                mark->Margins().SetRight(9);
            }
            if (item->AccessibleRole() == TAccessibleRole::MenuItem)
                item->SetAccessibleRole(radio ? TAccessibleRole::RadioMenuItem : TAccessibleRole::CheckMenuItem);
        }
        if (TLabel* shortcut = PartOf(item, RoleTag::Shortcut)) {
            shortcut->SetHitTest(false);
            shortcut->SetLocked(true);
            // The role check read it already; one spelling, whoever wrote it.
            if (const std::optional<TShortcut> s = ParseShortcut(TrimControlChars(shortcut->Text()))) {
                shortcut->SetText(ShortcutText(*s));
                TMenuItemKinds::TItemShortcut& e = k.shortcuts.emplace_back();
                e.item = item;
                e.shortcut = *s;
            }
        }
        if (!item->Enabled()) item->SetOpacity(kDisabledItemOpacity);
    }

    // A panel is as wide as its widest item needs, text and shortcut side
    // by side; never narrower than the menu's own width.
    const IRoot* root = Root();
    for (TRectangle* panel : panels) {
        if (!root) break;
        float need = 0;
        for (int i = 0; i < panel->ChildrenCount(); ++i) {
            auto* item = dynamic_cast<TRectangle*>(panel->Children(i));
            TLabel* shortcut = item && HasRole(item, RoleTag::Item) ? PartOf(item, RoleTag::Shortcut) : nullptr;
            if (!shortcut) continue;
            const TTheme& theme = root->Theme();
            const float keys = std::ceil(TCanvas::MeasureTextAlone(shortcut->Text(), shortcut->EffectiveFont(theme)).X);
            shortcut->SetWidth(keys);
            float text = 0;
            if (TLabel* label = TextLabelOf(item))
                text = std::ceil(TCanvas::MeasureTextAlone(label->Text(), label->EffectiveFont(theme)).X);
            const TImage* picture = PictureOf(item);
            const float left = picture ? picture->Width() + picture->Margins().Left() + picture->Margins().Right() : 0;
            const float gap = 24;  // between the text and its keys
            need = std::max(need, item->Padding().Left() + left + text + gap + keys + shortcut->Margins().Left() +
                                      shortcut->Margins().Right() + item->Padding().Right() + item->Margins().Left() +
                                      item->Margins().Right());
        }
        const float width = need + panel->Padding().Left() + panel->Padding().Right();
        if (width > panel->Width()) panel->SetWidth(std::ceil(width));
    }

    // What reaches each item from the keyboard, for assistive technologies:
    // its letter, the letters from the bar down to it, its shortcut.
    auto keyOf = [&k](const TControl* item) {
        for (const TMenuItemKinds::TItemKey& e : k.itemKeys)
            if (e.item == item) return e.key;
        return vkNone;
    };
    for (TRectangle* item : items) {
        const TKeyCode own = keyOf(item);
        std::string path;
        if (own != vkNone) {
            path = LowerKey(own);
            const TControl* at = item;
            for (int guard = 0; guard < 64 && !path.empty(); ++guard) {
                auto* panel = dynamic_cast<TRectangle*>(at->Parent());
                TControl* opener = panel && HasRole(panel, RoleTag::Panel)
                                       ? dynamic_cast<TControl*>(FindComponent(TrimControlChars(panel->TagString())))
                                       : nullptr;
                if (HasRole(opener, RoleTag::MenuBarItem)) {
                    TKeyCode barKey = vkNone;
                    for (const TMenuKey& m : f_MenuKeys)
                        if (m.label == opener) barKey = m.key;
                    if (barKey == vkNone) {
                        path.clear();
                    } else {
                        path.insert(0, ":");
                        path.insert(0, LowerKey(barKey));
                        path.insert(0, "<Alt>");
                    }
                    break;
                }
                const TKeyCode openerKey = opener ? keyOf(opener) : vkNone;
                if (openerKey == vkNone) {
                    path.clear();
                } else {
                    path.insert(0, ":");
                    path.insert(0, LowerKey(openerKey));
                }
                at = opener;
            }
        }
        std::string accelerator;
        for (const TMenuItemKinds::TItemShortcut& e : k.shortcuts)
            if (e.item == item) accelerator = ShortcutAccelerator(e.shortcut);
        // AT-SPI's form: the key in the open panel; the keys from the bar; the shortcut.
        std::string binding;
        if (own != vkNone || !accelerator.empty()) {
            if (own != vkNone) binding = LowerKey(own);
            binding += ';';
            binding += path;
            binding += ';';
            binding += accelerator;
        }
        item->SetAccessibleKeyBinding(binding);
    }
}

void TfraTitleBar::ToggleChosenItem(TControl* item) {
    TLabel* mark = item ? MarkOf(item) : nullptr;
    if (!mark) return;
    // A radio item chosen again stays the one checked.
    const bool radio = HasRole(mark, RoleTag::RadioMark);
    SetItemChecked(item->Name(), radio || !mark->Visible());
}

bool TfraTitleBar::IsItemChecked(std::string_view name) const {
    auto* item = dynamic_cast<TRectangle*>(const_cast<TfraTitleBar*>(this)->FindComponent(std::string(name)));
    const TLabel* mark = HasRole(item, RoleTag::Item) ? MarkOf(item) : nullptr;
    return mark && mark->Visible();
}

void TfraTitleBar::SetItemChecked(std::string_view name, bool checked) {
    auto* item = dynamic_cast<TRectangle*>(FindComponent(std::string(name)));
    TLabel* mark = HasRole(item, RoleTag::Item) ? MarkOf(item) : nullptr;
    if (!mark) return;
    if (checked && HasRole(mark, RoleTag::RadioMark)) {
        const std::string group = RoleKey(mark->TagString());
        const int count = ComponentCount();
        for (int i = 0; i < count; ++i)
            if (auto* other = dynamic_cast<TLabel*>(Components(i));
                other && other != mark && HasRole(other, RoleTag::RadioMark) && RoleKey(other->TagString()) == group)
                other->SetVisible(false);
    }
    mark->SetVisible(checked);
}

void TfraTitleBar::SetItemEnabled(std::string_view name, bool enabled) {
    auto* item = dynamic_cast<TRectangle*>(FindComponent(std::string(name)));
    if (!HasRole(item, RoleTag::Item) || item->Enabled() == enabled) return;
    item->SetEnabled(enabled);
    item->SetOpacity(enabled ? 1.0f : kDisabledItemOpacity);
    if (enabled) return;
    // Lit by the pointer or the keyboard, it goes dark; the keys start over.
    if (f_LitItem == item) PutItemAtRest(item);
    if (f_KeyItem == item) f_KeyItem = nullptr;
}

bool TfraTitleBar::IsItemEnabled(std::string_view name) const {
    auto* item = dynamic_cast<TRectangle*>(const_cast<TfraTitleBar*>(this)->FindComponent(std::string(name)));
    return HasRole(item, RoleTag::Item) && item->Enabled();
}

std::string TfraTitleBar::ItemShortcut(std::string_view name) const {
    auto* item = dynamic_cast<TRectangle*>(const_cast<TfraTitleBar*>(this)->FindComponent(std::string(name)));
    const TLabel* shortcut = HasRole(item, RoleTag::Item) ? PartOf(item, RoleTag::Shortcut) : nullptr;
    return shortcut && shortcut->Visible() ? shortcut->Text() : std::string();
}

// The item's shortcut label is made as the builder makes one, or hidden
// for none; the panel's width and the key binding follow (SetUpItemKinds).
void TfraTitleBar::SetItemShortcut(std::string_view name, std::string_view keys) {
    auto* item = dynamic_cast<TRectangle*>(FindComponent(std::string(name)));
    if (!HasRole(item, RoleTag::Item)) return;
    std::optional<TShortcut> parsed;
    if (!keys.empty()) {
        parsed = ParseShortcut(keys);
        if (!parsed)
            throw ELayoutError(ParseError{std::string(name), 0, 0, "'" + std::string(keys) + "' is no shortcut"});
    }
    std::erase_if(fKinds->shortcuts, [item](const TMenuItemKinds::TItemShortcut& e) { return !e.item || e.item == item; });
    TLabel* label = PartOf(item, RoleTag::Shortcut);
    if (!label && parsed) {
        label = new TLabel(this);
        label->SetName(std::string(name) + "Shortcut");
        label->SetStyleName(RoleTag::Shortcut);
        label->SetParent(item);
        label->SetAlign(f_RightToLeft ? TAlignLayout::Left : TAlignLayout::Right);
        label->Margins().SetRight(f_RightToLeft ? 0 : 6);
        label->Margins().SetLeft(f_RightToLeft ? 6 : 0);
        label->SetStyledSettings(TStyledSetting::Family | TStyledSetting::Size | TStyledSetting::Style);
        label->TextSettings().SetFontColor(ShortcutColor());
        label->TextSettings().SetHorzAlign(f_RightToLeft ? TTextAlign::Leading : TTextAlign::Trailing);
        label->SetHitTest(false);
        label->SetLocked(true);
    }
    if (!label) return;
    label->SetVisible(parsed.has_value());
    if (parsed) {
        label->SetText(ShortcutText(*parsed));
        TMenuItemKinds::TItemShortcut& e = fKinds->shortcuts.emplace_back();
        e.item = item;
        e.shortcut = *parsed;
    }
    SetUpItemKinds();
    item->Realign();
}

// An item its shortcut reaches: shown and enabled, and so is every item
// and menu-bar label it opens from.
bool TfraTitleBar::ChooseByShortcut(TKeyCode key, TShiftState shift) {
    if (key == vkNone || OpenTopPanel()) return false;
    auto reachable = [this](TControl* item) {
        TControl* at = item;
        for (int guard = 0; guard < 64 && at; ++guard) {
            if (!at->Visible() || at->Collapsed() || !at->Enabled()) return false;
            if (HasRole(at, RoleTag::MenuBarItem)) return true;
            auto* panel = dynamic_cast<TRectangle*>(at->Parent());
            if (!HasRole(panel, RoleTag::Panel) || !panel->Enabled()) return false;
            at = dynamic_cast<TControl*>(FindComponent(TrimControlChars(panel->TagString())));
        }
        return false;
    };
    for (const TMenuItemKinds::TItemShortcut& e : fKinds->shortcuts)
        if (e.item && ShortcutMatches(e.shortcut, key, shift) && reachable(e.item)) {
            ChooseItem(e.item);
            return true;
        }
    return false;
}

bool TfraTitleBar::MenuLetterKey(TKeyCode key, const std::vector<TRectangle*>& stops) {
    for (TRectangle* stop : stops)
        for (const TMenuItemKinds::TItemKey& e : fKinds->itemKeys)
            if (e.item == stop && e.key == key) {
                if (CascadeOf(stop))
                    OpenCascade(stop);
                else
                    ChooseItem(stop);
                return true;
            }
    return false;
}

bool TfraTitleBar::MenuBarLetterKey(TKeyCode key) {
    for (const TMenuKey& m : f_MenuKeys)
        if (m.key == key && m.label && m.label->Shown() && m.label->Enabled()) {
            OpenMenuOf(m.label);
            return true;
        }
    return false;
}

// Menu-bar labels show their keys while Alt is held; items while Alt is
// held or while the menu is the keyboard's. A label whose text lacks its
// letter (文件 for F) shows it after the text, "文件(F)", and is read by
// its own text meanwhile.
void TfraTitleBar::ShowAccessKeys() {
    TMenuItemKinds& k = *fKinds;
    const bool bar = f_AltDown;
    const bool items = bar || (f_KeyBar && f_KeyBarPresses == PointerPresses());
    if (bar != k.barKeysShown) {
        k.barKeysShown = bar;
        if (bar) {
            for (const TMenuKey& m : f_MenuKeys) {
                if (!m.label) continue;
                TMenuItemKinds::TShownBarKey& shown = k.barKeys.emplace_back();
                shown.label = m.label;
                shown.text = m.label->Text();
                shown.width = m.label->Width();
                int at = LetterIn(shown.text, m.key);
                if (at < 0) {
                    if (!m.label->AccessibleNameGiven()) {
                        m.label->SetAccessibleName(m.label->AccessibleName());
                        shown.named = true;
                    }
                    at = int(shown.text.size()) + 1;
                    m.label->SetText(shown.text + "(" + char(m.key) + ")");
                }
                m.label->TextSettings().SetUnderlineAt(at);
            }
        } else {
            for (TMenuItemKinds::TShownBarKey& shown : k.barKeys) {
                TLabel* label = shown.label;
                if (!label) continue;
                label->TextSettings().SetUnderlineAt(-1);
                if (label->Text() == shown.text) continue;
                label->SetText(shown.text);
                label->SetWidth(shown.width);
                if (shown.named) label->ResetAccessibleName();
            }
            k.barKeys.clear();
        }
    }
    if (items != k.itemKeysShown) {
        k.itemKeysShown = items;
        for (const TMenuItemKinds::TItemKey& e : k.itemKeys)
            if (e.label) e.label->TextSettings().SetUnderlineAt(items ? e.at : -1);
    }
}

void TfraTitleBar::ItemKindStates(const TControl* item, TAccessibleState& states) const {
    const TLabel* mark = MarkOf(item);
    if (!mark) return;
    states |= TAccessibleState::Checkable;
    if (mark->Visible()) states |= TAccessibleState::Checked;
}

}  // namespace vostrel
