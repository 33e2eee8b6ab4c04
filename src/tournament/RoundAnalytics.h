#pragma once
// The round's reports: the level and game analytics events, the offer buttons' click events,
// and the banner, which shows while a round is played and goes with every other screen so
// that the menu, the bottle and the offer panels stay clear of it. Every event but the start
// ones is skipped while the bottle spins. Owned by the round's tournament controller.

#include "platform/engine/Event.h"
#include "platform/engine/Object.h"
#include "services/EventsAndAnalytics.h"

class DependencyHolder;
class RoundCycle;
class UIManager;

class RoundAnalytics {
 public:
  using RoundLog = void (EventsAndAnalytics::*)(const EventsAndAnalytics::RoundValues&);

  // What the banner was last told; it outlives the round's scene as the banner does.
  static inline bool BannerShown = false;

  explicit RoundAnalytics(const RoundCycle& cycle) : cycle_(cycle) {}

  // Takes the analytics and the UI from the holder; the banner follows the UI's screens
  // until Disconnect.
  void Connect(const DependencyHolder& holder);
  void Disconnect();

  void SendLevelStarted() const;
  void SendGameStarted() const;
  // `ending` when the event also ends the tournament.
  void SendLevelCompleted(bool ending) const;
  void SendLevelFailed(bool ending) const;
  void SendGameCompleted() const;
  void SendGameFailed() const;
  // One of the offer buttons' events, with the round's values as they stand.
  void SendOfferClick(RoundLog log) const;

  static void ShowBannerAds(bool willShow);

 private:
  // The analytics, or null while the bottle spins.
  EventsAndAnalytics* DuringPlay() const;

  const RoundCycle& cycle_;
  bp::Ref<EventsAndAnalytics> sink_;
  bp::Ref<UIManager> ui_;
  bp::ListenerId screenListener_ = 0;
};
