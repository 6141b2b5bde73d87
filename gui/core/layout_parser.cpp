/*
 * Turns layout text into a LayoutDocument tree. ParseLayoutText builds a Parser, and its Run
 * checks the total size, reads the header line, then runs the member loop. The Parser keeps one
 * token of lookahead in tok_ through Advance, choosing plain or value lexing mode for each
 * position; each parse routine expects tok_ already on its first token and leaves it on the token
 * after what it read. Failures inside the Parser go through Fail, which records the position and
 * message in error_ and returns false, so callers only pass false back up to Run. Objects nest on
 * an explicit frame stack; values recurse only through call arguments.
 */
#include "gui/core/layout_parser.h"

#include "gui/core/internal/layout_lexer.h"

#include <exception>
#include <utility>

namespace vostrel {

std::string ParseError::ToString() const {
    return resource + ":" + std::to_string(line) + ":" + std::to_string(column) + ": " + message;
}

namespace {

// These three words are the only ones that may open an object; any other identifier followed by an
// identifier is reported as an unknown keyword.
bool IsObjectKeyword(const std::string& s) {
    return s == "object" || s == "inline" || s == "inherited";
}

std::string PosText(SourcePos p) {
    return std::to_string(p.line) + ":" + std::to_string(p.column);
}

// Appended to limit errors so the message names the exceeded ParseLimits field and its value, e.g.
// " (limit maxObjects = 10000)".
std::string LimitText(const char* field, std::size_t value) {
    return " (limit " + std::string(field) + " = " + std::to_string(value) + ")";
}

class Parser {
public:
    Parser(std::string_view text, std::string_view resource, const ParseLimits& limits)
        : lexer_(text, limits.maxStringBytes), limits_(limits) {
        error_.resource = std::string(resource);
    }

    ParseResult Run();

private:
    // Where the members being read go: the document's top level or one object.
    struct Frame {
        // Points into the document or into an object already stored in its parent's children
        // vector.
        std::vector<LayoutProperty>* properties;
        std::vector<LayoutObject>* children;
        LayoutObject* object;  // null at the top level
        // Counts properties plus child objects read into this frame, checked against
        // maxMembersPerObject.
        std::size_t members = 0;
    };

    // Lexer error tokens become parse errors here, carrying the lexer's message, so callers only
    // test the bool; the mode tells the lexer whether a value may start at this point.
    bool Advance(LexMode mode);
    bool Fail(SourcePos pos, std::string message);
    bool Expected(const std::string& what);  // "expected <what> but found <tok_>"
    std::string Found() const { return DescribeToken(tok_, lexer_.Source()); }
    bool AtLineEnd() const { return tok_.kind == TokenKind::Newline || tok_.kind == TokenKind::End; }

    bool ParseHeader(LayoutDocument& doc);
    bool ParseMembers(LayoutDocument& doc);
    bool ParseProperty(Token first, Frame& frame);
    bool ParseObject(Token keyword, std::vector<Frame>& stack);
    bool ParseValue(LayoutValue& out, std::size_t depth);
    bool CheckItemCount(std::size_t count);

