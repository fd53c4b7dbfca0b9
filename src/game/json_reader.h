#pragma once

#include <QJsonValue>
#include <QString>
#include <array>
#include <string>
#include <string_view>

namespace json_reader_detail {

// Bit 1: JSON white space; bit 2: a character of a plain key (letters, digits, underscore).
constexpr std::array<unsigned char, 256> make_char_classes()
{
    std::array<unsigned char, 256> table{};
    for (unsigned char c : {' ', '\t', '\n', '\r'})
        table[c] |= 1;
    for (int c = 'a'; c <= 'z'; ++c)
        table[size_t(c)] |= 2;
    for (int c = 'A'; c <= 'Z'; ++c)
        table[size_t(c)] |= 2;
    for (int c = '0'; c <= '9'; ++c)
        table[size_t(c)] |= 2;
    table[size_t('_')] |= 2;
    return table;
}

} // namespace json_reader_detail

// A strict, streaming JSON reader (RFC 8259, UTF-8 checked) that walks a document without
// building a tree. Saved games are read through it because a tree costs more than the read
// itself. Any error makes the reader fail for good; callers check failed() at the end.
class JsonReader
{
public:
    enum class Type { Invalid, Object, Array, String, Number, Bool, Null };

    explicit JsonReader(std::string_view text, int max_depth = 256);

    // Type of the next value, after white space; Invalid at the end or on bad input.
    Type peek()
    {
        if (_failed)
            return Type::Invalid;
        skip_space();
        // A value is expected here: the end of the input or any other byte is not JSON.
        if (_pos < _end) {
            switch (*_pos) {
            case '{': return Type::Object;
            case '[': return Type::Array;
            case '"': return Type::String;
            case 't':
            case 'f': return Type::Bool;
            case 'n': return Type::Null;
            case '-':
            case '0': case '1': case '2': case '3': case '4':
            case '5': case '6': case '7': case '8': case '9': return Type::Number;
            default: break;
            }
        }
        _failed = true;
        return Type::Invalid;
    }

    // Objects: begin_object() consumes '{'; then next_key() until it returns false ('}' is
    // consumed). The key view stays valid until the next call on the reader.
    bool begin_object();
    // Inline: a saved game has thousands of keys.
    bool next_key(std::string_view& key)
    {
        if (!more_input())
            return false;
        const bool first = _first[size_t(_depth)] != 0;
        if (*_pos == '}') {
            ++_pos;
            --_depth;
            return false;
        }
        if (!first) {
            if (*_pos != ',') {
                _failed = true;
                return false;
            }
            ++_pos;
            skip_space();
        }
        _first[size_t(_depth)] = 0;
        if (_pos >= _end || *_pos != '"') {
            _failed = true;
            return false;
        }
        // Keys are nearly always plain identifiers: take those without the general string scan.
        const char* p = _pos + 1;
        const char* const end = _end;
        while (p < end && (char_class[static_cast<unsigned char>(*p)] & KeyChar))
            ++p;
        if (p < end && *p == '"') {
            key = std::string_view(_pos + 1, size_t(p - _pos - 1));
            // Most often the colon follows at once.
            if (p + 1 < end && p[1] == ':') {
                _pos = p + 2;
                return true;
            }
            _pos = p + 1;
            return expect(':');
        }
        return next_key_in_full(key);
    }

    // Arrays: begin_array() consumes '['; then next_element() until it returns false.
    bool begin_array();
    bool next_element();

    bool read_number(double& out);
    // A number as to_int gives it from read_number; a plain integer without a double between.
    bool read_int(int& out)
    {
        if (_failed)
            return false;
        skip_space();
        const char* p = _pos;
        const char* const end = _end;
        const bool negative = p < end && *p == '-';
        if (negative)
            ++p;
        if (p < end && is_digit(*p)) {
            int value = 0;
            if (*p == '0') {
                ++p;
            } else {
                // Nine digits at most: no int overflows on the way.
                for (int digits = 0; p < end && is_digit(*p) && digits < 9; ++digits, ++p)
                    value = value * 10 + (*p - '0');
            }
            // Anything more (digits, a fraction, an exponent) takes the full way.
            if (!(p < end && (is_digit(*p) || *p == '.' || *p == 'e' || *p == 'E'))) {
                _pos = p;
                out = negative ? -value : value;
                return true;
            }
        }
        double d = 0;
        if (!read_number(d))
            return false;
        out = to_int(d);
        return true;
    }
    bool read_string(QString& out);
    bool read_bool(bool& out);
    bool read_null();
    bool read_value(QJsonValue& out);
    bool skip_value();
    // Skips the next value and gives its text in compact form (no white space outside strings).
    bool read_raw(std::string& out);

    // True when only white space remains and nothing failed.
    bool finish();

    bool failed() const { return _failed; }
    void fail() { _failed = true; }

    // Truncates toward zero and clamps into the int range (files may hold anything).
    static int to_int(double value)
    {
        if (!(value == value))
            return 0;
        if (value >= 2147483647.0)
            return 2147483647;
        if (value <= -2147483648.0)
            return -2147483647 - 1;
        return int(value);
    }

private:
    struct Frame
    {
        bool is_object;
        bool first;
    };

    // Character classes, one table load per byte in the hot loops.
    enum CharClass : unsigned char { Space = 1, KeyChar = 2 };
    static constexpr std::array<unsigned char, 256> char_class = json_reader_detail::make_char_classes();

    // Through a local pointer: a member stepped in the loop would be stored back on every byte.
    void skip_space()
    {
        const char* p = _pos;
        while (p < _end && (char_class[static_cast<unsigned char>(*p)] & Space))
            ++p;
        _pos = p;
    }
    // Past white space to the next byte: false once failed, and a failure at the end of the
    // input, where a key, an element or a closing bracket was due.
    bool more_input()
    {
        if (_failed)
            return false;
        skip_space();
        if (_pos < _end)
            return true;
        _failed = true;
        return false;
    }
    bool expect(char c)
    {
        skip_space();
        if (_pos < _end && *_pos == c) {
            ++_pos;
            return true;
        }
        _failed = true;
        return false;
    }
    static bool is_digit(char c) { return static_cast<unsigned char>(c - '0') <= 9; }
    bool next_key_in_full(std::string_view& key);
    bool scan_string(std::string_view& out, bool& has_escapes);
    bool decode_string(std::string_view raw, std::string& out);
    bool enter(bool is_object);

    const char* _pos;
    const char* _end;
    int _max_depth;
    int _depth = 0;
    bool _failed = false;
    // Per-depth "first member" flags, enough for the depth limit.
    std::string _first;
    std::string _scratch;
};
