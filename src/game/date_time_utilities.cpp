/*
 * Reads date-time records field by field and turns them into text or into a number of seconds for
 * sorting. Both time formatters share time_text, one fed from a record and the other from a count
 * of seconds. No time zone is applied anywhere.
 */
#include "date_time_utilities.h"

#include "json_reader.h"

int DateTimeUtilities::field(const QJsonObject& record, const char* name)
{
    // A field that is missing or not a number reads as 0.
    return JsonReader::to_int(record.value(QLatin1String(name)).toDouble());
}

namespace {

// Days from 1970-01-01 to a date of the proleptic Gregorian calendar.
qint64 days_from_civil(qint64 y, qint64 m, qint64 d)
{
    // Years are counted from March, so January and February belong to the year before and a leap
    // day comes last. For 1970-01-01, y becomes 1969, era 4, yoe 369, doy 306 and doe 135080; 4 *
    // 146097 + 135080 - 719468 is 0.
    y -= m <= 2;
    // Division rounds toward zero, so negative years are shifted first to land in the era below.
    const qint64 era = (y >= 0 ? y : y - 399) / 400;
    const qint64 yoe = y - era * 400;
    const qint64 doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const qint64 doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

} // namespace

qint64 DateTimeUtilities::sort_key(const QJsonObject& record)
{
    if (record.isEmpty() || !record.contains(QLatin1String("year")))
        return 0;
    const qint64 days = days_from_civil(field(record, "year"), field(record, "month"), field(record, "day"));
    return days * 86400 + field(record, "hour") * 3600 + field(record, "minute") * 60 + field(record, "second");
}

namespace {

QString two(int value)
{
    return QString::asprintf("%02d", value);
}

QString time_text(int hour, int minute, int second, const QString& delimiter, int format)
{
    if (format == DateTimeUtilities::HHMMSS)
        return two(hour) + delimiter + two(minute) + delimiter + two(second);
    if (format == DateTimeUtilities::HHMM)
        return two(hour) + delimiter + two(minute);
    return QStringLiteral("Invalid time format");
}

} // namespace

QString DateTimeUtilities::format_time(const QJsonObject& time, const QString& delimiter, int format)
{
    return time_text(field(time, "hour"), field(time, "minute"), field(time, "second"), delimiter, format);
}

QString DateTimeUtilities::format_time_from_unix_time(qint64 seconds, const QString& delimiter, int format)
{
    const qint64 day = 24 * 3600;
    // The second remainder keeps times before 1970 in range: -1 becomes 86399, shown as 23:59:59.
    const qint64 of_day = ((seconds % day) + day) % day;
    return time_text(int(of_day / 3600), int(of_day / 60 % 60), int(of_day % 60), delimiter, format);
}

QString DateTimeUtilities::format_date(const QJsonObject& date, const QString& delimiter, int format)
{
    if (format != DDMMRRRR)
        return QStringLiteral("Invalid date format");
    // Game's start_key_of_name reads these digits at fixed positions in file names, so the padding
    // and order must stay.
    return two(field(date, "day")) + delimiter + two(field(date, "month")) + delimiter
        + QString::asprintf("%04d", field(date, "year"));
}

QJsonObject DateTimeUtilities::make_record(const QDateTime& local)
{
    const QDate d = local.date();
    const QTime t = local.time();
    return QJsonObject{{QStringLiteral("year"), d.year()},     {QStringLiteral("month"), d.month()},
                       {QStringLiteral("day"), d.day()},       {QStringLiteral("hour"), t.hour()},
                       {QStringLiteral("minute"), t.minute()}, {QStringLiteral("second"), t.second()}};
}
