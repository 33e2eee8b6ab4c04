#pragma once
// The cross-promotion plugin: a small panel advertising our other games, placed in
// percentages of the screen. The local plugin keeps where it should be; the game's
// cross-promotion panel draws it.

namespace bp::sdk {

// Percentages of the screen from its top-left corner, and degrees (positive: clockwise).
struct PromotionRect {
  float x = 0.0f;
  float y = 0.0f;
  float width = 0.0f;
  float height = 0.0f;
  float rotation = 0.0f;
};

class CrossPromotion {
 public:
  virtual ~CrossPromotion() = default;
  virtual void Initialize() = 0;
  virtual void ShowMediumRectangle(const PromotionRect& rect) = 0;
  virtual void Hide() = 0;
};

class LocalCrossPromotion final : public CrossPromotion {
 public:
  void Initialize() override { initialized_ = true; }
  void ShowMediumRectangle(const PromotionRect& rect) override {
    rect_ = rect;
    shown_ = initialized_;
  }
  void Hide() override { shown_ = false; }

  bool IsShown() const { return shown_; }
  const PromotionRect& Rect() const { return rect_; }

 private:
  bool initialized_ = false;
  bool shown_ = false;
  PromotionRect rect_;
};

}  // namespace bp::sdk