    LayoutLexer lexer_;
    // A reference, so the ParseLimits given must outlive the Parser; within ParseLayoutText they
    // do.
    const ParseLimits& limits_;
    Token tok_;
    ParseError error_;
    // Counts objects across the whole document, unlike Frame::members, which is per frame.
    std::size_t objectCount_ = 0;
};

bool Parser::Advance(LexMode mode) {
    tok_ = lexer_.Next(mode);
    if (tok_.kind == TokenKind::Error) return Fail(tok_.pos, tok_.text);
    return true;
}

bool Parser::Fail(SourcePos pos, std::string message) {
    error_.line = pos.line;
    error_.column = pos.column;
    error_.message = std::move(message);
    return false;
}

bool Parser::Expected(const std::string& what) {
    return Fail(tok_.pos, "expected " + what + " but found " + Found());
}

ParseResult Parser::Run() {
    ParseResult result;
    // The size is checked before any lexing, so oversized input is refused without being read; the
    // error is placed at 1:1.
    if (lexer_.Source().size() > limits_.maxTotalBytes) {
        Fail({1, 1}, "input of " + std::to_string(lexer_.Source().size()) + " bytes is too large" +
                         LimitText("maxTotalBytes", limits_.maxTotalBytes));
        result.error = error_;
        return result;
    }
    LayoutDocument doc;
    // The document is set only when both stages succeed; otherwise the partly built doc is dropped
    // and only error_ is returned.
    if (ParseHeader(doc) && ParseMembers(doc)) {
        result.document = std::move(doc);
    } else {
        result.error = error_;
    }
    return result;
}

bool Parser::ParseHeader(LayoutDocument& doc) {
    // Leading blank lines are skipped, so the header must be the first non-blank line.
    do {
        if (!Advance(LexMode::Plain)) return false;
    } while (tok_.kind == TokenKind::Newline);

    if (tok_.kind != TokenKind::Identifier || tok_.text != "vostrel") {
        return Expected("header 'vostrel <kind> <version>'");
    }
    if (!Advance(LexMode::Plain)) return false;
    if (tok_.kind != TokenKind::Identifier) return Expected("a kind name after 'vostrel'");
    doc.kind = tok_.text;

    if (!Advance(LexMode::Plain)) return false;
    // A Number token with anything but digits, such as 1.5, is refused here even though the lexer
    // accepted it as a number.
    const bool whole = tok_.kind == TokenKind::Number &&
                       tok_.text.find_first_not_of("0123456789") == std::string::npos;
    if (!whole) return Expected("a whole-number version after 'vostrel " + doc.kind + "'");
    long long version = 0;
    // Digits accumulate in a long long and are checked after each one, so the check fires long
    // before that type could overflow: "2147483647" passes, "2147483648" fails at its last digit.
    for (char c : tok_.text) {
        version = version * 10 + (c - '0');
        if (version > 0x7FFFFFFF) return Fail(tok_.pos, "version number " + tok_.text + " is too large");
    }
    doc.version = static_cast<int>(version);

    if (!Advance(LexMode::Plain)) return false;
    // Newline or End both qualify, so a text holding only the header is a valid empty document.
    if (!AtLineEnd()) return Expected("end of line after the header");
    return true;
}

// Objects are nested with an explicit stack rather than recursion, so the
// depth limit bounds memory and not the call stack.
bool Parser::ParseMembers(LayoutDocument& doc) {
    std::vector<Frame> stack;
    // The bottom frame is the top level with a null object; stack.size() > 1 means some object is
    // open.
    stack.push_back({&doc.properties, &doc.objects, nullptr});

    for (;;) {
        switch (tok_.kind) {
            // On the first pass tok_ is the Newline or End that ended the header.
            case TokenKind::Newline:
                if (!Advance(LexMode::Plain)) return false;
                continue;
            case TokenKind::End:
                // Reports the innermost object still open, which is the frame on top.
                if (stack.size() > 1) {
                    const LayoutObject& open = *stack.back().object;
                    return Expected("'}' to close object '" + open.name + "' opened at " + PosText(open.pos));
                }
                return true;
            case TokenKind::RBrace:
                if (stack.size() == 1) return Fail(tok_.pos, "unexpected '}': no object is open");
                stack.pop_back();
                if (!Advance(LexMode::Plain)) return false;
                if (!AtLineEnd()) return Expected("end of line after '}'");
                continue;
            case TokenKind::Identifier:
                break;
            default:
                return Expected("a property or an object");
        }

        Frame& frame = stack.back();
        // Counted before the member is parsed, so a limit of N allows N members and the member
        // after them fails at its first token.
        if (++frame.members > limits_.maxMembersPerObject) {
            const std::string owner =
                frame.object ? "object '" + frame.object->name + "'" : std::string("the top level");
            return Fail(tok_.pos, "too many members in " + owner +
                                      LimitText("maxMembersPerObject", limits_.maxMembersPerObject));
        }
        // The next token decides what this is: '=' or '.' starts a property, an identifier means a
        // keyword followed by a class name.
        Token first = std::move(tok_);
        if (!Advance(LexMode::Plain)) return false;
        if (tok_.kind == TokenKind::Equals || tok_.kind == TokenKind::Dot) {
            if (!ParseProperty(std::move(first), frame)) return false;
        } else if (tok_.kind == TokenKind::Identifier) {
            if (!IsObjectKeyword(first.text)) {
                return Fail(first.pos, "unknown keyword '" + first.text +
                                           "': expected 'object', 'inline' or 'inherited'");
            }
            if (!ParseObject(std::move(first), stack)) return false;
        } else if (IsObjectKeyword(first.text)) {
            return Expected("a class name after '" + first.text + "'");
        } else {
            return Expected("'=' after '" + first.text + "'");
        }
    }
}

// Called with the path's first name consumed and tok_ on the '.' or '='.
bool Parser::ParseProperty(Token first, Frame& frame) {
    LayoutProperty prop;
    prop.pos = first.pos;
    prop.path = std::move(first.text);
    // prevEnd holds the previous token's end offset, so dots must touch the names: "Size.Width" is
    // accepted, "Size . Width" is refused.
    std::size_t prevEnd = first.end;
    while (tok_.kind == TokenKind::Dot) {
        if (tok_.begin != prevEnd) return Fail(tok_.pos, "unexpected blank inside property path");
        prevEnd = tok_.end;
        if (!Advance(LexMode::Plain)) return false;
        if (tok_.kind != TokenKind::Identifier) return Expected("a name after '.' in property path");
        if (tok_.begin != prevEnd) return Fail(tok_.pos, "unexpected blank inside property path");
        prop.path += '.';
        prop.path += tok_.text;
        prevEnd = tok_.end;
        if (!Advance(LexMode::Plain)) return false;
    }
    if (tok_.kind != TokenKind::Equals) return Expected("'=' after '" + prop.path + "'");

    if (!Advance(LexMode::Value)) return false;
    // A bare "Name =" with nothing after it is refused rather than given an empty value.
    if (AtLineEnd()) return Expected("a value after '='");
    if (!ParseValue(prop.value, 1)) return false;

    // Only a comma after the first value makes a List, so a single value stays unwrapped and a
    // List always has at least two items; the List takes the first item's position.
    if (tok_.kind == TokenKind::Comma) {
        LayoutValue list;
        list.kind = LayoutValue::Kind::List;
        list.pos = prop.value.pos;
        list.items.push_back(std::move(prop.value));
        while (tok_.kind == TokenKind::Comma) {
            if (!Advance(LexMode::Value)) return false;
            // The count passed is the size after adding, so a limit of 1000 refuses the 1001st
            // item.
            if (!CheckItemCount(list.items.size() + 1)) return false;
            list.items.emplace_back();
            // List items sit at the property's own depth: a list does not nest.
            if (!ParseValue(list.items.back(), 1)) return false;
        }
        prop.value = std::move(list);
    }
    if (!AtLineEnd()) return Expected("end of line after the value of '" + prop.path + "'");
    // The property is stored only after its whole line has been read, so a failed line leaves no
    // partial entry.
    frame.properties->push_back(std::move(prop));
    return true;
}

// Called with the keyword consumed and tok_ on the class name.
bool Parser::ParseObject(Token keyword, std::vector<Frame>& stack) {
    // stack.size() includes the top-level frame, so with maxObjectDepth 64 the 64th nested object
    // opens (stack size 64) and the 65th fails (stack size 65).
    if (stack.size() > limits_.maxObjectDepth) {
        return Fail(keyword.pos, "objects nested too deeply" +
                                     LimitText("maxObjectDepth", limits_.maxObjectDepth));
    }
    if (++objectCount_ > limits_.maxObjects) {
        return Fail(keyword.pos, "too many objects" + LimitText("maxObjects", limits_.maxObjects));
    }
    LayoutObject obj;
    obj.pos = keyword.pos;
    obj.keyword = std::move(keyword.text);
    // No kind check is needed: ParseMembers calls this only when tok_ is an Identifier.
    obj.className = tok_.text;

    if (!Advance(LexMode::Plain)) return false;
    if (tok_.kind != TokenKind::Identifier) return Expected("an object name after '" + obj.className + "'");
    obj.name = tok_.text;

    if (!Advance(LexMode::Plain)) return false;
    if (tok_.kind != TokenKind::LBrace) return Expected("'{' after '" + obj.name + "'");
    if (!Advance(LexMode::Plain)) return false;
    // End of input falls through to the member loop, which reports the missing '}'.
    if (!AtLineEnd()) return Expected("end of line after '{'");

    // The parent's children vector is only appended to while the parent is on
    // top of the stack, so this pointer stays valid while the child is open.
    Frame& parent = stack.back();
    // The object is stored only after its header line is complete.
    parent.children->push_back(std::move(obj));
    LayoutObject* child = &parent.children->back();
    // From here every member goes into the child until its matching '}' pops this frame.
    stack.push_back({&child->properties, &child->children, child});
    return true;
}

bool Parser::CheckItemCount(std::size_t count) {
    if (count <= limits_.maxValuesPerList) return true;
    return Fail(tok_.pos, "too many values in one list, set or call" +
                              LimitText("maxValuesPerList", limits_.maxValuesPerList));
}

// Starts with tok_ on the value's first token (read in value mode); leaves
// tok_ on the token after the value (read in plain mode). Recursion happens
// only through call arguments and is bounded by maxValueDepth.
bool Parser::ParseValue(LayoutValue& out, std::size_t depth) {
    // Depth 1 is a property's own value; each call argument is one level deeper.
    if (depth > limits_.maxValueDepth) {
        return Fail(tok_.pos, "values nested too deeply" + LimitText("maxValueDepth", limits_.maxValueDepth));
    }
    out.pos = tok_.pos;
    switch (tok_.kind) {
        case TokenKind::Number:
            out.kind = LayoutValue::Kind::Number;
            out.number = tok_.number;
            out.text = std::move(tok_.text);
            return Advance(LexMode::Plain);
        case TokenKind::String:
            out.kind = LayoutValue::Kind::String;
            out.text = std::move(tok_.text);
            return Advance(LexMode::Plain);
        case TokenKind::Color:
            out.kind = LayoutValue::Kind::Color;
            out.color = tok_.color;
            out.text = std::move(tok_.text);
            return Advance(LexMode::Plain);
        case TokenKind::LBracket: {
            out.kind = LayoutValue::Kind::Set;
            if (!Advance(LexMode::Plain)) return false;
            // "[]" gives an empty Set; items are lexed in plain mode and must be identifiers.
            if (tok_.kind == TokenKind::RBracket) return Advance(LexMode::Plain);
            for (;;) {
                if (tok_.kind != TokenKind::Identifier) return Expected("an identifier in set");
                // Set items count one level deeper than the set itself.
                if (depth + 1 > limits_.maxValueDepth) {
                    return Fail(tok_.pos, "values nested too deeply" +
                                              LimitText("maxValueDepth", limits_.maxValueDepth));
                }
                if (!CheckItemCount(out.items.size() + 1)) return false;
                LayoutValue& item = out.items.emplace_back();
                item.kind = LayoutValue::Kind::Identifier;
                item.pos = tok_.pos;
                item.text = std::move(tok_.text);
                if (!Advance(LexMode::Plain)) return false;
                if (tok_.kind == TokenKind::RBracket) return Advance(LexMode::Plain);
                if (tok_.kind != TokenKind::Comma) return Expected("',' or ']' in set");
                // After a comma another identifier is required, so "[a,]" fails at the top of the
                // loop.
                if (!Advance(LexMode::Plain)) return false;
            }
        }
        case TokenKind::Identifier:
            out.kind = LayoutValue::Kind::Identifier;
            out.text = std::move(tok_.text);
            if (!Advance(LexMode::Plain)) return false;
            // An identifier followed by '(' becomes a Call whose text is the function name.
            if (tok_.kind != TokenKind::LParen) return true;
            out.kind = LayoutValue::Kind::Call;
            if (!Advance(LexMode::Value)) return false;
            // "f()" gives a Call with no arguments.
            if (tok_.kind == TokenKind::RParen) return Advance(LexMode::Plain);
            for (;;) {
                if (!CheckItemCount(out.items.size() + 1)) return false;
                // An argument may be any value, including a nested call one level deeper; it
                // cannot be a List, because the comma separates arguments instead.
                if (!ParseValue(out.items.emplace_back(), depth + 1)) return false;
                if (tok_.kind == TokenKind::RParen) return Advance(LexMode::Plain);
                if (tok_.kind != TokenKind::Comma) return Expected("',' or ')' in call to '" + out.text + "'");
                if (!Advance(LexMode::Value)) return false;
            }
        default:
            return Expected("a value");
    }
}

}  // namespace

ParseResult ParseLayoutText(std::string_view text, std::string_view resourceName,
                            const ParseLimits& limits) {
    try {
        Parser parser(text, resourceName, limits);
        return parser.Run();
    } catch (const std::exception& e) {
        // Allocation failure is the only thing that can throw here.
        ParseResult result;
        // Line and column stay 0 and the document stays empty in this path.
        result.error.resource = std::string(resourceName);
        result.error.message = std::string("parser failed: ") + e.what();
        return result;
    }
}

}  // namespace vostrel
