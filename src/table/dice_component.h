#pragma once

#include <QColor>
#include <QObject>
#include <QPropertyAnimation>
#include <QSequentialAnimationGroup>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include "palette.h"

class QRandomGenerator;

// One die of the dice page: its name, the number last rolled with a short pulse, and the glow
// behind it after the first roll. Rolls are kept only on the tile. The tile look (the box, its
// fill and border, the text sizes) is computed here; DiceTileView.qml binds to it.
class DiceComponent : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    // A text key; "roll_dice.dice_prefix" is filled with the number of sides.
    Q_PROPERTY(QString dice_name READ dice_name WRITE set_dice_name NOTIFY name_changed)
    Q_PROPERTY(int dice_size READ dice_size WRITE set_dice_size NOTIFY name_changed)
    Q_PROPERTY(QString name_text READ name_text NOTIFY name_changed)
    Q_PROPERTY(QString value_text READ value_text NOTIFY value_changed)
    Q_PROPERTY(bool glow_visible READ glow_visible NOTIFY value_changed)
    Q_PROPERTY(QColor color READ color WRITE set_color NOTIFY style_changed)
    Q_PROPERTY(bool tile_style READ tile_style NOTIFY style_changed)
    Q_PROPERTY(QColor fill_color READ fill_color NOTIFY style_changed)
    Q_PROPERTY(QColor border_color READ border_color NOTIFY style_changed)
    Q_PROPERTY(int name_font_size READ name_font_size NOTIFY style_changed)
    Q_PROPERTY(int value_font_size READ value_font_size NOTIFY style_changed)
    Q_PROPERTY(qreal minimum_height READ minimum_height NOTIFY style_changed)
    Q_PROPERTY(qreal corner_radius READ corner_radius CONSTANT)
    Q_PROPERTY(qreal border_width READ border_width CONSTANT)
    // The value text's scale: 1 at rest, pulsing to twice that on a roll.
    Q_PROPERTY(qreal value_scale READ value_scale WRITE set_value_scale NOTIFY value_scale_changed)

public:
    static constexpr double animation_time = 0.25;
    static constexpr qreal normal_scale = 1.0;
    static constexpr qreal pressed_scale = 2.0;
    static constexpr qreal tile_height = 220;
    static constexpr int tile_name_font_size = 40;
    static constexpr int tile_value_font_size = 96;
    static constexpr qreal tile_radius = 24;
    static constexpr qreal tile_border_width = 2;
    static constexpr QColor tile_fill_color = Palette::dice_tile_fill;

    explicit DiceComponent(QObject* parent = nullptr);

    // Draws a number from 1 to dice_size, shows it at once and restarts the pulse.
    Q_INVOKABLE void roll();
    void use_tile_style();
    // For tests that need many draws from a known sequence; null means the system generator.
    void set_random_generator(QRandomGenerator* generator) { _random = generator; }
    // The coin sorts before every die.
    virtual int sort_size() const { return _dice_size; }

    QString dice_name() const { return _dice_name; }
    void set_dice_name(const QString& key);
    int dice_size() const { return _dice_size; }
    void set_dice_size(int size);
    QString name_text() const;
    QString value_text() const { return _value_text; }
    bool glow_visible() const { return _glow_visible; }
    QColor color() const { return _color; }
    void set_color(const QColor& color);
    bool tile_style() const { return _tile_style; }
    QColor fill_color() const;
    QColor border_color() const;
    int name_font_size() const { return _tile_style ? tile_name_font_size : 32; }
    int value_font_size() const { return _tile_style ? tile_value_font_size : 64; }
    qreal minimum_height() const { return _tile_style ? tile_height : 0; }
    qreal corner_radius() const { return tile_radius; }
    qreal border_width() const { return tile_border_width; }
    qreal value_scale() const { return _value_scale; }
    void set_value_scale(qreal scale);
    bool pulse_running() const { return _pulse.state() == QAbstractAnimation::Running; }

Q_SIGNALS:
    void name_changed();
    void value_changed();
    void style_changed();
    void value_scale_changed();
    void rolled(int number);

protected:
    // What the tile shows for a number drawn.
    virtual QString result_text(int number) const { return QString::number(number); }

private:
    QString _dice_name;
    int _dice_size = 6;
    QString _value_text;
    bool _glow_visible = false;
    QColor _color = Palette::white;
    bool _tile_style = false;
    qreal _value_scale = normal_scale;
    QSequentialAnimationGroup _pulse;
    QPropertyAnimation* _grow = nullptr;
    QPropertyAnimation* _shrink = nullptr;
    QRandomGenerator* _random = nullptr;
};

// A die whose 1 reads "Heads" and any other number "Tails"; it comes first on the page.
class CoinTossComponent : public DiceComponent
{
    Q_OBJECT
    QML_ELEMENT

public:
    explicit CoinTossComponent(QObject* parent = nullptr);
    int sort_size() const override { return -1; }

protected:
    QString result_text(int number) const override;
};
