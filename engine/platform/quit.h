#pragma once
// Ending the application from inside the game: the request is read by the main loop, which then leaves its
// loop and closes everything in order (the store included), as after the window's close button.
namespace rexo::app {

void requestQuit();
bool quitRequested();
// Forgets a request (tests, a runner that goes on).
void clearQuitRequest();

}  // namespace rexo::app
