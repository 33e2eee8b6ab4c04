/*
 * Checks how a character changes state, dies and wears its equipment. SetStateTest uses a player
 * that counts its calls, to see what SetState triggers and how often. BasePlayerTest builds a real
 * AI player with a small rig and judges by effects: whether a run exists, which objects are active
 * and which texture the body shows. Both fixtures step the engine once before a test body starts.
 */
#include <gtest/gtest.h>

#include "characters/AIPlayer.h"
#include "characters/AnimatorConstants.h"
#include "characters/CharacterControllerNavigator.h"
#include "platform/anim/Animator.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Primitives.h"
#include "platform/store/MemorySettingsStore.h"
#include "progress/CharacterEquipmentController.h"
#include "progress/EquipmentManager.h"
#include "progress/GameDataX.h"
#include "support/EngineFixture.h"
#include "tournament/PlayerHolder.h"

namespace bp::test {
namespace {

// An AI player with an equipment rig of one hair object, one shades object and a body.
class BasePlayerTest : public EngineFixture {
 protected:
  // The store is set before any component exists, so progress data is kept in memory from the
  // start. The roster then lists the player, and the step comes last, when the whole rig is in
  // place.
  BasePlayerTest() {
    GameDataX::SetStore(&store);
    GameObject& root = Create("AI");
    GameObject& body = scene->CreateObject("Body", &root.GetTransform());
    GameObject& hairObject = scene->CreateObject("Hair", &root.GetTransform());
    GameObject& shadeObject = scene->CreateObject("Shade", &root.GetTransform());
    // Both start switched off, so finding one active later proves that equipping it did the work.
    hairObject.SetActive(false);
    shadeObject.SetActive(false);
    auto& controller = root.AddComponent<Character::CharacterEquipmentController>();
    controller.CharacterMeshRenderer = &AddPrimitive(body, PrimitiveShape::Box, Color::White());
    controller.defaultClothes = std::make_shared<Equippable::ClothSet>();
    controller.hairs[hair].data.emplace_back(&hairObject);
    controller.shades[shade].data.emplace_back(&shadeObject);
    manager = &root.AddComponent<Equippable::EquipmentManager>();
    navigator = &root.AddComponent<CharacterControllerNavigator>();
    player = &root.AddComponent<AIPlayer>();
    player->index = 1;
    Create("Roster").AddComponent<PlayerHolder>().PlayerInstances.emplace_back(player);
    // The locals hide the members of the same name, hence the explicit `this`.
    this->hairObject = &hairObject;
    this->shadeObject = &shadeObject;
    Step();
  }
  // The store is a member and dies with the fixture, so the global pointer to it must be cleared
  // first.
  ~BasePlayerTest() override { GameDataX::SetStore(nullptr); }

  MemorySettingsStore store;
  Equippable::HairPtr hair = std::make_shared<Equippable::Hair>();
  Equippable::ShadePtr shade = std::make_shared<Equippable::Shade>();
  AIPlayer* player = nullptr;
  CharacterControllerNavigator* navigator = nullptr;
  Equippable::EquipmentManager* manager = nullptr;
  GameObject* hairObject = nullptr;
  GameObject* shadeObject = nullptr;
};

// Counts what SetState asks of a character.
class CountingPlayer final : public BasePlayer {
 public:
  void Reset() override {
    ++resets;
    BasePlayer::Reset();
  }
  // The entry and stop calls do not pass on to the base class, so no real run or shot starts; only
  // Reset does its usual work as well.
  void StartRunning() override { ++runs; }
  void StartHitting() override { ++hits; }
  void StopHitting() override {}
  void StopRunning() override {}

  int resets = 0, runs = 0, hits = 0;
};

class SetStateTest : public EngineFixture {
 protected:
  SetStateTest() {
    auto controller = std::make_shared<AnimatorController>();
    // The controller declares the parameter so that the tests can read back the walk type set on
    // the animator.
    controller->parameters.push_back(
        {std::string(AnimatorConstants::AnimationType), ParameterType::Int, 0.0f});
    GameObject& root = Create("Character");
    animator = &root.AddComponent<Animator>();
    animator->SetController(controller);
    player = &root.AddComponent<CountingPlayer>();
    Step();
    // Something other than Default, so the test can tell a runner's own walk from the one forced
    // on the shooter.
    player->SetWalkingType(BasePlayer::PlayerAnimType::Feminine);
  }

