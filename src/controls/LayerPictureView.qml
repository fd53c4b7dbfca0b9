import QtQuick
import Tableside

// A picture of `item` (lay it over the item: same place, size and transform): the item is drawn
// into a layer of `texture_size` texels only when it changes, and only the picture is drawn each
// frame. The item itself is not drawn but still takes input.
LayerPicture {
    id: picture
    required property Item item
    property size texture_size

    source: layer
    ShaderEffectSource {
        id: layer
        // Drawn only through the picture; as an item it has no size.
        width: 0
        height: 0
        sourceItem: picture.item
        hideSource: true
        smooth: false
        textureSize: picture.texture_size
    }
}
