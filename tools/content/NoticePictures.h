#pragma once
#include <vector>

#include "tools/content/SpriteRecipe.h"

namespace pw::content {

// The SDK's notice panel cards ("NoticePanel…", "AgePanel…": light, compact or dark to suit the
// text colour a channel asks for; rounded, with a thin border) and their round close buttons
// with a cross ("NoticeClose", "NoticeCloseLight"), at the sizes the source asset root gives
// them.
std::vector<SpriteRecipe> noticeSprites(const std::filesystem::path& assets);

}  // namespace pw::content
