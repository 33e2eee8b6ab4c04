#pragma once
// Draws a catalogue weapon's picture (its gun model seen from the side) into a UI element,
// fitted to the element's size with a dark rim round every part.

#include <functional>

#include "content/weapons/WeaponData.h"

namespace bp {
class GameObject;
}  // namespace bp

namespace content::screens {

using PictureDrawer = std::function<void(bp::GameObject& frame, const Weapon& weapon)>;

// Replaces what `frame` held by the weapon's picture; a weapon outside `catalog` draws
// nothing.
PictureDrawer WeaponPictureDrawer(const WeaponCatalog& catalog);

}  // namespace content::screens
