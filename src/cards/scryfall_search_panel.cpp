/*
 * Runs the card search page: a text goes to the API client, the answer becomes a grid of tiles or
 * an error, and a clicked tile opens one card, whose picture and then rulings are requested before
 * its text shows. A new search, an opened card, a step back and a reported time-out raise
 * _generation, and callbacks that carry an older number do nothing. _waiting names the step in
 * progress, so that the client's time-out signal can be matched to it. Changes of geometry,
 * scrolling and visibility all lead to one deferred pass that lets the tiles load their pictures.
 */
#include "scryfall_search_panel.h"

#include <QQuickWindow>
#include <QTimer>

#include "app_strings.h"
#include "config.h"
#include "mtg_symbols.h"
#include "scryfall_api.h"
#include "scryfall_multi_card_response.h"
#include "log_categories.h"

namespace {

QString translated(const char* key)
{
    return qtTrId(key);
}

QString icon(const QString& symbol)
{
    // The second value fills both places of %2, so the icon is a square of symbol_size pixels.
    return QStringLiteral("<img src=\"%1\" width=\"%2\" height=\"%2\" style=\"vertical-align: middle\">")
        .arg(MtgSymbols::icon_url(symbol))
        .arg(ScryfallSearchPanel::symbol_size);
}

QString sized(const QString& rich_text, int pixel_size)
{
    // The text goes in last, so a percent sign with a digit inside it is not taken for a place to
    // fill.
    return QStringLiteral("<span style=\"font-size:%1px\">%2</span>").arg(pixel_size).arg(rich_text);
}

} // namespace

ScryfallSearchPanel::ScryfallSearchPanel(QQuickItem* parent) : QQuickItem(parent)
{
}

void ScryfallSearchPanel::componentComplete()
{
    QQuickItem::componentComplete();
    _ensure_api();
    connect(this, &ScryfallSearchPanel::scroll_y_changed, this, &ScryfallSearchPanel::_schedule_visible_pictures);
    connect(this, &ScryfallSearchPanel::grid_changed, this, &ScryfallSearchPanel::_schedule_visible_pictures);
    _set_view(false, false, false);
}

// May be called repeatedly: the time-out signal is connected only when _api is taken, so not twice
// for one client. _api turns null if the client is destroyed, and the next call then takes the new
// instance, if there is one.
bool ScryfallSearchPanel::_ensure_api()
{
    // The client is made at start-up; a screen built without one (some tests) still loads.
    if (!_api && ScryfallApi::instance()) {
        _api = ScryfallApi::instance();
        connect(_api, &ScryfallApi::request_timeout, this, &ScryfallSearchPanel::_on_request_timeout);
    }
    return _api != nullptr;
}

// A change of scene matters as much as visibility, because is_tile_on_screen is false without a
// window.
void ScryfallSearchPanel::itemChange(ItemChange change, const ItemChangeData& value)
{
    QQuickItem::itemChange(change, value);
    // The page is a tab of the menu: pictures wait until it is shown.
    if (change == ItemVisibleHasChanged || change == ItemSceneChange)
        _schedule_visible_pictures();
}

QList<QObject*> ScryfallSearchPanel::cards_on_grid() const
{
    QList<QObject*> list;
    list.reserve(_cards_on_grid.size());
    for (ScryfallCardGridElement* tile : _cards_on_grid)
        list.append(tile);
    return list;
}

// --- grid geometry

void ScryfallSearchPanel::set_grid_columns(int columns)
{
    // At least 1, because is_tile_on_screen divides by the column count.
    columns = std::max(1, columns);
    if (columns == _grid_columns)
        return;
    _grid_columns = columns;
    Q_EMIT grid_changed();
}

void ScryfallSearchPanel::set_cell_width(qreal width)
{
    if (qFuzzyCompare(width, _cell_width))
        return;
    _cell_width = width;
    Q_EMIT grid_changed();
}

void ScryfallSearchPanel::set_cell_height(qreal height)
{
    if (qFuzzyCompare(height, _cell_height))
        return;
    _cell_height = height;
    Q_EMIT grid_changed();
}

void ScryfallSearchPanel::set_grid_viewport(const QRectF& rect)
{
    if (rect == _grid_viewport)
        return;
    _grid_viewport = rect;
    Q_EMIT grid_changed();
}

