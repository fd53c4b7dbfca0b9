/*
 * Holds the text of a one-line field and keeps it in its normal form: cut to the length limit and,
 * when asked, in upper case. Text from the owner and text from the user both end in _apply, which
 * normalizes it, corrects the editor through replace_text where needed and then announces the
 * change. Lengths are counted in grapheme clusters, while caret positions are UTF-16 offsets.
 * Separately, the field registers with the keyboard controller as it becomes shown and deregisters
 * as it goes.
 */
#include "input_label.h"

#include <QTextBoundaryFinder>

#include "virtual_keyboard_controller.h"

namespace {

// The grapheme clusters of a text, as (start, length) in UTF-16 units.
QList<QPair<int, int>> graphemes(const QString& text)
{
    QList<QPair<int, int>> out;
    if (text.isEmpty())
        return out;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    int start = 0;
    while (true) {
        const qsizetype next = finder.toNextBoundary();
        // The finder returns -1 past the end; a boundary that does not advance also stops the
        // loop, so no empty cluster is added.
        if (next < 0 || next <= start)
            break;
        out.append({start, int(next) - start});
        start = int(next);
    }
    if (start < text.size())
        out.append({start, int(text.size()) - start});
    return out;
}

} // namespace

InputLabel::InputLabel(QQuickItem* parent) : QQuickItem(parent)
{
    setFlag(ItemIsFocusScope);
    setActiveFocusOnTab(true);
}

InputLabel::~InputLabel()
{
    if (_registered && VirtualKeyboardController::instance())
        VirtualKeyboardController::instance()->deregister_input_label(this);
}

int InputLabel::visible_length(const QString& text)
{
    return int(graphemes(text).size());
}

QString InputLabel::normalized(const QString& text, bool uppercase, int max_length, int* cursor)
{
    QList<QPair<int, int>> parts = graphemes(text);
    // Cutting the list of clusters, not the string, never splits a letter from its accents or an
    // emoji from its modifiers.
    if (max_length > 0 && parts.size() > max_length)
        parts.resize(max_length);
    int count = int(parts.size());
    QString out;
    out.reserve(text.size());
    const int cursor_in = cursor ? *cursor : 0;
    int cursor_out = -1;
    for (const auto& [start, length] : parts) {
        // The caret goes before the first cluster that starts at or after it, measured in the
        // output. With "ßa" in upper case and the caret at 1, "SS" is already written when "a"
        // comes, so the caret becomes 2. A caret inside a cluster moves behind it.
        if (cursor && cursor_out < 0 && start >= cursor_in)
            cursor_out = int(out.size());
        const QString piece = text.mid(start, length);
        QString shown = piece;
        if (uppercase) {
            const QString upper = piece.toUpper();
            const int extra = visible_length(upper) - 1;
            // The count already includes the clusters still to come, so widening cannot push the
            // tail past the limit. "aß" with a limit of 2 stays "Aß", since 2 + 1 exceeds 2; with
            // a limit of 3 it becomes "ASS".
            if (max_length <= 0 || count + extra <= max_length) {
                shown = upper;
                count += extra;
            }
        }
        out += shown;
    }
    if (cursor)
        *cursor = cursor_out < 0 ? int(out.size()) : cursor_out;
    return out;
}

void InputLabel::set_text(const QString& text)
{
    _apply(text, int(text.size()), false);
}

void InputLabel::edited(const QString& typed, int cursor_position)
{
    _apply(typed, cursor_position, true);
}

void InputLabel::_apply(const QString& typed, int cursor_position, bool by_user)
{
    int cursor = std::clamp(cursor_position, 0, int(typed.size()));
    const QString shown = normalized(typed, _uppercase_input, _max_length, &cursor);
    const bool at_limit = _max_length > 0 && visible_length(shown) >= _max_length;
    if (at_limit != _at_limit) {
        _at_limit = at_limit;
        Q_EMIT at_limit_changed();
    }
    if (!by_user) {
        // The owner's text: the editor follows only a real change, so the caret stays put
        // while the owner echoes back what the user typed.
        if (shown == _text)
            return;
        Q_EMIT replace_text(shown, int(shown.size()));
    } else if (shown != typed) {
        // The editor holds what was typed; it must show the normalized form instead.
        Q_EMIT replace_text(shown, cursor);
        // A mere change of case also lands in this branch, so the refusal is raised only when the
        // typed text itself was too long.
        if (_max_length > 0 && visible_length(typed) > _max_length)
            Q_EMIT limit_refused();
    }
    // A letter refused at the limit ends here: the editor has been put right, but the text is the
    // same as before.
    if (shown == _text)
        return;
    // Stored before the signals, so that an owner who sets the same text back from a handler finds
    // no change and the caret is left alone.
    _text = shown;
    Q_EMIT text_changed();
    if (by_user)
        Q_EMIT text_edited(_text);
    if (_uppercase_input)
        Q_EMIT uppercase_text_changed(_text);
}

void InputLabel::set_uppercase_input(bool on)
{
    if (_uppercase_input == on)
        return;
    _uppercase_input = on;
    Q_EMIT uppercase_input_changed();
    // Goes through the owner's path, so text_edited is not raised. Turning the option off does not
    // bring back lower case, as only the upper-case text was kept.
    _apply(_text, int(_text.size()), false);
}

void InputLabel::set_max_length(int length)
{
    // A negative limit becomes 0, which means none.
    length = std::max(0, length);
    if (_max_length == length)
        return;
    _max_length = length;
    Q_EMIT max_length_changed();
    _apply(_text, int(_text.size()), false);
}

void InputLabel::itemChange(ItemChange change, const ItemChangeData& value)
{
    QQuickItem::itemChange(change, value);
    if (change == ItemSceneChange || change == ItemVisibleHasChanged)
        _update_registration();
}

void InputLabel::_update_registration()
{
    VirtualKeyboardController* controller = VirtualKeyboardController::instance();
    // The flag stays untouched here, so a later change of window or visibility tries again.
    if (!controller)
        return;
    // On a shown screen: in a window and visible.
    const bool shown = window() && isVisible();
    if (shown == _registered)
        return;
    _registered = shown;
    if (shown)
        controller->register_line_edit(this);
    else
        controller->deregister_input_label(this);
}
