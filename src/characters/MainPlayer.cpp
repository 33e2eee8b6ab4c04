#include "characters/MainPlayer.h"

#include "characters/CharacterRoster.h"
#include "core/Provided.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Text.h"
#include "progress/GameDataX.h"

void MainPlayer::OnCreate() {
  BasePlayer::OnCreate();
  Reset();
  GoIdle();
}

void MainPlayer::OnStart() {
  UpdateIdentity();
  TakeSeat();
}

void MainPlayer::OnFrame() {
  if (IsRunning()) RunAlongCourse(identity.movementSpeed);
}

void MainPlayer::UpdateIdentity() {
  index = 0;
  if (auto* levelData = Core::Provided<CharacterIdentities>::Get())
    SetIdentity(levelData->GetIdentity(0));
}

void MainPlayer::EquipIdentity() {
  std::string label = identity.name;
  if (identity.name == GameDataX::PlayerData::DefaultName) label += kYouSuffix;
  if (auto* text = nameText.Get()) text->SetText(label);
  Owner().SetName(identity.name);
  if (auto* manager = equipmentManager.Get()) manager->Equip(identity.equipmentSet);
}

void MainPlayer::Reset() {
  BasePlayer::Reset();
  SetNameVisible(true);
  StopRunning();
}

void MainPlayer::StartRunning() {
  BasePlayer::StartRunning();
  SetRunning(true);
}

void MainPlayer::StopRunning() {
  SetRunning(false);
}

void MainPlayer::StopHitting() {}

void MainPlayer::Die() {
  if (!canDie || state == State::Hitting) return;
  BasePlayer::Die();
  Died.Invoke();
}

void MainPlayer::OnFinishCrossed() {
  canDie = false;
  StopRunning();
  StopHitting();
}
