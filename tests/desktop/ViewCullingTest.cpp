/*
 * Checks that a box is dropped only when it lies wholly outside one side of a perspective view,
 * and kept when it merely crosses a side.
 */
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/render/ViewCulling.h"

namespace pw::test {
namespace {

// A unit box at `at` (sized `size`) seen from the origin looking down -z, 60 degrees high and
// wide, from 0.3 to 100 units away.
bool shows(glm::vec3 at, float size = 1.0f) {
    // Scaling comes before translating, so size never shifts the centre.
    glm::mat4 clip = glm::perspective(glm::radians(60.0f), 1.0f, 0.3f, 100.0f) *
                     glm::scale(glm::translate(glm::mat4(1.0f), at), glm::vec3(size));
    return boxMayShow(clip, glm::vec3(-0.5f), glm::vec3(0.5f));
}

TEST(ViewCulling, OnlyBoxesWhollyBeyondASideOfTheViewAreLeftOut) {
    struct Case {
        const char* what;
        glm::vec3 at;
        float size;
        bool shows;
    };
    // At depth 5 the view reaches 5 * tan 30 = 2.89 sideways, so the box at 2.9 has its centre
    // outside but its left part, from 2.4, inside. The last two boxes have no corner in view, so
    // testing corners alone would lose them.
    const Case cases[] = {
        {"ahead", {0, 0, -5}, 1, true},
        {"behind the eye", {0, 0, 5}, 1, false},
        {"beyond the far side", {0, 0, -200}, 1, false},
        {"between the eye and the near side", {0, 0, -0.15f}, 0.1f, false},
        {"far to the right", {30, 0, -5}, 1, false},
        {"below", {0, -30, -5}, 1, false},
        {"across the right edge", {2.9f, 0, -5}, 1, true},
        {"across the near side", {0, 0, -0.3f}, 0.2f, true},
        {"around the eye", {0, 0, 0}, 4, true},
        {"as long as the view", {0, 0, -50}, 120, true},
    };
    for (const Case& c : cases) EXPECT_EQ(shows(c.at, c.size), c.shows) << c.what;
}

}  // namespace
}  // namespace pw::test
