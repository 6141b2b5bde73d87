#pragma once
#include <string>
#include "gui/paint/text_settings.h"
#include "gui/paint/color.h"

namespace vostrel {

/// The raised surface shared by buttons, check boxes, radio buttons and the
/// like: a vertical gradient that blends towards the hover and pressed
/// colours over Transition seconds.
struct TSurfaceTheme {
    TAlphaColor Top = 0xFFFCFCFC;
    TAlphaColor Bottom = 0xFFE3E3E3;
    TAlphaColor Outline = 0xFFA3A3A3;
    float Radius = 3;
    TAlphaColor Hover = 0xFFDCEAF8;
    TAlphaColor Pressed = 0xFFBCD6F0;
    float Transition = 0.2f;  // seconds
    bool operator==(const TSurfaceTheme&) const = default;
};

/// Accent roles: the focus glow and the background of selected things.
struct TAccentTheme {
    TAlphaColor Focus = 0xFF2A78D6;
    TAlphaColor Selection = 0x602A78D6;
    bool operator==(const TAccentTheme&) const = default;
};

struct TCheckBoxTheme {
    TAlphaColor Mark = 0xFF2A78D6;  // the tick
    float BoxSize = 14;
    bool operator==(const TCheckBoxTheme&) const = default;
};

struct TRadioButtonTheme {
    TAlphaColor Dot = 0xFF2A78D6;
    float Size = 14;
    bool operator==(const TRadioButtonTheme&) const = default;
};

struct TSwitchTheme {
    TAlphaColor TrackOff = 0xFFC9C9C9;
    TAlphaColor TrackOn = 0xFF2A78D6;
    TAlphaColor ThumbOff = 0xFFFFFFFF;
    TAlphaColor ThumbOn = 0xFFFFFFFF;
    TAlphaColor Outline = 0xFF9A9A9A;
    float SlideTime = 0.15f;  // seconds the thumb takes to cross
    bool operator==(const TSwitchTheme&) const = default;
};

struct TTrackBarTheme {
    TAlphaColor Track = 0xFFC9C9C9;
    TAlphaColor Thumb = 0xFF2A78D6;
    float TrackThickness = 4;
    bool operator==(const TTrackBarTheme&) const = default;
};

struct TScrollBarTheme {
    TAlphaColor Track = 0xFFE9E9E9;
    TAlphaColor Thumb = 0xFFBDBDBD;
    bool operator==(const TScrollBarTheme&) const = default;
};

struct TProgressBarTheme {
    TAlphaColor Track = 0xFFE1E1E1;
    TAlphaColor Fill = 0xFF2A78D6;
    bool operator==(const TProgressBarTheme&) const = default;
};

struct TPanelTheme {
    TAlphaColor Fill = 0xFFF9F9F9;
    TAlphaColor Outline = 0xFFC4C4C4;
    float Radius = 2;
    bool operator==(const TPanelTheme&) const = default;
};

struct TCalloutTheme {
    TAlphaColor Fill = 0xFFFFFFFF;
    TAlphaColor Outline = 0xFFB4B4B4;
    bool operator==(const TCalloutTheme&) const = default;
};

struct TExpanderTheme {
    TAlphaColor Header = 0xFFE6E6E6;
    TAlphaColor Arrow = 0xFF404040;
    TAlphaColor Content = 0xFFF7F7F7;
    TAlphaColor Outline = 0xFFC4C4C4;
    bool operator==(const TExpanderTheme&) const = default;
};

struct TListBoxTheme {
    TAlphaColor Fill = 0xFFFFFFFF;
    TAlphaColor Outline = 0xFFA3A3A3;
    bool operator==(const TListBoxTheme&) const = default;
};

struct TEditTheme {
    TAlphaColor Fill = 0xFFFFFFFF;
    TAlphaColor Outline = 0xFFA3A3A3;
    TAlphaColor Text = 0xFF000000;
    bool operator==(const TEditTheme&) const = default;
};

/// The selection frame's own colour is the control's Color; the theme gives
/// its line and its grips.
struct TSelectionTheme {
    TAlphaColor Grip = 0xFFFFFFFF;
    TAlphaColor GripOutline = 0xFF303030;
    float Thickness = 1;
    bool operator==(const TSelectionTheme&) const = default;
};

/// The look a window is drawn with: colour roles and metrics that control
/// painters read. Loaded from theme text (built-in or a *.style file); the
/// member initialisers are the light default, which a theme file's absent
/// keys fall back to (docs/themes.md lists every key).
class TTheme {
public:
    std::string Name = "light";
    TAlphaColor Background = 0xFFF0F0F0;  // window background
    TAlphaColor TextColor = 0xFF000000;   // text of labels and controls
    /// A window's own caption and caption buttons while it lacks the keyboard.
    TAlphaColor InactiveTextColor = 0xFF8C8C8C;
    TFont Font;                           // family, size and style of styled text
    TSurfaceTheme Surface;
    TAccentTheme Accent;
    TCheckBoxTheme CheckBox;
    TRadioButtonTheme RadioButton;
    TSwitchTheme Switch;
    TTrackBarTheme TrackBar;
    TScrollBarTheme ScrollBar;
    TProgressBarTheme ProgressBar;
    TPanelTheme Panel;
    TCalloutTheme Callout;
    TExpanderTheme Expander;
    TListBoxTheme ListBox;
    TEditTheme Edit;
    TSelectionTheme Selection;

    bool operator==(const TTheme&) const = default;
};

/// The light default, used before any style is set and by forms that have
/// no application.
const TTheme& LightTheme();

}  // namespace vostrel
