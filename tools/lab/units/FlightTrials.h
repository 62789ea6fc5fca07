#pragma once

#include "lab/units/Audition.h"

// The trials that only a flyer, or a swarm, is given.
namespace tussle::lab {

/// Ordered away, it is 3 m higher than it stood within 3 s, and upright.
Trial takesOff(const Casting& casting);
/// In the middle of a long flight it holds its height and 90 % of its speed; then it lands where it was sent.
Trial cruises(const Casting& casting);
/// It comes down on the dummy from above, passes it closely at speed, and climbs away again.
Trial swoops(const Casting& casting);
/// A hive's bugs take off, hover over the dummy, dive onto it and bite it.
Trial swarms(const Casting& casting);

}  // namespace tussle::lab
