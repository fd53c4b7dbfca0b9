#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

// The table from a game symbol as card texts write it ("{W}", "{2/U}") to its icon. A symbol
// matches only by exact text, braces and letter case included.
class MtgSymbols : public QObject
{
    Q_OBJECT
    QML_ELEMENT

    // Symbol text -> icon URL (qrc:), for images in rich text and Image items.
    Q_PROPERTY(QVariantMap symbols READ symbols CONSTANT)

public:
    explicit MtgSymbols(QObject* parent = nullptr) : QObject(parent) {}

    static constexpr const char* icon_directory = ":/Tableside/assets/textures/mtg_symbols";

    // The 75 symbol texts in table order.
    static const QStringList& keys();
    // Icon file name of a key: its text without braces and slashes, plus ".png".
    static QString icon_file_name(const QString& symbol);
    // ":/..." resource path of a key's icon; empty for a text that is not a key.
    static QString icon_path(const QString& symbol);
    // "qrc:/..." URL of a key's icon; empty for a text that is not a key.
    static QString icon_url(const QString& symbol);
    Q_INVOKABLE static bool is_symbol(const QString& symbol);

    static const QVariantMap& symbol_table();
    QVariantMap symbols() const { return symbol_table(); }
};
