/*
 * Walks a component and then its owners, returning the store of the first one that implements
 * IResourceHost, or else a shared empty store.
 */
#include "gui/core/resource_store.h"

#include "gui/core/component.h"

namespace vostrel {

const TResourceStore& ResourcesFor(const TComponent* component) {
    for (const TComponent* c = component; c; c = c->Owner())
        if (auto* host = dynamic_cast<const IResourceHost*>(c)) return host->Resources();
    static const TMapResourceStore kEmpty;
    return kEmpty;
}

}  // namespace vostrel
