#pragma once
// OpenGL through libepoxy, or WebGL 2 in the web build. The renderer keeps to what OpenGL ES 3.0
// (and so WebGL 2) also has.
#ifdef __EMSCRIPTEN__
#include <GLES3/gl3.h>
#else
#include <epoxy/gl.h>
#endif
