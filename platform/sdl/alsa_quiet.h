#pragma once
// SDL's ALSA driver lets the sound library print its own lines on stderr when a machine has no
// sound card (a dozen of them before the game's one clear warning). This hands those lines to the
// game's log at debug level instead.
namespace platform {

// Call before SDL opens audio; harmless where the library is absent.
void QuietAlsaMessages();

}  // namespace platform
