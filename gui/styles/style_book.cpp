/*
 * Names a theme resource and reads it lazily. The first call to Theme or Error loads the resource
 * and caches either the theme or the error. SetResource clears that cache and tells the nearest
 * owner that hosts style books, except while loading.
 */
#include "gui/styles/style_book.h"

#include "gui/core/resource_store.h"
#include "gui/styles/theme_reader.h"

namespace vostrel {

TStyleBook::TStyleBook(TComponent* owner) : TFmxObject(owner) {}

TStyleBook::~TStyleBook() = default;

void TStyleBook::SetResource(const std::string& name) {
    if (name == fResource) return;
    fResource = name;
    fLoaded = false;
    fTheme.reset();
    fError = {};
    // While the object is loading, no owner is told.
    if (Loading()) return;
    // The owner chain is walked upward, and only the nearest host is notified.
    for (TComponent* o = Owner(); o; o = o->Owner())
        if (auto* host = dynamic_cast<IStyleBookHost*>(o)) {
            host->StyleBookChanged(*this);
            return;
        }
}

void TStyleBook::Load() const {
    if (fLoaded) return;
    // Marked loaded before reading, so a missing or broken resource is not read again until
    // SetResource changes the name.
    fLoaded = true;
    auto text = ResourcesFor(this).Find(fResource);
    if (!text) {
        fError = ParseError{fResource, 0, 0, "theme resource not found"};
        return;
    }
    ThemeResult r = ReadTheme(*text, fResource);
    if (r.ok())
        fTheme = std::make_unique<TTheme>(std::move(*r.theme));
    else
        fError = r.error;
}

const TTheme* TStyleBook::Theme() const {
    Load();
    return fTheme.get();
}

const ParseError& TStyleBook::Error() const {
    Load();
    return fError;
}

}  // namespace vostrel
