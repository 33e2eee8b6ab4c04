#pragma once
// The end of a tournament's ranking: "VICTORY!" or "YOU LOST" over its picture, the names
// first place first, the player's own in gold.

#include <stack>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/ui/UiTypes.h"

namespace bp {
class GameObject;
}
namespace bp::ui {
class Image;
class RectTransform;
class Text;
}  // namespace bp::ui

// A place as the boards write it: the number, then its ordinal suffix in a smaller size.
std::string PlaceText(int place);

class LeaderboardCanvas final : public bp::Component {
 public:
  // A header picture: the ribbon's colour and the emblem shown on it.
  struct HeaderPicture {
    bp::ui::Color color{1.0f};
    bp::Ref<bp::GameObject> emblem;
  };

  static constexpr bp::ui::Color kPlayerColor{251.0f / 255.0f, 224.0f / 255.0f, 75.0f / 255.0f,
                                              1.0f};
  static constexpr float kLostLineSpacing = -42.0f;

  // The ranking as the roster gives it: popped first to last.
  void Fill(std::stack<std::string> players);
  // `playerIndex` is the player's place in `playerNames`, -1 when absent.
  void BindData(int playerIndex, const std::vector<std::string>& playerNames);

  bp::Ref<bp::ui::Image> header;
  bp::Ref<bp::ui::Text> headerText;
  HeaderPicture winSprite;
  HeaderPicture lostSprite;
  // One per place, first place first; a row without a name is hidden.
  std::vector<bp::Ref<bp::ui::Text>> rankingsNames;
  // The card behind the rows, fitted to the rows shown with its top kept; optional.
  bp::Ref<bp::ui::RectTransform> board;
  float rowHeight = 0.0f;
  float boardPadding = 0.0f;

 private:
  void FitBoard(std::size_t rows) const;
};
