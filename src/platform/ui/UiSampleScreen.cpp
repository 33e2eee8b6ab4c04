/*
 * Builds a fixed demo screen out of a few helpers. Builder turns a centre and a size in the
 * parent's units into a child element and puts an image or a text on it; each Add function places
 * one part of the screen with it. BuildUiSampleScreen calls them from back to front, since later
 * siblings draw over earlier ones. Positions count from the bottom-left corner of the direct
 * parent, so the parts inside a control have coordinates of their own.
 */
#include "platform/ui/UiSampleScreen.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UiElement.h"

namespace bp::ui {
namespace {

const Color kPaper = Rgba8(0xFF, 0xF3, 0xE4);
const Color kCard = Rgba8(0xFF, 0xFF, 0xFF);
// The fourth byte is the alpha: 0x30 is 48 of 255, about 19 percent.
const Color kShadow = Rgba8(0x6D, 0x59, 0x7A, 0x30);
const Color kInk = Rgba8(0x2B, 0x2D, 0x42);
const Color kSoftInk = Rgba8(0x5C, 0x60, 0x7A);
const Color kCoral = Rgba8(0xFF, 0x6B, 0x6B);
const Color kTeal = Rgba8(0x2E, 0xC4, 0xB6);
const Color kMist = Rgba8(0xE6, 0xE8, 0xF0);
const Color kPeach = Rgba8(0xFF, 0xB5, 0x8A, 0x70);
const Color kMint = Rgba8(0x8E, 0xE3, 0xC8, 0x70);

// Elements are placed by their centre in the parent (1125 × 2436 reference units); the
// card's content runs between kLeft and kLeft + kWidth.
constexpr float kLeft = 90.0f;
constexpr float kWidth = 805.0f;
// 90 + 402.5 = 492.5, half of the card's width of 985, so the content is centred on the card.
constexpr float kMiddle = kLeft + kWidth / 2.0f;

// The centre that puts an element's left edge at kLeft: a width of 560 gives x = 90 + 280 = 370.
Vec2 LeftAligned(float width, float y) {
  return {kLeft + width / 2.0f, y};
}

class Builder {
 public:
  explicit Builder(Scene& scene) : scene_(scene) {}

  GameObject& Element(GameObject& parent, Vec2 centre, Vec2 size, const char* name) {
    // CreateElement takes corners: centre (492.5, 1570) with size (600, 28) becomes (192.5, 1556)
    // to (792.5, 1584).
    return CreateElement(scene_, parent, {centre - size / 2.0f, centre + size / 2.0f}, name);
  }

  Image& Shape(GameObject& parent, Vec2 centre, Vec2 size, Color color, UiShape shape,
               float radius = 0.0f, const char* name = "Shape") {
    Image& image = Element(parent, centre, size, name).AddComponent<Image>();
    image.SetColor(color);
    image.SetShape(shape, radius);
    return image;
  }

  // Half the height as radius makes both ends semicircles; a pill 160 high gets 80.
  Image& Pill(GameObject& parent, Vec2 centre, Vec2 size, Color color, const char* name) {
    return Shape(parent, centre, size, color, UiShape::RoundedRectangle, size.y / 2.0f, name);
  }

  Text& Label(GameObject& parent, Vec2 centre, Vec2 size, std::string text, float fontSize,
              Color color, HorizontalAlign align = HorizontalAlign::Left) {
    Text& label = Element(parent, centre, size, "Label").AddComponent<Text>();
    label.SetText(std::move(text));
    label.SetFontSize(fontSize);
    label.SetColor(color);
    label.SetAlignment(align, VerticalAlign::Middle);
    // Labels are drawn over controls, so they must let through the touch meant for the button or
    // field beneath.
    label.SetRaycastTarget(false);
    return label;
  }

