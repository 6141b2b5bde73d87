/*
 * Turns parsed layout data into live components under an existing root. LoadLayout and
 * LoadOwnLayout parse the text and run the optional check. A TBuilder then creates each object and
 * applies its properties through the registry's setters. Once every object exists it resolves
 * names that setters deferred, then calls Loaded in creation order. LoadLayoutPart does the same
 * for the children of a parsed root added to a live form, and frees what it made on failure.
 * TNestedLoad guards each entry with thread-local counters shared by nested frame loads: how deep
 * loads nest and how many components the outermost load has created.
 */
#include "gui/loader/layout_loader.h"

#include <algorithm>
#include <vector>
#include "gui/core/fmx_object.h"
#include "gui/core/internal/startup_timeline.h"
#include "gui/core/resource_store.h"

namespace vostrel {

namespace {

// A frame loads its own layout while the layout that holds it is loading.
// These bound that nesting (a frame whose layout holds itself would recurse
// until the stack ran out) and the components one outermost load creates,
// which frames would otherwise multiply far past the parser's object limit.
constexpr int kMaxLayoutNesting = 8;
// Twice the parser's per-text object limit, counted across the outermost load and every frame it
// loads.
constexpr std::size_t kMaxComponentsPerLoad = 2 * ParseLimits{}.maxObjects;
thread_local int tLayoutNesting = 0;
thread_local std::size_t tComponentsCreated = 0;

class TNestedLoad {
public:
    explicit TNestedLoad(std::string_view resource) {
        if (tLayoutNesting >= kMaxLayoutNesting)
            throw ELayoutError(ParseError{std::string(resource), 0, 0,
                                          "layouts nest deeper than " + std::to_string(kMaxLayoutNesting) +
                                              " frames (does a frame contain itself?)"});
        // Only the outermost load resets the count, so components made by nested frame layouts add
        // to their host's. When the depth check throws, the depth is not raised and the destructor
        // does not run.
        if (tLayoutNesting++ == 0) tComponentsCreated = 0;
    }
    ~TNestedLoad() { --tLayoutNesting; }
    TNestedLoad(const TNestedLoad&) = delete;
    TNestedLoad& operator=(const TNestedLoad&) = delete;
};

class TBuilder {
public:
    TBuilder(TComponent& root, std::string_view resource, const TResourceStore& resources,
             const TClassRegistry& registry)
        : fRoot(root), fResource(resource), fRegistry(registry) {
        fContext.root = &root;
        fContext.registry = &registry;
        fContext.resources = &resources;
        // Each deferred name keeps the position of the value being set when it was registered, so
        // its error points there.
        fContext.resolveLater = [this](std::string name, std::function<void(TComponent*)> apply) {
            fFixups.push_back({std::move(name), std::move(apply), fCurrentPos});
        };
    }

    // The root is marked loading before its properties are set. Children are built before any
    // fixup so a property may name a later object, and Loaded comes last.
    void Build(const LayoutObject& top, const std::string& rootClass) {
        if (top.className != rootClass)
            Fail(top.pos, "expected the root class '" + rootClass + "' but found '" + top.className + "'");
        if (top.keyword != "object") Fail(top.pos, "expected 'object' for the root but found '" + top.keyword + "'");
        fContext.rootClass = rootClass;
        fRoot.SetName(top.name);
        fRoot.BeginLoading();
        ApplyProperties(fRoot, rootClass, top);
        for (const LayoutObject& child : top.children) BuildChild(child, dynamic_cast<TFmxObject*>(&fRoot));
        ResolveFixups();
        // Loaded runs parents before children, as they were created, so
        // each control is laid out once its own settings are complete.
        for (TComponent* c : fCreated) c->Loaded();
        fRoot.Loaded();
    }