void ScryfallSearchPanel::set_scroll_y(qreal y)
{
    // qFuzzyCompare is relative and finds almost nothing equal to 0. Shifted by 1, positions 0 and
    // 1e-13 count as the same, so resting at the top raises no signal.
    if (qFuzzyCompare(y + 1, _scroll_y + 1))
        return;
    _scroll_y = y;
    Q_EMIT scroll_y_changed();
}

bool ScryfallSearchPanel::is_tile_on_screen(const ScryfallCardGridElement& tile) const
{
    // Until the layout has given a cell size, no tile counts as on screen.
    if (!isVisible() || !_results_visible || !window() || _cell_width <= 0 || _cell_height <= 0)
        return false;
    // Index 7 in 3 columns is row 2, column 1. With cells 140 high, a viewport starting at y 50
    // and a scroll of 200, its top lies at 50 + 280 - 200 = 130.
    const int row = tile.index() / _grid_columns;
    const int column = tile.index() % _grid_columns;
    const QRectF in_panel(_grid_viewport.x() + column * _cell_width,
                          _grid_viewport.y() + row * _cell_height - _scroll_y, _cell_width, _cell_height);
    // The scroller clips its content, and the window clips the panel.
    const QRectF window_in_panel = mapRectFromScene(QRectF(QPointF(0, 0), window()->size()));
    const QRectF visible = _grid_viewport.intersected(window_in_panel);
    // Strict overlap: a tile that only touches the visible part is not on screen.
    return in_panel.left() < visible.right() && visible.left() < in_panel.right() && in_panel.top() < visible.bottom()
           && visible.top() < in_panel.bottom();
}

void ScryfallSearchPanel::_schedule_visible_pictures()
{
    if (_visible_pictures_scheduled || _cards_on_grid.isEmpty())
        return;
    _visible_pictures_scheduled = true;
    // The zero delay lets several geometry values change in one turn before the tiles are tested
    // against them.
    QTimer::singleShot(0, this, [this] {
        // Cleared before the pass, so that a change raised during it can schedule another.
        _visible_pictures_scheduled = false;
        _show_visible_pictures();
    });
}

void ScryfallSearchPanel::_show_visible_pictures()
{
    // Asks all tiles, not just the visible ones; the on_screen test given to them in _fill_results
    // tells a tile where it stands.
    for (ScryfallCardGridElement* tile : std::as_const(_cards_on_grid))
        tile->try_to_display_card_image();
}

// --- what shows

void ScryfallSearchPanel::_set_view(bool back, bool results, bool card)
{
    // Worked out before _results_visible is overwritten. Coming back from a card moves no tile, so
    // without this no pass would run for tiles whose pictures had to wait while the grid was
    // hidden.
    const bool results_shown = results && !_results_visible;
    _back_button_visible = back;
    _results_visible = results;
    _card_visible = card;
    Q_EMIT view_changed();
    if (results_shown)
        _schedule_visible_pictures();
}

void ScryfallSearchPanel::_set_loading(bool on)
{
    if (_loading == on)
        return;
    _loading = on;
    Q_EMIT view_changed();
}

void ScryfallSearchPanel::_show_error(const QString& title, const QString& details)
{
    // Signals even when an error already shows, since the title and details may differ.
    _error_visible = true;
    _error_title = title;
    _error_details = details;
    Q_EMIT view_changed();
}

void ScryfallSearchPanel::_hide_error()
{
    if (!_error_visible)
        return;
    _error_visible = false;
    Q_EMIT view_changed();
}

void ScryfallSearchPanel::_show_error_record(const ScryfallErrorResponse& error)
{
    // The service's type, such as "ambiguous", serves as the title; the general title stands in
    // when it is empty.
    _show_error(error.type.isEmpty() ? translated(AppStrings::scryfall_panel_error) : error.type, error.details);
}

void ScryfallSearchPanel::_show_timeout_error()
{
    _show_error(translated(AppStrings::scryfall_panel_timeout), translated(AppStrings::scryfall_panel_timeout_copy));
}

void ScryfallSearchPanel::_show_server_error()
{
    _show_error(translated(AppStrings::scryfall_panel_server_error),
                translated(AppStrings::scryfall_panel_server_error_copy));
}

