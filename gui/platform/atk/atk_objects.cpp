/*
 * Defines the GObject types that stand for accessible nodes in ATK, and the callbacks that answer
 * ATK's questions. Every node object is a VsAccessible holding only its node's id. Each callback
 * looks the node up again in the current bridge's snapshot through NodeOf, so answers follow the
 * last pass, and a node that left reads as defunct. The subtypes add interfaces (action, value,
 * text with editable text, window, selection), and TypeFor picks one type per node. VsApplication
 * is the root above the frame, and VsUtil's class init points ATK's global root, toolkit name and
 * key listener hooks at this code. Values, text edits, selections and caret moves go to the
 * controls at once; clicks are queued on the bridge.
 */
#include "gui/platform/atk/internal/atk_objects.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "gui/core/strings.h"
#include "gui/controls/control.h"
#include "gui/controls/edit.h"
#include "gui/platform/atk/internal/atk_bridge.h"

#ifdef VOSTREL_HAVE_X11
// Xlib's header is not included for this one lookup: its macros (None) clash.
extern "C" char* XKeysymToString(unsigned long keysym);
#endif

using vostrel::TAccessibleNode;
using vostrel::TAccessibleRole;
using vostrel::TAccessibleState;
using vostrel::TAtkBridge;

extern "C" {
// The ATK object comes first, so any subtype's pointer can be cast back to read the id of the node
// it stands for.
struct VsAccessible {
    AtkObject parent;
    const void* id;
};
struct VsAccessibleClass {
    AtkObjectClass parent_class;
};
// Every subtype shares the base layout; they differ only in the interfaces registered for them
// further down.
typedef VsAccessible VsActionAccessible;
typedef VsAccessibleClass VsActionAccessibleClass;
typedef VsAccessible VsValueAccessible;
typedef VsAccessibleClass VsValueAccessibleClass;
typedef VsAccessible VsTextAccessible;
typedef VsAccessibleClass VsTextAccessibleClass;
typedef VsAccessible VsFrameAccessible;
typedef VsAccessibleClass VsFrameAccessibleClass;
typedef VsAccessible VsMenuBarAccessible;
typedef VsAccessibleClass VsMenuBarAccessibleClass;
// The application object keeps no state: its children and name are read from the current bridge.
struct VsApplication {
    AtkObject parent;
};
struct VsApplicationClass {
    AtkObjectClass parent_class;
};
// A subclass of AtkUtil that only serves to run vs_util_class_init.
struct VsUtil {
    AtkUtil parent;
};
struct VsUtilClass {
    AtkUtilClass parent_class;
};
}

