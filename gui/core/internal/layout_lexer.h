// Tokenizer for the layout/theme text format; used by layout_parser.cpp only.
#pragma once

#include "gui/core/layout_parser.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace vostrel {

enum class TokenKind {
    End,
    Newline,
    Identifier,
    Number,
    String,
    Color,
    Equals,
    Dot,
    Comma,
    LBrace,
    RBrace,
    LBracket,
    RBracket,
    LParen,
    RParen,
    Error,  // text holds the message, pos where it applies
};

// '#' followed by a hex digit is a colour only where a value is expected;
// everywhere else '#' opens a comment.
enum class LexMode { Plain, Value };

struct Token {
    TokenKind kind = TokenKind::End;
    SourcePos pos;
    std::size_t begin = 0;  // byte range in the source
    std::size_t end = 0;
    // Identifier: name; Number, Color: source text; String: decoded contents;
    // Error: message.
    std::string text;
    double number = 0.0;
    uint32_t color = 0;
};

class LayoutLexer {
public:
    LayoutLexer(std::string_view source, std::size_t maxStringBytes);

    Token Next(LexMode mode);
    std::string_view Source() const { return src_; }

private:
    bool AtEnd() const { return i_ >= src_.size(); }
    unsigned char Byte(std::size_t ahead = 0) const;
    SourcePos Pos() const { return {line_, col_}; }
    void Step(std::size_t bytes);  // one code point of that many bytes
    // Length of the valid UTF-8 sequence at the cursor, 0 if invalid.
    std::size_t CodePointLength() const;
    Token InvalidUtf8() const;
    Token Fail(SourcePos pos, std::string message) const;
    Token Make(TokenKind kind, SourcePos pos, std::size_t begin) const;

    Token LexString();
    Token LexNumber();
    Token LexColor();
    Token Unexpected() const;
    bool SkipComment(Token& error);

    std::string_view src_;
    std::size_t maxStringBytes_;
    std::size_t i_ = 0;
    int line_ = 1;
    int col_ = 1;
};

// How a token reads in an error message: "end of line", "'='",
// "identifier 'btn1'", "string \"abc\"" (long ones cut short).
std::string DescribeToken(const Token& token, std::string_view source);

}  // namespace vostrel
