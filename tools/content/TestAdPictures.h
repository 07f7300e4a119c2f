#pragma once
#include <vector>

#include "tools/content/SpriteRecipe.h"

namespace pw::content {

// The four test advert pictures "TestAd1" to "TestAd4", at the sizes the source asset root
// gives them: a colour pattern each, a light card and "TEST AD" with the number in block
// letters, so a test advert on screen is never taken for a real one.
std::vector<SpriteRecipe> testAdSprites(const std::filesystem::path& assets);

}  // namespace pw::content
