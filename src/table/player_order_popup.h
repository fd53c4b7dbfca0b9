#pragma once

#include <QColor>
#include <QList>
#include <QObject>
#include <QQmlListProperty>
#include <QtQml/qqmlregistration.h>

#include "generic_popup.h"
#include "player_data.h"

// One entry of the turn-order popup: a player's name, the roll and a glow, in the player's
// colour. A row object that PlayerRollView.qml shows.
class PlayerRollComponent : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Entries are made by their popup.")
    Q_PROPERTY(QString player_name READ player_name NOTIFY fields_changed)
    Q_PROPERTY(int roll READ roll NOTIFY fields_changed)
    Q_PROPERTY(QColor color READ color NOTIFY fields_changed)
    Q_PROPERTY(QString shown_name READ shown_name NOTIFY shown_changed)
    Q_PROPERTY(QString shown_roll READ shown_roll NOTIFY shown_changed)
    Q_PROPERTY(QColor shown_color READ shown_color NOTIFY shown_changed)

public:
    explicit PlayerRollComponent(QObject* parent = nullptr);

    // Shows the fields.
    Q_INVOKABLE void update();

    void set_fields(const QString& name, int roll, const QColor& color);
    QString player_name() const { return _player_name; }
    int roll() const { return _roll; }
    QColor color() const { return _color; }
    QString shown_name() const { return _shown_name; }
    QString shown_roll() const { return _shown_roll; }
    QColor shown_color() const { return _shown_color; }

Q_SIGNALS:
    void fields_changed();
    void shown_changed();

private:
    QString _player_name;
    int _roll = -1;
    QColor _color;
    QString _shown_name;
    QString _shown_roll;
    QColor _shown_color;
};

// The popup that tells who begins: every player's roll, listed in seat order. Its layout shows
// `player_rolls` with one delegate per entry, in balanced, centred rows.
class PlayerOrderPopup : public GenericPopup
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlListProperty<PlayerRollComponent> player_rolls READ player_rolls NOTIFY player_rolls_changed)
    Q_PROPERTY(int roll_count READ roll_count NOTIFY player_rolls_changed)

public:
    explicit PlayerOrderPopup(QQuickItem* parent = nullptr);

    Q_INVOKABLE void create_player_rolls(const QList<PlayerData*>& players);
    void create_player_rolls(const QList<PlayerDataPtr>& players);
    QQmlListProperty<PlayerRollComponent> player_rolls();
    int roll_count() const { return int(_rolls.size()); }
    QList<PlayerRollComponent*> roll_components() const { return _rolls; }

    // How many entries go in each row: as few rows as the width allows, filled evenly, the
    // first rows taking one more when the count does not divide.
    static QList<int> balanced_rows(int count, int per_row_max);
    // The rows of this popup's entries for a width that holds per_row_max of them.
    Q_INVOKABLE QList<int> row_sizes(int per_row_max) const { return balanced_rows(roll_count(), per_row_max); }

Q_SIGNALS:
    void player_rolls_changed();

private:
    QList<PlayerRollComponent*> _rolls;
};
