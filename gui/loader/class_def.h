#pragma once
#include <type_traits>
#include "gui/core/component.h"
#include "gui/loader/class_registry.h"
#include "gui/core/resource_store.h"
#include "gui/paint/bitmap.h"

namespace vostrel {

/// Fluent registration of one class: its properties by path and the
/// handlers it publishes. Setters receive the object as the class itself.
template <typename T>
class ClassDef {
public:
    /// Registers T as name deriving from parent; creatable false for one that
    /// layout data cannot make.
    ClassDef(TClassRegistry& r, const std::string& name, const std::string& parent, bool creatable = true)
        : fInfo(r.Register<T>(name, parent, creatable ? Factory() : TComponentFactory{})) {}

    template <typename F>
    /// Registers a property path with its setter, set(T&, value) or set(T&, value, context).
    ClassDef& Prop(const std::string& path, F set) {
        fInfo.properties[path] = [set](TComponent& c, const LayoutValue& v, TLoadContext& ctx) {
            if constexpr (std::is_invocable_v<F, T&, const LayoutValue&, TLoadContext&>)
                set(static_cast<T&>(c), v, ctx);
            else
                set(static_cast<T&>(c), v);
        };
        return *this;
    }

    /// Paths a base class registers that this class does not use: layout
    /// data that sets one fails to load, with the reason.
    template <typename Paths>
    ClassDef& Refuse(const Paths& paths, const std::string& why) {
        for (const char* p : paths) fInfo.refused[p] = why;
        return *this;
    }
    /// See the template above.
    ClassDef& Refuse(std::initializer_list<const char*> paths, const std::string& why) {
        return Refuse<std::initializer_list<const char*>>(paths, why);
    }

    /// Binds an event property to a handler the loading root publishes.
    template <typename E>
    ClassDef& Event(const char* path, E T::*event) {
        return Prop(path, [event](T& t, const LayoutValue& v, TLoadContext& ctx) {
            t.*event = ResolveHandler<E>(v, ctx);
        });
    }

    template <typename R, typename... A>
    /// Publishes a handler of T under name, for layout data to bind to events.
    ClassDef& Publish(const char* name, void (R::*method)(A...)) {
        using Code = typename TMethodRef<A...>::Code;
        fInfo.methods[name] = TPublishedMethod(static_cast<Code>(method));
        return *this;
    }

    template <typename E>
    /// The handler value v names, from the loading root's published ones; throws
    /// ELayoutValue when there is none or it does not fit E.
    static E ResolveHandler(const LayoutValue& v, const TLoadContext& ctx) {
        const std::string& name = ValueIdent(v);
        const TPublishedMethod* m = ctx.registry->FindMethod(ctx.rootClass, name);
        if (!m) throw ELayoutValue("class " + ctx.rootClass + " publishes no handler '" + name + "'");
        auto* code = std::get_if<typename E::Code>(m);
        if (!code) throw ELayoutValue("handler '" + name + "' does not fit this event");
        return E(ctx.root, *code);
    }

private:
    /// An abstract base (registered for its properties) cannot be made.
    static TComponentFactory Factory() {
        if constexpr (std::is_abstract_v<T>)
            return {};
        else
            return [](TComponent* owner) -> TComponent* { return new T(owner); };
    }

    TClassRegistry::ClassInfo& fInfo;
};

/// A picture from the program's resources: picture("name.png").
TBitmap ValuePicture(const LayoutValue& v, const TLoadContext& ctx);

}  // namespace vostrel
