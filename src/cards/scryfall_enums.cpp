/*
 * Maps the search options for order, direction and uniqueness to fixed lower-case words, keeping
 * no state between calls. A value that matches no case is logged and replaced by the word for the
 * default that ScryfallApi::full_search declares, so callers get a usable word in every case.
 */
#include "scryfall_enums.h"
#include "log_categories.h"

QString ScryfallEnums::order_to_string(Order order)
{
    // There is no default label, so a compiler's switch warning can point out an enumerator added
    // without a case; a default would silence it.
    switch (order) {
    case Order::Artist: return QStringLiteral("artist");
    case Order::Cmc: return QStringLiteral("cmc");
    case Order::Color: return QStringLiteral("color");
    case Order::Edhrec: return QStringLiteral("edhrec");
    case Order::Eur: return QStringLiteral("eur");
    case Order::Name: return QStringLiteral("name");
    case Order::Penny: return QStringLiteral("penny");
    case Order::Power: return QStringLiteral("power");
    case Order::Released: return QStringLiteral("released");
    case Order::Rarity: return QStringLiteral("rarity");
    case Order::Review: return QStringLiteral("review");
    case Order::Set: return QStringLiteral("set");
    case Order::Usd: return QStringLiteral("usd");
    case Order::Toughness: return QStringLiteral("toughness");
    case Order::Tix: return QStringLiteral("tix");
    }
    // Reached only when no case returned, for instance with an integer cast to Order that matches
    // no enumerator.
    qCWarning(lc_cards, "[ScryfallApi] Unknown order value: '%d'.", int(order));
    return QStringLiteral("name");
}

QString ScryfallEnums::order_direction_to_string(OrderDirection direction)
{
    switch (direction) {
    // Ascending and Descending are shortened to "asc" and "desc", so lower-casing the enumerator's
    // name would not give these words.
    case OrderDirection::Ascending: return QStringLiteral("asc");
    case OrderDirection::Auto: return QStringLiteral("auto");
    case OrderDirection::Descending: return QStringLiteral("desc");
    }
    qCWarning(lc_cards, "[ScryfallApi] Unknown order direction value: '%d'.", int(direction));
    return QStringLiteral("auto");
}

QString ScryfallEnums::unique_to_string(Unique unique)
{
    switch (unique) {
    case Unique::Art: return QStringLiteral("art");
    case Unique::Cards: return QStringLiteral("cards");
    case Unique::Prints: return QStringLiteral("prints");
    }
    // The cast passes the plain int that %d expects.
    qCWarning(lc_cards, "[ScryfallEnums] Unknown unique value: '%d'.", int(unique));
    return QStringLiteral("cards");
}
