#pragma once
// OpenGL through libepoxy. The renderer keeps to what OpenGL ES 3.0 (and so WebGL 2) also has.
#include <epoxy/gl.h>