  Animator* animator = nullptr;
  CountingPlayer* player = nullptr;
};

TEST_F(SetStateTest, ANewStateResetsOnceAndEntersOnceAndTheSameStateAgainDoesNothing) {
  player->SetState(BasePlayer::State::Running);
  EXPECT_EQ(player->state, BasePlayer::State::Running);
  EXPECT_EQ(player->resets, 1);
  EXPECT_EQ(player->runs, 1);
  player->SetState(BasePlayer::State::Running);
  EXPECT_EQ(player->resets, 1);
  EXPECT_EQ(player->runs, 1);
  EXPECT_EQ(animator->GetInteger(AnimatorConstants::AnimationType),
            static_cast<int>(BasePlayer::PlayerAnimType::Feminine))
      << "a runner keeps its own walk";

  // Leaving Running for Hitting is a real change, so the reset count goes from 1 to 2 while
  // Hitting is entered once.
  player->SetState(BasePlayer::State::Hitting);
  EXPECT_EQ(player->state, BasePlayer::State::Hitting);
  EXPECT_EQ(player->resets, 2);
  EXPECT_EQ(player->hits, 1);
  EXPECT_EQ(animator->GetInteger(AnimatorConstants::AnimationType),
            static_cast<int>(BasePlayer::PlayerAnimType::Default))
      << "the shooter walks the default way";
}

TEST_F(BasePlayerTest, SetStateToTheCurrentStateKeepsTheRun) {
  player->SetState(BasePlayer::State::Running);
  EXPECT_TRUE(navigator->HasRun());
  player->SetState(BasePlayer::State::Running);
  EXPECT_TRUE(navigator->HasRun()) << "no reset, which would stop the run";
}

TEST_F(BasePlayerTest, ShooterCannotDie) {
  player->SetState(BasePlayer::State::Hitting);
  player->Die();
  // An accepted death clears canDie, as the next test shows, so a flag still true means that Die
  // was refused.
  EXPECT_TRUE(player->canDie);
}

TEST_F(BasePlayerTest, SecondDeathDuringTheDelayIsIgnoredAndTheBodyGoesOnce) {
  int deaths = 0;
  player->Died.AddListener([&](AIPlayer&) { ++deaths; });
  player->SetState(BasePlayer::State::Running);
  player->Die();
  player->Die();
  EXPECT_EQ(deaths, 1);
  EXPECT_FALSE(player->canDie);
  // Sixty steps of 2.9 / 60 s add up to 2.9 s, just short of the three-second delay; the ten steps
  // after the check must cover the remaining tenth.
  Step(60, 2.9 / 60);
  EXPECT_TRUE(player->Owner().ActiveSelf()) << "removed only after three seconds";
  Step(10);
  EXPECT_FALSE(player->Owner().ActiveSelf());
}

TEST_F(BasePlayerTest, IdentityDressesTheModelAndAnEmptySlotTakesTheWornItemOff) {
  CharacterIdentity identity;
  identity.name = "Rudi";
  identity.equipmentSet = {hair, shade, nullptr};
  player->SetIdentity(identity);
  EXPECT_TRUE(hairObject->ActiveSelf());
  EXPECT_TRUE(shadeObject->ActiveSelf());
  EXPECT_EQ(player->Owner().Name(), "Rudi");

  // The set replaces what is worn instead of adding to it: the hair appears in both sets and
  // stays, while the empty second slot takes the shades off.
  manager->Equip(Equippable::EquipmentSet{hair, nullptr, nullptr});
  EXPECT_TRUE(hairObject->ActiveSelf());
  EXPECT_FALSE(shadeObject->ActiveSelf());
}

TEST_F(BasePlayerTest, HiddenCharacterTakesHairAndShadesOffAndBackOn) {
  manager->Equip(Equippable::EquipmentSet{hair, shade, nullptr});
  player->SetCharacterVisible(false);
  EXPECT_FALSE(hairObject->ActiveSelf());
  EXPECT_FALSE(shadeObject->ActiveSelf());
  player->SetCharacterVisible(true);
  EXPECT_TRUE(hairObject->ActiveSelf());
  // Hiding must not forget the worn item, or there would be nothing to put back on.
  EXPECT_EQ(manager->Hair(), hair);
}

TEST_F(BasePlayerTest, ClothesTextureTheBodyAndComeOffToTheDefault) {
  auto clothes = std::make_shared<Equippable::ClothSet>();
  clothes->Texture = Texture::Checker(Color::White(), Color::Black());
  auto& controller = *player->GetComponent<Character::CharacterEquipmentController>();
  manager->SetClothes(clothes);
  EXPECT_EQ(controller.CharacterMeshRenderer->GetMaterial().MainTexture(), clothes->Texture);
  // Null clothes fall back to defaultClothes, which the fixture leaves without a texture, so the
  // body ends with none.
  manager->SetClothes(nullptr);
  EXPECT_EQ(controller.CharacterMeshRenderer->GetMaterial().MainTexture(), nullptr);
}

}  // namespace
}  // namespace bp::test
