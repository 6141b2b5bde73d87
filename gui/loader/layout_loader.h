#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>
#include "gui/core/component.h"
#include "gui/loader/class_registry.h"

namespace vostrel {

class TComponent;
class TResourceStore;
class TFmxObject;

/// Builds a component tree from layout data into an existing root (a form
/// or a frame under construction): the root's own properties, then its
/// objects, created with the root as owner. Throws ELayoutError.
///
/// The root's class must be registered; `object` creates a new component,
/// `inline` creates a frame (whose constructor loads its own layout) and
/// then applies the overrides and `inherited` blocks to its inner controls.
///
/// `check`, when given, sees the parsed root object before anything is
/// built, and refuses the data by throwing ELayoutError: a component's own
/// rules on its layout cost no second reading of the text.
using TLayoutCheck = std::function<void(const LayoutObject& root, std::string_view resourceName)>;
/// See TLayoutCheck.
void LoadLayout(TComponent& root, const std::string& rootClass, std::string_view resourceName,
                const TResourceStore& resources, const TClassRegistry& registry = ClassRegistry(),
                const TLayoutCheck& check = {});

/// Layout data parsed and its header checked: "vostrel layout 1" with
/// exactly one root object and nothing else at the top. Throws ELayoutError.
LayoutDocument ParseLayoutDocument(std::string_view text, std::string_view resourceName);

/// Builds the children of `top` (the root object of parsed layout data)
/// into a live root, each under `parent`: a part added to a form or a frame
/// after its own loading, which leaves the root's name and properties as
/// they are. Returns every component made, parents before children. Throws
/// ELayoutError, and then nothing it made is left in the root.
std::vector<TComponent*> LoadLayoutPart(TComponent& root, const std::string& rootClass, TFmxObject* parent,
                                       const LayoutObject& top, std::string_view resourceName,
                                       const TResourceStore& resources,
                                       const TClassRegistry& registry = ClassRegistry());

/// Loads the layout named after the root's class, "<Class>.layout", from
/// the root's resources; a missing one raises "Resource <Class> not found".
void LoadOwnLayout(TComponent& root, const std::string& rootClass, const TLayoutCheck& check = {});

/// Points a published field at the component of that name the layout made;
/// a missing or mistyped one is an error in the layout data.
template <typename T>
void BindComponent(TComponent& root, T*& field, const char* name, std::string_view resourceName) {
    field = dynamic_cast<T*>(root.FindComponent(name));
    if (!field)
        throw ELayoutError(ParseError{std::string(resourceName), 0, 0,
                                      std::string("missing component '") + name + "' of the expected class"});
}

}  // namespace vostrel
