#pragma once

#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"

namespace game {

// Stops `tween` when it plays and fades the owner's alpha from its current value to `end`,
// handing every step to `apply`. Shared by the see-through circle and the fading scenery.
template <class Owner>
void RestartAlphaFade(engine::Tween& tween, Owner* owner, float (Owner::*current)() const, void (Owner::*apply)(float),
                      float end, float duration) {
    if (tween.IsPlaying()) tween.Kill();
    engine::Ref<Owner> self(owner);
    tween = engine::Tweens::To<float>([self, current] { return self ? (self.Get()->*current)() : 0.0f; },
                                      [self, apply](float alpha) {
                                          if (Owner* alive = self.Get()) (alive->*apply)(alpha);
                                      },
                                      end, duration)
                .SetTarget(owner);
}

}  // namespace game
