#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// Sort orders, sort directions and uniqueness modes of a card search, with their URL strings.
class ScryfallEnums : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("ScryfallEnums only holds enumerations.")

public:
    enum class Order {
        Artist,
        Cmc,
        Color,
        Edhrec,
        Eur,
        Name,
        Penny,
        Power,
        Released,
        Rarity,
        Review,
        Set,
        Usd,
        Toughness,
        Tix,
    };
    Q_ENUM(Order)

    enum class OrderDirection { Ascending, Auto, Descending };
    Q_ENUM(OrderDirection)

    enum class Unique { Art, Cards, Prints };
    Q_ENUM(Unique)

    // A value outside its enumeration writes an error line and yields the default's string.
    static QString order_to_string(Order order);
    static QString order_direction_to_string(OrderDirection direction);
    static QString unique_to_string(Unique unique);
};
