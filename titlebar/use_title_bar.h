#pragma once

namespace vostrel {

class TApplication;
class TResourceStore;

/// What a program does once, before making a title bar.
///
/// The bar's class (with the handlers its layout binds by name) goes into
/// the class registry, so layouts can hold it as an inline frame
/// (`inline TfraTitleBar fraTitleBar { ... }`), and the bar's layout and
/// pictures are added to the application's resources behind the program's
/// own, which may replace any of them.
void UseTitleBar(TApplication& application);

/// Registers the bar's class for layouts; safe to call more than once.
void RegisterTitleBarClasses();
/// The bar's own layout and pictures, embedded in the library.
const TResourceStore& TitleBarResources();

}  // namespace vostrel