namespace {

// The bridge and the node an object stands for; null when the node has left
// the tree (the object is then defunct) or the bridge is gone.
const TAccessibleNode* NodeOf(gpointer object) {
    // A missing bridge and an id absent from the snapshot both give null.
    TAtkBridge* b = TAtkBridge::Current();
    return b ? b->Node(reinterpret_cast<VsAccessible*>(object)->id) : nullptr;
}
TAtkBridge::TExtents ExtentsOf(gpointer object, AtkCoordType type) {
    TAtkBridge* b = TAtkBridge::Current();
    const TAccessibleNode* n = NodeOf(object);
    if (!b || !n) return {};
    TAtkBridge::TExtents e = b->Extents(*n, type == ATK_XY_SCREEN);
    // Parent-relative extents are the difference of two window-relative ones: a child at 40,30
    // inside a panel at 10,10 answers 30,20. The frame, having no parent, keeps window
    // coordinates.
    if (type == ATK_XY_PARENT && n->parent >= 0) {
        const auto p = b->Extents(b->Tree().Nodes()[size_t(n->parent)], false);
        e.x -= p.x;
        e.y -= p.y;
    }
    return e;
}

// ---- AtkObject ------------------------------------------------------------

gint NChildren(AtkObject* o) {
    // A defunct object reports no children.
    const TAccessibleNode* n = NodeOf(o);
    return n ? gint(n->children.size()) : 0;
}
AtkObject* RefChild(AtkObject* o, gint i) {
    const TAccessibleNode* n = NodeOf(o);
    // An out-of-range index gives null. The object returned carries a new reference, which the
    // caller owns as ref_child requires.
    if (!n || i < 0 || size_t(i) >= n->children.size()) return nullptr;
    const auto& child = TAtkBridge::Current()->Tree().Nodes()[size_t(n->children[size_t(i)])];
    AtkObject* c = TAtkBridge::Current()->Object(child.id);
    return c ? ATK_OBJECT(g_object_ref(c)) : nullptr;
}
gint IndexInParent(AtkObject* o) {
    const TAccessibleNode* n = NodeOf(o);
    if (!n) return -1;
    if (n->parent < 0) return 0;  // the frame, the application's one child
    const auto& siblings = TAtkBridge::Current()->Tree().Nodes()[size_t(n->parent)].children;
    // NodeOf returns a pointer into the snapshot's vector, so the node's own index is its distance
    // from the start of that vector.
    const int self = int(n - TAtkBridge::Current()->Tree().Nodes().data());
    const auto it = std::find(siblings.begin(), siblings.end(), self);
    return it == siblings.end() ? -1 : gint(it - siblings.begin());
}
AtkStateSet* RefStateSet(AtkObject* o) {
    AtkStateSet* set = atk_state_set_new();
    const TAccessibleNode* n = NodeOf(o);
    if (!n) {
        atk_state_set_add_state(set, ATK_STATE_DEFUNCT);
        return set;
    }
    // Walks each single bit of the state set up to Vertical and adds its ATK counterpart. Bits
    // without one are skipped, and bit != 0 stops the loop should the shift run past the top.
    for (uint32_t bit = 1; bit != 0 && bit <= uint32_t(TAccessibleState::Vertical); bit <<= 1)
        if (uint32_t(n->states) & bit)
            if (AtkStateType t = vostrel::AtkStateFor(TAccessibleState(bit)); t != ATK_STATE_INVALID)
                atk_state_set_add_state(set, t);
    return set;
}
AtkAttributeSet* Attributes(AtkObject*) {
    // A single attribute, toolkit=vostrel; the list and both strings are allocated with GLib for
    // the caller to free.
    auto* a = static_cast<AtkAttribute*>(g_malloc(sizeof(AtkAttribute)));
    a->name = g_strdup("toolkit");
    a->value = g_strdup("vostrel");
    return g_slist_append(nullptr, a);
}

// ---- Component --------------------------------------------------------------

void GetExtents(AtkComponent* c, gint* x, gint* y, gint* w, gint* h, AtkCoordType type) {
    const auto e = ExtentsOf(c, type);
    // Null out-pointers are skipped; a defunct object answers all zeros.
    if (x) *x = e.x;
    if (y) *y = e.y;
    if (w) *w = e.w;
    if (h) *h = e.h;
}
AtkLayer GetLayer(AtkComponent* c) {
    const TAccessibleNode* n = NodeOf(c);
    // The frame is on the window layer and every other node on the widget layer.
    return n && n->parent < 0 ? ATK_LAYER_WINDOW : ATK_LAYER_WIDGET;
}
// The deepest showing descendant under the point: what mouse review reads.
AtkObject* RefAtPoint(AtkComponent* c, gint x, gint y, AtkCoordType type) {
    const TAccessibleNode* n = NodeOf(c);
    if (!n) return nullptr;
    TAtkBridge* b = TAtkBridge::Current();
    // Children are tried last first, so the last showing child covering the point wins. Each level
    // then recurses and returns the deepest hit, or the child itself when nothing below it
    // contains the point.
    for (auto it = n->children.rbegin(); it != n->children.rend(); ++it) {
        const TAccessibleNode& k = b->Tree().Nodes()[size_t(*it)];
        if (!(uint32_t(k.states) & uint32_t(TAccessibleState::Showing))) continue;
        AtkObject* ko = b->Object(k.id);
        if (!ko) continue;
        const auto e = ExtentsOf(ko, type);
        // Extents are half-open: a point on the right or bottom edge belongs to the neighbour
        // there.
        if (x < e.x || y < e.y || x >= e.x + e.w || y >= e.y + e.h) continue;
        AtkObject* deeper = RefAtPoint(ATK_COMPONENT(ko), x, y, type);
        return deeper ? deeper : ATK_OBJECT(g_object_ref(ko));
    }
    return nullptr;
}
void ComponentInit(AtkComponentIface* i) {
    i->get_extents = GetExtents;
    i->get_layer = GetLayer;
    i->ref_accessible_at_point = RefAtPoint;
}

// ---- Action -------------------------------------------------------------------

gint NActions(AtkAction*) { return 1; }
const gchar* ActionName(AtkAction*, gint i) { return i == 0 ? "click" : nullptr; }
gboolean DoAction(AtkAction* a, gint i) {
    if (i != 0 || !NodeOf(a)) return FALSE;
    // Queued, not run: the click happens in the bridge's next Update, outside this ATK call, so
    // TRUE means only that it was queued.
    TAtkBridge::Current()->QueueClick(reinterpret_cast<VsAccessible*>(a)->id);
    return TRUE;
}
// The keys that reach the control (TControl::AccessibleKeyBinding); kept
// by the snapshot, as a name is.
const gchar* KeyBinding(AtkAction* a, gint i) {
    const TAccessibleNode* n = NodeOf(a);
    // Only action 0 has a binding, and an empty binding answers null.
    return i == 0 && n && !n->keyBinding.empty() ? n->keyBinding.c_str() : nullptr;
}
void ActionInit(AtkActionIface* i) {
    i->get_n_actions = NActions;
    i->get_name = ActionName;
    i->get_keybinding = KeyBinding;
    i->do_action = DoAction;
}

// ---- Value --------------------------------------------------------------------

// No text beside the number: atk-bridge 2.46 asks for it when it reads the
// current value and never frees it.
void GetValueAndText(AtkValue* v, gdouble* value, gchar** text) {
    const TAccessibleNode* n = NodeOf(v);
    // No node, or a node without a value, reads as 0.
    if (value) *value = n && n->value ? n->value->current : 0;
    if (text) *text = nullptr;
}
AtkRange* GetRange(AtkValue* v) {
    const TAccessibleNode* n = NodeOf(v);
    // The range has no description; its reference goes to the caller.
    return n && n->value ? atk_range_new(n->value->minimum, n->value->maximum, nullptr) : nullptr;
}
gdouble GetIncrement(AtkValue* v) {
    const TAccessibleNode* n = NodeOf(v);
    return n && n->value ? n->value->step : 0;
}
// Set at once, so that reading it back answers the new value; the change
// is announced with the pass's snapshot.
void SetValue(AtkValue* v, gdouble value) {
    // The value goes to the control through SetAccessibleValue; a defunct object ignores the
    // request.
    if (!NodeOf(v)) return;
    if (vostrel::TControl* c = TAtkBridge::Current()->Control(reinterpret_cast<VsAccessible*>(v)->id))
        c->SetAccessibleValue(value);
}
void ValueInit(AtkValueIface* i) {
    i->get_value_and_text = GetValueAndText;
    i->get_range = GetRange;
    i->get_increment = GetIncrement;
    i->set_value = SetValue;
}

// ---- Text and EditableText: offsets are characters, TEdit counts bytes ---------

vostrel::TEdit* EditOf(gpointer o) {
    // dynamic_cast gives null for a control that is not a TEdit, so the text callbacks then answer
    // as for an empty entry.
    if (!NodeOf(o)) return nullptr;
    return dynamic_cast<vostrel::TEdit*>(TAtkBridge::Current()->Control(reinterpret_cast<VsAccessible*>(o)->id));
}
// Counted as the accessible tree counts its events' offsets.
glong Chars(const std::string& s) { return vostrel::CharCount(s); }
size_t Bytes(const std::string& s, glong chars) {
    // Out-of-range counts are clamped into the string. In "añb" (4 bytes, 3 characters), 5
    // characters clamp to 3, which is byte 4, and 2 characters give byte 3.
    chars = std::clamp<glong>(chars, 0, Chars(s));
    return size_t(g_utf8_offset_to_pointer(s.c_str(), chars) - s.c_str());
}
glong CharsBefore(const std::string& s, size_t bytes) {
    // The reverse conversion: only the first bytes are counted, so an offset inside a character
    // does not count that character.
    return vostrel::CharCount(std::string_view(s).substr(0, bytes));
}

gchar* GetText(AtkText* t, gint start, gint end) {
    vostrel::TEdit* e = EditOf(t);
    if (!e) return g_strdup("");
    const std::string& s = e->Text();
    // An end below zero means to the end of the text, and an end before start gives an empty
    // string.
    const size_t from = Bytes(s, start), to = end < 0 ? s.size() : Bytes(s, end);
    return g_strndup(s.c_str() + from, to > from ? to - from : 0);
}
gint CharacterCount(AtkText* t) {
    vostrel::TEdit* e = EditOf(t);
    return e ? gint(Chars(e->Text())) : 0;
}
gint CaretOffset(AtkText* t) {
    vostrel::TEdit* e = EditOf(t);
    // With no edit the caret is -1, meaning none.
    return e ? gint(CharsBefore(e->Text(), e->CaretPosition())) : -1;
}
gunichar CharacterAt(AtkText* t, gint offset) {
    vostrel::TEdit* e = EditOf(t);
    // An offset outside the text gives character 0.
    if (!e || offset < 0 || offset >= Chars(e->Text())) return 0;
    return g_utf8_get_char(e->Text().c_str() + Bytes(e->Text(), offset));
}
// The piece of the entry around a character offset, as a screen reader asks
// for it when the caret moves: the character, the word (with the spaces
// after it, up to the next word) or the whole line.
gchar* StringAt(AtkText* t, gint offset, AtkTextGranularity granularity, gint* start, gint* end) {
    *start = *end = 0;
    vostrel::TEdit* e = EditOf(t);
    if (!e) return g_strdup("");
    const std::string& s = e->Text();
    const gint n = gint(Chars(s));
    // Any granularity other than character or word answers the whole entry, 0 to n.
    gint from = 0, to = n;
    if (granularity == ATK_TEXT_GRANULARITY_CHAR) {
        // Outside the text the answer is empty, with both offsets clamped to the text's ends.
        if (offset < 0 || offset >= n) {
            *start = *end = std::clamp(offset, 0, n);
            return g_strdup("");
        }
        from = offset;
        to = offset + 1;
    } else if (granularity == ATK_TEXT_GRANULARITY_WORD) {
        // A word runs from where one begins to where the next begins.
        auto space = [&](gint i) { return g_unichar_isspace(g_utf8_get_char(s.c_str() + Bytes(s, i))) != 0; };
        // A word begins at a non-space character that is first in the text or follows a space; the
        // i < n guard makes the end never a beginning.
        auto begins = [&](gint i) { return i < n && !space(i) && (i == 0 || space(i - 1)); };
        // Worked example in "ab  cd": offset 3, a space, walks back to 0 and forward to 4, giving
        // "ab  ". Offset 4 is itself a beginning, and to runs from 5 to the end, giving "cd".
        from = std::clamp(offset, 0, n);
        while (from > 0 && !begins(from)) --from;
        to = std::min(from + 1, n);
        while (to < n && !begins(to)) ++to;
    }
    *start = from;
    *end = to;
    // Character offsets become byte offsets only here, to cut the text.
    const size_t a = Bytes(s, from), b = Bytes(s, to);
    return g_strndup(s.c_str() + a, b - a);
}

// The older form of the same question, still what some readers ask.
gchar* TextAt(AtkText* t, gint offset, AtkTextBoundary boundary, gint* start, gint* end) {
    // Line, sentence and any other boundary get the whole-entry answer.
    AtkTextGranularity g = ATK_TEXT_GRANULARITY_LINE;
    if (boundary == ATK_TEXT_BOUNDARY_CHAR) g = ATK_TEXT_GRANULARITY_CHAR;
    // Both word boundaries give the same start-to-start word.
    if (boundary == ATK_TEXT_BOUNDARY_WORD_START || boundary == ATK_TEXT_BOUNDARY_WORD_END) g = ATK_TEXT_GRANULARITY_WORD;
    return StringAt(t, offset, g, start, end);
}

gint NSelections(AtkText* t) {
    vostrel::TEdit* e = EditOf(t);
    // The edit's one selection counts only when it is not empty.
    return e && e->SelLength() > 0 ? 1 : 0;
}
// The byte positions of the selection are turned into character offsets for start and end.
gchar* GetSelection(AtkText* t, gint i, gint* start, gint* end) {
    vostrel::TEdit* e = EditOf(t);
    if (!e || i != 0 || e->SelLength() == 0) return nullptr;
    *start = gint(CharsBefore(e->Text(), e->SelStart()));
    *end = gint(CharsBefore(e->Text(), e->SelStart() + e->SelLength()));
    return g_strdup(e->SelText().c_str());
}
gboolean SetCaretOffset(AtkText* t, gint offset) {
    vostrel::TEdit* e = EditOf(t);
    if (!e) return FALSE;
    // A collapsed selection at the offset moves the caret; an offset past the end lands at the
    // end.
    const size_t at = Bytes(e->Text(), offset);
    e->SetSelection(at, at);
    return TRUE;
}
// One selection at most, as the edit keeps one.
gboolean SetSelection(AtkText* t, gint i, gint start, gint end) {
    vostrel::TEdit* e = EditOf(t);
    if (!e || i != 0) return FALSE;
    // Start and end are converted separately and passed in the order given.
    e->SetSelection(Bytes(e->Text(), start), Bytes(e->Text(), end));
    return TRUE;
}
// Adding a selection replaces the single one the edit keeps.
gboolean AddSelection(AtkText* t, gint start, gint end) { return SetSelection(t, 0, start, end); }
gboolean RemoveSelection(AtkText* t, gint i) {
    vostrel::TEdit* e = EditOf(t);
    if (!e || i != 0) return FALSE;
    // Removing collapses the selection at the caret.
    e->SetSelection(e->CaretPosition(), e->CaretPosition());
    return TRUE;
}
void TextInit(AtkTextIface* i) {
    i->set_caret_offset = SetCaretOffset;
    i->set_selection = SetSelection;
    i->add_selection = AddSelection;
    i->remove_selection = RemoveSelection;
    i->get_text = GetText;
    i->get_character_count = CharacterCount;
    i->get_caret_offset = CaretOffset;
    i->get_character_at_offset = CharacterAt;
    i->get_string_at_offset = StringAt;
    // get_text_at_offset is deprecated in ATK, hence the suppressed warning.
    G_GNUC_BEGIN_IGNORE_DEPRECATIONS
    i->get_text_at_offset = TextAt;
    G_GNUC_END_IGNORE_DEPRECATIONS
    i->get_n_selections = NSelections;
    i->get_selection = GetSelection;
}

// Edits go as the user's own do (one line kept, OnChange raised).
void SetTextContents(AtkEditableText* t, const gchar* text) {
    // The whole text is replaced in one ReplaceRange, and a null text clears it.
    if (vostrel::TEdit* e = EditOf(t)) e->ReplaceRange(0, e->Text().size(), text ? text : "");
}
void InsertText(AtkEditableText* t, const gchar* text, gint length, gint* position) {
    vostrel::TEdit* e = EditOf(t);
    if (!e || !text || !position) return;
    // A negative length means the text ends at its NUL; otherwise exactly length bytes are taken.
    const std::string add = length < 0 ? std::string(text) : std::string(text, size_t(length));
    // The character position becomes a byte offset, and it is then moved past the characters
    // added, so it ends up right after the insertion.
    e->ReplaceRange(Bytes(e->Text(), *position), 0, add);
    *position += gint(Chars(add));
}
void DeleteText(AtkEditableText* t, gint start, gint end) {
    vostrel::TEdit* e = EditOf(t);
    if (!e) return;
    const std::string& s = e->Text();
    const size_t from = Bytes(s, start), to = end < 0 ? s.size() : Bytes(s, end);
    // An empty or reversed range changes nothing and raises nothing.
    if (to > from) e->ReplaceRange(from, to - from, "");
}
void EditableTextInit(AtkEditableTextIface* i) {
    i->set_text_contents = SetTextContents;
    i->insert_text = InsertText;
    i->delete_text = DeleteText;
}

// ---- Selection (the menu bar: its open menu is the selected child) --------------

std::vector<int> SelectedChildren(gpointer o) {
    // Expanded and Selected both count, so an open menu and a selected item are both selected
    // children. The indexes are positions among the node's children.
    std::vector<int> selected;
    const TAccessibleNode* n = NodeOf(o);
    if (!n) return selected;
    for (size_t i = 0; i < n->children.size(); ++i) {
        const auto& k = TAtkBridge::Current()->Tree().Nodes()[size_t(n->children[i])];
        if (uint32_t(k.states) & (uint32_t(TAccessibleState::Expanded) | uint32_t(TAccessibleState::Selected)))
            selected.push_back(int(i));
    }
    return selected;
}
gint SelectionCount(AtkSelection* s) { return gint(SelectedChildren(s).size()); }
gboolean IsChildSelected(AtkSelection* s, gint i) {
    const auto sel = SelectedChildren(s);
    return std::find(sel.begin(), sel.end(), i) != sel.end();
}
AtkObject* RefSelection(AtkSelection* s, gint i) {
    const auto sel = SelectedChildren(s);
    if (i < 0 || size_t(i) >= sel.size()) return nullptr;
    // The selection index is mapped to a child index, and RefChild adds the caller's reference.
    return RefChild(ATK_OBJECT(s), sel[size_t(i)]);
}
void SelectionInit(AtkSelectionIface* i) {
    i->get_selection_count = SelectionCount;
    i->is_child_selected = IsChildSelected;
    i->ref_selection = RefSelection;
}

// AtkWindow has no methods to fill in.
void WindowInit(AtkWindowIface*) {}

// ---- the application and ATK's root -------------------------------------------------

gint AppNChildren(AtkObject*) {
    TAtkBridge* b = TAtkBridge::Current();
    // The frame is the application's one child, present while the snapshot has any node.
    return b && !b->Tree().Nodes().empty() ? 1 : 0;
}
AtkObject* AppRefChild(AtkObject*, gint i) {
    TAtkBridge* b = TAtkBridge::Current();
    if (!b || i != 0 || b->Tree().Nodes().empty()) return nullptr;
    AtkObject* frame = b->Object(b->Tree().Nodes()[0].id);
    return frame ? ATK_OBJECT(g_object_ref(frame)) : nullptr;
}
const gchar* AppName(AtkObject*) {
    TAtkBridge* b = TAtkBridge::Current();
    return b ? b->ApplicationName() : "";
}

AtkObject* UtilRoot() {
    TAtkBridge* b = TAtkBridge::Current();
    // The root is owned by the bridge; no reference is added for the caller.
    return b ? b->Root() : nullptr;
}
// Key listeners (a screen reader's, through atk-bridge): every key goes to
// them before the program handles it.
struct TKeyListener {
    guint id;
    AtkKeySnoopFunc func;
    gpointer data;
};
std::vector<TKeyListener>& KeyListeners() {
    // Static, so listeners added while no bridge runs are kept and take effect when one starts.
    static std::vector<TKeyListener> listeners;
    return listeners;
}
guint AddKeyListener(AtkKeySnoopFunc func, gpointer data) {
    // Ids start at 1. A null function returns 0, which is never an id handed out.
    static guint lastId = 0;
    if (!func) return 0;
    KeyListeners().push_back({++lastId, func, data});
    if (TAtkBridge* b = TAtkBridge::Current()) b->KeyListenersChanged();
    return lastId;
}
void RemoveKeyListener(guint id) {
    // An unknown id removes nothing; the snoop is set again either way.
    std::erase_if(KeyListeners(), [id](const TKeyListener& l) { return l.id == id; });
    if (TAtkBridge* b = TAtkBridge::Current()) b->KeyListenersChanged();
}

const gchar* ToolkitName() { return "vostrel"; }
const gchar* ToolkitVersion() { return "1.0"; }

}  // namespace

