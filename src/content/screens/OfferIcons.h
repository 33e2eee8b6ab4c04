#pragma once
// The offers' icons, drawn from rounded shapes so they stay crisp at every size: a heart
// (revive), a fast-forward (skip), a bullet, a shield, a rifle, and the badge that marks a
// button paid by an advertisement. Each fills a square of `size` centred at `centre`.

#include "platform/math/Math.h"

namespace bp {
class GameObject;
}  // namespace bp

namespace content::screens {

class ScreenBuilder;

void HeartIcon(ScreenBuilder& b, bp::GameObject& parent, bp::Vec2 centre, float size);
void SkipIcon(ScreenBuilder& b, bp::GameObject& parent, bp::Vec2 centre, float size);
void BulletIcon(ScreenBuilder& b, bp::GameObject& parent, bp::Vec2 centre, float size);
void ShieldIcon(ScreenBuilder& b, bp::GameObject& parent, bp::Vec2 centre, float size);
void RifleIcon(ScreenBuilder& b, bp::GameObject& parent, bp::Vec2 centre, float size);
// A small white pill reading "AD", for the corner of a button.
void AdBadge(ScreenBuilder& b, bp::GameObject& parent, bp::Vec2 centre);
// A round green badge with a check mark: the offer is taken.
bp::GameObject& TickBadge(ScreenBuilder& b, bp::GameObject& parent, bp::Vec2 centre);

}  // namespace content::screens
