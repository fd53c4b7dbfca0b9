#pragma once

#include <QByteArray>
#include <QJsonValue>
#include <QString>
#include <algorithm>
#include <string>
#include <string_view>

// Writes JSON the way saved games are stored: one tab of indentation per level, keys in
// alphabetical order (callers write them so; generic values are sorted here), numbers as
// integers.
class JsonWriter
{
public:
    // Starts with room for what the last writer on this thread wrote, so that writing a long
    // game again does not grow (and copy) its buffer step by step.
    JsonWriter() { _out.reserve(_size_hint); }
    ~JsonWriter() { _size_hint = std::max(_size_hint, _out.size() + _out.size() / 8); }

    // The JSON text of a record that has write(JsonWriter&).
    template <typename Record>
    static QByteArray to_json(const Record& record)
    {
        JsonWriter writer;
        record.write(writer);
        return writer.take();
    }
    // The text written so far; the writer is empty afterwards.
    QByteArray take();
    // Empties the writer, keeping its room for the next text.
    void clear();
    // Room for at least this many bytes, so that a text larger than the last one (a long game
    // saved for the first time) does not grow its buffer step by step either.
    void reserve(qsizetype bytes) { _out.reserve(size_t(std::max<qsizetype>(bytes, 0))); }
    const char* data() const { return _out.data(); }
    qsizetype size() const { return qsizetype(_out.size()); }
    void end_line() { _out.push_back('\n'); }

    void begin_object();
    void end_object();
    void begin_array();
    void end_array();
    void key(std::string_view name);
    // A key given as a JSON string, quotes and escapes included.
    void quoted_key(std::string_view quoted);
    void key_escaped(const QString& name); // for names that come from a file
    void value(long long number);
    void value(const QString& text);
    void value(bool flag);
    void value_null();
    void value(const QJsonValue& value); // numbers truncated to integers
    void value_real(double number);      // shortest form that reads back the same
    void int_array(const QList<int>& values);
    // A value given as compact, valid JSON text, laid out like the rest of the file.
    void raw_value(std::string_view json);
    // Elements of the open array written before, bytes as this writer wrote them at this
    // depth (their separators and indentation with them): `count` of them, none if 0.
    void raw_elements(std::string_view text, int count);
    // How deep the writer is: elements written at one depth come out alike at the same depth.
    int depth() const { return _depth; }

    static void append_escaped(std::string& out, const QString& text);

private:
    void before_value();
    void newline_indent();

    // A std::string grows with plain appends; QByteArray's append takes its general insert path.
    std::string _out;
    static inline thread_local size_t _size_hint = 64 * 1024;
    int _depth = 0;
    bool _first = true;    // no member written yet at this level
    bool _after_key = false;
};
