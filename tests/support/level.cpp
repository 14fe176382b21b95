#include <murmel/term.hpp>

// The log level that every test executable needs (the engine's scene boot logs through it),
// at the demo's starting value. Alone in its file: a test that defines its own level keeps
// this one out of the link.
murmel::ErrorLevel murmel::level(6);
