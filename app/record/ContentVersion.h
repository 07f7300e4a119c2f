#pragma once
#include <string>

namespace pw {

class Resources;

// The version of the content a runtime reads: a digest of every file below its asset roots, by
// path within the root and bytes, root by root in search order ("fnv64:" and 16 hex digits).
// The same files give the same version wherever the roots lie, on the desktop and in the page.
// The generated root is left out: the program makes it from the other roots (the page only the
// files the game has asked for so far, its pictures in another format), so the program's
// version and the shipped files decide it.
std::string contentVersion(const Resources& resources);

}  // namespace pw
