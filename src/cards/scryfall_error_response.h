/*
 * Carries an error's fields as one value usable from C++ and QML, and compares its code and type
 * with known strings.
 */
#pragma once

#include <QMetaType>
#include <QString>
#include <QtQml/qqmlregistration.h>

// The card database's error object.
class ScryfallErrorResponse
{
    Q_GADGET
    QML_VALUE_TYPE(scryfallErrorResponse)
    Q_PROPERTY(QString code MEMBER code)
    Q_PROPERTY(QString type MEMBER type)
    Q_PROPERTY(int status MEMBER status)
    Q_PROPERTY(QString details MEMBER details)

public:
    static constexpr const char* code_not_found = "not_found";
    static constexpr const char* type_ambiguous = "ambiguous";

    QString code;
    QString type;
    int status = 0;
    QString details;

    // Exact, case-sensitive match: an empty code, as in a new object, gives false.
    Q_INVOKABLE bool is_code_not_found() const { return code == QLatin1String(code_not_found); }
    Q_INVOKABLE bool is_type_ambiguous() const { return type == QLatin1String(type_ambiguous); }
};
