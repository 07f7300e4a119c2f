/* The stb functions the engine calls, compiled here: the host's libstb is not WebAssembly. */
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>
