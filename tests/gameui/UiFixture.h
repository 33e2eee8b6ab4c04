#pragma once
// A UI manager over an in-memory store, with a canvas group per group asked for and fakes
// of the widgets it drives.

#include <string>
#include <vector>

#include "gameui/HudParts.h"
#include "gameui/UIManager.h"
#include "platform/engine/Time.h"
#include "platform/store/MemorySettingsStore.h"
#include "platform/ui/CanvasGroup.h"
#include "progress/GameDataX.h"
#include "support/EngineFixture.h"

namespace bp::test {

class RecordingAnimator final : public UiAnimator {
 public:
  void SetTrigger(std::string_view name) override { triggers.emplace_back(name); }
  std::vector<std::string> triggers;
};

class UiFixture : public EngineFixture {
 protected:
  using Group = UIGroupController::Group;

  UiFixture() { GameDataX::SetStore(&store); }
  ~UiFixture() override {
    bp::Time::SetScale(1.0f);
    GameDataX::SetStore(nullptr);
  }

  // Builds the manager with a hidden screen for each of `groups`; `extra` adds more to the
  // scene in the same build.
  template <typename Extra>
  UIManager& Build(std::initializer_list<Group> groups, Extra extra) {
    engine.Components().BeginBuild();
    ui = &Create("UI").AddComponent<UIManager>();
    for (Group group : groups) {
      auto& canvas = Create(ToString(group)).AddComponent<bp::ui::CanvasGroup>();
      canvas.SetAlpha(0.0f);
      canvas.SetInteractable(false);
      canvas.SetBlocksRaycasts(false);
      ui->uiGroupController.uiGroups[group] = &canvas;
    }
    extra(*ui);
    engine.Components().EndBuild();
    Step();
    return *ui;
  }
  UIManager& Build(std::initializer_list<Group> groups) {
    return Build(groups, [](UIManager&) {});
  }

  bp::ui::CanvasGroup& CanvasOf(Group group) { return ui->uiGroupController.GetCanvasGroup(group); }
  // An animator inside `group`'s screen.
  RecordingAnimator& AnimatorIn(Group group) {
    auto& holder = Create("Hint");
    holder.GetTransform().SetParent(&CanvasOf(group).Owner().GetTransform());
    return holder.AddComponent<RecordingAnimator>();
  }

  void StepRealSeconds(double seconds) { Step(static_cast<int>(seconds * 60.0 + 0.5)); }

  MemorySettingsStore store;
  UIManager* ui = nullptr;
};

}  // namespace bp::test
