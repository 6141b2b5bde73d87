/*
 * Tests ParseLayoutText by turning each parsed tree back into text, one line per property or
 * object with the line:column of every node, and comparing it whole against text worked out by
 * hand. Failing inputs are checked for the resource name, the exact position reported and a
 * fragment of the message, not the full wording. The Dump helpers call each other recursively:
 * Dump walks top-level properties and then objects, DumpObject does the same one level deeper, and
 * DumpValue recurses into the items of sets, calls and lists. Limit tests pair an input just
 * inside each ParseLimits field with one just past it.
 */
#include "gui/core/layout_parser.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>

using namespace vostrel;

namespace {

const std::string kHeader = "vostrel layout 1\n";

std::string Pos(SourcePos p) { return std::to_string(p.line) + ":" + std::to_string(p.column); }

// Makes a dumped string fit on one line and match the escapes written in the expected text, e.g. a
// newline becomes backslash-n. Other bytes, including multi-byte UTF-8, pass through unchanged,
// which is why CJK text appears as-is in the dumps.
std::string Escape(const std::string& s) {
    std::string out;
    for (char c : s) {
        if (c == '\n') out += "\\n";
        else if (c == '\t') out += "\\t";
        else if (c == '"') out += "\\\"";
        else if (c == '\\') out += "\\\\";
        else out += c;
    }
    return out;
}

// One line per value, with every node's position, so a whole tree compares as text.
std::string DumpValue(const LayoutValue& v) {
    // Every value, nested items included, starts with its own position, so a wrong column inside a
    // call or set shows up in the comparison.
    std::string out = Pos(v.pos) + " ";
    // Joins the items with ", " and gives an empty string when there are none, which yields
    // "set[]" and "f()".
    auto items = [&v]() {
        std::string s;
        for (std::size_t i = 0; i < v.items.size(); ++i) s += (i ? ", " : "") + DumpValue(v.items[i]);
        return s;
    };
    char buf[64];
    switch (v.kind) {
        case LayoutValue::Kind::Number:
            // Both the source text and the parsed double are printed, so "-0.5E-2" dumps as "num
            // -0.5E-2=-0.005" and checks the spelling kept as well as the value.
            std::snprintf(buf, sizeof buf, "%g", v.number);
            return out + "num " + v.text + "=" + buf;
        case LayoutValue::Kind::String: return out + "str \"" + Escape(v.text) + "\"";
        case LayoutValue::Kind::Identifier: return out + "id " + v.text;
        case LayoutValue::Kind::Color:
            // Always eight hex digits, so a six-digit colour shows the alpha the parser filled in:
            // #1F61F4 is expected as FF1F61F4.
            std::snprintf(buf, sizeof buf, "%08X", static_cast<unsigned>(v.color));
            return out + "colour " + buf;
        case LayoutValue::Kind::Set: return out + "set[" + items() + "]";
        case LayoutValue::Kind::Call: return out + "call " + v.text + "(" + items() + ")";
        case LayoutValue::Kind::List: return out + "list(" + items() + ")";
    }
    // Reached only for a kind not named in the switch; the "?" makes such a value fail any
    // comparison.
    return out + "?";
}

std::string DumpProperty(const LayoutProperty& p, const std::string& indent) {
    return indent + Pos(p.pos) + " " + p.path + " = " + DumpValue(p.value) + "\n";
}

std::string DumpObject(const LayoutObject& o, const std::string& indent) {
    std::string out = indent + Pos(o.pos) + " " + o.keyword + " " + o.className + " " + o.name + "\n";
    for (const auto& p : o.properties) out += DumpProperty(p, indent + "  ");
    for (const auto& c : o.children) out += DumpObject(c, indent + "  ");
    return out;
}

// The header's kind and version come first, then top-level properties, then objects, mirroring
// DumpObject.
std::string Dump(const LayoutDocument& d) {
    std::string out = d.kind + " " + std::to_string(d.version) + "\n";
    for (const auto& p : d.properties) out += DumpProperty(p, "");
    for (const auto& o : d.objects) out += DumpObject(o, "");
    return out;
}

// Moving past the inserted text stops the search from finding "\n" again inside the "\r\n" it just
// wrote, which would otherwise repeat forever.
std::string Replace(std::string s, const std::string& from, const std::string& to) {
    for (std::size_t i = 0; (i = s.find(from, i)) != std::string::npos; i += to.size()) {
        s.replace(i, from.size(), to);
    }
    return s;
}

const char* const kFullDocument = R"(# leading comment

vostrel layout 1
Scale = 1.5e0
object TfrmMain frmMain {
  Caption = "Form1"
  ClientWidth = 860
  Left = -12.25
  Fill.Color = #FF505050 # trailing comment
  Stroke.Color = #1F61F4
  StyledSettings = [Family, Size, Style]
  Empty = []
  Margins = 0, 0, 9, 0
  Bitmap = picture("visualization.png")
  Tint = mix(#80FFFFFF, rgb(1, 2, 3), [A])
  Items = "打开", "新样式", Dark
  OnClick = btn1Click
  Visible = False
  object TButton btn1 {
    Text = "打开新样式"
  }
  inline TfraTitleBar fraTitleBar {
    Size.Width = 860
    inherited TRectangle rectTitleBarBG {
      TextSettings.Font.Family = "a\"b\\c\nd\te\u4E2D"
    }
  }
  Height = 385
}
)";

// Positions worked out by hand from kFullDocument; CJK characters count one column each.
const char* const kFullDump = R"(layout 1
4:1 Scale = 4:9 num 1.5e0=1.5
5:1 object TfrmMain frmMain
  6:3 Caption = 6:13 str "Form1"
  7:3 ClientWidth = 7:17 num 860=860
  8:3 Left = 8:10 num -12.25=-12.25
  9:3 Fill.Color = 9:16 colour FF505050
  10:3 Stroke.Color = 10:18 colour FF1F61F4
  11:3 StyledSettings = 11:20 set[11:21 id Family, 11:29 id Size, 11:35 id Style]
  12:3 Empty = 12:11 set[]
  13:3 Margins = 13:13 list(13:13 num 0=0, 13:16 num 0=0, 13:19 num 9=9, 13:22 num 0=0)
  14:3 Bitmap = 14:12 call picture(14:20 str "visualization.png")
  15:3 Tint = 15:10 call mix(15:14 colour 80FFFFFF, 15:25 call rgb(15:29 num 1=1, 15:32 num 2=2, 15:35 num 3=3), 15:39 set[15:40 id A])
  16:3 Items = 16:11 list(16:11 str "打开", 16:17 str "新样式", 16:24 id Dark)
  17:3 OnClick = 17:13 id btn1Click
  18:3 Visible = 18:13 id False
  28:3 Height = 28:12 num 385=385
  19:3 object TButton btn1
    20:5 Text = 20:12 str "打开新样式"
  22:3 inline TfraTitleBar fraTitleBar
    23:5 Size.Width = 23:18 num 860=860
    24:5 inherited TRectangle rectTitleBarBG
      25:7 TextSettings.Font.Family = 25:34 str "a\"b\\c\nd\te中"
)";