void ScryfallSearchPanel::_show_rate_limited(const char* copy_key)
{
    // Never below 1, so the message does not speak of zero seconds when the hold is just ending.
    const int seconds = _api ? std::max(1, _api->rate_limit_seconds_left()) : 1;
    _show_error(translated(AppStrings::scryfall_panel_rate_limited),
                Config::fill(translated(copy_key), {wait_in_words(seconds)}));
}

// Up to 1 gives the singular, 2 to 119 count seconds, and from 120 minutes are rounded up so that
// nobody is told to return too early: 120 gives 179 / 60 = 2, 121 gives 180 / 60 = 3.
QString ScryfallSearchPanel::wait_in_words(int seconds)
{
    if (seconds <= 1)
        return translated(AppStrings::scryfall_panel_wait_second);
    if (seconds < 120)
        return Config::fill(translated(AppStrings::scryfall_panel_wait_seconds), {QString::number(seconds)});
    return Config::fill(translated(AppStrings::scryfall_panel_wait_minutes), {QString::number((seconds + 59) / 60)});
}

// --- search

void ScryfallSearchPanel::search(const QString& text)
{
    // Raised before any early return, so that even an empty or held-back search drops the answers
    // still under way.
    const int generation = ++_generation;
    if (text != _query) {
        _query = text;
        Q_EMIT query_changed();
    }
    _waiting = Waiting::Nothing;
    _set_view(false, false, false);
    _hide_error();
    if (text.isEmpty()) {
        _set_loading(false);
        Q_EMIT search_field_focus_requested();
        _show_error(translated(AppStrings::scryfall_panel_error), translated(AppStrings::scryfall_panel_name_empty));
        return;
    }
    if (!_ensure_api()) {
        _show_error(translated(AppStrings::scryfall_panel_offline), translated(AppStrings::scryfall_panel_offline_copy));
        return;
    }
    if (_api->is_rate_limited()) {
        // Sent now it would only wait in the queue behind a spinner: say how long instead.
        _set_loading(false);
        _show_rate_limited(AppStrings::scryfall_panel_rate_limited_copy);
        return;
    }
    _set_loading(true);
    _waiting = Waiting::Search;
    _search_abandoned = false;
    // A time-out arrives in two parts: the last callback marks this search as abandoned, and
    // request_timeout reaches _on_request_timeout, which reports a search only if the mark is set.
    // The mark therefore has to come first.
    _api->multi_card_search(
        text,
        [this, generation](const std::optional<ScryfallMultiCardResponse>& response) {
            _on_search_answer(generation, response);
        },
        this,
        [this, generation] {
            // An older search given up on must not mark the current one.
            if (generation == _generation)
                _search_abandoned = true;
        });
}

void ScryfallSearchPanel::_on_search_answer(int generation, const std::optional<ScryfallMultiCardResponse>& response)
{
    // A stale answer leaves the spinner alone too, as it may belong to a newer request.
    if (generation != _generation)
        return;
    // The order of the tests below matters. A 429 is handled before the error object, which would
    // otherwise hide the remaining wait. Status 200 with neither cards nor an error falls through
    // to the server error, and only status 0 can mean a connection problem.
    _waiting = Waiting::Nothing;
    if (!response) {
        // An answer, but not one a search gets: the trouble is on the service's side.
        _show_server_error();
    } else if (!response->cards.isEmpty()) {
        _fill_results(response->cards);
    } else if (response->status == 429) {
        _show_rate_limited(AppStrings::scryfall_panel_rate_limited_copy);
    } else if (response->error) {
        _show_error_record(*response->error);
    } else if (response->status != 0) {
        // An answer without its error object (a 500 page, say).
        _show_server_error();
    } else if (response->secure_connection_failed) {
        _show_error(translated(AppStrings::scryfall_panel_secure_failed), translated(AppStrings::scryfall_panel_secure_failed_copy));
    } else {
        // No answer at all: no connection, name not resolved, connection refused.
        _show_error(translated(AppStrings::scryfall_panel_offline), translated(AppStrings::scryfall_panel_offline_copy));
    }
    _set_loading(false);
}

