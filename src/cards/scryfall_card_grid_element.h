#pragma once

#include <QImage>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <functional>

#include "scryfall_single_card_object.h"

// One result tile of the card page: its card's picture once the tile has been on screen, a
// spinner while the picture comes, or the broken-download indicator with the card's name.
// Shown by ScryfallCardGridElementView.qml as a delegate of the results grid.
class ScryfallCardGridElement : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Tiles are made by ScryfallSearchPanel.")

    Q_PROPERTY(ScryfallSingleCardObject* data READ data NOTIFY data_changed)
    Q_PROPERTY(int index READ index CONSTANT)
    // The name on the broken-download indicator.
    Q_PROPERTY(QString card_name READ card_name NOTIFY data_changed)
    Q_PROPERTY(QImage card_image READ card_image NOTIFY state_changed)
    Q_PROPERTY(bool image_visible READ image_visible NOTIFY state_changed)
    Q_PROPERTY(bool loading_visible READ loading_visible NOTIFY state_changed)
    Q_PROPERTY(bool broken_download_visible READ broken_download_visible NOTIFY state_changed)

public:
    // Whether the tile's rectangle overlaps the visible part of the window now.
    using OnScreen = std::function<bool(const ScryfallCardGridElement&)>;

    ScryfallCardGridElement(int index, OnScreen on_screen, QObject* parent = nullptr);

    ScryfallSingleCardObject* data() const { return _data; }
    int index() const { return _index; }
    QString card_name() const { return _data ? _data->name() : QString(); }
    QImage card_image() const { return _data ? _data->image() : QImage(); }
    bool image_visible() const { return _image_visible; }
    bool loading_visible() const { return _loading_visible; }
    bool broken_download_visible() const { return _broken_download_visible; }
    // Whether the tile has been on screen and asked for its picture.
    bool asked() const { return _asked; }

    // A missing record is ignored.
    void set_data(ScryfallSingleCardObject* data);
    // Shows the picture, or fetches it, if the tile is on screen now. The panel calls it a
    // turn after the grid or its scroll position changed, once the layout has placed it.
    void try_to_display_card_image();
    // The button over the whole tile.
    Q_INVOKABLE void click();

Q_SIGNALS:
    void card_clicked(ScryfallSingleCardObject* card);
    void data_changed();
    void state_changed();

private:
    void _update_state();

    int _index = 0;
    OnScreen _on_screen;
    QPointer<ScryfallSingleCardObject> _data;
    bool _asked = false;
    bool _saw_fetch = false;
    bool _gave_up = false;
    bool _image_visible = false;
    bool _loading_visible = false;
    bool _broken_download_visible = false;
};
