#pragma once

#include <QAbstractListModel>
#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

#include "game_data.h"
#include "generic_popup.h"

// The known games, newest first, as the rows of the history list. The list view creates cards
// only for the rows on screen, so a year of games costs no more than ten.
class GameHistoryModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by HistoryScene.")
    Q_PROPERTY(int count READ count NOTIFY count_changed)

public:
    enum Role { GameRole = Qt::UserRole + 1 };

    explicit GameHistoryModel(QObject* parent = nullptr) : QAbstractListModel(parent) {}

    // The games newest first (by GameData::start_sort_key: a game without a start time sorts
    // last); equal start times keep the order given.
    static QList<GameDataPtr> sorted_newest_first(QList<GameDataPtr> games);

    void set_games(const QList<GameDataPtr>& games);
    const QList<GameDataPtr>& games() const { return _games; }
    int count() const { return int(_games.size()); }
    Q_INVOKABLE GameData* game_at(int row) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

Q_SIGNALS:
    void count_changed();

private:
    QList<GameDataPtr> _games;
};

// The history screen: the known games as cards, newest first. A tap on a card reopens that
// game on the game screen; a card's delete button asks first and then deletes its file. Back
// and the cancel key return to the start screen (an open prompt closes first). Saved games may
// arrive after the screen is shown; the list follows them.
class HistoryScene : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(GameHistoryModel* games READ games CONSTANT)
    Q_PROPERTY(bool is_empty READ is_empty NOTIFY games_filled)
    // The empty label: no game known and none still loading.
    Q_PROPERTY(bool empty_label_visible READ empty_label_visible NOTIFY games_filled)
    // Bumped by every animated fill: the cards created for it enter one after another.
    Q_PROPERTY(int entrance_serial READ entrance_serial NOTIFY games_filled)
    // True from an animated fill until the end of the frame that shows its first cards: the
    // cards created meanwhile enter; cards that scroll in later simply appear.
    Q_PROPERTY(bool entrance_open READ entrance_open NOTIFY entrance_open_changed)
    Q_PROPERTY(qreal card_start_scale READ card_start_scale CONSTANT)
    Q_PROPERTY(int card_duration_ms READ card_duration_ms CONSTANT)
    Q_PROPERTY(GenericPopup* game_deletion_prompt READ game_deletion_prompt WRITE set_game_deletion_prompt NOTIFY
                   prompt_changed)
    Q_PROPERTY(GameData* game_to_delete READ game_to_delete NOTIFY prompt_changed)
    // The delete prompt is up while a game waits for the answer; the view binds its visibility.
    Q_PROPERTY(bool deletion_prompt_shown READ deletion_prompt_shown NOTIFY prompt_changed)
    // Shown when a game's file could not be removed (empty otherwise).
    Q_PROPERTY(QString notice_text READ notice_text NOTIFY notice_changed)

public:
    static constexpr double _card_stagger = 0.05;
    static constexpr double _card_start_scale = 0.94;
    static constexpr double _card_duration = 0.3;
    // The ninth card and every later one enter together.
    static constexpr int staggered_cards = 8;

    explicit HistoryScene(QQuickItem* parent = nullptr);
    ~HistoryScene() override;

    // The history screen being shown, if any.
    static HistoryScene* active();

    // The wait before card i (from 0) starts to enter, in seconds.
    Q_INVOKABLE static double entrance_delay(int index);

    Q_INVOKABLE void open_game(GameData* game);
    Q_INVOKABLE void ask_to_delete(GameData* game);
    Q_INVOKABLE void cancel_delete();
    Q_INVOKABLE void confirm_delete();
    Q_INVOKABLE void back();
    Q_INVOKABLE void dismiss_notice();
    // The cancel key: an open prompt closes first, else back.
    Q_INVOKABLE void cancel();

    GameHistoryModel* games() { return &_model; }
    bool is_empty() const { return _model.count() == 0; }
    bool empty_label_visible() const;
    int entrance_serial() const { return _entrance_serial; }
    bool entrance_open() const { return _entrance_open; }
    qreal card_start_scale() const { return _card_start_scale; }
    int card_duration_ms() const { return int(_card_duration * 1000); }
    GenericPopup* game_deletion_prompt() const { return _prompt; }
    void set_game_deletion_prompt(GenericPopup* prompt);
    GameData* game_to_delete() const { return _game_to_delete.get(); }
    bool deletion_prompt_shown() const { return _game_to_delete != nullptr; }
    QString notice_text() const { return _notice_text; }

Q_SIGNALS:
    void games_filled();
    void prompt_changed();
    void notice_changed();
    void entrance_open_changed();

protected:
    void componentComplete() override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void fill(bool animated);
    void set_notice(const QString& text);
    void set_entrance_open(bool open);

    GameHistoryModel _model;
    QPointer<GenericPopup> _prompt;
    GameDataPtr _game_to_delete;
    QString _notice_text;
    int _entrance_serial = 0;
    bool _left = false;
    bool _deleting = false;
    bool _entrance_open = false;
};
