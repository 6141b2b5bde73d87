#pragma once

/// Everything of the GUI layer and the title bar: controls, forms, the
/// application, the layout loader and the platforms a form is shown on.
namespace vostrel {

/// Root of every object that can receive events: method references point into
/// TObject-derived receivers, and class tests use dynamic_cast from here.
class TObject {
public:
    TObject() = default;
    TObject(const TObject&) = delete;
    TObject& operator=(const TObject&) = delete;
    virtual ~TObject() = default;
};

/// Class test that accepts descendants, like `is` in the layout data's world.
template <typename T, typename U>
inline bool Is(const U* obj) { return dynamic_cast<const T*>(obj) != nullptr; }

/// The object as a T, or nullptr when it is none (or is null).
template <typename T, typename U>
inline T* As(U* obj) { return dynamic_cast<T*>(obj); }

}  // namespace vostrel
