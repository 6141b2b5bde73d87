#include "gui/core/component.h"

#include <algorithm>

namespace vostrel {

TComponent::TComponent(TComponent* owner) : fOwner(owner) {
    if (fOwner) fOwner->InsertComponent(this);
}

TComponent::~TComponent() {
    // Weak handles read null first, then observers hear of it, so nobody
    // keeps a pointer to a half-destroyed object.
    while (!fWeakLinks.empty()) {  // a callback may point a handle here again
        auto links = std::move(fWeakLinks);
        fWeakLinks.clear();
        for (TWeakLink* link : links) link->Freed(this);
    }
    auto observers = std::move(fObservers);
    for (TComponent* o : observers) {
        o->Notification(this);
        auto& back = o->fObservers;
        back.erase(std::remove(back.begin(), back.end(), this), back.end());
    }
    // Owned components go last-created first; each unlinks itself.
    while (!fComponents.empty()) delete fComponents.back();
    if (fOwner) fOwner->RemoveComponent(this);
}

TComponent* TComponent::FindComponent(const std::string& name) const {
    for (TComponent* c : fComponents)
        if (c->fName == name) return c;
    return nullptr;
}

TComponent* TComponent::FindComponentDeep(const std::string& name) const {
    if (TComponent* c = FindComponent(name)) return c;
    for (TComponent* c : fComponents)
        if (TComponent* d = c->FindComponentDeep(name)) return d;
    return nullptr;
}

void TComponent::FreeNotification(TComponent* observer) {
    if (!observer || observer == this) return;
    if (std::find(fObservers.begin(), fObservers.end(), observer) == fObservers.end()) {
        fObservers.push_back(observer);
        // Watching is mutual so that whichever dies first unhooks the other.
        observer->fObservers.push_back(this);
    }
}

void TComponent::RemoveFreeNotification(TComponent* observer) {
    fObservers.erase(std::remove(fObservers.begin(), fObservers.end(), observer), fObservers.end());
    if (observer)
        observer->fObservers.erase(std::remove(observer->fObservers.begin(), observer->fObservers.end(), this),
                                   observer->fObservers.end());
}

void TComponent::RemoveWeakLink(TWeakLink* link) {
    fWeakLinks.erase(std::remove(fWeakLinks.begin(), fWeakLinks.end(), link), fWeakLinks.end());
}

void TComponent::InsertComponent(TComponent* c) { fComponents.push_back(c); }

void TComponent::RemoveComponent(TComponent* c) {
    fComponents.erase(std::remove(fComponents.begin(), fComponents.end(), c), fComponents.end());
    c->fOwner = nullptr;
}

}  // namespace vostrel
