/*
 * Stores each pose relative to the parent and works out world values on demand by recursing up the
 * parent chain, so moving a parent moves its descendants without writing to them. World setters
 * convert into the parent's space and store only local values. Pose and parent changes end in
 * Touch, which is how ChangedSince notices them; sibling order is reported to the engine's lookups
 * instead.
 */
#include "platform/engine/Transform.h"

#include <algorithm>
#include <string_view>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"

namespace bp {

Vec3 Transform::Position() const {
  return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_;
}

Quat Transform::Rotation() const {
  return parent_ ? glm::normalize(parent_->Rotation() * localRotation_) : localRotation_;
}

Vec3 Transform::LossyScale() const {
  // Multiplied per axis with rotations left out: a parent at (2, 1, 1) and a child at (3, 1, 1)
  // give (6, 1, 1).
  return parent_ ? parent_->LossyScale() * localScale_ : localScale_;
}

void Transform::SetPosition(Vec3 position) {
  localPosition_ = parent_ ? parent_->InverseTransformPoint(position) : position;
  Touch();
}

void Transform::SetRotation(Quat rotation) {
  const Quat normalised = glm::normalize(rotation);
  // World rotation is parent * local, so the local one is the parent's inverse * world;
  // normalising again keeps rounding from building up.
  localRotation_ =
      parent_ ? glm::normalize(glm::inverse(parent_->Rotation()) * normalised) : normalised;
  Touch();
}

void Transform::SetPositionAndRotation(Vec3 position, Quat rotation) {
  SetPosition(position);
  SetRotation(rotation);
}

Mat4 Transform::LocalToWorld() const {
  const Mat4 local = Compose(localPosition_, localRotation_, localScale_);
  return parent_ ? parent_->LocalToWorld() * local : local;
}

Mat4 Transform::WorldToLocal() const {
  return glm::inverse(LocalToWorld());
}

Vec3 Transform::TransformPoint(Vec3 localPoint) const {
  return Vec3(LocalToWorld() * Vec4(localPoint, 1.0f));
}

Vec3 Transform::InverseTransformPoint(Vec3 worldPoint) const {
  return Vec3(WorldToLocal() * Vec4(worldPoint, 1.0f));
}

Vec3 Transform::InverseTransformDirection(Vec3 worldDirection) const {
  // Only the rotation is undone, so scale and position do not affect the result.
  return glm::inverse(Rotation()) * worldDirection;
}

void Transform::Rotate(Vec3 worldAxis, float degrees) {
  SetRotation(AngleAxis(degrees, worldAxis) * Rotation());
}

void Transform::RotateAround(Vec3 point, Vec3 worldAxis, float degrees) {
  const Quat turn = AngleAxis(degrees, worldAxis);
  SetPosition(point + turn * (Position() - point));
  SetRotation(turn * Rotation());
}

void Transform::LookAt(Vec3 worldTarget, Vec3 worldUp) {
  const Vec3 direction = worldTarget - Position();
  // A target this close gives no usable direction, so the rotation stays as it is.
  if (glm::length(direction) < 1e-6f) return;
  SetRotation(LookRotation(direction, worldUp));
}

void Transform::SetParent(Transform* parent, bool keepWorldPose) {
  if (parent == parent_ || parent == this) return;
  if (parent && parent->IsChildOf(*this)) return;  // would make a cycle
  // The world pose has to be read before detaching, because it is computed through the old parent.
  const Vec3 position = Position();
  const Quat rotation = Rotation();
  const Vec3 scale = LossyScale();
  DetachFromParent();
  parent_ = parent;
  if (parent_) parent_->children_.push_back(this);
  owner_.OnParentChanged();
  if (keepWorldPose) {
    SetPosition(position);
    SetRotation(rotation);
    const Vec3 parentScale = parent_ ? parent_->LossyScale() : Vec3(1.0f);
    // Dividing by the new parent's scale keeps the world scale: 6 under a parent of 2 is stored as
    // 3. The floor avoids dividing by zero under a flattened parent.
    localScale_ = scale / glm::max(parentScale, Vec3(1e-6f));
  }
  Touch();
}

void Transform::DetachFromParent() {
  if (!parent_) return;
  std::erase(parent_->children_, this);
  parent_ = nullptr;
  Touch();
}

Transform* Transform::Find(std::string_view childName) const {
  for (Transform* child : children_) {
    if (child->Object().Name() == childName) return child;
  }
  return nullptr;
}

bool Transform::IsChildOf(const Transform& ancestor) const {
  for (const Transform* t = this; t; t = t->parent_) {
    // The walk starts at this transform, so a transform counts as a child of itself.
    if (t == &ancestor) return true;
  }
  return false;
}

Transform& Transform::Root() {
  Transform* t = this;
  while (t->parent_) t = t->parent_;
  return *t;
}

int Transform::SiblingIndex() const {
  if (!parent_) return 0;
  const auto it = std::find(parent_->children_.begin(), parent_->children_.end(), this);
  return static_cast<int>(it - parent_->children_.begin());
}

void Transform::SetSiblingIndex(int index) {
  if (!parent_) return;
  auto& siblings = parent_->children_;
  // Removed first, so the index refers to the list without this child: with four children, index 9
  // is clamped to 3 and puts it last.
  std::erase(siblings, this);
  const auto clamped =
      std::clamp<std::ptrdiff_t>(index, 0, static_cast<std::ptrdiff_t>(siblings.size()));
  siblings.insert(siblings.begin() + clamped, this);
  Engine::Get().Lookups().Touch();  // the children's order is what UI layout draws by
}

}  // namespace bp
