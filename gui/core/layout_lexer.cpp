/*
 * Splits layout and theme text into tokens on demand. Each Next call skips blanks and comments,
 * then returns one token with its line and column, its byte range and its decoded value, or an
 * Error token that carries a message. The caller passes the mode, because '#' followed by a hex
 * digit reads as a colour only in Value mode. Columns count code points, not bytes. Strings and
 * comments are checked for valid UTF-8, and decoded strings are capped at maxStringBytes.
 */
#include "gui/core/internal/layout_lexer.h"

#include <charconv>
#include <cstdio>
#include <utility>

namespace vostrel {

namespace {

bool IsDigit(unsigned char c) { return c >= '0' && c <= '9'; }
bool IsHex(unsigned char c) {
    return IsDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}
bool IsIdentStart(unsigned char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
}
bool IsIdentChar(unsigned char c) { return IsIdentStart(c) || IsDigit(c); }
// Callers check IsHex first; any other byte gives a meaningless value.
int HexValue(unsigned char c) {
    if (IsDigit(c)) return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return c - 'A' + 10;
}

void AppendUtf8(std::string& out, uint32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

std::string HexByte(unsigned char c) {
    char buf[8];
    std::snprintf(buf, sizeof buf, "0x%02X", c);
    return buf;
}

// Source text for a message, cut at a code point boundary when long.
std::string Excerpt(std::string_view s) {
    constexpr std::size_t kMax = 32;
    if (s.size() <= kMax) return std::string(s);
    std::size_t n = kMax;
    while (n > 0 && (static_cast<unsigned char>(s[n]) & 0xC0) == 0x80) --n;
    return std::string(s.substr(0, n)) + "...";
}

}  // namespace

LayoutLexer::LayoutLexer(std::string_view source, std::size_t maxStringBytes)
    : src_(source), maxStringBytes_(maxStringBytes) {
    // The byte order mark is skipped without advancing col_, so the first real character is still
    // column 1.
    if (src_.substr(0, 3) == "\xEF\xBB\xBF") i_ = 3;
}

unsigned char LayoutLexer::Byte(std::size_t ahead) const {
    // Returns 0 past the end, and 0 matches none of the classes tested, so lookahead needs no
    // bounds check of its own.
    return i_ + ahead < src_.size() ? static_cast<unsigned char>(src_[i_ + ahead]) : 0;
}

// Counts one column per code point, whatever its byte length. Escapes that move over several ASCII
// bytes at once add to col_ themselves.
void LayoutLexer::Step(std::size_t bytes) {
    i_ += bytes;
    ++col_;
}

std::size_t LayoutLexer::CodePointLength() const {
    const unsigned char c = Byte();
    if (c < 0x80) return 1;
    std::size_t n;
    unsigned char lo = 0x80, hi = 0xBF;  // allowed range of the second byte
    // Lead bytes C0, C1 and F5 to FF, and stray continuation bytes, fall to the final else and
    // return 0.
    if (c >= 0xC2 && c <= 0xDF) {
        n = 2;
    } else if (c >= 0xE0 && c <= 0xEF) {
        n = 3;
        // Narrowing the second byte's range rejects overlong forms, surrogates and values above
        // U+10FFFF. For example, ED A0 80 (U+D800) fails because A0 is above 9F.
        if (c == 0xE0) lo = 0xA0;  // overlong
        if (c == 0xED) hi = 0x9F;  // surrogates
    } else if (c >= 0xF0 && c <= 0xF4) {
        n = 4;
        if (c == 0xF0) lo = 0x90;  // overlong
        if (c == 0xF4) hi = 0x8F;  // above U+10FFFF
    } else {
        return 0;
    }
    // A sequence cut off by the end of input counts as invalid.
    if (i_ + n > src_.size()) return 0;
    const unsigned char c1 = Byte(1);
    if (c1 < lo || c1 > hi) return 0;
    for (std::size_t k = 2; k < n; ++k) {
        if ((Byte(k) & 0xC0) != 0x80) return 0;
    }
    return n;
}

Token LayoutLexer::Fail(SourcePos pos, std::string message) const {
    Token t;
    t.kind = TokenKind::Error;
    t.pos = pos;
    // Error tokens have an empty byte range at the cursor.
    t.begin = t.end = i_;
    t.text = std::move(message);
    return t;
}

Token LayoutLexer::InvalidUtf8() const {
    return Fail(Pos(), "invalid UTF-8: unexpected byte " + HexByte(Byte()));
}

Token LayoutLexer::Make(TokenKind kind, SourcePos pos, std::size_t begin) const {
    Token t;
    t.kind = kind;
    t.pos = pos;
    t.begin = begin;
    t.end = i_;
    return t;
}

Token LayoutLexer::Unexpected() const {
    const unsigned char c = Byte();
    if (c >= 0x80) {
        const std::size_t n = CodePointLength();
        if (n == 0) return InvalidUtf8();
        return Fail(Pos(), "unexpected character '" + std::string(src_.substr(i_, n)) + "'");
    }
    // A control byte is shown by its number, so byte 0x01 reads "U+0001".
    if (c < 0x20 || c == 0x7F) {
        char buf[16];
        std::snprintf(buf, sizeof buf, "U+%04X", c);
        return Fail(Pos(), std::string("unexpected control character ") + buf);
    }
    return Fail(Pos(), std::string("unexpected character '") + static_cast<char>(c) + "'");
}

// Runs to the end of the line, leaving the line break for the caller.
bool LayoutLexer::SkipComment(Token& error) {
    // Comments must be valid UTF-8 as well; a bad byte inside a comment still fails the lexing.
    while (!AtEnd() && Byte() != '\n') {
        const std::size_t n = CodePointLength();
        if (n == 0) {
            error = InvalidUtf8();
            return false;
        }
        Step(n);
    }
    return true;
}

Token LayoutLexer::Next(LexMode mode) {
    for (;;) {
        while (!AtEnd() && (Byte() == ' ' || Byte() == '\t')) Step(1);
        if (AtEnd()) return Make(TokenKind::End, Pos(), i_);

        const unsigned char c = Byte();
        // In Value mode "#1a2b3c" is a colour, while "# note" and "#x" still start comments,
        // because only a hex digit right after '#' counts.
        if (c == '#' && !(mode == LexMode::Value && IsHex(Byte(1)))) {
            Token error;
            if (!SkipComment(error)) return error;
            continue;
        }
        const SourcePos pos = Pos();
        const std::size_t begin = i_;

        // CRLF and LF each give one Newline token. The token is made before line_ is bumped, so it
        // reports the line it ends.
        if (c == '\n' || (c == '\r' && Byte(1) == '\n')) {
            i_ += c == '\r' ? 2 : 1;
            Token t = Make(TokenKind::Newline, pos, begin);
            ++line_;
            col_ = 1;
            return t;
        }
        if (c == '\r') return Fail(pos, "expected a line feed after carriage return");
        // This is reached only in Value mode with a hex digit next; every other '#' was taken as a
        // comment above.
        if (c == '#') return LexColor();
        if (c == '"') return LexString();
        // A '-' always starts a number, so a lone '-' or "-x" fails in LexNumber.
        if (IsDigit(c) || c == '-') return LexNumber();
        if (IsIdentStart(c)) {
            while (IsIdentChar(Byte())) Step(1);
            Token t = Make(TokenKind::Identifier, pos, begin);
            t.text = std::string(src_.substr(begin, i_ - begin));
            return t;
        }

        TokenKind kind;
        switch (c) {
            case '=': kind = TokenKind::Equals; break;
            case '.': kind = TokenKind::Dot; break;
            case ',': kind = TokenKind::Comma; break;
            case '{': kind = TokenKind::LBrace; break;
            case '}': kind = TokenKind::RBrace; break;
            case '[': kind = TokenKind::LBracket; break;
            case ']': kind = TokenKind::RBracket; break;
            case '(': kind = TokenKind::LParen; break;
            case ')': kind = TokenKind::RParen; break;
            default: return Unexpected();
        }
        Step(1);
        return Make(kind, pos, begin);
    }
}

Token LayoutLexer::LexString() {
    const SourcePos start = Pos();
    const std::size_t begin = i_;
    // Errors about the whole string point at its opening quote; escape errors point at the
    // backslash.
    Step(1);
    std::string out;
    for (;;) {
        if (AtEnd()) return Fail(start, "unterminated string: expected '\"' but found end of input");
        const unsigned char c = Byte();
        if (c == '\n' || c == '\r') {
            return Fail(start, "unterminated string: expected '\"' but found end of line");
        }
        if (c == '"') {
            Step(1);
            break;
        }
        if (c == '\\') {
            const SourcePos escPos = Pos();
            const unsigned char e = Byte(1);
            switch (e) {
                case '"': out += '"'; break;
                case '\\': out += '\\'; break;
                case 'n': out += '\n'; break;
                case 't': out += '\t'; break;
                case 'u': {
                    uint32_t cp = 0;
                    for (std::size_t k = 2; k < 6; ++k) {
                        if (!IsHex(Byte(k))) {
                            return Fail(escPos, "expected 4 hex digits after '\\u' in string");
                        }
                        cp = cp * 16 + static_cast<uint32_t>(HexValue(Byte(k)));
                    }
                    if (cp >= 0xD800 && cp <= 0xDFFF) {
                        return Fail(escPos, "escape '\\u" + std::string(src_.substr(i_ + 2, 4)) +
                                                "' is a surrogate, not a character");
                    }
                    AppendUtf8(out, cp);
                    // The escape is six ASCII bytes, so the cursor and the column move by six
                    // together.
                    i_ += 6;
                    col_ += 6;
                    break;
                }
                default: {
                    std::string found = "end of input";
                    // This is false when the backslash is the last byte of the source, which
                    // leaves "end of input".
                    if (i_ + 1 < src_.size()) {
                        if (e == '\n' || e == '\r') {
                            found = "end of line";
                        } else {
                            // Stepping past the backslash lets CodePointLength measure the escaped
                            // character; "\q" is reported as '\q'.
                            Step(1);  // report the escape character itself
                            const std::size_t n = CodePointLength();
                            if (n == 0) return InvalidUtf8();
                            found = "'\\" + std::string(src_.substr(i_, n)) + "'";
                        }
                    }
                    return Fail(escPos, "unknown escape in string: expected one of \\\" \\\\ \\n \\t \\uXXXX but found " + found);
                }
            }
            if (e != 'u') {
                i_ += 2;
                col_ += 2;
            }
        } else {
            const std::size_t n = CodePointLength();
            if (n == 0) return InvalidUtf8();
            out.append(src_.substr(i_, n));
            Step(n);
        }
        // The check runs after each character or escape, on decoded bytes. With a limit of 4,
        // "abcde" fails as the fifth byte is added.
        if (out.size() > maxStringBytes_) {
            return Fail(start, "string longer than " + std::to_string(maxStringBytes_) +
                                   " bytes (limit maxStringBytes)");
        }
    }
    Token t = Make(TokenKind::String, start, begin);
    t.text = std::move(out);
    return t;
}

Token LayoutLexer::LexNumber() {
    const SourcePos start = Pos();
    const std::size_t begin = i_;
    // Byte() reads 0 past the end, so no separate end check is needed.
    auto digits = [this]() -> bool {
        if (!IsDigit(Byte())) return false;
        while (IsDigit(Byte())) Step(1);
        return true;
    };
    // Only an optional '-', digits, an optional fraction and an optional exponent are accepted, so
    // "+1", ".5" and "1." are all rejected.
    if (Byte() == '-') Step(1);
    if (!digits()) return Fail(Pos(), "expected a digit after '-'");
    if (Byte() == '.') {
        Step(1);
        if (!digits()) return Fail(Pos(), "expected a digit after '.' in number");
    }
    if (Byte() == 'e' || Byte() == 'E') {
        Step(1);
        if (Byte() == '+' || Byte() == '-') Step(1);
        if (!digits()) return Fail(Pos(), "expected a digit in the exponent of number");
    }
    Token t = Make(TokenKind::Number, start, begin);
    t.text = std::string(src_.substr(begin, i_ - begin));
    const char* first = src_.data() + begin;
    const char* last = src_.data() + i_;
    // from_chars parses exactly the text just matched. A value such as 1e999 sets an error and is
    // reported at the number's start.
    auto [ptr, ec] = std::from_chars(first, last, t.number);
    if (ec != std::errc() || ptr != last) {
        return Fail(start, "number " + Excerpt(t.text) + " is out of range");
    }
    return t;
}

Token LayoutLexer::LexColor() {
    const SourcePos start = Pos();
    const std::size_t begin = i_;
    Step(1);
    uint32_t value = 0;
    std::size_t count = 0;
    while (IsHex(Byte())) {
        // Digits past the eighth are counted but not added, so value cannot overflow; the count
        // check still rejects them, so "#123456789" fails with 9.
        if (count < 8) value = value * 16 + static_cast<uint32_t>(HexValue(Byte()));
        ++count;
        Step(1);
    }
    // An identifier character right after the digits, as in "#12345g", is reported at that
    // character rather than as a short colour.
    if (IsIdentChar(Byte())) {
        return Fail(Pos(), std::string("expected a hex digit in colour but found '") +
                               static_cast<char>(Byte()) + "'");
    }
    if (count != 6 && count != 8) {
        return Fail(start, "expected 6 or 8 hex digits in colour but found " + std::to_string(count));
    }
    Token t = Make(TokenKind::Color, start, begin);
    t.text = std::string(src_.substr(begin, i_ - begin));
    // Six digits get FF set as the top byte, so #102030 gives 0xFF102030; eight digits are taken
    // as written.
    t.color = count == 6 ? (0xFF000000u | value) : value;
    return t;
}

std::string DescribeToken(const Token& token, std::string_view source) {
    // The text comes from the source range, not from token.text, so a string shows its quotes and
    // escapes as written, cut by Excerpt.
    const std::string raw = Excerpt(source.substr(token.begin, token.end - token.begin));
    switch (token.kind) {
        case TokenKind::End: return "end of input";
        case TokenKind::Newline: return "end of line";
        case TokenKind::Identifier: return "identifier '" + raw + "'";
        case TokenKind::Number: return "number " + raw;
        case TokenKind::String: return "string " + raw;
        case TokenKind::Color: return "colour " + raw;
        case TokenKind::Error: return "an error";
        default: return "'" + raw + "'";
    }
}

}  // namespace vostrel
