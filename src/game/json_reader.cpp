/*
 * Pulls values one at a time out of a text it does not copy, which must outlive the reader, and
 * checks the grammar on the way. The caller opens a container, then alternates next_key() or
 * next_element() with one read or skip of the value until those return false at the closing
 * bracket. They return false on an error too, so _failed tells the two apart. _depth picks the
 * flag in _first that says whether a comma is due, and _scratch holds the last decoded string.
 */
#include "json_reader.h"

#include <QJsonArray>
#include <QJsonObject>
#include <charconv>
#include <limits>

#include "utf8.h"

namespace {

// Checks one UTF-8 sequence starting at p (p[0] >= 0x80); returns its length or 0.
int utf8_sequence_length(const unsigned char* p, const unsigned char* end)
{
    const unsigned char c = p[0];
    int len;
    unsigned int cp;
    // C0 and C1 could only start overlong forms of ASCII, so two-byte sequences begin at C2 and
    // need no range check below.
    if (c >= 0xC2 && c <= 0xDF) {
        len = 2;
        cp = c & 0x1F;
    } else if (c >= 0xE0 && c <= 0xEF) {
        len = 3;
        cp = c & 0x0F;
    } else if (c >= 0xF0 && c <= 0xF4) {
        len = 4;
        cp = c & 0x07;
    } else {
        return 0;
    }
    // Has to come before the loop, which reads p[1] to p[len - 1] without a test.
    if (end - p < len)
        return 0;
    for (int i = 1; i < len; ++i) {
        if ((p[i] & 0xC0) != 0x80)
            return 0;
        cp = (cp << 6) | (p[i] & 0x3F);
    }
    // Rejects overlong forms, surrogates and values past the end of Unicode: E0 80 80 gives 0, ED
    // A0 80 gives 0xD800, F4 90 80 80 gives 0x110000.
    if ((len == 3 && (cp < 0x800 || (cp >= 0xD800 && cp <= 0xDFFF))) || (len == 4 && (cp < 0x10000 || cp > 0x10FFFF)))
        return 0;
    return len;
}

int hex_value(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

} // namespace

JsonReader::JsonReader(std::string_view text, int max_depth)
    : _pos(text.data()), _end(text.data() + text.size()), _max_depth(max_depth)
{
    // Depth is 1 inside the outermost container, so the index max_depth itself is in use.
    _first.assign(size_t(max_depth) + 1, '\0');
}

bool JsonReader::enter(bool is_object)
{
    if (_failed || !expect(is_object ? '{' : '['))
        return false;
    // Also bounds the recursion in read_value() and skip_value(): with a limit of 256, the 257th
    // nested bracket fails.
    if (_depth >= _max_depth) {
        _failed = true;
        return false;
    }
    ++_depth;
    // Set on each entry, since an earlier container at the same depth may have left the flag
    // cleared.
    _first[size_t(_depth)] = 1;
    return true;
}

bool JsonReader::begin_object()
{
    return enter(true);
}

bool JsonReader::begin_array()
{
    return enter(false);
}

// The rare key: escapes or other characters than a plain identifier's.
bool JsonReader::next_key_in_full(std::string_view& key)
{
    std::string_view raw;
    bool has_escapes = false;
    if (!scan_string(raw, has_escapes))
        return false;
    // Without escapes the key views the input itself; with them it views _scratch, which the next
    // decoded string overwrites.
    if (has_escapes) {
        if (!decode_string(raw, _scratch))
            return false;
        key = _scratch;
    } else {
        key = raw;
    }
    return expect(':');
}

bool JsonReader::next_element()
{
    if (!more_input())
        return false;
    // Tested before the comma, so both [] and [1] end here.
    if (*_pos == ']') {
        ++_pos;
        --_depth;
        return false;
    }
    // An element came before, so a comma is due: [1 2] fails here. [,1] gets through because the
    // flag is still set, and fails when the element is read.
    if (_first[size_t(_depth)] == 0) {
        if (*_pos != ',') {
            _failed = true;
            return false;
        }
        ++_pos;
        skip_space();
        if (_pos < _end && *_pos == ']') { // trailing comma
            _failed = true;
            return false;
        }
    }
    _first[size_t(_depth)] = 0;
    return true;
}

// Scans a string token at _pos (which is '"'), checking control characters, escapes and
// UTF-8; out is the raw content between the quotes.
bool JsonReader::scan_string(std::string_view& out, bool& has_escapes)
{
    const char* start = ++_pos;
    has_escapes = false;
    while (_pos < _end) {
        // Plain ASCII runs are the common case: take them in a tight loop.
        const char* run = _pos;
        while (run < _end) {
            const unsigned char p = static_cast<unsigned char>(*run);
            if (p < 0x20 || p == '"' || p == '\\' || p >= 0x80)
                break;
            ++run;
        }
        _pos = run;
        if (_pos >= _end)
            break;
        const unsigned char c = static_cast<unsigned char>(*_pos);
        if (c == '"') {
            out = std::string_view(start, size_t(_pos - start));
            ++_pos;
            return true;
        }
        // An escape is stepped over whole, so the quote in \" does not end the string.
        // decode_string() relies on these checks and reads the bytes of an escape without its own.
        if (c == '\\') {
            has_escapes = true;
            if (_pos + 1 >= _end) {
                break;
            }
            const char e = _pos[1];
            if (e == 'u') {
                if (_end - _pos < 6)
                    break;
                for (int i = 2; i < 6; ++i) {
                    if (hex_value(_pos[i]) < 0) {
                        _failed = true;
                        return false;
                    }
                }
                _pos += 6;
                continue;
            }
            if (e != '"' && e != '\\' && e != '/' && e != 'b' && e != 'f' && e != 'n' && e != 'r' && e != 't')
                break;
            _pos += 2;
            continue;
        }
        if (c < 0x20)
            break;
        if (c >= 0x80) {
            const int len = utf8_sequence_length(reinterpret_cast<const unsigned char*>(_pos),
                                                 reinterpret_cast<const unsigned char*>(_end));
            if (len == 0)
                break;
            _pos += len;
            continue;
        }
        ++_pos;
    }
    // Reached by a bad escape, a bare control character, broken UTF-8 or input that ends before
    // the closing quote.
    _failed = true;
    return false;
}

bool JsonReader::decode_string(std::string_view raw, std::string& out)
{
    // raw must not point into out, which is emptied first; both callers pass a view of the input.
    out.clear();
    out.reserve(raw.size());
    for (size_t i = 0; i < raw.size(); ++i) {
        const char c = raw[i];
        if (c != '\\') {
            out += c;
            continue;
        }
        const char e = raw[++i];
        switch (e) {
        case '"': out += '"'; break;
        case '\\': out += '\\'; break;
        case '/': out += '/'; break;
        case 'b': out += '\b'; break;
        case 'f': out += '\f'; break;
        case 'n': out += '\n'; break;
        case 'r': out += '\r'; break;
        case 't': out += '\t'; break;
        case 'u': {
            auto read_hex = [&](size_t at) {
                unsigned int v = 0;
                for (size_t k = 0; k < 4; ++k)
                    v = (v << 4) | unsigned(hex_value(raw[at + k]));
                return v;
            };
            unsigned int cp = read_hex(i + 1);
            // i was at the u and now rests on the last hex digit; the ++i of the loop moves past
            // it.
            i += 4;
            if (cp >= 0xD800 && cp <= 0xDBFF) {
                // A high surrogate needs its low half; a lone one becomes U+FFFD.
                if (i + 6 < raw.size() + 0 && raw[i + 1] == '\\' && raw[i + 2] == 'u') {
                    const unsigned int low = read_hex(i + 3);
                    if (low >= 0xDC00 && low <= 0xDFFF) {
                        // D83D followed by DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600.
                        cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
                        i += 6;
                    } else {
                        cp = 0xFFFD;
                    }
                } else {
                    cp = 0xFFFD;
                }
            } else if (cp >= 0xDC00 && cp <= 0xDFFF) {
                cp = 0xFFFD;
            }
            append_utf8(out, cp);
            break;
        }
        default: _failed = true; return false;
        }
    }
    return true;
}

bool JsonReader::read_number(double& out)
{
    if (_failed)
        return false;
    skip_space();
    const char* start = _pos;
    const char* p = _pos;
    bool negative = false;
    if (p < _end && *p == '-') {
        negative = true;
        ++p;
    }
    if (p >= _end || *p < '0' || *p > '9') {
        _failed = true;
        return false;
    }
    // Fast path: a plain integer of up to 15 digits is exact as a double.
    long long integer = 0;
    int digits = 0;
    // A leading zero stands alone: 012 reads as 0 and leaves 12 behind, on which next_key(),
    // next_element() or finish() then fails.
    if (*p == '0') {
        ++p;
        digits = 1;
    } else {
        // The sum stops at 18 digits to stay within long long; digits counts on, so a longer
        // number goes to from_chars below.
        while (p < _end && *p >= '0' && *p <= '9') {
            if (digits < 18)
                integer = integer * 10 + (*p - '0');
            ++digits;
            ++p;
        }
    }
    bool is_integer = true;
    if (p < _end && *p == '.') {
        is_integer = false;
        ++p;
        if (p >= _end || *p < '0' || *p > '9') {
            _failed = true;
            return false;
        }
        while (p < _end && *p >= '0' && *p <= '9')
            ++p;
    }
    if (p < _end && (*p == 'e' || *p == 'E')) {
        is_integer = false;
        ++p;
        if (p < _end && (*p == '+' || *p == '-'))
            ++p;
        if (p >= _end || *p < '0' || *p > '9') {
            _failed = true;
            return false;
        }
        while (p < _end && *p >= '0' && *p <= '9')
            ++p;
    }
    // 999999999999999 is below 2^53, so no digit is lost. The sign is applied to the double so
    // that -0 stays negative zero.
    if (is_integer && digits <= 15) {
        out = negative ? -double(integer) : double(integer);
    } else {
        double value = 0;
        // The scan above has to pass first, as from_chars alone would also take 007 or inf.
        const auto result = std::from_chars(start, p, value);
        if (result.ec == std::errc::result_out_of_range) {
            // Beyond double: keep the sign, the int conversion clamps it anyway.
            const bool tiny = [&] {
                for (const char* q = start; q < p; ++q)
                    if (*q == 'e' || *q == 'E')
                        return q + 1 < p && q[1] == '-';
                return false;
            }();
            value = tiny ? 0.0 : (negative ? -std::numeric_limits<double>::max() : std::numeric_limits<double>::max());
        } else if (result.ec != std::errc()) {
            _failed = true;
            return false;
        }
        out = value;
    }
    _pos = p;
    return true;
}

bool JsonReader::read_string(QString& out)
{
    if (_failed)
        return false;
    skip_space();
    if (_pos >= _end || *_pos != '"') {
        _failed = true;
        return false;
    }
    std::string_view raw;
    bool has_escapes = false;
    if (!scan_string(raw, has_escapes))
        return false;
    if (raw.empty()) {
        out.clear();
        return true;
    }
    if (has_escapes) {
        if (!decode_string(raw, _scratch))
            return false;
        raw = _scratch;
    }
    out = QString::fromUtf8(raw.data(), qsizetype(raw.size()));
    return true;
}

bool JsonReader::read_bool(bool& out)
{
    if (_failed)
        return false;
    skip_space();
    // The end of the word is not checked: truex reads as true and leaves the x, which next_key(),
    // next_element() or finish() rejects.
    if (_end - _pos >= 4 && std::string_view(_pos, 4) == "true") {
        _pos += 4;
        out = true;
        return true;
    }
    if (_end - _pos >= 5 && std::string_view(_pos, 5) == "false") {
        _pos += 5;
        out = false;
        return true;
    }
    _failed = true;
    return false;
}

bool JsonReader::read_null()
{
    if (_failed)
        return false;
    skip_space();
    if (_end - _pos >= 4 && std::string_view(_pos, 4) == "null") {
        _pos += 4;
        return true;
    }
    _failed = true;
    return false;
}

bool JsonReader::read_value(QJsonValue& out)
{
    switch (peek()) {
    case Type::Object: {
        QJsonObject object;
        // The result needs no test: past the depth limit _failed is set, so next_key() returns
        // false at once and the return below reports it.
        begin_object();
        std::string_view key;
        while (next_key(key)) {
            // Copied before the value is read, because a decoded string inside the value would
            // overwrite _scratch, which key may view.
            const QString name = QString::fromUtf8(key.data(), qsizetype(key.size()));
            QJsonValue member;
            if (!read_value(member))
                return false;
            // insert() replaces an earlier member of the same name, so the last one wins.
            object.insert(name, member);
        }
        // Set even when the loop ended on an error, so callers must go by the return value.
        out = object;
        return !_failed;
    }
    case Type::Array: {
        QJsonArray array;
        begin_array();
        while (next_element()) {
            QJsonValue element;
            if (!read_value(element))
                return false;
            array.append(element);
        }
        out = array;
        return !_failed;
    }
    case Type::String: {
        QString s;
        if (!read_string(s))
            return false;
        out = s;
        return true;
    }
    case Type::Number: {
        double d = 0;
        if (!read_number(d))
            return false;
        out = d;
        return true;
    }
    case Type::Bool: {
        bool b = false;
        if (!read_bool(b))
            return false;
        out = b;
        return true;
    }
    case Type::Null:
        if (!read_null())
            return false;
        out = QJsonValue(QJsonValue::Null);
        return true;
    case Type::Invalid: break;
    }
    _failed = true;
    return false;
}

// Checks as strictly as read_value() but builds nothing. Numbers are still converted, because
// read_number() is also what checks them.
bool JsonReader::skip_value()
{
    switch (peek()) {
    case Type::Object: {
        begin_object();
        std::string_view key;
        while (next_key(key)) {
            if (!skip_value())
                return false;
        }
        return !_failed;
    }
    case Type::Array:
        begin_array();
        while (next_element()) {
            if (!skip_value())
                return false;
        }
        return !_failed;
    case Type::String: {
        std::string_view raw;
        bool has_escapes = false;
        // peek() has moved _pos to the opening quote, where scan_string() must start.
        return scan_string(raw, has_escapes);
    }
    case Type::Number: {
        double d;
        return read_number(d);
    }
    case Type::Bool: {
        bool b;
        return read_bool(b);
    }
    case Type::Null: return read_null();
    case Type::Invalid: break;
    }
    _failed = true;
    return false;
}

bool JsonReader::read_raw(std::string& out)
{
    if (peek() == Type::Invalid)
        return false;
    const char* start = _pos;
    if (!skip_value())
        return false;
    out.clear();
    out.reserve(size_t(_pos - start));
    bool in_string = false;
    // The text has passed skip_value(), so quotes pair up and a backslash has a byte after it. {
    // "a b" : 1 } becomes {"a b":1}.
    for (const char* p = start; p < _pos; ++p) {
        const char c = *p;
        if (in_string) {
            out.push_back(c);
            if (c == '\\')
                out.push_back(*++p); // the escaped character, never the string's end
            else if (c == '"')
                in_string = false;
            continue;
        }
        if (char_class[static_cast<unsigned char>(c)] & Space)
            continue;
        in_string = c == '"';
        out.push_back(c);
    }
    return true;
}

bool JsonReader::finish()
{
    if (_failed)
        return false;
    skip_space();
    // Catches leftovers such as the second number in 1 2, which reading the first does not notice.
    if (_pos != _end)
        _failed = true;
    return !_failed;
}
