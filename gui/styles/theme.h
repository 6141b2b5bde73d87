#pragma once
#include <string>
#include "gui/paint/text_settings.h"
#include "gui/paint/color.h"

namespace vostrel {

/// The raised surface shared by buttons, check boxes, radio buttons and the
/// like: a vertical gradient that blends towards the hover and pressed
/// colours over Transition seconds.
struct TSurfaceTheme {
    /// Gradient colour at the top edge (key Surface.Top).
    TAlphaColor Top = 0xFFFCFCFC;
    /// Gradient colour at the bottom edge (key Surface.Bottom).
    TAlphaColor Bottom = 0xFFE3E3E3;
    /// One-pixel outline; also the outline of progress bars and track bar thumbs (key Surface.Outline).
    TAlphaColor Outline = 0xFFA3A3A3;
    /// Corner radius in pixels (0 gives square corners) (key Surface.Radius).
    float Radius = 3;
    /// Fill under the pointer (key Surface.Hover).
    TAlphaColor Hover = 0xFFDCEAF8;
    /// Fill while pressed (key Surface.Pressed).
    TAlphaColor Pressed = 0xFFBCD6F0;
    /// Seconds each hover or press change takes; 0 changes at once (key Surface.Transition).
    float Transition = 0.2f;  // seconds
    /// Same values.
    bool operator==(const TSurfaceTheme&) const = default;
};

/// Accent roles: the focus glow and the background of selected things.
struct TAccentTheme {
    /// Focus glow round the focused control (unless its `DisableFocusEffect` is set), the filled part of a track bar (key Accent.Focus).
    TAlphaColor Focus = 0xFF2A78D6;
    /// Background of selected things, such as the chosen list box row (key Accent.Selection).
    TAlphaColor Selection = 0x602A78D6;
    /// Same values.
    bool operator==(const TAccentTheme&) const = default;
};

/// The CheckBox section of a theme (CheckBox.* keys).
struct TCheckBoxTheme {
    /// The tick of a checked box (key CheckBox.Mark).
    TAlphaColor Mark = 0xFF2A78D6;  // the tick
    /// Side of the box in pixels (key CheckBox.BoxSize).
    float BoxSize = 14;
    /// Same values.
    bool operator==(const TCheckBoxTheme&) const = default;
};

/// The RadioButton section of a theme (RadioButton.* keys).
struct TRadioButtonTheme {
    /// The dot of a checked radio button (key RadioButton.Dot).
    TAlphaColor Dot = 0xFF2A78D6;
    /// Diameter of the circle in pixels (key RadioButton.Size).
    float Size = 14;
    /// Same values.
    bool operator==(const TRadioButtonTheme&) const = default;
};

/// The Switch section of a theme (Switch.* keys).
struct TSwitchTheme {
    /// Track while off (key Switch.TrackOff).
    TAlphaColor TrackOff = 0xFFC9C9C9;
    /// Track while on (key Switch.TrackOn).
    TAlphaColor TrackOn = 0xFF2A78D6;
    /// Thumb while off (at the left end) (key Switch.ThumbOff).
    TAlphaColor ThumbOff = 0xFFFFFFFF;
    /// Thumb while on (at the right end) (key Switch.ThumbOn).
    TAlphaColor ThumbOn = 0xFFFFFFFF;
    /// Outline of the track and the thumb (key Switch.Outline).
    TAlphaColor Outline = 0xFF9A9A9A;
    /// Seconds the thumb takes to slide across when toggled; colours blend along (key Switch.SlideTime).
    float SlideTime = 0.15f;  // seconds the thumb takes to cross
    /// Same values.
    bool operator==(const TSwitchTheme&) const = default;
};

/// The TrackBar section of a theme (TrackBar.* keys).
struct TTrackBarTheme {
    /// The track line (key TrackBar.Track).
    TAlphaColor Track = 0xFFC9C9C9;
    /// The thumb (key TrackBar.Thumb).
    TAlphaColor Thumb = 0xFF2A78D6;
    /// Thickness of the track line in pixels (key TrackBar.TrackThickness).
    float TrackThickness = 4;
    /// Same values.
    bool operator==(const TTrackBarTheme&) const = default;
};

/// The ScrollBar section of a theme (ScrollBar.* keys).
struct TScrollBarTheme {
    /// The whole bar behind the thumb (key ScrollBar.Track).
    TAlphaColor Track = 0xFFE9E9E9;
    /// The thumb (key ScrollBar.Thumb).
    TAlphaColor Thumb = 0xFFBDBDBD;
    /// Same values.
    bool operator==(const TScrollBarTheme&) const = default;
};

/// The ProgressBar section of a theme (ProgressBar.* keys).
struct TProgressBarTheme {
    /// The empty bar (key ProgressBar.Track).
    TAlphaColor Track = 0xFFE1E1E1;
    /// The part done, from the left (from the bottom when vertical) (key ProgressBar.Fill).
    TAlphaColor Fill = 0xFF2A78D6;
    /// Same values.
    bool operator==(const TProgressBarTheme&) const = default;
};

/// The Panel section of a theme (Panel.* keys).
struct TPanelTheme {
    /// Panel background (key Panel.Fill).
    TAlphaColor Fill = 0xFFF9F9F9;
    /// Panel outline (key Panel.Outline).
    TAlphaColor Outline = 0xFFC4C4C4;
    /// Panel corner radius (key Panel.Radius).
    float Radius = 2;
    /// Same values.
    bool operator==(const TPanelTheme&) const = default;
};

/// The Callout section of a theme (Callout.* keys).
struct TCalloutTheme {
    /// Callout panel background, pointer included (key Callout.Fill).
    TAlphaColor Fill = 0xFFFFFFFF;
    /// Callout panel outline, round the pointer (key Callout.Outline).
    TAlphaColor Outline = 0xFFB4B4B4;
    /// Same values.
    bool operator==(const TCalloutTheme&) const = default;
};

/// The Expander section of a theme (Expander.* keys).
struct TExpanderTheme {
    /// The header row (key Expander.Header).
    TAlphaColor Header = 0xFFE6E6E6;
    /// The arrow (right when collapsed, down when expanded) (key Expander.Arrow).
    TAlphaColor Arrow = 0xFF404040;
    /// The content area below the header while expanded (key Expander.Content).
    TAlphaColor Content = 0xFFF7F7F7;
    /// Outline of header and content (key Expander.Outline).
    TAlphaColor Outline = 0xFFC4C4C4;
    /// Same values.
    bool operator==(const TExpanderTheme&) const = default;
};

/// The ListBox section of a theme (ListBox.* keys).
struct TListBoxTheme {
    /// List background (key ListBox.Fill).
    TAlphaColor Fill = 0xFFFFFFFF;
    /// List frame (the focus colour while focused) (key ListBox.Outline).
    TAlphaColor Outline = 0xFFA3A3A3;
    /// Same values.
    bool operator==(const TListBoxTheme&) const = default;
};

/// The Edit section of a theme (Edit.* keys).
struct TEditTheme {
    /// Edit field background (key Edit.Fill).
    TAlphaColor Fill = 0xFFFFFFFF;
    /// Field outline (the focus colour while focused) (key Edit.Outline).
    TAlphaColor Outline = 0xFFA3A3A3;
    /// The field's text and its search button's magnifier (key Edit.Text).
    TAlphaColor Text = 0xFF000000;
    /// Same values.
    bool operator==(const TEditTheme&) const = default;
};

/// The selection frame's own colour is the control's Color; the theme gives
/// its line and its grips.
struct TSelectionTheme {
    /// Fill of the corner grips (key Selection.Grip).
    TAlphaColor Grip = 0xFFFFFFFF;
    /// Outline of the corner grips (key Selection.GripOutline).
    TAlphaColor GripOutline = 0xFF303030;
    /// Width of the frame line; 0 draws grips only (key Selection.Thickness).
    float Thickness = 1;
    /// Same values.
    bool operator==(const TSelectionTheme&) const = default;
};

/// The title bar's look (titlebar/): its band, its menu row and its menu's panels.
///
/// The defaults are the shipped dark bar: a black band at 0.3 opacity over
/// the window, white menu labels, black panels with white items.
struct TTitleBarTheme {
    float Height = 64;                      ///< the bar's height in pixels, both rows (TitleBar.Height)
    TAlphaColor Background = 0xFF000000;    ///< the band behind the bar (TitleBar.Background)
    float Opacity = 0.3f;                   ///< the band's opacity, 0 to 1 (TitleBar.Opacity)
    TAlphaColor Text = 0xFFFFFFFF;          ///< the menus' labels on the bar (TitleBar.Text)
    TAlphaColor MenuBackground = 0xFF000000;   ///< the menus' panels (Menu.Background)
    TAlphaColor MenuText = 0xFFFFFFFF;         ///< the items' text and marks (Menu.Text)
    TAlphaColor MenuHighlight = 0x33708090;    ///< a lit item or menu label (Menu.Highlight)
    TAlphaColor MenuHighlightBorder = 0x99708090;  ///< its outline (Menu.HighlightBorder)
    /// Whether every value is the same.
    bool operator==(const TTitleBarTheme&) const = default;
};

/// The look a window is drawn with: colour roles and metrics that control
/// painters read. Loaded from theme text (built-in or a *.style file); the
/// member initialisers are the light default, which a theme file's absent
/// keys fall back to (docs/themes.md lists every key).
class TTheme {
public:
    /// The theme's name (key Theme.Name; else the file's name).
    std::string Name = "light";
    /// The window's background, under every control (key Window.Background).
    TAlphaColor Background = 0xFFF0F0F0;  // window background
    /// Text of captions, labels and list rows, where a control takes its font colour from the style (key Text.Color).
    TAlphaColor TextColor = 0xFF000000;   // text of labels and controls
    /// A window's own caption and caption buttons while it lacks the keyboard.
    TAlphaColor InactiveTextColor = 0xFF8C8C8C;
    /// The font of styled text (keys Font.Family, Font.Size, Font.Style).
    TFont Font;                           // family, size and style of styled text
    /// The Surface.* keys.
    TSurfaceTheme Surface;
    /// The Accent.* keys.
    TAccentTheme Accent;
    /// The CheckBox.* keys.
    TCheckBoxTheme CheckBox;
    /// The RadioButton.* keys.
    TRadioButtonTheme RadioButton;
    /// The Switch.* keys.
    TSwitchTheme Switch;
    /// The TrackBar.* keys.
    TTrackBarTheme TrackBar;
    /// The ScrollBar.* keys.
    TScrollBarTheme ScrollBar;
    /// The ProgressBar.* keys.
    TProgressBarTheme ProgressBar;
    /// The Panel.* keys.
    TPanelTheme Panel;
    /// The Callout.* keys.
    TCalloutTheme Callout;
    /// The Expander.* keys.
    TExpanderTheme Expander;
    /// The ListBox.* keys.
    TListBoxTheme ListBox;
    /// The Edit.* keys.
    TEditTheme Edit;
    /// The Selection.* keys.
    TSelectionTheme Selection;
    /// The TitleBar.* and Menu.* keys.
    TTitleBarTheme TitleBar;

    /// Same values.
    bool operator==(const TTheme&) const = default;
};

/// The light default, used before any style is set and by forms that have
/// no application.
const TTheme& LightTheme();

}  // namespace vostrel