void ScryfallSearchPanel::_fill_results(const QList<ScryfallSingleCardObject*>& cards)
{
    _set_view(false, true, false);
    // Emptied before the new tiles are made, because each takes the current list size as its
    // index: 0, 1, 2 and so on.
    const QList<ScryfallCardGridElement*> old = std::exchange(_cards_on_grid, {});
    _cards_on_grid.reserve(cards.size());
    const auto on_screen = [this](const ScryfallCardGridElement& tile) { return is_tile_on_screen(tile); };
    for (ScryfallSingleCardObject* card : cards) {
        auto* tile = new ScryfallCardGridElement(int(_cards_on_grid.size()), on_screen, this);
        _cards_on_grid.append(tile);
        tile->set_data(card);
        connect(tile, &ScryfallCardGridElement::card_clicked, this, &ScryfallSearchPanel::open_card);
    }
    Q_EMIT cards_changed();
    // The old tiles go only after cards_changed has pointed the view at the new list, and
    // deleteLater lets a handler of theirs that is still running finish.
    for (ScryfallCardGridElement* tile : old)
        tile->deleteLater();
    // Resets the panel's own value, used for the on-screen test; the signal after it asks the
    // layout to move the scroller itself.
    set_scroll_y(0);
    Q_EMIT results_scroll_requested(0);
    // Needed for a first search: _set_view ran while the grid was empty, which schedules nothing,
    // and a scroll position already at 0 raises no signal.
    _schedule_visible_pictures();
}

// --- the single-card view

void ScryfallSearchPanel::open_card(ScryfallSingleCardObject* card)
{
    if (!card)
        return;
    const int generation = ++_generation;
    _set_view(true, false, false);
    _set_loading(true);
    // Records outlive the view of them. Left connected, the previous card's picture would still
    // raise card_image_changed here, and opening the same card twice would connect it twice.
    if (_card)
        disconnect(_card, &ScryfallSingleCardObject::image_changed, this, &ScryfallSearchPanel::card_image_changed);
    _card = card;
    _card_picture_given_up = false;
    connect(card, &ScryfallSingleCardObject::image_changed, this, &ScryfallSearchPanel::card_image_changed);
    _card_text.clear();
    // What went wrong before (another card's rulings, say) is not this card's.
    _hide_error();
    // Sent with the text already cleared, so the new name never appears beside the previous card's
    // text.
    Q_EMIT card_changed();
    Q_EMIT card_image_changed();
    _waiting = Waiting::CardImage;
    // The result is ignored, since true and false both lead on to the rulings. A picture already
    // held delivers false on the next turn, so this step never completes inside the call.
    card->retrieve_image([this, generation](bool) { _on_card_image(generation); }, this);
}

// Runs when the picture request delivers, and directly from _on_request_timeout when the picture
// is given up on.
void ScryfallSearchPanel::_on_card_image(int generation)
{
    if (generation != _generation || !_card)
        return;
    // A picture that did not come fails alone: the card shows with the broken-picture mark.
    // (A fetch under way elsewhere, a tile's, brings its picture when it comes.)
    if (_api && _api->is_rate_limited() && !_card->are_rulings_downloaded() && !_card->are_rulings_downloading()) {
        // Asked now, the rulings would wait out the card database's hold (minutes, maybe)
        // behind the spinner: the card shows without them, and the page says for how long.
        // They are not marked fetched, so the card asks again when it is opened next.
        _on_card_rulings(generation);
        return;
    }
    // From here on a time-out is judged by the state of the rulings, no longer by the picture.
    _waiting = Waiting::CardRulings;
    _card->retrieve_rulings([this, generation](bool) { _on_card_rulings(generation); }, this);
}

// Ends the opening of a card, whether the rulings were just fetched, were already held, or were
// skipped because of a rate limit. The text is built from whatever rulings the record has,
// possibly none.
void ScryfallSearchPanel::_on_card_rulings(int generation)
{
    if (generation != _generation || !_card)
        return;
    _waiting = Waiting::Nothing;
    _set_loading(false);
    _card_text = card_rich_text(_card->oracle_text(), _card->flavor_text(), _card->rulings());
    _set_view(true, false, true);
    Q_EMIT card_changed();
    Q_EMIT card_scroll_to_top_requested();
    // Held back or refused by the service's hold: say for how long.
    if (!_card->are_rulings_downloaded() && _api && _api->is_rate_limited())
        _show_rate_limited(AppStrings::scryfall_panel_rulings_wait_copy);
}

