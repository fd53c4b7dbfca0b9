#pragma once

#include <QColor>
#include <QPointer>
#include <QQuickItem>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include "generic_popup.h"
#include "player_data.h"

class QQmlComponent;

// One entry of the turn-order popup: a player's name, the roll and a glow, in the player's colour.
class PlayerRollComponent : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString player_name MEMBER _player_name NOTIFY fields_changed)
    Q_PROPERTY(int roll MEMBER _roll NOTIFY fields_changed)
    Q_PROPERTY(QColor color MEMBER _color NOTIFY fields_changed)
    Q_PROPERTY(QString shown_name READ shown_name NOTIFY shown_changed)
    Q_PROPERTY(QString shown_roll READ shown_roll NOTIFY shown_changed)
    Q_PROPERTY(QColor shown_color READ shown_color NOTIFY shown_changed)

public:
    explicit PlayerRollComponent(QQuickItem* parent = nullptr);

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

protected:
    void componentComplete() override;

private:
    QString _player_name;
    int _roll = -1;
    QColor _color;
    QString _shown_name;
    QString _shown_roll;
    QColor _shown_color;
};

// The popup that tells who begins: every player's roll, listed in seat order.
class PlayerOrderPopup : public GenericPopup
{
    Q_OBJECT
    QML_ELEMENT
    // The area that lays the entries out left to right and wraps them into rows.
    Q_PROPERTY(QQuickItem* player_rolls READ player_rolls WRITE set_player_rolls NOTIFY player_rolls_changed)
    Q_PROPERTY(QUrl roll_source MEMBER _roll_source NOTIFY player_rolls_changed)

public:
    explicit PlayerOrderPopup(QQuickItem* parent = nullptr);

    Q_INVOKABLE void create_player_rolls(const QList<PlayerData*>& players);
    void create_player_rolls(const QList<PlayerDataPtr>& players);
    QQuickItem* player_rolls() const { return _player_rolls; }
    void set_player_rolls(QQuickItem* item);
    QList<PlayerRollComponent*> roll_components() const;

Q_SIGNALS:
    void player_rolls_changed();

private:
    QPointer<QQuickItem> _player_rolls;
    QUrl _roll_source{QStringLiteral("qrc:/Tableside/PlayerRollView.qml")};
    QQmlComponent* _component = nullptr;
};
