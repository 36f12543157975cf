#pragma once

#include <string>
#include <vector>

#include "platform/base/language.h"
#include "platform/math/vector.h"

namespace Marrowvale {

class Fields;

/// Where the camera stands and looks, and how bright the day is, at one end of a shot of the intro.
struct IntroMoment {
    void Describe(Fields& fields);

    Vector3 eye;
    Vector3 look_at;
    float daylight = 1;
};

/// One shot of the intro, which shows a title of the set or says a caption. The film is baked without its
/// captions, so that the start menu can lay them over it in the game's own language.
struct IntroShot {
    void Describe(Fields& fields);

    float seconds = 0;
    IntroMoment from;
    IntroMoment to;
    std::string title;      // the name of an object of the set with a `CanvasGroup`, or empty
    float title_at = 0.5f;  // seconds into the shot at which the title or caption begins to fade in
    LocalText caption;
};

/// The opening film as data/intro.yaml tells it, shot on templates/front/intro_set.
struct IntroScript {
    /// Seconds over which a title or a caption fades in, and over which a cut goes through black.
    static constexpr float kTitleFade = 0.8f;
    static constexpr float kCutFade = 0.35f;

    static IntroScript Read();

    void Describe(Fields& fields);

    std::string curtain;  // the name of the set's black cover, which fades at each cut
    std::vector<IntroShot> shots;
};

}  // namespace Marrowvale
