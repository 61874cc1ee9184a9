// The plan picture's redraw as the window asks for it: into the window's own screen sink, in
// the frame of the screen's switches as they are now, with what the pass leaves to be shown or
// recorded once.
#pragma once

#include "base/Primitive.h"
#include "model/definizioni.h"

namespace vilmor {

// The screen sink of the main window; none without one.
SinkDisegno* SinkDelloSchermo();

// m redrawn into `sink` in the frame of the screen's switches (QuadroVideo), on the window's
// legend panel and with its outline editor, its range box shown or hidden as the pass says; the
// grips' one-time switch cleared once they are drawn; the warning of punching reinforcement that
// could not be computed shown once per loaded project.
void RidisegnaVideo(Modello& m, SinkDisegno& sink);
// The same into the main window's screen sink; nothing without one.
void RidisegnaVideo(Modello& m);

}  // namespace vilmor
