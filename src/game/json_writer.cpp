/*
 * Builds indented JSON in _out, with one member or element to a line. Separators go in front: keys
 * and before_value() add the comma and newline, and a key sets _after_key so that its value stays
 * on the same line. _first says that the open container is still empty; closing one clears it, as
 * that container is itself an entry of the one around it. Begin and end calls must balance, and
 * inside an object each value needs a key first.
 */
#include "json_writer.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QLocale>
#include <algorithm>
#include <charconv>

#include "json_reader.h"

void JsonWriter::raw_elements(std::string_view text, int count)
{
    // No separator is added, so text must bring its own commas and indentation. With no elements
    // _first is left alone, and an empty container still closes on its opening line.
    if (count <= 0)
        return;
    _out.append(text);
    _first = false;
}

void JsonWriter::clear()
{
    _out.clear();
    _depth = 0;
    _first = true;
    _after_key = false;
}

QByteArray JsonWriter::take()
{
    QByteArray text(_out.data(), qsizetype(_out.size()));
    // Never shrinks, and clear() leaves it alone: a text of 800 bytes raises it to at least 900.
    _size_hint = std::max(_size_hint, _out.size() + _out.size() / 8);
    clear();
    return text;
}

void JsonWriter::newline_indent()
{
    // One append per line: saving long games is mostly indentation.
    static const char tabs[] = "\n\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t";
    // Less two for the newline and the terminating null, which leaves the number of tabs; the loop
    // adds those of deeper levels.
    constexpr int most = int(sizeof tabs) - 2;
    _out.append(tabs, 1 + std::min(_depth, most));
    for (int i = most; i < _depth; ++i)
        _out.push_back('\t');
}

void JsonWriter::before_value()
{
    if (_after_key) {
        _after_key = false;
        return;
    }
    if (_depth > 0) {
        if (!_first)
            _out.push_back(',');
        newline_indent();
    }
    _first = false;
}

void JsonWriter::begin_object()
{
    before_value();
    _out.push_back('{');
    ++_depth;
    _first = true;
}

void JsonWriter::end_object()
{
    // Lowered first so that the bracket lines up with the line that opened it.
    --_depth;
    if (!_first)
        newline_indent();
    _out.push_back('}');
    _first = false;
}

void JsonWriter::begin_array()
{
    before_value();
    _out.push_back('[');
    ++_depth;
    _first = true;
}

void JsonWriter::end_array()
{
    end_object();
    _out.back() = ']';
}

void JsonWriter::key(std::string_view name)
{
    if (!_first)
        _out.push_back(',');
    newline_indent();
    _first = false;
    // Written as given, so name must need no escaping; key_escaped() takes the others.
    _out.push_back('"');
    _out.append(name.data(), name.size());
    _out.append("\": ", 3);
    _after_key = true;
}

void JsonWriter::quoted_key(std::string_view quoted)
{
    if (!_first)
        _out.push_back(',');
    newline_indent();
    _first = false;
    _out.append(quoted.data(), quoted.size());
    _out.append(": ", 2);
    _after_key = true;
}

void JsonWriter::key_escaped(const QString& name)
{
    std::string quoted;
    append_escaped(quoted, name);
    quoted_key(quoted);
}

// Expects valid compact text, as read_raw() gives it: white space outside strings would be copied
// on top of the layout made here. Balanced brackets bring _depth back to where it was.
void JsonWriter::raw_value(std::string_view json)
{
    before_value();
    bool in_string = false;
    for (size_t i = 0; i < json.size(); ++i) {
        const char c = json[i];
        if (in_string) {
            _out.push_back(c);
            if (c == '\\' && i + 1 < json.size())
                _out.push_back(json[++i]);
            else if (c == '"')
                in_string = false;
            continue;
        }
        switch (c) {
        case '"':
            in_string = true;
            _out.push_back(c);
            break;
        case '{':
        case '[':
            _out.push_back(c);
            if (i + 1 < json.size() && (json[i + 1] == '}' || json[i + 1] == ']')) {
                _out.push_back(json[++i]); // empty, on one line as begin/end write it
                break;
            }
            ++_depth;
            newline_indent();
            break;
        case '}':
        case ']':
            --_depth;
            newline_indent();
            _out.push_back(c);
            break;
        case ',':
            _out.push_back(c);
            newline_indent();
            break;
        case ':': _out.append(": ", 2); break;
        default: _out.push_back(c);
        }
    }
}

