#pragma once

#include <QQuickWindow>
#include <QTest>
#include <memory>

#include "input_label.h"
#include "qml_fixture.h"
#include "virtual_keyboard_controller.h"

// Types text into the window's focused item, one key at a time.
inline void type_text(QWindow* window, const QString& text)
{
    for (QChar c : text)
        QTest::keyClick(window, c.toLatin1());
}

// A window holding a canvas (one unit a pixel) with one screen on it that follows the keyboard
// controller's offset, and a few fields on the screen: a at y 700, b at y 900, c at y 200, each
// 80 high; "away" is a plain area that takes the focus when tapped.
class KeyboardFixture
{
public:
    KeyboardFixture()
    {
        _root = _qml.load_inline(R"(
import QtQuick
import Tableside
Item {
    id: canvas
    width: 834; height: 1194
    property alias screen: screen
    property alias field_a: a
    property alias field_b: b
    property alias field_c: c
    property alias away: away
    Item {
        id: screen
        width: canvas.width; height: canvas.height
        y: VirtualKeyboardController.screen_offset
        Component.onCompleted: VirtualKeyboardController.screen = screen
        MouseArea { id: away; x: 0; y: 1100; width: 834; height: 94; onPressed: away.forceActiveFocus() }
        InputLabelView { id: a; x: 100; y: 700; width: 400; height: 80 }
        InputLabelView { id: b; x: 100; y: 900; width: 400; height: 80 }
        InputLabelView { id: c; x: 100; y: 200; width: 400; height: 80; uppercase_input: true; max_length: 24 }
    }
}
)");
        if (!_root)
            return;
        window.show();
        window.requestActivate();
    }

    bool ok() const { return _root != nullptr; }
    QQuickItem* root() const { return _root; }
    QQuickItem* item(const char* name) const { return _root->property(name).value<QQuickItem*>(); }
    InputLabel* field(const char* name) const { return qobject_cast<InputLabel*>(item(name)); }
    QQuickItem* screen() const { return item("screen"); }

    // A tap on the middle of an item, through the window.
    void tap(QQuickItem* target)
    {
        const QPointF p = target->mapToScene(QPointF(target->width() / 2, target->height() / 2));
        QTest::mouseClick(&window, Qt::LeftButton, {}, p.toPoint());
    }
    void tap_away() { tap(item("away")); }

private:
    QmlFixture _qml{QSize(834, 1194)};

public:
    QQuickWindow& window = *_qml.window();

private:
    QQuickItem* _root = nullptr;
};
