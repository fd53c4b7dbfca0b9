#pragma once

#include <QQuickItem>
#include <QString>
#include <QtQml/qqmlregistration.h>

// A one-line text field that keeps itself above the on-screen keyboard (it registers with
// VirtualKeyboardController while it is on a shown screen) and can force upper case.
//
// The item is a focus scope around its editor (InputLabelView.qml): the controller sees the
// focus of the whole field. Every edit goes through edited(), which applies the length limit
// and the upper case; when that changes what was typed, replace_text tells the editor.
class InputLabel : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString text READ text WRITE set_text NOTIFY text_changed)
    Q_PROPERTY(bool uppercase_input READ uppercase_input WRITE set_uppercase_input NOTIFY uppercase_input_changed)
    // The most characters the field holds, counted as the user sees them; 0 means no limit.
    Q_PROPERTY(int max_length READ max_length WRITE set_max_length NOTIFY max_length_changed)
    // The text holds max_length characters: the next letter would be refused.
    Q_PROPERTY(bool at_limit READ at_limit NOTIFY at_limit_changed)

public:
    explicit InputLabel(QQuickItem* parent = nullptr);
    ~InputLabel() override;

    // What the field holds for a text: at most max_length characters as seen (a letter with its
    // accents, an emoji with its modifiers), in upper case when asked. A character whose upper
    // case is longer ("ß" to "SS") is only widened while the text stays within the limit.
    static QString normalized(const QString& text, bool uppercase, int max_length, int* cursor = nullptr);
    // Characters as the user sees them (grapheme clusters).
    static int visible_length(const QString& text);

    QString text() const { return _text; }
    void set_text(const QString& text);
    bool uppercase_input() const { return _uppercase_input; }
    void set_uppercase_input(bool on);
    int max_length() const { return _max_length; }
    void set_max_length(int length);
    bool at_limit() const { return _at_limit; }

    // The editor's text changed by the user, with the caret at cursor_position.
    Q_INVOKABLE void edited(const QString& typed, int cursor_position);

Q_SIGNALS:
    void text_changed();
    void uppercase_input_changed();
    void max_length_changed();
    // Raised on every change of the text while uppercase_input is on, with the upper-case text.
    void uppercase_text_changed(const QString& text);
    // The user changed the text (not the owner through text).
    void text_edited(const QString& text);
    // The editor must show this text, with the caret here.
    void replace_text(const QString& text, int cursor_position);
    void at_limit_changed();
    // The user typed past max_length and the extra characters were dropped.
    void limit_refused();

protected:
    void itemChange(ItemChange change, const ItemChangeData& value) override;

private:
    void _apply(const QString& typed, int cursor_position, bool by_user);
    void _update_registration();

    QString _text;
    bool _uppercase_input = false;
    int _max_length = 0;
    bool _at_limit = false;
    bool _registered = false;
};
