#pragma once

#include <QByteArray>
#include <QJsonValue>
#include <QString>
#include <string_view>

// Writes JSON the way saved games are stored: one tab of indentation per level, keys in
// alphabetical order (callers write them so; generic values are sorted here), numbers as
// integers.
class JsonWriter
{
public:
    explicit JsonWriter(QByteArray& out) : _out(out) {}

    void begin_object();
    void end_object();
    void begin_array();
    void end_array();
    void key(std::string_view name);
    void value(long long number);
    void value(const QString& text);
    void value(bool flag);
    void value_null();
    void value(const QJsonValue& value); // numbers truncated to integers
    void int_array(const QList<int>& values);

    static void append_escaped(QByteArray& out, const QString& text);

private:
    void before_value();
    void newline_indent();

    QByteArray& _out;
    int _depth = 0;
    bool _first = true;    // no member written yet at this level
    bool _after_key = false;
};