    // The objects under `top` built into the live root under `parent`; the
    // root's own name and properties are not touched, nor is it Loaded again.
    // What was made is freed again when something in it fails.
    std::vector<TComponent*> BuildPart(const LayoutObject& top, const std::string& rootClass, TFmxObject* parent) {
        fContext.rootClass = rootClass;
        std::vector<TComponent*> tops;  // freeing these frees the rest
        try {
            // fCreated[before] is the first component this child's build made, the top of its
            // subtree; when BuildChild throws before creating anything, nothing is recorded for
            // it.
            for (const LayoutObject& child : top.children) {
                const size_t before = fCreated.size();
                try {
                    BuildChild(child, parent);
                } catch (...) {
                    if (fCreated.size() > before) tops.push_back(fCreated[before]);
                    throw;
                }
                tops.push_back(fCreated[before]);
            }
            ResolveFixups();
        } catch (...) {
            // A fixup failure frees every top built so far, not only the last one.
            for (TComponent* c : tops) delete c;
            throw;
        }
        for (TComponent* c : fCreated) c->Loaded();
        // The result also lists nested components, parents before children; the root's own Loaded
        // is not called here.
        return fCreated;
    }

private:
    void ResolveFixups() {
        for (const Fixup& f : fFixups) {
            // Names are looked up deep from the root once all objects exist; a setter's
            // ELayoutValue is rewrapped with the name and the deferred position.
            TComponent* target = fRoot.FindComponentDeep(f.name);
            if (!target) Fail(f.pos, "no component named '" + f.name + "'");
            try {
                f.apply(target);
            } catch (const ELayoutValue& e) {
                Fail(f.pos, "'" + f.name + "': " + e.what());
            }
        }
    }

    struct Fixup {
        std::string name;
        std::function<void(TComponent*)> apply;
        SourcePos pos;
    };

    // Never returns, so the checks that call it let the next line assume the condition held.
    [[noreturn]] void Fail(SourcePos pos, const std::string& message) const {
        throw ELayoutError(ParseError{std::string(fResource), pos.line, pos.column, message});
    }

    void BuildChild(const LayoutObject& obj, TFmxObject* parent) {
        if (obj.keyword == "inherited") Fail(obj.pos, "'inherited' is only allowed inside an inline frame");
        const TClassRegistry::ClassInfo* info = fRegistry.Find(obj.className);
        if (!info || !info->factory) Fail(obj.pos, "unknown class '" + obj.className + "'");
        // Uses FindComponent on the root, not FindComponentDeep as the fixups do.
        if (fRoot.FindComponent(obj.name)) Fail(obj.pos, "duplicate component name '" + obj.name + "'");
        // The count rises before the object is made, and the first object past the limit fails the
        // whole load.
        if (++tComponentsCreated > kMaxComponentsPerLoad)
            Fail(obj.pos, "the layout makes more than " + std::to_string(kMaxComponentsPerLoad) +
                              " components, its frames' included");
        // The root owns every created component, whatever its parent in the tree.
        TComponent* c = info->factory(&fRoot);
        c->SetName(obj.name);
        if (auto* fo = dynamic_cast<TFmxObject*>(c)) fo->SetParent(parent);
        if (obj.keyword == "inline") {
            // The frame finished its own loading in its constructor; what
            // follows are the hosting layout's overrides.
            ApplyProperties(*c, obj.className, obj);
            for (const LayoutObject& inner : obj.children) ApplyInherited(*c, inner);
            // Its Loaded runs again with the rest, now that the overrides are in.
            fCreated.push_back(c);
            return;
        }
        // A plain object joins fCreated before its properties and children, which keeps parents
        // ahead of children for the Loaded pass; an inline frame skips BeginLoading and joins only
        // after its overrides.
        c->BeginLoading();
        fCreated.push_back(c);
        ApplyProperties(*c, obj.className, obj);
        for (const LayoutObject& child : obj.children) BuildChild(child, dynamic_cast<TFmxObject*>(c));
    }

    void ApplyInherited(TComponent& frame, const LayoutObject& obj) {
        if (obj.keyword != "inherited") Fail(obj.pos, "expected 'inherited' inside an inline frame");
        // Every inherited block, nested or not, is looked up from the frame itself rather than
        // from the enclosing target. Its class must be the found component's class or an ancestor
        // of it.
        TComponent* target = frame.FindComponentDeep(obj.name);
        if (!target) Fail(obj.pos, "the frame has no component named '" + obj.name + "'");
        const TClassRegistry::ClassInfo* info = fRegistry.Find(obj.className);
        if (!info) Fail(obj.pos, "unknown class '" + obj.className + "'");
        if (!info->isInstance(*target)) Fail(obj.pos, "'" + obj.name + "' is not a " + obj.className);
        ApplyProperties(*target, obj.className, obj);
        for (const LayoutObject& inner : obj.children) ApplyInherited(frame, inner);
    }

