#pragma once
// Where the home screen's parts sit, in reference units (centres and sizes). The middle of
// the screen belongs to the characters around the bottle, with the main player's marker
// rising above them at the top centre, and the cross-promotion card takes the upper left:
// the menu keeps to the two top corners and to the band below the characters' feet.

#include "content/screens/ScreenBuilder.h"

namespace content::screens::home {

// Above the cross-promotion, left of the marker.
inline const bp::Vec2 kTitleCentre{265.0f, 2160.0f};
inline const bp::Vec2 kTitleSize{410.0f, 240.0f};
// Under the money, right of the marker.
inline const bp::Vec2 kLevelCardCentre{872.0f, 2045.0f};
inline const bp::Vec2 kLevelCardSize{385.0f, 210.0f};
// Below the feet, the poster of a ball level over the play button.
inline const bp::Vec2 kPosterCentre{kMiddle, 610.0f};
inline const bp::Vec2 kPosterSize{900.0f, 300.0f};
inline const bp::Vec2 kPlayCentre{kMiddle, 250.0f};
inline const bp::Vec2 kPlaySize{600.0f, 200.0f};
// Beside play, at the thumb's reach.
inline const bp::Vec2 kPrivacyCentre{150.0f, 250.0f};
inline const bp::Vec2 kPrivacySize{180.0f, 180.0f};
// The reminder that a consent is off, between play and the poster.
inline const bp::Vec2 kConsentBannerCentre{kMiddle, 405.0f};
inline const bp::Vec2 kConsentBannerSize{820.0f, 76.0f};

}  // namespace content::screens::home
