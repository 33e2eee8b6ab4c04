/*
 * Replaces an item's ID only when it fails the GUID check, so a valid ID survives repeated calls.
 */
#include "progress/Equippable.h"

#include "core/TextUtils.h"

namespace Equippable {

void EnsureUniqueID(EquippableBase& item) {
  namespace misc = Core::Utils::tamsel::MiscUtils;
  if (!misc::IsGuidValid(item.ID)) item.ID = misc::GetUniqueID();
}

}  // namespace Equippable
