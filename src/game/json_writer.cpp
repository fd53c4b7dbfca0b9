#include "json_writer.h"

#include <QJsonArray>
#include <QJsonObject>
#include <charconv>

#include "json_reader.h"

void JsonWriter::newline_indent()
{
    _out.append('\n');
    for (int i = 0; i < _depth; ++i)
        _out.append('\t');
}

void JsonWriter::before_value()
{
    if (_after_key) {
        _after_key = false;
        return;
    }
    if (_depth > 0) {
        if (!_first)
            _out.append(',');
        newline_indent();
    }
    _first = false;
}

void JsonWriter::begin_object()
{
    before_value();
    _out.append('{');
    ++_depth;
    _first = true;
}

void JsonWriter::end_object()
{
    --_depth;
    if (!_first)
        newline_indent();
    _out.append('}');
    _first = false;
}

void JsonWriter::begin_array()
{
    before_value();
    _out.append('[');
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
        _out.append(',');
    newline_indent();
    _first = false;
    _out.append('"');
    _out.append(name.data(), qsizetype(name.size()));
    _out.append("\": ", 3);
    _after_key = true;
}

void JsonWriter::value(long long number)
{
    before_value();
    char buffer[24];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, number);
    _out.append(buffer, qsizetype(result.ptr - buffer));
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
                _out.append(',');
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
    case QJsonValue::Double: value((long long)JsonReader::to_int(v.toDouble())); break;
    case QJsonValue::Bool: value(v.toBool()); break;
    case QJsonValue::Null:
    case QJsonValue::Undefined: value_null(); break;
    }
}

void JsonWriter::append_escaped(QByteArray& out, const QString& text)
{
    out.append('"');
    const QByteArray utf8 = text.toUtf8();
    for (char ch : utf8) {
        const unsigned char c = static_cast<unsigned char>(ch);
        switch (c) {
        case '"': out.append("\\\"", 2); break;
        case '\\': out.append("\\\\", 2); break;
        case '\n': out.append("\\n", 2); break;
        case '\r': out.append("\\r", 2); break;
        case '\t': out.append("\\t", 2); break;
        case '\b': out.append("\\b", 2); break;
        case '\f': out.append("\\f", 2); break;
        default:
            if (c < 0x20) {
                static const char hex[] = "0123456789abcdef";
                const char esc[6] = {'\\', 'u', '0', '0', hex[c >> 4], hex[c & 0xF]};
                out.append(esc, 6);
            } else {
                out.append(ch);
            }
        }
    }
    out.append('"');
}