    void ApplyProperties(TComponent& c, const std::string& className, const LayoutObject& obj) {
        for (const LayoutProperty& p : obj.properties) {
            const auto [setter, refusal] = fRegistry.LookupProperty(className, p.path);
            // A refusal is reported ahead of a missing setter.
            if (refusal) Fail(p.pos, "class " + className + " does not use property '" + p.path + "': " + *refusal);
            if (!setter) Fail(p.pos, "class " + className + " has no property '" + p.path + "'");
            // Set before the setter runs so any resolveLater call inside it records this value's
            // position.
            fCurrentPos = p.value.pos;
            try {
                (*setter)(c, p.value, fContext);
            } catch (const ELayoutValue& e) {
                Fail(p.value.pos, p.path + ": " + e.what());
            }
        }
    }

    TComponent& fRoot;
    // A view of the caller's resource name, valid only for this one load.
    std::string_view fResource;
    const TClassRegistry& fRegistry;
    TLoadContext fContext;
    std::vector<TComponent*> fCreated;
    std::vector<Fixup> fFixups;
    // Position of the property value currently being applied.
    SourcePos fCurrentPos;
};

}  // namespace

LayoutDocument ParseLayoutDocument(std::string_view text, std::string_view resourceName) {
    const TStartupSpan span("layout-parse");
    ParseResult parsed = ParseLayoutText(text, resourceName);
    if (!parsed.ok()) throw ELayoutError(parsed.error);
    const LayoutDocument& doc = *parsed.document;
    auto fail = [&](const std::string& m) { throw ELayoutError(ParseError{std::string(resourceName), 1, 1, m}); };
    if (doc.kind != "layout") fail("expected a layout but found '" + doc.kind + "'");
    if (doc.version != 1) fail("unsupported layout version " + std::to_string(doc.version));
    if (!doc.properties.empty()) fail("expected one root object, not properties at the top level");
    if (doc.objects.size() != 1) fail("expected exactly one root object");
    return std::move(*parsed.document);
}

void LoadLayout(TComponent& root, const std::string& rootClass, std::string_view resourceName,
                const TResourceStore& resources, const TClassRegistry& registry, const TLayoutCheck& check) {
    const TStartupSpan span("layout-load");
    // Taken before the resource is looked up, so the depth and count limits apply even when the
    // text is missing.
    const TNestedLoad nesting(resourceName);
    std::optional<std::string_view> text = resources.Find(resourceName);
    if (!text) throw ELayoutError(ParseError{std::string(resourceName), 0, 0, "Resource " + rootClass + " not found"});
    const LayoutDocument doc = ParseLayoutDocument(*text, resourceName);
    // check sees the root object before anything is built.
    if (check) check(doc.objects.front(), resourceName);
    TBuilder(root, resourceName, resources, registry).Build(doc.objects.front(), rootClass);
}

void LoadOwnLayout(TComponent& root, const std::string& rootClass, const TLayoutCheck& check) {
    // Reads layouts/<rootClass>.layout from the nearest owner's store, against the shared
    // registry.
    LoadLayout(root, rootClass, "layouts/" + rootClass + ".layout", ResourcesFor(&root), ClassRegistry(), check);
}

std::vector<TComponent*> LoadLayoutPart(TComponent& root, const std::string& rootClass, TFmxObject* parent,
                                       const LayoutObject& top, std::string_view resourceName,
                                       const TResourceStore& resources, const TClassRegistry& registry) {
    // Also counts as a nested load; called outside any other load, it starts a fresh component
    // count.
    const TNestedLoad nesting(resourceName);
    return TBuilder(root, resourceName, resources, registry).BuildPart(top, rootClass, parent);
}

}  // namespace vostrel
