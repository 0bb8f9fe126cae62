#include "feedback/TweenSequence.h"

namespace game {

void TweenSequence::Play() { ++_playCount; }

void TweenSequence::Restart() { ++_playCount; }

}  // namespace game
