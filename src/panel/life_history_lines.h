#pragma once

#include <QAbstractListModel>
#include <QPointer>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include "life_history.h"

// A life history's text as a list of its lines (rich text each, a turn heading or an entry),
// so that a list view makes items only for the lines in view: one label over the whole text
// keeps the glyphs of every line it ever showed, and a long game's open histories grow with
// every commit. Follows `history` while it is set; new lines at the end are inserted rows.
class LifeHistoryLines : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(LifeHistory* history READ history WRITE set_history NOTIFY history_changed)
    Q_PROPERTY(int count READ count NOTIFY count_changed)

public:
    enum Roles { LineRole = Qt::UserRole + 1 };

    explicit LifeHistoryLines(QObject* parent = nullptr);

    LifeHistory* history() const { return _history; }
    void set_history(LifeHistory* history);
    int count() const { return int(_lines.size()); }

    // The lines of a history's text, each without its closing line break.
    static QStringList split(const QString& text);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

Q_SIGNALS:
    void history_changed();
    void count_changed();

private:
    void _update();

    QPointer<LifeHistory> _history;
    QMetaObject::Connection _connection;
    QStringList _lines;
};
