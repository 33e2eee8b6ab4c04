#pragma once
// Position, rotation and scale of a game object, relative to its parent. The transform
// lives inside its GameObject; parent and children are non-owning links that the object
// model keeps consistent (objects are owned by their scene).

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/math/Math.h"

namespace bp {

class GameObject;

class Transform {
 public:
  explicit Transform(GameObject& owner) : owner_(owner) { Touch(); }
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  GameObject& Object() const { return owner_; }

  // Local values, relative to the parent.
  Vec3 LocalPosition() const { return localPosition_; }
  Quat LocalRotation() const { return localRotation_; }
  Vec3 LocalScale() const { return localScale_; }
  Vec3 LocalEulerAngles() const { return EulerAngles(localRotation_); }
  void SetLocalPosition(Vec3 position) {
    localPosition_ = position;
    Touch();
  }
  void SetLocalRotation(Quat rotation) {
    localRotation_ = glm::normalize(rotation);
    Touch();
  }
  void SetLocalScale(Vec3 scale) {
    localScale_ = scale;
    Touch();
  }
  void SetLocalEulerAngles(Vec3 angles) { SetLocalRotation(Euler(angles)); }

  // World values.
  Vec3 Position() const;
  Quat Rotation() const;
  Vec3 LossyScale() const;
  Vec3 EulerAnglesWorld() const { return EulerAngles(Rotation()); }
  void SetPosition(Vec3 position);
  void SetRotation(Quat rotation);
  void SetEulerAnglesWorld(Vec3 angles) { SetRotation(Euler(angles)); }
  void SetPositionAndRotation(Vec3 position, Quat rotation);

  Vec3 Forward() const { return ForwardOf(Rotation()); }
  Vec3 Right() const { return RightOf(Rotation()); }
  Vec3 Up() const { return UpOf(Rotation()); }

  Mat4 LocalToWorld() const;
  Mat4 WorldToLocal() const;
  Vec3 TransformPoint(Vec3 localPoint) const;
  Vec3 InverseTransformPoint(Vec3 worldPoint) const;
  Vec3 TransformDirection(Vec3 localDirection) const { return Rotation() * localDirection; }
  Vec3 InverseTransformDirection(Vec3 worldDirection) const;

  // Moves by a world offset, or turns about a world axis through the object.
  void Translate(Vec3 worldOffset) { SetPosition(Position() + worldOffset); }
  void Rotate(Vec3 worldAxis, float degrees);
  void RotateAround(Vec3 point, Vec3 worldAxis, float degrees);
  // Turns so that forward points at the target.
  void LookAt(Vec3 worldTarget, Vec3 worldUp = axis::Up);

  // Hierarchy. SetParent keeps the world pose when asked (the default), else the local one.
  Transform* Parent() const { return parent_; }
  void SetParent(Transform* parent, bool keepWorldPose = true);
  const std::vector<Transform*>& Children() const { return children_; }
  std::size_t ChildCount() const { return children_.size(); }
  Transform* Child(std::size_t index) const { return children_.at(index); }
  Transform* Find(std::string_view childName) const;  // a direct child by name
  bool IsChildOf(const Transform& ancestor) const;
  Transform& Root();
  int SiblingIndex() const;
  void SetSiblingIndex(int index);

  // Every change of local values or parent takes the next tick of one process-wide clock,
  // so a reader that keeps the tick of its last read can tell, without recomputing the
  // pose, whether the world pose may have moved since: this transform or an ancestor
  // changed after `tick`.
  static std::uint64_t Now() { return clock_; }
  bool ChangedSince(std::uint64_t tick) const {
    for (const Transform* t = this; t; t = t->parent_) {
      if (t->changedAt_ > tick) return true;
    }
    return false;
  }

 private:
  friend class GameObject;
  friend class DestroyQueue;
  void DetachFromParent();
  void Touch() { changedAt_ = ++clock_; }

  static inline std::uint64_t clock_ = 0;
  GameObject& owner_;
  Vec3 localPosition_{0.0f};
  Quat localRotation_ = IdentityRotation();
  Vec3 localScale_{1.0f};
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  std::uint64_t changedAt_ = 0;
};

}  // namespace bp
