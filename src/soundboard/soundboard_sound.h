#pragma once

#include <QColor>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <optional>

#include "soundboard_sound_data.h"
#include "palette.h"

// One tile of the soundboard: its sound, its colour and its drawing states. The panel makes
// the tiles; SoundboardSoundView.qml draws one and forwards its taps.
class SoundboardSound : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the soundboard panel.")
    Q_PROPERTY(QString name READ name NOTIFY data_changed)
    Q_PROPERTY(QColor color READ color NOTIFY looks_changed)
    Q_PROPERTY(bool is_remove_mode READ is_remove_mode NOTIFY looks_changed)
    Q_PROPERTY(bool is_playing READ is_playing NOTIFY looks_changed)
    // What the view draws.
    Q_PROPERTY(QColor accent_color READ accent_color NOTIFY looks_changed)
    Q_PROPERTY(QColor label_color READ accent_color NOTIFY looks_changed)
    Q_PROPERTY(QColor box_color READ box_color NOTIFY looks_changed)
    Q_PROPERTY(QColor border_color READ border_color NOTIFY looks_changed)
    Q_PROPERTY(QColor glow_color READ glow_color NOTIFY looks_changed)
    Q_PROPERTY(qreal glow_size READ glow_size NOTIFY looks_changed)

public:
    static constexpr QColor _fill_color = Palette::tile_fill;
    static constexpr QColor _remove_color = Palette::danger;
    static constexpr qreal _pressed_scale = 0.95;
    static constexpr qreal _icon_size = 40.0;
    static constexpr qreal corner_radius = 24.0;
    static constexpr qreal glow_extent = 20.0;

    explicit SoundboardSound(QObject* parent = nullptr);

    const SoundboardSoundData& data() const { return _data; }
    // None keeps the previous sound (with an error line).
    void set_data(const std::optional<SoundboardSoundData>& data);
    QString name() const { return _data.name; }

    void set_color(const QColor& color);
    void set_remove_button_visibility(bool remove_mode);
    void set_playing(bool playing);
    QColor color() const { return _color; }
    bool is_remove_mode() const { return _is_remove_mode; }
    bool is_playing() const { return _is_playing; }

    QColor accent_color() const { return _is_remove_mode ? _remove_color : _color; }
    QColor box_color() const;
    QColor border_color() const;
    QColor glow_color() const;
    qreal glow_size() const { return _is_playing ? glow_extent : 0.0; }

    // A tap on the tile: asks to remove it in remove mode, else to play it.
    Q_INVOKABLE void tap();

Q_SIGNALS:
    void play_sound(SoundboardSound* tile);
    void remove_sound(SoundboardSound* tile);
    void data_changed();
    void looks_changed();

private:
    SoundboardSoundData _data;
    QColor _color = Palette::white;
    bool _is_remove_mode = false;
    bool _is_playing = false;
};
