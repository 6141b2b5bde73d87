#pragma once
#include <memory>
#include <string>
#include "gui/core/fmx_object.h"
#include "gui/core/layout_parser.h"

namespace vostrel {

class TStyleBook;
class TTheme;

/// An owner that draws with a style book (a form): told when a book it may
/// hold changes its resource. The book tells the nearest such owner.
class IStyleBookHost {
public:
    virtual ~IStyleBookHost() = default;
    /// The book's resource changed: the form is styled again.
    virtual void StyleBookChanged(const TStyleBook& book) = 0;
};

/// A form's own theme: the name of a theme resource the form is drawn with
/// while it is the form's StyleBook.
class TStyleBook : public TFmxObject {
public:
    /// A book owned by owner (freed with it), naming no theme yet.
    explicit TStyleBook(TComponent* owner);
    ~TStyleBook() override;
    /// The name of the theme resource ("themes/dark.style").
    const std::string& Resource() const { return fResource; }
    /// A new resource is read afresh on next use, and the form that draws
    /// with this book is styled again.
    void SetResource(const std::string& name);

    /// The theme read from Resource through the owners' resources, read once
    /// and kept; null when the resource is missing or not a valid theme
    /// (Error says why), in which case the form uses the active style.
    const TTheme* Theme() const;
    /// Why Theme is null: where in the resource and what was wrong.
    const ParseError& Error() const;

private:
    void Load() const;

    std::string fResource;
    mutable bool fLoaded = false;
    mutable std::unique_ptr<TTheme> fTheme;
    mutable ParseError fError;
};

}  // namespace vostrel
