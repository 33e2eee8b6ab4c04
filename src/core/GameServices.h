#pragma once
// Forward declarations of the round's services that the dependency holder hands out. Their
// definitions live in the folders of their subsystems, which build on this one.

class BottleSpinner;
class MapManager;
class UIManager;
class MainPlayer;
class MusicPlayer;
class PlayerHolder;
class EventsAndAnalytics;
class TournamentController;
class PrankToolSpawner;

namespace Core {
class CameraManager;
}
namespace Core::Audio {
class AudioManager;
}
namespace MainGame::Management {
class GameManager;
class MinigameManager;
}  // namespace MainGame::Management