void JsonWriter::value_real(double number)
{
    before_value();
    // Gives the shortest digits that read back as the same double: 0.1 stays 0.1.
    const QByteArray text = QByteArray::number(number, 'g', QLocale::FloatingPointShortest);
    _out.append(text.constData(), size_t(text.size()));
}

void JsonWriter::value(long long number)
{
    before_value();
    // The longest value, -9223372036854775808, takes 20 characters, so to_chars cannot run out of
    // room.
    char buffer[24];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, number);
    _out.append(buffer, size_t(result.ptr - buffer));
}

void JsonWriter::value(const QString& text)
{
    before_value();
    append_escaped(_out, text);
}

void JsonWriter::value(bool flag)
{
    before_value();
    _out.append(flag ? "true" : "false");
}

void JsonWriter::value_null()
{
    before_value();
    _out.append("null");
}

void JsonWriter::int_array(const QList<int>& values)
{
    begin_array();
    // The cast picks the long long overload; a bare int would convert equally well to bool and be
    // ambiguous.
    for (int v : values)
        value((long long)v);
    end_array();
}

void JsonWriter::value(const QJsonValue& v)
{
    switch (v.type()) {
    case QJsonValue::Object: {
        const QJsonObject object = v.toObject();
        begin_object();
        // QJsonObject iterates its keys in sorted order.
        for (auto it = object.begin(); it != object.end(); ++it) {
            if (!_first)
                _out.push_back(',');
            newline_indent();
            _first = false;
            append_escaped(_out, it.key());
            _out.append(": ", 2);
            _after_key = true;
            value(it.value());
        }
        end_object();
        break;
    }
    case QJsonValue::Array: {
        const QJsonArray array = v.toArray();
        begin_array();
        for (const QJsonValue& element : array)
            value(element);
        end_array();
        break;
    }
    case QJsonValue::String: value(v.toString()); break;
    // Writes whole numbers in the int range only: 2.7 becomes 2 and 3e9 becomes 2147483647.
    // value_real() keeps fractions.
    case QJsonValue::Double: value((long long)JsonReader::to_int(v.toDouble())); break;
    case QJsonValue::Bool: value(v.toBool()); break;
    case QJsonValue::Null:
    case QJsonValue::Undefined: value_null(); break;
    }
}

void JsonWriter::append_escaped(std::string& out, const QString& text)
{
    if (text.isEmpty()) {
        out.append("\"\"", 2);
        return;
    }
    out.push_back('"');
    const QByteArray utf8 = text.toUtf8();
    const char* run = utf8.constData();
    for (const char* p = utf8.constData(), *end = p + utf8.size(); p < end; ++p) {
        const unsigned char c = static_cast<unsigned char>(*p);
        // Bytes from 0x80 up belong to UTF-8 sequences and pass unchanged; with a signed c they
        // would be negative and fail this test.
        if (c >= 0x20 && c != '"' && c != '\\')
            continue; // plain bytes go out in runs
        // Flushes the plain bytes before this one: a"b goes out as a, then \", and b after the
        // loop.
        out.append(run, size_t(p - run));
        run = p + 1;
        switch (c) {
        case '"': out.append("\\\"", 2); break;
        case '\\': out.append("\\\\", 2); break;
        case '\n': out.append("\\n", 2); break;
        case '\r': out.append("\\r", 2); break;
        case '\t': out.append("\\t", 2); break;
        case '\b': out.append("\\b", 2); break;
        case '\f': out.append("\\f", 2); break;
        default:
            static const char hex[] = "0123456789abcdef";
            const char esc[6] = {'\\', 'u', '0', '0', hex[c >> 4], hex[c & 0xF]};
            out.append(esc, 6);
        }
    }
    out.append(run, size_t(utf8.constData() + utf8.size() - run));
    out.push_back('"');
}