 private:
  Scene& scene_;
};

void AddBackground(Builder& b, GameObject& canvas) {
  // Stretched, not sized: the canvas is taller than the reference on a narrower screen.
  GameObject& paper = b.Element(canvas, Vec2(0.0f), Vec2(0.0f), "Paper");
  // With the anchors at opposite corners and a size delta of zero, the paper is exactly as large
  // as the canvas.
  paper.GetComponent<RectTransform>()->SetAnchors(Vec2(0.0f), Vec2(1.0f));
  paper.AddComponent<Image>().SetColor(kPaper);
  // The two large circles run off the screen on purpose of their centres: this one spans x from
  // -270 to 430.
  b.Shape(canvas, {80.0f, 2300.0f}, {700.0f, 700.0f}, kPeach, UiShape::Circle);
  b.Shape(canvas, {1060.0f, 180.0f}, {820.0f, 820.0f}, kMint, UiShape::Circle);
  b.Shape(canvas, {1000.0f, 2050.0f}, {180.0f, 180.0f}, kMint, UiShape::Circle);
}

GameObject& AddCard(Builder& b, GameObject& canvas) {
  const Vec2 centre{562.5f, 1218.0f};
  const Vec2 size{985.0f, 1900.0f};
  // The shadow is 12 units larger, so it reaches 6 past the card on each side before its drop of
  // 18. Its radius grows by the same 6, from 72 to 78, which keeps the corners parallel. It is
  // created first to lie beneath the card.
  b.Shape(canvas, centre + Vec2(0.0f, -18.0f), size + Vec2(12.0f), kShadow,
          UiShape::RoundedRectangle, 78.0f, "CardShadow");
  return b.Shape(canvas, centre, size, kCard, UiShape::RoundedRectangle, 72.0f, "Card").Owner();
}

void AddHeader(Builder& b, GameObject& card) {
  b.Label(card, {kMiddle, 1740.0f}, {kWidth, 140.0f}, "<b>Bottle Party</b>", 108.0f, kInk,
          HorizontalAlign::Center);
  b.Label(card, {kMiddle, 1635.0f}, {kWidth, 60.0f}, "LEVEL 12", 40.0f, kSoftInk,
          HorizontalAlign::Center);
  b.Pill(card, {kMiddle, 1570.0f}, {600.0f, 28.0f}, kMist, "ProgressTrack");
  // Has the same rectangle as the track and covers it; the fill amount shows 0.65 of its width,
  // 390 of 600 units, without resizing the pill.
  Image& progress = b.Pill(card, {kMiddle, 1570.0f}, {600.0f, 28.0f}, kCoral, "Progress");
  progress.SetFillMethod(FillMethod::Horizontal);
  progress.SetFillAmount(0.65f);
  // White text coloured by tags: the text's own colour would tint the link too.
  b.Label(card, {kMiddle, 1370.0f}, {kWidth, 300.0f},
          "<color=#5C607A>Spin the bottle, dodge the shots and be the last one standing. Read "
          "the <link=\"rules\"><u><color=#3A86FF>party rules</color></u></link> before the "
          "first round.</color>",
          46.0f, kWhite);
}

void AddButton(Builder& b, GameObject& card) {
  Image& face = b.Pill(card, {kMiddle, 1090.0f}, {kWidth, 160.0f}, kCoral, "PlayButton");
  face.Owner().AddComponent<Button>();
  // The label is a child of the button, so (402.5, 80) is the middle of the 805 by 160 face, not a
  // place on the card.
  b.Label(face.Owner(), {kWidth / 2.0f, 80.0f}, {kWidth, 160.0f}, "<b>PLAY</b>", 68.0f, kWhite,
          HorizontalAlign::Center);
}

void AddToggle(Builder& b, GameObject& card) {
  b.Label(card, LeftAligned(560.0f, 880.0f), {560.0f, 100.0f}, "Sound effects", 52.0f, kInk);
  // The centre lies half the track's width inside the content's right edge: 895 - 95 = 800, so the
  // track spans 705 to 895.
  Image& track =
      b.Pill(card, {kLeft + kWidth - 95.0f, 880.0f}, {190.0f, 100.0f}, kTeal, "SoundToggle");
  // The knob spans 100 to 180 of the 190 wide track, which leaves 10 units at the right, above and
  // below. It does not move: switching off hides it.
  Image& knob = b.Shape(track.Owner(), {140.0f, 50.0f}, {80.0f, 80.0f}, kWhite, UiShape::Circle,
                        0.0f, "Knob");
  // The toggle sits on the track, so the track has to be the object that is hit.
  knob.SetRaycastTarget(false);
  Toggle& toggle = track.Owner().AddComponent<Toggle>();
  toggle.SetGraphic(&knob);
  toggle.SetIsOnWithoutNotify(true);
}

void AddSlider(Builder& b, GameObject& card) {
  b.Label(card, LeftAligned(560.0f, 740.0f), {560.0f, 100.0f}, "Sensitivity", 52.0f, kInk);
  // The track is inset by the handle's radius, so the handle stays on the card at 0 and 1.
  GameObject& slider = b.Element(card, {kMiddle, 640.0f}, {kWidth, 84.0f}, "Sensitivity");
  b.Pill(slider, {kWidth / 2.0f, 42.0f}, {kWidth, 24.0f}, kMist, "Track");
  // 805 - 84 = 721 units wide, from 42 to 763 within the slider.
  GameObject& area = b.Element(slider, {kWidth / 2.0f, 42.0f}, {kWidth - 84.0f, 24.0f}, "Area");
  // The fill reaches back over the inset to the track's rounded start.
  Image& fill = b.Pill(area, Vec2(0.0f), {84.0f, 24.0f}, kTeal, "Fill");
  RectTransform& fillRect = *fill.Owner().GetComponent<RectTransform>();
  fillRect.SetAnchors({0.0f, 0.0f}, {0.5f, 1.0f});
  fillRect.SetPivot({1.0f, 0.5f});
  // The pivot is on the right edge, so the extra 42 units go to the left: at an anchor of 0.5 the
  // fill runs from -42 to 360.5 in the area, and -42 there is 0 in the slider, where the track
  // starts.
  fillRect.SetSizeDelta({42.0f, 0.0f});
  fillRect.SetAnchoredPosition(Vec2(0.0f));
  Image& ring =
      b.Shape(area, {0.0f, 12.0f}, {84.0f, 84.0f}, kTeal, UiShape::Circle, 0.0f, "Handle");
  RectTransform& ringRect = *ring.Owner().GetComponent<RectTransform>();
  // Moving the pivot to the centre changes what the position means, so it is set anew: (0, 12) is
  // the ring's middle at half the area's height, where (-42, -30) was its lower left corner.
  ringRect.SetPivot(Vec2(0.5f));
  ringRect.SetAnchoredPosition({0.0f, 12.0f});
  // (84 - 56) / 2 = 14 units of the teal ring stay visible around the white disc.
  b.Shape(ring.Owner(), {42.0f, 42.0f}, {56.0f, 56.0f}, kWhite, UiShape::Circle);
  Slider& control = slider.AddComponent<Slider>();
  control.SetFillRect(&fillRect);
  control.SetHandleRect(&ringRect);
  control.SetValueWithoutNotify(0.6f);
}

InputField& AddNameField(Builder& b, GameObject& card) {
  b.Label(card, LeftAligned(560.0f, 500.0f), {560.0f, 80.0f}, "Your name", 44.0f, kSoftInk);
  Image& frame = b.Shape(card, {kMiddle, 400.0f}, {kWidth, 120.0f}, kMist,
                         UiShape::RoundedRectangle, 30.0f, "NameFrame");
  // The face is 12 units smaller than the frame each way, which leaves a border of 6 in the
  // frame's colour.
  Image& face = b.Shape(frame.Owner(), {kWidth / 2.0f, 60.0f}, {kWidth - 12.0f, 108.0f}, kCard,
                        UiShape::RoundedRectangle, 25.0f, "NameField");
  Text& typed =
      b.Label(face.Owner(), {kWidth / 2.0f, 54.0f}, {kWidth - 80.0f, 100.0f}, "", 50.0f, kInk);
  InputField& field = face.Owner().AddComponent<InputField>();
  field.SetTextComponent(&typed);
  field.SetText("Mia <3");  // typed text shows literally, tags and all
  return field;
}

void AddJapaneseLine(Builder& b, GameObject& card) {
  b.Label(card, {kMiddle, 200.0f}, {kWidth, 90.0f}, "みんなでパーティーを楽しもう！", 48.0f,
          Rgba8(0x6D, 0x59, 0x7A), HorizontalAlign::Center);
}

}  // namespace

// Nothing here starts an edit of the name field; it is returned so that the caller can reach it.
UiSampleScreen BuildUiSampleScreen(Scene& scene) {
  Builder b(scene);
  GameObject& canvas = scene.CreateObject("SampleCanvas");
  canvas.AddComponent<Canvas>();
  AddBackground(b, canvas);
  GameObject& card = AddCard(b, canvas);
  AddHeader(b, card);
  AddButton(b, card);
  AddToggle(b, card);
  AddSlider(b, card);
  InputField& field = AddNameField(b, card);
  AddJapaneseLine(b, card);
  return {&canvas, &field};
}

}  // namespace bp::ui
