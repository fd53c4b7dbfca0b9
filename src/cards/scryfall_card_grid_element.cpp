#include "scryfall_card_grid_element.h"

ScryfallCardGridElement::ScryfallCardGridElement(int index, OnScreen on_screen, QObject* parent)
    : QObject(parent), _index(index), _on_screen(std::move(on_screen))
{
}

void ScryfallCardGridElement::set_data(ScryfallSingleCardObject* data)
{
    if (!data)
        return;
    if (_data)
        disconnect(_data, nullptr, this, nullptr);
    _data = data;
    // The record is shared with other tiles and the single-card view: whoever fetches its
    // picture, every tile of that card follows.
    connect(data, &ScryfallSingleCardObject::image_changed, this, &ScryfallCardGridElement::_update_state);
    Q_EMIT data_changed();
    _update_state();
}

void ScryfallCardGridElement::try_to_display_card_image()
{
    if (!_data || _image_visible || _gave_up)
        return;
    if (_on_screen && !_on_screen(*this))
        return;
    _asked = true;
    if (_data->image().isNull() && !_data->is_image_downloaded() && !_data->is_image_dowloading()) {
        // The outcome arrives through image_changed, also when another tile's fetch brings it.
        _data->retrieve_image([](bool) {}, this);
    }
    _update_state();
}

void ScryfallCardGridElement::click()
{
    if (_data)
        Q_EMIT card_clicked(_data);
}

void ScryfallCardGridElement::_update_state()
{
    const bool has_image = _data && !_data->image().isNull();
    const bool downloaded = _data && _data->is_image_downloaded();
    const bool downloading = _data && _data->is_image_dowloading();
    // A fetch this tile saw under way that went without an outcome was given up on the
    // time-out: the tile stops waiting and does not ask again (a later search does).
    if (_asked && _saw_fetch && !has_image && !downloaded && !downloading)
        _gave_up = true;
    _saw_fetch = _saw_fetch || downloading;
    // A fetch that ended without a picture, now or earlier in the run, shows the indicator.
    const bool broken = _asked && !has_image && (downloaded || _gave_up);
    const bool loading = _asked && !has_image && !broken && downloading;
    if (has_image == _image_visible && broken == _broken_download_visible && loading == _loading_visible
        && !has_image)
        return;
    _image_visible = has_image;
    _broken_download_visible = broken;
    _loading_visible = loading;
    Q_EMIT state_changed();
}
