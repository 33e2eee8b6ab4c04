#pragma once
// Data assets that the application loads at start-up, so that their enable hook runs
// before any scene code. The loaded assets are owned here for the whole run; UnloadAll
// releases them when the application ends (and between tests).

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/Object.h"

namespace Orbelin::Common::Singleton {

class PreloadedAsset : public bp::Object {
 public:
  PreloadedAsset() = default;
  ~PreloadedAsset() override = default;

  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }

  // Run when the asset is loaded, and when it is unloaded.
  virtual void OnEnable() {}
  virtual void OnDisable() {}

  // Takes the asset for the rest of the run and enables it.
  template <typename T>
  static T& Load(std::unique_ptr<T> asset) {
    T& loaded = *asset;
    Adopt(std::move(asset));
    return loaded;
  }
  // Disables every loaded asset, newest first, and destroys them.
  static void UnloadAll();

 private:
  static void Adopt(std::unique_ptr<PreloadedAsset> asset);

  std::string name_;
};

}  // namespace Orbelin::Common::Singleton
