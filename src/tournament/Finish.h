#pragma once
// The finish line's volume: reports who crosses it to the round scene's tournament
// controller. It belongs to the map, which outlives the round scene, so it takes the
// scene's services again at every refresh of the dependency holder.

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"

class TournamentController;
namespace Core {
class CameraManager;
}

class Finish final : public bp::Component {
 public:
  void OnCreate() override;
  void OnDestroy() override;
  void OnTriggerEnter(bp::Collider& other) override;

  // Points the follow view at the finish line.
  void RefreshCamLookAt();
  // The same for the live finish line, when there is one.
  static void RefreshLiveCamLookAt();

  // The line itself; the volume's own object when unset.
  bp::Ref<bp::GameObject> line;

 private:
  void RefreshReferences();

  bp::Ref<Core::CameraManager> cameraManager;
  bp::Ref<TournamentController> tournamentController;
  bp::ListenerId refreshListener = 0;
};
