import QtQuick
import Korvella

// The Gaussian blur of a live picture of the whole `sourceItem`: the kit's
// backdrop blur, under the name the loaders that make it on demand use.
BackdropBlur {
}
