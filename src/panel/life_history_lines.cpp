#include "life_history_lines.h"

namespace {

const QString line_break = QStringLiteral("<br>");

} // namespace

LifeHistoryLines::LifeHistoryLines(QObject* parent) : QAbstractListModel(parent) {}

void LifeHistoryLines::set_history(LifeHistory* history)
{
    if (history == _history)
        return;
    if (_connection)
        disconnect(_connection);
    _history = history;
    if (_history)
        _connection = connect(_history, &LifeHistory::text_changed, this, &LifeHistoryLines::_update);
    _update();
    Q_EMIT history_changed();
}

QStringList LifeHistoryLines::split(const QString& text)
{
    // Every line ends in a line break; user texts in them are escaped, so none holds one.
    QStringList lines = text.split(line_break);
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

void LifeHistoryLines::_update()
{
    const QStringList lines = _history ? split(_history->text()) : QStringList();
    const qsizetype old_count = _lines.size();
    // A commit appends: the lines so far stay and keep their items. Anything else (an undo, a
    // heading written anew, another history) is a new list.
    bool appended = lines.size() >= old_count;
    for (qsizetype i = 0; appended && i < old_count; ++i)
        appended = lines.at(i) == _lines.at(i);
    if (appended) {
        if (lines.size() > old_count) {
            beginInsertRows({}, int(old_count), int(lines.size() - 1));
            _lines = lines;
            endInsertRows();
        }
    } else {
        beginResetModel();
        _lines = lines;
        endResetModel();
    }
    if (_lines.size() != old_count)
        Q_EMIT count_changed();
}

int LifeHistoryLines::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(_lines.size());
}

QVariant LifeHistoryLines::data(const QModelIndex& index, int role) const
{
    if (role != LineRole || !index.isValid() || index.row() >= _lines.size())
        return {};
    return _lines.at(index.row());
}

QHash<int, QByteArray> LifeHistoryLines::roleNames() const
{
    return {{LineRole, "line"}};
}
