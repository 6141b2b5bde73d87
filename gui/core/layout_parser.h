/// \file
/// Parser of the layout/theme text format (docs/layout-format.md).
/// A pure function over text: it builds a tree of objects and properties and
/// knows nothing about controls, classes or themes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vostrel {

/// A place in the text: 1-based; the column counts code points, not bytes.
struct SourcePos {
    int line = 0;    ///< the line, from 1
    int column = 0;  ///< the column in code points, from 1
};

/// A property's value as written: a number, string, identifier, colour, set, call or list.
struct LayoutValue {
    /// What the value is.
    enum class Kind { Number, String, Identifier, Color, Set, Call, List };

    Kind kind = Kind::Number;  ///< what the value is
    double number = 0.0;       ///< the number, for Number
    /// String: decoded contents. Identifier: the name. Number and Color: the
    /// source text. Call: the function name. Set and List: empty.
    std::string text;
    uint32_t color = 0;  ///< the colour as ARGB, for Color
    /// Set: identifiers. Call: arguments. List: two or more items.
    std::vector<LayoutValue> items;
    SourcePos pos;  ///< where the value starts
};

/// One `Path = value` line.
struct LayoutProperty {
    std::string path;   ///< the property's dotted path, "Size.Width"
    LayoutValue value;  ///< its value
    SourcePos pos;      ///< where the line starts
};

/// An object block: its header, properties and children.
///
/// Properties and children are each kept in source order. A consumer applies
/// the properties in order, then builds the children in order; the positions
/// give the original interleaving where a tool needs it.
struct LayoutObject {
    std::string keyword;                     ///< "object", "inline" or "inherited"
    std::string className;                   ///< the class named in the header
    std::string name;                        ///< the object's name
    std::vector<LayoutProperty> properties;  ///< its properties, in source order
    std::vector<LayoutObject> children;      ///< its child objects, in source order
    SourcePos pos;                           ///< where its header starts
};

/// A whole text: its header and top level.
struct LayoutDocument {
    std::string kind;                        ///< the header's kind, "layout", "style", ...; judged by the caller
    int version = 0;                         ///< the header's version number
    std::vector<LayoutProperty> properties;  ///< top-level properties, in source order
    std::vector<LayoutObject> objects;       ///< top-level objects, in source order
};

/// Bounds that keep a hostile text from exhausting memory, stack or time.
struct ParseLimits {
    std::size_t maxTotalBytes = 4 * 1024 * 1024;  ///< the text's size
    std::size_t maxObjectDepth = 64;              ///< objects nested in objects
    std::size_t maxValueDepth = 64;               ///< values nested in lists, sets and calls
    std::size_t maxStringBytes = 64 * 1024;       ///< one string's decoded size
    std::size_t maxObjects = 10000;               ///< objects in all
    std::size_t maxMembersPerObject = 10000;      ///< properties and children of one object; also bounds the top level
    std::size_t maxValuesPerList = 1000;          ///< items of a list, set or call
};

/// Why a text was refused, and where.
struct ParseError {
    std::string resource;  ///< the name the text was parsed under
    int line = 0;          ///< the line, from 1
    int column = 0;        ///< the column in code points, from 1
    std::string message;   ///< what is wrong

    /// "resource:line:column: message"
    std::string ToString() const;
};

/// The parsed document, or the first error.
struct ParseResult {
    std::optional<LayoutDocument> document;  ///< set when the text was read whole
    ParseError error;                        ///< meaningful only when !ok()

    /// Whether the text was read whole.
    bool ok() const { return document.has_value(); }
};

/// Parses a layout or theme text, named resourceName in errors. Never
/// throws; stops at the first error.
ParseResult ParseLayoutText(std::string_view text, std::string_view resourceName,
                            const ParseLimits& limits = {});

}  // namespace vostrel
