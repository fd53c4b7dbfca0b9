/*
 * Keeps a die's name, size, colour and last result, and turns a roll into text, a glow and a pulse
 * of the text's scale. A roll draws a number and passes it through the virtual result_text, so the
 * coin changes only the wording and its place in the order. The pulse writes value_scale back
 * through its property, which is how bound views follow it.
 */
#include "dice_component.h"

#include <QEasingCurve>
#include <QRandomGenerator>

#include "app_strings.h"
#include "config.h"
#include "palette.h"

namespace {
constexpr QChar en_dash(0x2013);

} // namespace

DiceComponent::DiceComponent(QObject* parent) : QObject(parent)
{
    // Having _pulse as parent puts both halves into the group in the order they are made, so
    // growing comes before shrinking.
    _grow = new QPropertyAnimation(this, "value_scale", &_pulse);
    _shrink = new QPropertyAnimation(this, "value_scale", &_pulse);
    for (QPropertyAnimation* half : {_grow, _shrink}) {
        // 0.25 seconds become 250 ms per half, half a second for the whole pulse.
        half->setDuration(int(animation_time * 1000));
        half->setEasingCurve(QEasingCurve::InOutCirc);
    }
    // The start value of this half is left to roll().
    _grow->setEndValue(pressed_scale);
    _shrink->setStartValue(pressed_scale);
    _shrink->setEndValue(normal_scale);
}

void DiceComponent::set_dice_name(const QString& key)
{
    if (_dice_name == key)
        return;
    _dice_name = key;
    Q_EMIT name_changed();
}

void DiceComponent::set_dice_size(int size)
{
    // A size below 1 would leave roll() an empty range to draw from.
    if (_dice_size == size || size < 1)
        return;
    _dice_size = size;
    Q_EMIT name_changed();
}

QString DiceComponent::name_text() const
{
    if (_dice_name == QLatin1String(AppStrings::roll_dice_dice_prefix))
        return Config::fill(qtTrId(AppStrings::roll_dice_dice_prefix), {QString::number(_dice_size)});
    return _dice_name.isEmpty() ? QString() : qtTrId(_dice_name.toUtf8().constData());
}

void DiceComponent::set_color(const QColor& color)
{
    if (_color == color)
        return;
    _color = color;
    Q_EMIT style_changed();
}

QColor DiceComponent::fill_color() const
{
    return Palette::mix(tile_fill_color, _color, 0.06f);
}

QColor DiceComponent::border_color() const
{
    QColor c = _color;
    c.setAlphaF(0.35f);
    return c;
}

void DiceComponent::use_tile_style()
{
    _tile_style = true;
    // An unrolled die shows a dash.
    if (_value_text.isEmpty()) {
        _value_text = QString(en_dash);
        Q_EMIT value_changed();
    }
    Q_EMIT style_changed();
}

void DiceComponent::set_value_scale(qreal scale)
{
    if (qFuzzyCompare(_value_scale, scale))
        return;
    _value_scale = scale;
    Q_EMIT value_scale_changed();
}

void DiceComponent::roll()
{
    QRandomGenerator* random = _random ? _random : QRandomGenerator::global();
    // The upper bound is exclusive: six sides pass 7 and draw 1 to 6.
    const int number = int(random->bounded(1, _dice_size + 1));
    _value_text = result_text(number);
    _glow_visible = true;
    Q_EMIT value_changed();
    // Restarted from the scale reached, never queued.
    _pulse.stop();
    // A roll at scale 1.6 grows on from 1.6 to 2, without a jump back to 1.
    _grow->setStartValue(_value_scale);
    _pulse.start();
    Q_EMIT rolled(number);
}

CoinTossComponent::CoinTossComponent(QObject* parent) : DiceComponent(parent)
{
    set_dice_name(QString::fromLatin1(AppStrings::roll_dice_coin_toss));
    // Two sides give exactly the numbers 1 and 2 that result_text tells apart.
    set_dice_size(2);
}

QString CoinTossComponent::result_text(int number) const
{
    // Fixed English, never looked up.
    return number == 1 ? QStringLiteral("Heads") : QStringLiteral("Tails");
}
