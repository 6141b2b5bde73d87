/*
 * Keeps registered classes by name and answers lookups that walk a class's parent chain: the
 * setter or refusal for a property path, a published handler, and the most derived class an object
 * belongs to. Each walk follows parent names through Find and stops at an empty parent or at one
 * that is not registered. The Value* helpers turn a layout value into a plain type for setters,
 * throwing ELayoutValue when the value's kind does not fit.
 */
#include "gui/loader/class_registry.h"

#include <cmath>
#include "gui/paint/color.h"

namespace vostrel {

const TClassRegistry::ClassInfo* TClassRegistry::Find(const std::string& name) const {
    auto it = fClasses.find(name);
    return it == fClasses.end() ? nullptr : &it->second;
}

TClassRegistry::TPropertyLookup TClassRegistry::LookupProperty(const std::string& className,
                                                               const std::string& path) const {
    // At each level the refusal map is checked before the setter map, so a refusal in a derived
    // class hides a base setter for the same path, and a class holding both gets the refusal.
    for (const ClassInfo* c = Find(className); c; c = c->parent.empty() ? nullptr : Find(c->parent)) {
        // A class refuses what it does not use before its base would take it.
        if (auto r = c->refused.find(path); r != c->refused.end()) return {nullptr, &r->second};
        if (auto it = c->properties.find(path); it != c->properties.end()) return {&it->second, nullptr};
    }
    return {};
}

const TPublishedMethod* TClassRegistry::FindMethod(const std::string& className, const std::string& method) const {
    for (const ClassInfo* c = Find(className); c; c = c->parent.empty() ? nullptr : Find(c->parent)) {
        auto it = c->methods.find(method);
        if (it != c->methods.end()) return &it->second;
    }
    return nullptr;
}

const TClassRegistry::ClassInfo* TClassRegistry::ClassOf(const TComponent& c) const {
    const ClassInfo* best = nullptr;
    int bestDepth = -1;
    for (const auto& [name, info] : fClasses) {
        if (!info.isInstance(c)) continue;
        int depth = 0;
        // Depth counts the parent links up to a class with no parent or an unregistered one, so a
        // root class has depth 0.
        for (const ClassInfo* p = &info; p && !p->parent.empty(); p = Find(p->parent)) ++depth;
        // Strictly greater, so among matches of equal depth the first in name order is kept.
        if (depth > bestDepth) {
            best = &info;
            bestDepth = depth;
        }
    }
    return best;
}

double ValueNumber(const LayoutValue& v) {
    if (v.kind != LayoutValue::Kind::Number) throw ELayoutValue("expected a number");
    if (!std::isfinite(v.number)) throw ELayoutValue("expected a finite number");
    return v.number;
}

bool ValueBool(const LayoutValue& v) {
    if (v.kind == LayoutValue::Kind::Identifier && v.text == "True") return true;
    if (v.kind == LayoutValue::Kind::Identifier && v.text == "False") return false;
    throw ELayoutValue("expected True or False");
}

const std::string& ValueString(const LayoutValue& v) {
    if (v.kind != LayoutValue::Kind::String) throw ELayoutValue("expected a string");
    return v.text;
}

const std::string& ValueIdent(const LayoutValue& v) {
    if (v.kind != LayoutValue::Kind::Identifier) throw ELayoutValue("expected a name");
    return v.text;
}

uint32_t ValueColor(const LayoutValue& v) {
    if (v.kind == LayoutValue::Kind::Color) return v.color;
    if (v.kind == LayoutValue::Kind::Identifier)
        if (auto c = ColorFromName(v.text)) return *c;
    throw ELayoutValue("expected a colour (#AARRGGBB or a colour name)");
}

}  // namespace vostrel
