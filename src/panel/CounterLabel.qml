import QtQuick

// One commander's damage on the counter strip, tinted with the commander owner's colour.
Text {
    font.family: "Oswald"
    font.weight: Font.Medium
    textFormat: Text.PlainText
    verticalAlignment: Text.AlignVCenter
    style: Text.Raised
    styleColor: "#000000"
}
