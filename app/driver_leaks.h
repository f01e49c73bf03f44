#pragma once
// The GL driver's own leaks, as the sanitizer build's leak checker is to see them
// (driver_leaks.cpp).

namespace app {

// Keeps the GL driver's libraries loaded until the process ends, so the leak checker can still
// name them (and so pass over their allocations) once the window has closed. Call once the
// window is open; harmless in any build.
void KeepTheGlDriverLoaded();

}  // namespace app
