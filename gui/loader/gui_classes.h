#pragma once
namespace vostrel {

/// Each family of the GUI layer registers its classes for the layout loader
/// beside its own code, in a *_class.cpp file next to the family's source.
/// Those files belong to the loader: the families themselves never include
/// a loader header. ClassRegistry() calls each once.
class TClassRegistry;

/// Registers one family's classes with the layout loader; ClassRegistry()
/// calls each once.
/// @{
void RegisterObjectClasses(TClassRegistry& r);        // core/fmx_object_class.cpp: TFmxObject, TTimer
void RegisterControlClasses(TClassRegistry& r);       // controls/control_class.cpp: TControl, TLayout
void RegisterShapeClasses(TClassRegistry& r);         // controls/shapes_class.cpp
void RegisterLabelClasses(TClassRegistry& r);         // controls/label_class.cpp
void RegisterImageClasses(TClassRegistry& r);         // controls/image_class.cpp
void RegisterStyledControlClasses(TClassRegistry& r); // controls/styled_control_class.cpp
void RegisterButtonClasses(TClassRegistry& r);        // controls/buttons_class.cpp
void RegisterPanelClasses(TClassRegistry& r);         // controls/panels_class.cpp
void RegisterRangeClasses(TClassRegistry& r);         // controls/range_controls_class.cpp
void RegisterListBoxClasses(TClassRegistry& r);       // controls/list_box_class.cpp
void RegisterSelectionClasses(TClassRegistry& r);     // controls/selection_class.cpp
void RegisterEditClasses(TClassRegistry& r);          // controls/edit_class.cpp
void RegisterEffectClasses(TClassRegistry& r);        // controls/effects_class.cpp
void RegisterFormClasses(TClassRegistry& r);          // form/form_class.cpp: TForm, TFrame, TOpenDialog
void RegisterStyleClasses(TClassRegistry& r);         // styles/style_book_class.cpp
/// @}

}  // namespace vostrel
