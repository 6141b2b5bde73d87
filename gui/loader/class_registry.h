#pragma once
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <variant>
#include "gui/core/events.h"
#include "gui/core/layout_parser.h"

namespace vostrel {

class TComponent;
class TResourceStore;

/// Raised by a property setter for a value it cannot take; the loader adds
/// the resource name and the value's position.
class ELayoutValue : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Raised when layout data cannot be loaded; what() is "name:line:col: message".
class ELayoutError : public std::runtime_error {
public:
    /// The error e, whose ToString is what().
    explicit ELayoutError(ParseError e) : std::runtime_error(e.ToString()), fError(std::move(e)) {}
    /// Where the data is wrong, and what is wrong.
    const ParseError& Error() const { return fError; }

private:
    ParseError fError;
};

/// What a setter may need besides the value: the object whose handlers the
/// layout binds, pictures, and fix-ups that must wait for later objects.
struct TLoadContext {
    /// The component being loaded (the form or frame); handlers bind to it.
    TComponent* root = nullptr;
    /// Its registered class name.
    std::string rootClass;
    /// The registry the data is read against.
    const class TClassRegistry* registry = nullptr;
    /// Where pictures come from.
    const TResourceStore* resources = nullptr;
    /// Runs apply with the component of that name once every object is made (a
    /// property that names a later object).
    std::function<void(std::string name, std::function<void(TComponent*)> apply)> resolveLater;
};

/// Sets one property of a component from a layout value; throws ELayoutValue
/// for a value it cannot take.
using TPropertySetter = std::function<void(TComponent&, const LayoutValue&, TLoadContext&)>;
/// Makes a component of a class, owned by owner.
using TComponentFactory = std::function<TComponent*(TComponent* owner)>;
/// A published handler: the code part of one of the three event shapes.
using TPublishedMethod = std::variant<TNotifyEvent::Code, TMouseEvent::Code, TMouseMoveEvent::Code, TKeyEvent::Code>;

/// Classes by name: how to make one, how to set its properties by path, and
/// which handlers it publishes for layout data to bind.
class TClassRegistry {
public:
    /// One registered class.
    struct ClassInfo {
        /// The class's name in layout data.
        std::string name;
        /// The registered class it derives from; empty for none.
        std::string parent;
        /// Makes an object of it; empty for a class that cannot be made.
        TComponentFactory factory;
        /// The setters by property path ("Position.X").
        std::map<std::string, TPropertySetter> properties;
        /// Paths a base class takes that this class does not use, each with
        /// the reason the loader gives when layout data sets one.
        std::map<std::string, std::string> refused;
        /// The handlers it publishes, by name.
        std::map<std::string, TPublishedMethod> methods;
        /// Tests that an object is of this class or a descendant.
        std::function<bool(const TComponent&)> isInstance;
    };

    template <typename T>
    /// Registers class T under name, deriving from parent; factory makes one
    /// (empty for a class layout data cannot create).
    ClassInfo& Register(const std::string& name, const std::string& parent, TComponentFactory factory = {}) {
        ClassInfo& info = fClasses[name];
        info.name = name;
        info.parent = parent;
        info.factory = std::move(factory);
        info.isInstance = [](const TComponent& c) { return dynamic_cast<const T*>(&c) != nullptr; };
        return info;
    }
    /// The class of that name, or nullptr.
    const ClassInfo* Find(const std::string& name) const;
    /// The setter for a path, from the class or its nearest ancestor that
    /// has it; or, where a class on the way refuses the path, why.
    struct TPropertyLookup {
        /// The setter, or nullptr.
        const TPropertySetter* setter = nullptr;
        /// Why the path is refused, or nullptr.
        const std::string* refusal = nullptr;
    };
    /// See TPropertyLookup.
    TPropertyLookup LookupProperty(const std::string& className, const std::string& path) const;
    /// The setter for a path, from the class or an ancestor; nullptr when none
    /// has it or one refuses it.
    const TPropertySetter* FindProperty(const std::string& className, const std::string& path) const {
        return LookupProperty(className, path).setter;
    }
    /// The published handler of that name, from the class or an ancestor; nullptr
    /// when none.
    const TPublishedMethod* FindMethod(const std::string& className, const std::string& method) const;
    /// Every registered class, by name.
    const std::map<std::string, ClassInfo>& Classes() const { return fClasses; }
    /// The most derived registered class that the object is an instance of.
    const ClassInfo* ClassOf(const TComponent& c) const;

private:
    std::map<std::string, ClassInfo> fClasses;
};

/// The registry with every class of the GUI layer (each family registers
/// its own, gui_classes.h); programs add their own.
TClassRegistry& ClassRegistry();

// Helpers for setters.
/// The value as a number.
double ValueNumber(const LayoutValue& v);
/// The value as a boolean (True, False); throws ELayoutValue for anything else.
bool ValueBool(const LayoutValue& v);
/// The value as a string.
const std::string& ValueString(const LayoutValue& v);
/// The value as an identifier.
const std::string& ValueIdent(const LayoutValue& v);
/// The value as a colour (ARGB): a number or a colour name.
uint32_t ValueColor(const LayoutValue& v);

template <typename E>
/// The enumerator named by an identifier value, from names.
E ValueEnum(const LayoutValue& v, std::initializer_list<std::pair<const char*, E>> names) {
    const std::string& id = ValueIdent(v);
    for (auto& [n, e] : names)
        if (id == n) return e;
    throw ELayoutValue("unknown value '" + id + "'");
}

template <typename T>
/// The set of flags named by a set value ([A, B]), from names.
T ValueSet(const LayoutValue& v, std::initializer_list<std::pair<const char*, T>> names) {
    if (v.kind != LayoutValue::Kind::Set) throw ELayoutValue("expected a set like [A, B]");
    T result{};
    for (const LayoutValue& item : v.items) {
        bool found = false;
        for (auto& [n, bit] : names)
            if (item.text == n) {
                result = T(result | bit);
                found = true;
            }
        if (!found) throw ELayoutValue("unknown set member '" + item.text + "'");
    }
    return result;
}

}  // namespace vostrel
