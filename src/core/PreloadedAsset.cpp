#include "core/PreloadedAsset.h"

namespace Orbelin::Common::Singleton {
namespace {

std::vector<std::unique_ptr<PreloadedAsset>>& LoadedAssets() {
  static std::vector<std::unique_ptr<PreloadedAsset>> assets;
  return assets;
}

}  // namespace

void PreloadedAsset::Adopt(std::unique_ptr<PreloadedAsset> asset) {
  PreloadedAsset& adopted = *asset;
  LoadedAssets().push_back(std::move(asset));
  adopted.OnEnable();
}

void PreloadedAsset::UnloadAll() {
  // Taken out first: a disable hook may load or unload again.
  auto assets = std::move(LoadedAssets());
  LoadedAssets().clear();
  for (auto it = assets.rbegin(); it != assets.rend(); ++it) (*it)->OnDisable();
}

}  // namespace Orbelin::Common::Singleton
