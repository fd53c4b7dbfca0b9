pragma ComponentBehavior: Bound
import QtQuick
import Tableside

// The dice page: a coin and six dice as tiles in as many columns as let them all fit the page.
// The panel gives each its colour by its place here and shows them coin first, then by number
// of sides.
DicePanel {
    id: panel

    dice: [
        CoinTossComponent {},
        DiceComponent { dice_name: AppStrings.roll_dice_dice_prefix; dice_size: 20 },
        DiceComponent { dice_name: AppStrings.roll_dice_dice_prefix; dice_size: 12 },
        DiceComponent { dice_name: AppStrings.roll_dice_dice_prefix; dice_size: 10 },
        DiceComponent { dice_name: AppStrings.roll_dice_dice_prefix; dice_size: 8 },
        DiceComponent { dice_name: AppStrings.roll_dice_dice_prefix; dice_size: 6 },
        DiceComponent { dice_name: AppStrings.roll_dice_dice_prefix; dice_size: 4 }
    ]

    Flickable {
        anchors.fill: parent
        contentHeight: grid.height
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        Grid {
            id: grid
            width: parent.width
            columns: panel.columns
            columnSpacing: panel.spacing
            rowSpacing: panel.spacing
            Repeater {
                model: panel.sorted_dice
                DiceTileView {
                    required property var modelData
                    die: modelData
                    width: (grid.width - panel.spacing * (panel.columns - 1)) / panel.columns
                    height: panel.tile_height
                    text_scale: panel.tile_scale
                }
            }
        }
    }
}
