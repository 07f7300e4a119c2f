#pragma once
#include <string>

namespace pw {

class Resources;

// The version of the content a runtime reads: a digest of every file below its asset roots, by
// path within the root and bytes, root by root in search order ("fnv64:" and 16 hex digits).
// The same files give the same version wherever the roots lie, on the desktop and in the page.
std::string contentVersion(const Resources& resources);

}  // namespace pw
