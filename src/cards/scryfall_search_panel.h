#pragma once

#include <QImage>
#include <QList>
#include <QPointer>
#include <QQuickItem>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include "scryfall_card_grid_element.h"
#include "scryfall_single_card_object.h"

class ScryfallApi;
struct ScryfallMultiCardResponse;
class ScryfallErrorResponse;

// The card page of the game menu: a search field, the results as a grid of tiles that fetch
// their pictures only once on screen, the single-card view with rules text, flavour and
// rulings, and an error area. Its layout is ScryfallSearchPanelView.qml.
class ScryfallSearchPanel : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT

    // The text of the last search, also when it was started from code.
    Q_PROPERTY(QString query READ query NOTIFY query_changed)
    Q_PROPERTY(bool back_button_visible READ back_button_visible NOTIFY view_changed)
    Q_PROPERTY(bool results_visible READ results_visible NOTIFY view_changed)
    Q_PROPERTY(bool card_visible READ card_visible NOTIFY view_changed)
    Q_PROPERTY(bool error_visible READ error_visible NOTIFY view_changed)
    Q_PROPERTY(bool loading READ loading NOTIFY view_changed)
    // Plain text: the service's error texts are shown as typed.
    Q_PROPERTY(QString error_title READ error_title NOTIFY view_changed)
    Q_PROPERTY(QString error_details READ error_details NOTIFY view_changed)

    // The tiles in result order (ScryfallCardGridElement).
    Q_PROPERTY(QList<QObject*> cards_on_grid READ cards_on_grid NOTIFY cards_changed)

    // The single-card view: the card, its name as plain text, and rules text, flavour and
    // rulings as rich text in which only the panel's own icons and formatting are markup.
    Q_PROPERTY(ScryfallSingleCardObject* card READ card NOTIFY card_changed)
    Q_PROPERTY(QString card_name READ card_name NOTIFY card_changed)
    Q_PROPERTY(QString card_text READ card_text NOTIFY card_changed)
    // The card's picture as its record holds it; it appears when a fetch under way brings it.
    Q_PROPERTY(QImage card_image READ card_image NOTIFY card_image_changed)
    // The card's picture will not come (its fetch brought none, or was given up on): the view
    // shows the broken-picture mark in its place.
    Q_PROPERTY(bool card_picture_failed READ card_picture_failed NOTIFY card_image_changed)

    // The results grid as the layout places it: columns and cell size, the scroller's
    // viewport in panel coordinates and its scroll position.
    Q_PROPERTY(int grid_columns READ grid_columns WRITE set_grid_columns NOTIFY grid_changed)
    Q_PROPERTY(qreal cell_width READ cell_width WRITE set_cell_width NOTIFY grid_changed)
    Q_PROPERTY(qreal cell_height READ cell_height WRITE set_cell_height NOTIFY grid_changed)
    Q_PROPERTY(QRectF grid_viewport READ grid_viewport WRITE set_grid_viewport NOTIFY grid_changed)
    Q_PROPERTY(qreal scroll_y READ scroll_y WRITE set_scroll_y NOTIFY scroll_y_changed)

