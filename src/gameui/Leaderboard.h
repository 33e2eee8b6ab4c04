#pragma once
// A list leaderboard: one row per name made from a template, a separator between two rows,
// stacked from the top of its container down. The player's row shows its place in the
// player's colour; the others go without a background.

#include <optional>
#include <stack>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/Object.h"
#include "platform/ui/UiTypes.h"

namespace bp::ui {
class Image;
class Text;
}  // namespace bp::ui

class LeaderboardElement final : public bp::Component {
 public:
  void Set(const std::string& name, int place, std::optional<bp::ui::Color> color = std::nullopt);
  void SetPlaceColor(bp::ui::Color color);
  void SetBackGroundEnabled(bool value);

  bp::Ref<bp::ui::Text> nameTxt;
  bp::Ref<bp::ui::Text> placeTxt;
  bp::Ref<bp::ui::Image> bg;
};

class Leaderboard final : public bp::Component {
 public:
  // Pops every name, first place first.
  void Fill(std::stack<std::string> names);
  void Insert(const std::string& name);
  int Count() const { return count_; }

  // A row holds a LeaderboardElement on its root.
  bp::Template rowTemplate;
  bp::Template separatorTemplate;
  bp::Ref<bp::GameObject> layoutGroup;
  bp::ui::Color mainPlayerColor{1.0f};

 private:
  bp::GameObject& Stack(const bp::Template& build);

  int count_ = 0;
  float filledHeight_ = 0.0f;
};