extern "C" {
static void vs_accessible_class_init(VsAccessibleClass* k) {
    AtkObjectClass* a = ATK_OBJECT_CLASS(k);
    a->get_n_children = NChildren;
    a->ref_child = RefChild;
    a->get_index_in_parent = IndexInParent;
    a->ref_state_set = RefStateSet;
    a->get_attributes = Attributes;
}
static void vs_accessible_init(VsAccessible* self) { self->id = nullptr; }
static void vs_action_accessible_class_init(VsActionAccessibleClass*) {}
static void vs_action_accessible_init(VsActionAccessible*) {}
static void vs_value_accessible_class_init(VsValueAccessibleClass*) {}
static void vs_value_accessible_init(VsValueAccessible*) {}
static void vs_text_accessible_class_init(VsTextAccessibleClass*) {}
static void vs_text_accessible_init(VsTextAccessible*) {}
static void vs_frame_accessible_class_init(VsFrameAccessibleClass*) {}
static void vs_frame_accessible_init(VsFrameAccessible*) {}
static void vs_menu_bar_accessible_class_init(VsMenuBarAccessibleClass*) {}
static void vs_menu_bar_accessible_init(VsMenuBarAccessible*) {}
static void vs_application_class_init(VsApplicationClass* k) {
    ATK_OBJECT_CLASS(k)->get_n_children = AppNChildren;
    ATK_OBJECT_CLASS(k)->ref_child = AppRefChild;
    ATK_OBJECT_CLASS(k)->get_name = AppName;
}
static void vs_application_init(VsApplication*) {}
// atk_get_root() and the toolkit's name are read from ATK's own class
// struct, not from a subclass's: that is the one to fill in.
static void vs_util_class_init(VsUtilClass*) {
    auto* base = ATK_UTIL_CLASS(g_type_class_peek(ATK_TYPE_UTIL));
    base->get_root = UtilRoot;
    base->get_toolkit_name = ToolkitName;
    base->get_toolkit_version = ToolkitVersion;
    base->add_key_event_listener = AddKeyListener;
    base->remove_key_event_listener = RemoveKeyListener;
}
static void vs_util_init(VsUtil*) {}

// Each G_DEFINE macro generates a get_type function that registers its type on the first call. The
// subtypes derive from VsAccessible and add one interface each, or two for text.
G_DEFINE_TYPE_WITH_CODE(VsAccessible, vs_accessible, ATK_TYPE_OBJECT,
                        G_IMPLEMENT_INTERFACE(ATK_TYPE_COMPONENT, ComponentInit))
G_DEFINE_TYPE_WITH_CODE(VsActionAccessible, vs_action_accessible, vs_accessible_get_type(),
                        G_IMPLEMENT_INTERFACE(ATK_TYPE_ACTION, ActionInit))
G_DEFINE_TYPE_WITH_CODE(VsValueAccessible, vs_value_accessible, vs_accessible_get_type(),
                        G_IMPLEMENT_INTERFACE(ATK_TYPE_VALUE, ValueInit))
G_DEFINE_TYPE_WITH_CODE(VsTextAccessible, vs_text_accessible, vs_accessible_get_type(),
                        G_IMPLEMENT_INTERFACE(ATK_TYPE_TEXT, TextInit)
                            G_IMPLEMENT_INTERFACE(ATK_TYPE_EDITABLE_TEXT, EditableTextInit))
// AtkWindow has no methods: its activate and deactivate signals are what
// atk-bridge sends as window:activate and window:deactivate.
G_DEFINE_TYPE_WITH_CODE(VsFrameAccessible, vs_frame_accessible, vs_accessible_get_type(),
                        G_IMPLEMENT_INTERFACE(ATK_TYPE_WINDOW, WindowInit))
G_DEFINE_TYPE_WITH_CODE(VsMenuBarAccessible, vs_menu_bar_accessible, vs_accessible_get_type(),
                        G_IMPLEMENT_INTERFACE(ATK_TYPE_SELECTION, SelectionInit))
G_DEFINE_TYPE(VsApplication, vs_application, ATK_TYPE_OBJECT)
G_DEFINE_TYPE(VsUtil, vs_util, ATK_TYPE_UTIL)
}