public:
    static constexpr int header_font_size = 34;
    static constexpr int symbol_size = 30;

    explicit ScryfallSearchPanel(QQuickItem* parent = nullptr);

    QString query() const { return _query; }
    bool back_button_visible() const { return _back_button_visible; }
    bool results_visible() const { return _results_visible; }
    bool card_visible() const { return _card_visible; }
    bool error_visible() const { return _error_visible; }
    bool loading() const { return _loading; }
    QString error_title() const { return _error_title; }
    QString error_details() const { return _error_details; }
    QList<QObject*> cards_on_grid() const;
    const QList<ScryfallCardGridElement*>& tiles() const { return _cards_on_grid; }
    ScryfallSingleCardObject* card() const { return _card; }
    QString card_name() const { return _card ? _card->name() : QString(); }
    QString card_text() const { return _card_text; }
    QImage card_image() const { return _card ? _card->image() : QImage(); }
    bool card_picture_failed() const
    {
        return _card && _card->image().isNull() && !_card->is_image_dowloading()
               && (_card->is_image_downloaded() || _card_picture_given_up);
    }

    int grid_columns() const { return _grid_columns; }
    void set_grid_columns(int columns);
    qreal cell_width() const { return _cell_width; }
    void set_cell_width(qreal width);
    qreal cell_height() const { return _cell_height; }
    void set_cell_height(qreal height);
    QRectF grid_viewport() const { return _grid_viewport; }
    void set_grid_viewport(const QRectF& rect);
    qreal scroll_y() const { return _scroll_y; }
    void set_scroll_y(qreal y);

    // The search button and Enter in the search field.
    Q_INVOKABLE void search(const QString& text);
    // The back button: from the single-card view to the results.
    Q_INVOKABLE void back();
    void open_card(ScryfallSingleCardObject* card);
    // Scrolls the results to a position (item units from the top).
    Q_INVOKABLE void scroll_results_to(qreal y) { Q_EMIT results_scroll_requested(y); }

    // Whether a tile's rectangle overlaps the visible part of the window (edges that only
    // touch do not count).
    bool is_tile_on_screen(const ScryfallCardGridElement& tile) const;

    // Text from the card service as rich text, each known {symbol} as its icon; everything
    // else escaped, so markup in the text shows as typed.
    static QString write_symbols(const QString& text);
    // The single-card view's text of a card.
    static QString card_rich_text(const QString& oracle_text, const QString& flavor_text, const QStringList& rulings);
    static QString escape(const QString& text);
    // A wait in the service's seconds as words: "1 second", "45 seconds", "10 minutes".
    static QString wait_in_words(int seconds);

Q_SIGNALS:
    void view_changed();
    void query_changed();
    void cards_changed();
    void card_changed();
    void card_image_changed();
    void grid_changed();
    void scroll_y_changed();
    // The layout gives the search field the keyboard focus.
    void search_field_focus_requested();
    // The layout scrolls the results to this position, or the single-card view to the top.
    void results_scroll_requested(qreal y);
    void card_scroll_to_top_requested();

protected:
    void componentComplete() override;
    void itemChange(ItemChange change, const ItemChangeData& value) override;

private:
    enum class Waiting { Nothing, Search, CardImage, CardRulings };

    bool _ensure_api();
    void _set_view(bool back, bool results, bool card);
    void _set_loading(bool on);
    void _show_error(const QString& title, const QString& details);
    void _hide_error();
    void _show_error_record(const ScryfallErrorResponse& error);
    void _show_timeout_error();
    void _show_server_error();
    // The service asked us to wait (a 429): how long is left, in words, filled into copy_key.
    void _show_rate_limited(const char* copy_key);
    void _on_search_answer(int generation, const std::optional<ScryfallMultiCardResponse>& response);
    void _fill_results(const QList<ScryfallSingleCardObject*>& cards);
    void _on_card_image(int generation);
    void _on_card_rulings(int generation);
    void _on_request_timeout();
    // Shows the visible pictures a turn from now; calls in between coalesce.
    void _schedule_visible_pictures();
    void _show_visible_pictures();

    QPointer<ScryfallApi> _api;
    QString _query;
    bool _back_button_visible = false;
    bool _results_visible = false;
    bool _card_visible = false;
    bool _error_visible = false;
    bool _loading = false;
    QString _error_title;
    QString _error_details;
    QList<ScryfallCardGridElement*> _cards_on_grid;
    QPointer<ScryfallSingleCardObject> _card;
    QString _card_text;
    bool _card_picture_given_up = false;

    // Every search and every card opened starts a new generation; an answer for an older
    // one is dropped, so a slow answer never overwrites what the player asked for since.
    int _generation = 0;
    Waiting _waiting = Waiting::Nothing;
    bool _search_abandoned = false;

    int _grid_columns = 1;
    qreal _cell_width = 0;
    qreal _cell_height = 0;
    QRectF _grid_viewport;
    qreal _scroll_y = 0;
    bool _visible_pictures_scheduled = false;
};