// Any parse failure prints the error before the dump comparison is reached.
TEST(LayoutParser, EveryValueKindParsesToTreeWithPositions) {
    ParseResult r = ParseLayoutText(kFullDocument, "frmMain.layout");
    ASSERT_TRUE(r.ok()) << r.error.ToString();
    EXPECT_EQ(Dump(*r.document), kFullDump);
}

// A byte-order mark and CRLF endings must give the identical dump: the mark takes no column and
// "\r\n" ends one line, not two.
TEST(LayoutParser, BomAndCrlfLeavePositionsUnchanged) {
    const std::string text = "\xEF\xBB\xBF" + Replace(kFullDocument, "\n", "\r\n");
    ParseResult r = ParseLayoutText(text, "frmMain.layout");
    ASSERT_TRUE(r.ok()) << r.error.ToString();
    EXPECT_EQ(Dump(*r.document), kFullDump);
}

// A '#' inside quotes is text, '#' followed by hex digits is a colour, and '#' followed by a blank
// starts a comment. A tab counts as one column: in the tab, space, A, tab, '=' case, A lands at
// column 3 and the '[' at column 8. Words such as object and inline are plain names when they head
// a property path.
TEST(LayoutParser, SingleValues) {
    struct Case {
        const char* line;  // second line of the document, after the header
        const char* dump;  // the one top-level property it must give
    };
    const Case cases[] = {
        {R"(A = "x # y")", R"(2:1 A = 2:5 str "x # y")"},
        {"A = #00ff00 # green", "2:1 A = 2:5 colour FF00FF00"},
        {"A = Red # #FF0000 is a comment after a value", "2:1 A = 2:5 id Red"},
        {"A = 1, #ABCDEF01", "2:1 A = 2:5 list(2:5 num 1=1, 2:8 colour ABCDEF01)"},
        {"A = f(#123456)", "2:1 A = 2:5 call f(2:7 colour FF123456)"},
        {"A = f()", "2:1 A = 2:5 call f()"},
        {"A = f (1)", "2:1 A = 2:5 call f(2:8 num 1=1)"},
        {"A = -0.5E-2", "2:1 A = 2:5 num -0.5E-2=-0.005"},
        {"A = 2e+3", "2:1 A = 2:5 num 2e+3=2000"},
        {R"(A = "\u00e9\u0041\u4e2d")", "2:1 A = 2:5 str \"\xC3\xA9" "A\xE4\xB8\xAD\""},
        {R"(A = "")", R"(2:1 A = 2:5 str "")"},
        {"A =\tx", "2:1 A = 2:5 id x"},
        {"\t A\t=  [ X ,Y ]\t", "2:3 A = 2:8 set[2:10 id X, 2:13 id Y]"},
        {"object = 5", "2:1 object = 2:10 num 5=5"},
        {"inline.Size_2 = _x1", "2:1 inline.Size_2 = 2:17 id _x1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        // Each case must yield exactly one top-level property, so a value that spilled into a
        // second property would fail the size check.
        ParseResult r = ParseLayoutText(kHeader + c.line + "\n", "t");
        ASSERT_TRUE(r.ok()) << r.error.ToString();
        ASSERT_EQ(r.document->properties.size(), 1u);
        EXPECT_EQ(DumpProperty(r.document->properties[0], ""), std::string(c.dump) + "\n");
    }
}

// The header may follow blank lines and comments and may be indented; any kind name and version
// number are taken as given, and nothing after the header is still a valid document.
TEST(LayoutParser, HeaderKindAndVersionAreReportedNotJudged) {
    ParseResult r = ParseLayoutText("\n# theme\n  vostrel style 27", "dark.style");
    ASSERT_TRUE(r.ok()) << r.error.ToString();
    EXPECT_EQ(r.document->kind, "style");
    EXPECT_EQ(r.document->version, 27);
    EXPECT_TRUE(r.document->properties.empty());
    EXPECT_TRUE(r.document->objects.empty());
}

// The position is where the parser reports the error, not always where the text went wrong. An
// unterminated string points at its opening quote (2:5), an unclosed object at the line after the
// last one, and bad UTF-8 at the first byte of the bad sequence, e.g. column 8 for the 0xFF after
// "ab".
TEST(LayoutParser, MalformedInputs) {
    struct Case {
        std::string text;
        int line;
        int column;
        const char* gist;
    };
    const std::string H = kHeader;
    const Case cases[] = {
        // strings
        {H + "A = \"abc\nB = 1\n", 2, 5, "unterminated string: expected '\"' but found end of line"},
        {H + "A = \"abc", 2, 5, "unterminated string: expected '\"' but found end of input"},
        {H + "A = \"a\\qb\"", 2, 7, "unknown escape in string: expected one of \\\" \\\\ \\n \\t \\uXXXX but found '\\q'"},
        {H + "A = \"\\u12G4\"", 2, 6, "expected 4 hex digits after '\\u'"},
        {H + "A = \"\\uD800\"", 2, 6, "surrogate"},
        // colours
        {H + "A = #FF50505", 2, 5, "expected 6 or 8 hex digits in colour but found 7"},
        {H + "A = #FF5050G0", 2, 12, "expected a hex digit in colour but found 'G'"},
        // objects
        {H + "object TFoo foo {\n  A = 1\n", 4, 1,
         "expected '}' to close object 'foo' opened at 2:1 but found end of input"},
        {H + "object A a {\n  object B b {\n  }\n", 5, 1, "close object 'a' opened at 2:1"},
        {H + "objekt TButton btn1 {\n}\n", 2, 1, "unknown keyword 'objekt'"},
        {H + "}\n", 2, 1, "unexpected '}'"},
        {H + "object A a {\n} x\n", 3, 3, "expected end of line after '}' but found identifier 'x'"},
        {H + "object A a { B = 1 }\n", 2, 14, "expected end of line after '{' but found identifier 'B'"},
        {H + "object A a\n}\n", 2, 11, "expected '{' after 'a' but found end of line"},
        {H + "object A {\n}\n", 2, 10, "expected an object name after 'A' but found '{'"},
        {H + "object\n", 2, 7, "expected a class name after 'object'"},
        // properties
        {H + "Caption \"Form1\"", 2, 9, "expected '=' after 'Caption' but found string \"Form1\""},
        {H + "Size.Width 5", 2, 12, "expected '=' after 'Size.Width' but found number 5"},
        {H + "Size. = 1", 2, 7, "expected a name after '.' in property path but found '='"},
        {H + "Size.\n", 2, 6, "expected a name after '.' in property path but found end of line"},
        {H + "Size .Width = 1", 2, 6, "blank inside property path"},
        {H + "A =\n", 2, 4, "expected a value after '=' but found end of line"},
        {H + "A = # no colour here\n", 2, 21, "expected a value after '=' but found end of line"},
        {H + "A = = 1", 2, 5, "expected a value but found '='"},
        {H + "Width = 12 px", 2, 12, "expected end of line after the value of 'Width' but found identifier 'px'"},
        {H + "Visible = True False", 2, 16, "found identifier 'False'"},
        {H + "B = f(1) 2", 2, 10, "found number 2"},
        {H + "M = 0, 0,\n", 2, 10, "expected a value but found end of line"},
        {H + "S = [A,\n B]\n", 2, 8, "expected an identifier in set but found end of line"},
        {H + "S = [A, 1]", 2, 9, "expected an identifier in set but found number 1"},
        {H + "B = picture(\"a.png\"\n", 2, 20, "expected ',' or ')' in call to 'picture' but found end of line"},
        {H + "Text = \"打开新样式\" x", 2, 16, "found identifier 'x'"},
        // numbers and characters
        {H + "A = 1.", 2, 7, "expected a digit after '.'"},
        {H + "A = -x", 2, 6, "expected a digit after '-'"},
        {H + "A = 1e999", 2, 5, "out of range"},
        {H + "A = @", 2, 5, "unexpected character '@'"},
        {H + "名 = 1", 2, 1, "unexpected character '名'"},
        {H + "A = 1\rB = 2\n", 2, 6, "carriage return"},
        // invalid UTF-8: bad byte, in a comment after CJK, overlong, truncated, encoded surrogate
        {H + "A = \"ab\xFF" "cd\"", 2, 8, "invalid UTF-8"},
        {H + "# 中文\xC3(\n", 2, 5, "invalid UTF-8"},
        {H + "A = \"\xC0\x80\"", 2, 6, "invalid UTF-8"},
        {H + "A = \"\xE4\xB8", 2, 6, "invalid UTF-8"},
        {H + "A = \"\xED\xA0\x80\"", 2, 6, "invalid UTF-8"},
        // header
        {"", 1, 1, "expected header 'vostrel <kind> <version>' but found end of input"},
        {"object TFoo foo {\n}\n", 1, 1, "expected header 'vostrel <kind> <version>' but found identifier 'object'"},
        {"# c\n\nvostrel layout\n", 3, 15, "expected a whole-number version after 'vostrel layout' but found end of line"},
        {"vostrel layout 1.5\n", 1, 16, "whole-number version"},
        {"vostrel layout 99999999999\n", 1, 16, "too large"},
        {"vostrel 1\n", 1, 9, "expected a kind name after 'vostrel' but found number 1"},
        {"vostrel layout 1 extra\n", 1, 18, "expected end of line after the header"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        ParseResult r = ParseLayoutText(c.text, "t.layout");
        // On failure no partial document is returned, and the error names the resource that was
        // passed in.
        ASSERT_FALSE(r.ok());
        EXPECT_FALSE(r.document.has_value());
        EXPECT_EQ(r.error.resource, "t.layout");
        EXPECT_EQ(r.error.line, c.line);
        EXPECT_EQ(r.error.column, c.column);
        EXPECT_NE(r.error.message.find(c.gist), std::string::npos) << r.error.message;
    }
}

// ToString joins resource, line, column and message with colons, in the usual compiler style.
TEST(LayoutParser, ErrorToStringShape) {
    ParseResult r = ParseLayoutText(kHeader + "object TfrmMain frmMain {\n  Caption = \"x\"\n", "frmMain.layout");
    ASSERT_FALSE(r.ok());
    EXPECT_EQ(r.error.ToString(),
              "frmMain.layout:4:1: expected '}' to close object 'frmMain' opened at 2:1 but found end of input");
}

// A 5000-character identifier must be cut short in the message, keeping it under 200 bytes, while
// the start of the token is still quoted.
TEST(LayoutParser, LongTokensAreCutShortInMessages) {
    const std::string name(5000, 'x');
    ParseResult r = ParseLayoutText(kHeader + "A = 1 " + name, "t");
    ASSERT_FALSE(r.ok());
    EXPECT_LT(r.error.message.size(), 200u);
    EXPECT_NE(r.error.message.find("identifier 'xxxx"), std::string::npos) << r.error.message;
}

TEST(LayoutParser, LimitsTripAtTheirBoundary) {
    struct Case {
        const char* limit;  // also the name the message must carry
        std::function<void(ParseLimits&)> set;
        std::string within;  // must parse
        std::string beyond;  // must fail at line:column
        int line;
        int column;
    };
    const std::string H = kHeader;
    // The member limit counts properties and child objects together, and it applies at top level
    // as well; the object limit counts nested objects along with top-level ones.
    const Case cases[] = {
        {"maxTotalBytes", [](ParseLimits& l) { l.maxTotalBytes = 23; }, H + "A = 1\n", H + "A = 12\n", 1, 1},
        {"maxObjectDepth", [](ParseLimits& l) { l.maxObjectDepth = 2; },
         H + "object A a {\n object B b {\n }\n}\n",
         H + "object A a {\n object B b {\n  object C c {\n  }\n }\n}\n", 4, 3},
        {"maxValueDepth", [](ParseLimits& l) { l.maxValueDepth = 2; }, H + "A = f(1), [X]", H + "A = f(g(1))",
         2, 9},
        {"maxValueDepth", [](ParseLimits& l) { l.maxValueDepth = 2; }, H + "A = f(1)", H + "A = f([X])", 2, 8},
        {"maxStringBytes", [](ParseLimits& l) { l.maxStringBytes = 4; }, H + "A = \"abcd\"", H + "A = \"abcde\"", 2,
         5},
        {"maxStringBytes", [](ParseLimits& l) { l.maxStringBytes = 4; }, H + "A = \"\\u4E2D\"",
         H + "A = \"\\u4E2D\\u4E2D\"", 2, 5},
        {"maxObjects", [](ParseLimits& l) { l.maxObjects = 2; }, H + "object A a {\n object B b {\n }\n}\n",
         H + "object A a {\n}\nobject B b {\n}\nobject C c {\n}\n", 6, 1},
        {"maxMembersPerObject", [](ParseLimits& l) { l.maxMembersPerObject = 2; },
         H + "object A a {\n P = 1\n object B b {\n }\n}\n",
         H + "object A a {\n P = 1\n Q = 2\n object B b {\n }\n}\n", 5, 2},
        {"maxMembersPerObject", [](ParseLimits& l) { l.maxMembersPerObject = 2; }, H + "P = 1\nQ = 2\n",
         H + "P = 1\nQ = 2\nR = 3\n", 4, 1},
        {"maxValuesPerList", [](ParseLimits& l) { l.maxValuesPerList = 3; }, H + "M = 1, 2, 3",
         H + "M = 1, 2, 3, 4", 2, 14},
        {"maxValuesPerList", [](ParseLimits& l) { l.maxValuesPerList = 3; }, H + "S = [A, B, C]",
         H + "S = [A, B, C, D]", 2, 15},
        {"maxValuesPerList", [](ParseLimits& l) { l.maxValuesPerList = 3; }, H + "C = f(1, 2, 3)",
         H + "C = f(1, 2, 3, 4)", 2, 16},
    };
    // Fresh defaults for each case, so only the one field under test differs.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.beyond);
        ParseLimits limits;
        c.set(limits);
        ParseResult ok = ParseLayoutText(c.within, "t", limits);
        EXPECT_TRUE(ok.ok()) << ok.error.ToString();
        ParseResult bad = ParseLayoutText(c.beyond, "t", limits);
        ASSERT_FALSE(bad.ok());
        EXPECT_EQ(bad.error.line, c.line);
        EXPECT_EQ(bad.error.column, c.column);
        EXPECT_NE(bad.error.message.find(c.limit), std::string::npos) << bad.error.message;
    }
}

// With the default limits, nesting stops at the 65th level instead of reading all 200000. Each
// "f(" takes two columns starting at column 5, so the 65th call begins at column 5 + 64 * 2 = 133.
TEST(LayoutParser, DefaultLimitsStopHostileNesting) {
    const int n = 200000;
    std::string calls = kHeader + "A = ";
    for (int i = 0; i < n; ++i) calls += "f(";
    ParseResult r = ParseLayoutText(calls, "t");
    ASSERT_FALSE(r.ok());
    EXPECT_NE(r.error.message.find("maxValueDepth"), std::string::npos) << r.error.message;
    EXPECT_EQ(r.error.column, 5 + 64 * 2);  // the 65th call

    std::string objects = kHeader;
    for (int i = 0; i < n; ++i) objects += "object A a {\n";
    r = ParseLayoutText(objects, "t");
    ASSERT_FALSE(r.ok());
    EXPECT_NE(r.error.message.find("maxObjectDepth"), std::string::npos) << r.error.message;
    EXPECT_EQ(r.error.line, 2 + 64);
}

}  // namespace
