#pragma once

namespace engine {

/// Sends the messages of the ALSA library (which SDL's sound output loads) to the debug trace
/// instead of standard error: a machine without a sound card gets eight lines from it at every
/// look for one, and the engine says once itself that there is no sound. Nothing where the
/// game is built without ALSA.
void quietAlsaMessages();

}  // namespace engine
