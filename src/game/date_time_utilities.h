#pragma once

#include <QDateTime>
#include <QJsonObject>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// Formatting of times and dates for file names, logs and screens. A time or date is passed as
// a date-time record: an object with year, month, day, hour, minute and second.
class DateTimeUtilities : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    enum TimeFormat { HHMMSS = 0, HHMM = 1 };
    Q_ENUM(TimeFormat)
    enum DateFormat { DDMMRRRR = 0 };
    Q_ENUM(DateFormat)

    explicit DateTimeUtilities(QObject* parent = nullptr) : QObject(parent) {}

    Q_INVOKABLE static QString format_time(const QJsonObject& time, const QString& delimiter,
                                           int format = HHMMSS);
    Q_INVOKABLE static QString format_time_from_unix_time(qint64 seconds, const QString& delimiter,
                                                          int format = HHMMSS);
    Q_INVOKABLE static QString format_date(const QJsonObject& date, const QString& delimiter,
                                           int format = DDMMRRRR);

    // The record of a local date and time, as a game's start time holds it.
    static QJsonObject make_record(const QDateTime& local);
    static int field(const QJsonObject& record, const char* name);
    // Seconds from 1970-01-01 00:00 to the record's date and time, read as if in UTC (a sort
    // key: any month or day count a hand-edited file holds still gives a number); 0 for a
    // record without a year.
    static qint64 sort_key(const QJsonObject& record);
};