namespace vostrel {

namespace {
// When a node fits several types, this order picks one: frame, entry, value, menu bar, then
// clickable. A clickable node with a value therefore gets the value interface and no action.
GType TypeFor(const TAccessibleNode& n) {
    if (n.role == TAccessibleRole::Frame) return vs_frame_accessible_get_type();
    if (n.role == TAccessibleRole::Entry) return vs_text_accessible_get_type();
    if (n.value) return vs_value_accessible_get_type();
    if (n.role == TAccessibleRole::MenuBar) return vs_menu_bar_accessible_get_type();
    if (n.clickable) return vs_action_accessible_get_type();
    return vs_accessible_get_type();
}
}  // namespace

// Taking the class reference runs vs_util_class_init, which installs the hooks on ATK's base util
// class; the reference is never dropped.
void HookAtkUtil() { g_type_class_ref(vs_util_get_type()); }

namespace {
std::string KeysymName(uint32_t keysym) {
#ifdef VOSTREL_HAVE_X11
    // Without X11, or for a keysym with no name, the name is empty.
    if (const char* name = XKeysymToString(keysym)) return name;
#endif
    return std::string();
}
}  // namespace

bool HasKeyListeners() { return !KeyListeners().empty(); }

bool SendKeyToListeners(const TRawKey& key) {
    AtkKeyEventStruct event{};
    event.type = key.press ? ATK_KEY_EVENT_PRESS : ATK_KEY_EVENT_RELEASE;
    event.state = key.modifiers;
    event.keyval = key.keysym;
    // atk-bridge sends the string as the event's name: the text typed, or
    // the keysym's name for a key that types none (as GTK sends them).
    std::string string = key.text.empty() ? KeysymName(key.keysym) : key.text;
    event.string = string.data();
    event.length = gint(key.text.size());
    event.keycode = key.keycode;
    event.timestamp = key.time;
    // Every listener is called, and the key counts as taken if any one of them returns TRUE.
    bool taken = false;
    // A listener may remove itself while called.
    for (const TKeyListener& l : std::vector(KeyListeners()))
        if (l.func(&event, l.data)) taken = true;
    return taken;
}

AtkObject* NewApplicationObject() {
    // The application root gets its role here; its name and children come from the class
    // callbacks.
    AtkObject* o = ATK_OBJECT(g_object_new(vs_application_get_type(), nullptr));
    atk_object_set_role(o, ATK_ROLE_APPLICATION);
    return o;
}

AtkObject* NewNodeObject(const TAccessibleNode& node) {
    auto* a = static_cast<VsAccessible*>(g_object_new(TypeFor(node), nullptr));
    // The id is the only state the object keeps: everything else is looked up by it, and the name
    // set below is refreshed on NameChanged.
    a->id = node.id;
    AtkObject* o = ATK_OBJECT(a);
    atk_object_set_role(o, AtkRoleFor(node.role));
    atk_object_set_name(o, node.name.c_str());
    return o;
}

bool SameInterfaces(AtkObject* object, const TAccessibleNode& node) {
    // Type and role must both match. The role is fixed at creation, so a role change alone also
    // makes Sync replace the object.
    return G_OBJECT_TYPE(object) == TypeFor(node) && atk_object_get_role(object) == AtkRoleFor(node.role);
}

const void* NodeIdOf(AtkObject* object) { return reinterpret_cast<VsAccessible*>(object)->id; }

// A role outside this list maps to unknown.
AtkRole AtkRoleFor(TAccessibleRole role) {
    switch (role) {
        case TAccessibleRole::None: return ATK_ROLE_UNKNOWN;
        case TAccessibleRole::Application: return ATK_ROLE_APPLICATION;
        case TAccessibleRole::Frame: return ATK_ROLE_FRAME;
        case TAccessibleRole::Panel: return ATK_ROLE_PANEL;
        case TAccessibleRole::Label: return ATK_ROLE_LABEL;
        case TAccessibleRole::Image: return ATK_ROLE_IMAGE;
        case TAccessibleRole::MenuBar: return ATK_ROLE_MENU_BAR;
        case TAccessibleRole::Menu: return ATK_ROLE_MENU;
        case TAccessibleRole::MenuItem: return ATK_ROLE_MENU_ITEM;
        case TAccessibleRole::Separator: return ATK_ROLE_SEPARATOR;
        case TAccessibleRole::PushButton: return ATK_ROLE_PUSH_BUTTON;
        case TAccessibleRole::CheckBox: return ATK_ROLE_CHECK_BOX;
        case TAccessibleRole::RadioButton: return ATK_ROLE_RADIO_BUTTON;
        case TAccessibleRole::ToggleButton: return ATK_ROLE_TOGGLE_BUTTON;
        case TAccessibleRole::Slider: return ATK_ROLE_SLIDER;
        case TAccessibleRole::ScrollBar: return ATK_ROLE_SCROLL_BAR;
        case TAccessibleRole::ProgressBar: return ATK_ROLE_PROGRESS_BAR;
        case TAccessibleRole::List: return ATK_ROLE_LIST;
        case TAccessibleRole::ListItem: return ATK_ROLE_LIST_ITEM;
        case TAccessibleRole::Entry: return ATK_ROLE_ENTRY;
        case TAccessibleRole::CheckMenuItem: return ATK_ROLE_CHECK_MENU_ITEM;
        case TAccessibleRole::RadioMenuItem: return ATK_ROLE_RADIO_MENU_ITEM;
    }
    return ATK_ROLE_UNKNOWN;
}

// Only single flags map; combined or unmapped values give ATK_STATE_INVALID, which every caller in
// these files skips.
AtkStateType AtkStateFor(TAccessibleState state) {
    switch (state) {
        case TAccessibleState::Showing: return ATK_STATE_SHOWING;
        case TAccessibleState::Visible: return ATK_STATE_VISIBLE;
        case TAccessibleState::Focused: return ATK_STATE_FOCUSED;
        case TAccessibleState::Focusable: return ATK_STATE_FOCUSABLE;
        case TAccessibleState::Expanded: return ATK_STATE_EXPANDED;
        case TAccessibleState::Expandable: return ATK_STATE_EXPANDABLE;
        case TAccessibleState::Selected: return ATK_STATE_SELECTED;
        case TAccessibleState::Selectable: return ATK_STATE_SELECTABLE;
        case TAccessibleState::Checked: return ATK_STATE_CHECKED;
        case TAccessibleState::Checkable: return ATK_STATE_CHECKABLE;
        case TAccessibleState::Sensitive: return ATK_STATE_SENSITIVE;
        case TAccessibleState::Enabled: return ATK_STATE_ENABLED;
        case TAccessibleState::Active: return ATK_STATE_ACTIVE;
        case TAccessibleState::Editable: return ATK_STATE_EDITABLE;
        case TAccessibleState::SingleLine: return ATK_STATE_SINGLE_LINE;
        case TAccessibleState::Horizontal: return ATK_STATE_HORIZONTAL;
        case TAccessibleState::Vertical: return ATK_STATE_VERTICAL;
        default: return ATK_STATE_INVALID;
    }
}

}  // namespace vostrel