void ScryfallSearchPanel::back()
{
    // Drops a picture or rulings step still to come, which would otherwise bring the card view
    // back. The record itself still stores what arrives, and the tiles were kept, so no new search
    // is needed.
    ++_generation;
    _waiting = Waiting::Nothing;
    _set_loading(false);
    _set_view(false, true, false);
}

// The slot receives no word of which request timed out, so it infers that from _waiting and from
// the flags that the abandon callbacks change.
void ScryfallSearchPanel::_on_request_timeout()
{
    // Only a time-out of what this page waits for is told. A picture given up on fails alone:
    // its tile shows the broken-picture mark, and the single-card view goes on without it.
    switch (_waiting) {
    case Waiting::Nothing:
        return;
    case Waiting::Search:
        // Without the mark, something else timed out, such as a tile's picture, and the search is
        // still running.
        if (!_search_abandoned)
            return;
        break;
    case Waiting::CardImage:
        // A picture still loading or already there means that another request timed out.
        if (_card && (_card->is_image_dowloading() || _card->is_image_downloaded()))
            return;
        if (_card) {
            // Set before the signal, because card_picture_failed reads it when the view asks
            // again.
            _card_picture_given_up = true;
            Q_EMIT card_image_changed();
            // An abandoned fetch never delivers, so the rulings step is started from here, under
            // the current generation.
            _on_card_image(_generation);
            return;
        }
        break;
    case Waiting::CardRulings:
        if (_card && (_card->are_rulings_downloading() || _card->are_rulings_downloaded()))
            return;
        break;
    }
    _show_timeout_error();
    _waiting = Waiting::Nothing;
    // An answer that still comes after the error was shown is now stale and cannot replace it.
    ++_generation;
    _set_loading(false);
}

// --- rich text

QString ScryfallSearchPanel::escape(const QString& text)
{
    QString escaped = text.toHtmlEscaped();
    // Must follow the escaping, which would otherwise turn the inserted tag into visible text.
    escaped.replace(QLatin1Char('\n'), QLatin1String("<br>"));
    return escaped;
}

// Copies the text piece by piece, with position marking the first character not yet written. In
// "Add {G}.", if {G} is known, open is 4 and close is 6: "Add " is escaped, the icon follows, and
// position 7 leaves the full stop to the last step.
QString ScryfallSearchPanel::write_symbols(const QString& text)
{
    QString out;
    qsizetype position = 0;
    qsizetype open = text.indexOf(QLatin1Char('{'));
    while (open >= 0) {
        const qsizetype close = text.indexOf(QLatin1Char('}'), open);
        // Leaves position where it is, so the rest of the text, with its lone bracket, is written
        // as typed after the loop.
        if (close < 0) {
            qCWarning(lc_cards, "[ScryfallSearchScene] Missing ending bracket '}' in the oracle text: '%s'.", qPrintable(text));
            break;
        }
        const QString symbol = text.mid(open, close - open + 1);
        if (MtgSymbols::is_symbol(symbol)) {
            // Symbols side by side, as in {2}{U}, have no text between them.
            if (open > position)
                out += escape(text.mid(position, open - position));
            out += icon(symbol);
        } else {
            // An unknown symbol is written together with the text before it, brackets included.
            out += escape(text.mid(position, close + 1 - position));
        }
        position = close + 1;
        open = text.indexOf(QLatin1Char('{'), position);
    }
    if (position < text.size())
        out += escape(text.mid(position));
    return out;
}

QString ScryfallSearchPanel::card_rich_text(const QString& oracle_text, const QString& flavor_text,
                                            const QStringList& rulings)
{
    QString out = sized(write_symbols(oracle_text), header_font_size);
    // Flavour text is only escaped, so a {symbol} in it stays as text, unlike in the rules text
    // and rulings.
    if (!flavor_text.isEmpty())
        out += QStringLiteral("<br><br><i>") + escape(flavor_text) + QStringLiteral("</i>");
    if (!rulings.isEmpty())
        out += QStringLiteral("<br><br><b>") + sized(QStringLiteral("Rulings:"), header_font_size) + QStringLiteral("</b>");
    // Numbers start at 1, and each ruling stands on its own line.
    for (qsizetype i = 0; i < rulings.size(); ++i)
        out += QStringLiteral("<br>") + QStringLiteral("%1. ").arg(i + 1) + write_symbols(rulings[i]);
    return out;
}
