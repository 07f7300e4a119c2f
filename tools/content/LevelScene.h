#pragma once
#include "tools/content/Course.h"
#include "tools/content/SceneJson.h"

namespace pw::content {

// The scene of one level: its course as platforms, brick spots, water, finish line and blocks,
// the racers (the runner from the template "Level/Player", the AI racers as copies of
// `racerTemplate` with their own wayNo), their routes, the HUD and the progress bars.
Json levelScene(const Course& course, const Json& racerTemplate);

// The scene name of a level in the build list.
std::string levelSceneName(int level);

}  // namespace pw::content
