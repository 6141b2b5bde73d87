// Parser of the layout/theme text format (docs/layout-format.md).
// A pure function over text: it builds a tree of objects and properties and
// knows nothing about controls, classes or themes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vostrel {

// 1-based; column counts code points, not bytes.
struct SourcePos {
    int line = 0;
    int column = 0;
};

struct LayoutValue {
    enum class Kind { Number, String, Identifier, Color, Set, Call, List };

    Kind kind = Kind::Number;
    double number = 0.0;
    // String: decoded contents. Identifier: the name. Number and Color: the
    // source text. Call: the function name. Set and List: empty.
    std::string text;
    uint32_t color = 0;  // ARGB
    // Set: identifiers. Call: arguments. List: two or more items.
    std::vector<LayoutValue> items;
    SourcePos pos;
};

struct LayoutProperty {
    std::string path;  // "Size.Width"
    LayoutValue value;
    SourcePos pos;
};

// Properties and children are each kept in source order. A consumer applies
// the properties in order, then builds the children in order; the positions
// give the original interleaving where a tool needs it.
struct LayoutObject {
    std::string keyword;  // "object", "inline" or "inherited"
    std::string className;
    std::string name;
    std::vector<LayoutProperty> properties;
    std::vector<LayoutObject> children;
    SourcePos pos;
};

struct LayoutDocument {
    std::string kind;  // "layout", "style", ...; judged by the caller
    int version = 0;
    std::vector<LayoutProperty> properties;
    std::vector<LayoutObject> objects;
};

// Bounds that keep a hostile text from exhausting memory, stack or time.
struct ParseLimits {
    std::size_t maxTotalBytes = 4 * 1024 * 1024;
    std::size_t maxObjectDepth = 64;
    std::size_t maxValueDepth = 64;
    std::size_t maxStringBytes = 64 * 1024;
    std::size_t maxObjects = 10000;
    std::size_t maxMembersPerObject = 10000;  // also bounds the top level
    std::size_t maxValuesPerList = 1000;      // items of a list, set or call
};

struct ParseError {
    std::string resource;
    int line = 0;
    int column = 0;
    std::string message;

    // "resource:line:column: message"
    std::string ToString() const;
};

struct ParseResult {
    std::optional<LayoutDocument> document;
    ParseError error;  // meaningful only when !ok()

    bool ok() const { return document.has_value(); }
};

// Never throws; stops at the first error.
ParseResult ParseLayoutText(std::string_view text, std::string_view resourceName,
                            const ParseLimits& limits = {});

}  // namespace vostrel
