#pragma once
// A shop inventory of equipment items: the hairs, shades and clothes sets on offer, with
// lookups by ID and kind. The Boot scene holds one with the whole equipment catalogue.

#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "progress/Equippable.h"

namespace Market {

class EquippableContainer final : public bp::Component {
 public:
  // Set with the scene.
  std::vector<Equippable::HairPtr> Hairs;
  std::vector<Equippable::ShadePtr> Shades;
  std::vector<Equippable::ClothSetPtr> Clothes;

  // Hairs, then shades, then clothes.
  std::vector<Equippable::ItemPtr> GetAll() const;

  // The first item of kind `T` with that ID, or null.
  template <typename T>
  std::shared_ptr<const T> Get(const std::string& id) const {
    for (const auto& item : ListOf<T>()) {
      if (item && item->ID == id) return item;
    }
    return nullptr;
  }
  // The first item of kind `T`, or null.
  template <typename T>
  std::shared_ptr<const T> GetDefault() const {
    const auto& items = ListOf<T>();
    return items.empty() ? nullptr : items.front();
  }
  // A new line, then one line per item of kind `T` by name: its ID, four blanks, its name.
  template <typename T>
  std::string Dumplog() const {
    return DumpItems(std::vector<Equippable::ItemPtr>(ListOf<T>().begin(), ListOf<T>().end()));
  }

 private:
  template <typename T>
  const std::vector<std::shared_ptr<const T>>& ListOf() const {
    if constexpr (std::is_same_v<T, Equippable::Hair>) {
      return Hairs;
    } else if constexpr (std::is_same_v<T, Equippable::Shade>) {
      return Shades;
    } else {
      static_assert(std::is_same_v<T, Equippable::ClothSet>, "an equipment kind");
      return Clothes;
    }
  }
  // Logs the lines too.
  static std::string DumpItems(std::vector<Equippable::ItemPtr> items);
};

}  // namespace Market
