#pragma once

#include <QJsonValue>
#include <QString>
#include <string>
#include <string_view>

// A strict, streaming JSON reader (RFC 8259, UTF-8 checked) that walks a document without
// building a tree. Saved games are read through it because a tree costs more than the read
// itself. Any error makes the reader fail for good; callers check failed() at the end.
class JsonReader
{
public:
    enum class Type { Invalid, Object, Array, String, Number, Bool, Null };

    explicit JsonReader(std::string_view text, int max_depth = 256);

    // Type of the next value, after white space; Invalid at the end or on bad input.
    Type peek();

    // Objects: begin_object() consumes '{'; then next_key() until it returns false ('}' is
    // consumed). The key view stays valid until the next call on the reader.
    bool begin_object();
    bool next_key(std::string_view& key);

    // Arrays: begin_array() consumes '['; then next_element() until it returns false.
    bool begin_array();
    bool next_element();

    bool read_number(double& out);
    bool read_string(QString& out);
    bool read_bool(bool& out);
    bool read_null();
    bool read_value(QJsonValue& out);
    bool skip_value();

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

    void skip_space()
    {
        while (_pos < _end && (*_pos == ' ' || *_pos == '\t' || *_pos == '\n' || *_pos == '\r'))
            ++_pos;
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
