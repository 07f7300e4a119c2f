/*
 * Builds the object list of one level's scene as JSON from a computed course. levelScene calls one
 * helper per group of objects and appends what each returns; the helpers keep no state between
 * calls. Objects refer to one another by slash-separated name paths such as "Materials/Ground", so
 * a name given in one helper has to match the strings used in others. The course runs along z and
 * is centred on x = 0, with platform tops at y = 0; heights of racers, finish blocks and water are
 * all set against that level.
 */
#include "tools/content/LevelScene.h"

#include "tools/content/Hud.h"
#include "tools/content/Sprites.h"
#include "tools/content/TemplateCopy.h"
#include "tools/content/Textures.h"
#include "tools/content/UiJson.h"

namespace pw::content {
namespace {

// Indexed by wayNo, with one name per racer. Raising kRacers without adding names here would leave
// null pointers at the end, which aiRacer would then pass on as names.
const char* const kAiNames[kRacers] = {"Ai", "Ai_1", "Ai_2"};
constexpr double kRacerHeight = 1.02;  // a racer's centre when it stands on the course
constexpr double kWaypointHeight = 1.0;

Json renderer(const std::string& mesh, const std::string& material) {
    return component("MeshRenderer", {{"mesh", mesh}, {"sharedMaterial", material}});
}

// A visual part: a unit mesh placed and scaled under its owner.
Json part(const std::string& name, const std::string& mesh, const std::string& material, Json pos,
          Json scale) {
    Json o = node(name);
    o["pos"] = std::move(pos);
    o["scale"] = std::move(scale);
    addComponent(o, renderer(mesh, material));
    return o;
}

// An empty texture name leaves the "textures" list out, so the material has its colour alone. An
// emissive material uses the same texture for its main and emission maps.
Json material(const std::string& name, const Rgba& c, const std::string& texture = "",
              bool emissive = false) {
    Json o = node(name);
    Json m = component("Material", {{"color", colour(c)}});
    if (!texture.empty()) {
        Json props = Json::array({{{"name", "_MainTex"}, {"texture", texture}}});
        if (emissive) props.push_back({{"name", "_EmissionMap"}, {"texture", texture}});
        m["textures"] = props;
    }
    addComponent(o, m);
    return o;
}

// The parts and gameManager reach these by path, as "Materials/" plus the name, so renaming one
// means changing those strings too. The three emissive ones start with texture set 0.
Json materials() {
    Json root = node("Materials");
    addChild(root, material("Ground", {1, 1, 1, 1}, groundTexture(0), true));
    addChild(root, material("Down", {1, 1, 1, 1}, downTexture(0), true));
    addChild(root, material("Water", {1, 1, 1, 0.92f}, waterTexture(0), true));
    addChild(root, material("Block", {1, 1, 1, 1}, "block"));
    addChild(root, material("Finish", {1, 1, 1, 1}, "finish"));
    addChild(root, material("Post", {0.95f, 0.95f, 0.98f, 1}));
    addChild(root, material("Banner", {1.0f, 0.45f, 0.2f, 1}));
    addChild(root, material("Gold", {1.0f, 0.8f, 0.15f, 1}));
    return root;
}

// The component's fields are mostly paths to objects built by other helpers here: "FinalParent" by
// finishBlocks, "Points" by routes, "Templates/SpotBrick" by levelScene. Renaming any of those
// objects breaks the matching path.
Json gameManager() {
    Json ground = Json::array(), down = Json::array(), water = Json::array();
    // All three lists are filled in one pass, so the same index means the same texture set in each
    // of them.
    for (int s = 0; s < kTextureSets; ++s) {
        ground.push_back(groundTexture(s));
        down.push_back(downTexture(s));
        water.push_back(waterTexture(s));
    }
    Json o = node("GameManager");
    addComponent(o, component("GameManager", {{"_PlatFormSpawn", "Templates/SpotBrick"},
                                              {"cameraAnim", "Player/cameraPos/Main Camera"},
                                              {"finalParent", "FinalParent"},
                                              {"ai_characters", Json::array({"Runner"})},
                                              {"groundMat", "Materials/Ground"},
                                              {"downMat", "Materials/Down"},
                                              {"water", "Materials/Water"},
                                              {"groundTextures", ground},
                                              {"downTextures", down},
                                              {"waterTextures", water},
                                              {"pointsParent", "Points"}}));
    return o;
}

// A platform: its root stands at the middle of its top face (the progress bars measure from
// "Start" and "End"), with a solid box down into the water, a ground top, lower sides and its
// brick spots.
Json platform(const Platform& p) {
    double length = p.z1 - p.z0, mid = (p.z0 + p.z1) / 2;
    // The box reaches from the top face at y = 0 down to one unit below the water's surface. With
    // a water top of -2, for example, the depth would be 3.
    double depth = -kWaterTop + 1.0;
    Json o = node(p.name);
    o["pos"] = vec3(0, 0, mid);
    addComponent(o, component("BoxCollider", {{"size", vec3(kCourseWidth, depth, length)},
                                              {"center", vec3(0, -depth / 2, 0)}}));
    addChild(o, part("Top", "Cube", "Materials/Ground", vec3(0, -0.2, 0),
                     vec3(kCourseWidth, 0.4, length)));
    // The lower sides start where the ground top ends, at y = -0.4, and end level with the bottom
    // of the box: the centre is at -0.2 - depth / 2 and the height is depth - 0.4. They are 0.4
    // narrower and shorter, so the ground top overhangs by 0.2 on each side.
    addChild(o, part("Body", "Cube", "Materials/Down", vec3(0, -0.2 - depth / 2, 0),
                     vec3(kCourseWidth - 0.4, depth - 0.4, length - 0.4)));
    Json& spots = addChild(o, node("Spots"));
    int i = 0;
    for (const Spot& s : p.spots) {
        Json spot = node("Spot" + std::to_string(i++));
        // Spots are children of the platform, so their z is taken relative to its middle. On a
        // platform from 10 to 30, a spot at z = 14 is written as -6.
        spot["pos"] = vec3(s.x, 0, s.z - mid);
        addComponent(spot, component("PlatformSpawner"));
        addChild(spots, std::move(spot));
    }
    return o;
}

// The trigger's top lies exactly at the water surface, since the box is 2 high and centred 1 below
// the origin. It starts at z = -30 and runs 100 past the course: for a course ending at 200 it is
// 330 long, centred at z = 135.
Json water(const Course& c) {
    double z0 = -30, z1 = c.end() + 100;
    Json o = node("Water");
    o["tag"] = "dead";
    o["pos"] = vec3(0, kWaterTop, (z0 + z1) / 2);
    addComponent(o, component("BoxCollider", {{"isTrigger", true},
                                              {"size", vec3(160, 2, z1 - z0)},
                                              {"center", vec3(0, -1, 0)}}));
    addChild(o, part("Surface", "Plane", "Materials/Water", vec3(0, 0, 0), vec3(160, 1, z1 - z0)));
    return o;
}

Json finishLine(const Course& c) {
    Json o = node("FinishLine");
    o["pos"] = vec3(0, 0, c.finishLine);
    addComponent(o, component("BoxCollider", {{"isTrigger", true},
                                              {"size", vec3(kCourseWidth, 3, 0.6)},
                                              {"center", vec3(0, 1.5, 0)}}));
    // The path names the "Circle" child added below, which starts inactive.
    addComponent(o, component("finalEnd", {{"finalcircle", "FinishLine/Circle"}}));
    // Stripe and circle are raised by 0.01 and 0.03, so neither shares a plane with a platform top
    // at y = 0 or with the other, which would make them flicker.
    addChild(o, part("Stripe", "Plane", "Materials/Finish", vec3(0, 0.01, 0),
                     vec3(kCourseWidth, 1, 1.2)));
    addChild(o,
             part("PostLeft", "Cylinder", "Materials/Post", vec3(-6.3, 2, 0), vec3(0.4, 2, 0.4)));
    addChild(o,
             part("PostRight", "Cylinder", "Materials/Post", vec3(6.3, 2, 0), vec3(0.4, 2, 0.4)));
    addChild(o, part("Banner", "Cube", "Materials/Banner", vec3(0, 4.3, 0), vec3(13, 1, 0.3)));
    Json label = node("BannerText");
    label["pos"] = vec3(0, 4.3, -0.2);
    addComponent(
        label,
        component("Text", {{"text", "FINISH"}, {"fontSize", 80}, {"color", colour({1, 1, 1, 1})}}));
    addChild(o, label);
    Json& circle =
        addChild(o, part("Circle", "Ring", "Materials/Gold", vec3(0, 0.03, 0), vec3(8, 1, 8)));
    circle["active"] = false;
    return o;
}

// The finish multiplier blocks: a first child with a renderer, a second child whose first child
// is the label, and on the block a "final" trigger that rises to above the course, so a runner
// bridging over a block touches it as well as one falling onto it. A block's origin is where a
// runner standing on its top has its centre, so the finish glide onto it ends standing there.
Json finishBlocks(const Course& c) {
    Json root = node("FinalParent");
    constexpr double kTriggerTop = 1.5;
    int n = 1;
    for (const Block& b : c.blocks) {
        // The trigger spans from the block's top to y = 1.5, so every block top has to lie below
        // 1.5. With a top at -1, the height is 2.5, the origin is at y = 0.02 and the local centre
        // is 0.23; that puts the centre at y = 0.25 and the box from -1 to 1.5.
        double depth = b.z1 - b.z0, height = kTriggerTop - b.top;
        Json o = node("Block" + std::to_string(n));
        o["tag"] = "final";
        o["pos"] = vec3(0, b.top + kRacerHeight, (b.z0 + b.z1) / 2);
        addComponent(o,
                     component("BoxCollider", {{"isTrigger", true},
                                               {"size", vec3(kCourseWidth, height, depth)},
                                               {"center", vec3(0, height / 2 - kRacerHeight, 0)}}));
        // Offsets below subtract kRacerHeight because the origin floats that far above the block's
        // top. The body is 5 high, so its centre sits 2.5 below the top.
        Json& body =
            addChild(o, part("Body", "Cube", "Materials/Block", vec3(0, -2.5 - kRacerHeight, 0),
                             vec3(kCourseWidth, 5, depth)));
        // This collider is the solid one that carries a runner; the one on the block itself is
        // only a trigger. The body is finished before the label is added, because growing the
        // child list may move what the reference points to.
        addComponent(body, component("BoxCollider"));
        Json& label = addChild(o, node("Label"));
        label["pos"] = vec3(0, 0.03 - kRacerHeight, 0);
        Json text = node("Text");
        // Turned a quarter about x, so the text lies flat on the block's top.
        text["rot"] = vec3(90, 0, 0);
        addComponent(text, component("Text", {{"text", std::to_string(n) + "X"},
                                              {"fontSize", 180},
                                              {"color", colour({1, 1, 1, 1})}}));
        addChild(label, text);
        addChild(root, o);
        ++n;
    }
    return root;
}

// Past the last block the course ends in a wall: water to the runner's touch, so a runner that
// bridges over every block stops there and glides back onto the last block it touched, instead
// of laying planks out to sea.
Json endWall(const Course& c) {
    constexpr double kThickness = 0.6, kHeight = 3.0;
    // The wall stands from one unit below the water surface up to y = 3, and its near face is
    // exactly at the course's end. With a water top of -2 it would be 6 high and centred at y = 0.
    double bottom = kWaterTop - 1.0, height = kHeight - bottom;
    Json o = node("EndWall");
    o["tag"] = "dead";
    o["pos"] = vec3(0, bottom + height / 2, c.end() + kThickness / 2);
    addComponent(o, component("BoxCollider", {{"isTrigger", true},
                                              {"size", vec3(kCourseWidth, height, kThickness)}}));
    addChild(o, part("Face", "Cube", "Materials/Finish", vec3(0, 0, 0),
                     vec3(kCourseWidth, height, kThickness)));
    return o;
}

// Points keep the order of the input and are numbered from 0, all at the same height whatever the
// ground below. An empty list gives a parent without children.
Json pointList(const std::string& name, const std::string& pointName,
               const std::vector<Point>& points) {
    Json o = node(name);
    int i = 0;
    for (const Point& p : points) {
        Json w = node(pointName + std::to_string(i++));
        w["pos"] = vec3(p.x, kWaypointHeight, p.z);
        addChild(o, w);
    }
    return o;
}

// Route numbers follow the same index as kAiNames, aiStarts and wayNo, so the four have to stay in
// the same order.
Json routes(const Course& c) {
    Json o = node("Points");
    for (int a = 0; a < kRacers; ++a) {
        addChild(o, pointList("Route" + std::to_string(a), "P", c.aiRoutes[a]));
    }
    return o;
}

// Name, start and wayNo all come from the one index, while the speed is the same for each rival of
// a level. The edits go into the copy, so the same template serves for the next racer.
Json aiRacer(const Json& racerTemplate, int wayNo, const Course& c) {
    Json o = copyTemplate(racerTemplate, kAiNames[wayNo]);
    o["pos"] = vec3(c.aiStarts[wayNo].x, kRacerHeight, c.aiStarts[wayNo].z);
    Json& script = componentOf(o, "aiScript");
    script["wayNo"] = wayNo;
    script["speed"] = round3(c.params.aiSpeed);
    return o;
}

// Without a position the "pos" key is left out altogether rather than written as null.
Json templateUse(const std::string& name, const std::string& resource, Json pos = nullptr) {
    Json o = Json::object();
    o["name"] = name;
    o["template"] = resource;
    if (!pos.is_null()) o["pos"] = std::move(pos);
    return o;
}

}  // namespace

std::string levelSceneName(int level) {
    return "Level" + std::to_string(level);
}

Json levelScene(const Course& c, const Json& racerTemplate) {
    Json objects = Json::array();
    objects.push_back(gameManager());
    objects.push_back(materials());
    Json templates = node("Templates");
    // The parent is inactive, so the brick under it serves as a source to be reached by path and
    // not as a brick lying in the level.
    templates["active"] = false;
    addChild(templates, templateUse("SpotBrick", "Level/SpotBrick"));
    objects.push_back(templates);
    objects.push_back(water(c));
    for (const Platform& p : c.platforms) objects.push_back(platform(p));
    objects.push_back(finishLine(c));
    objects.push_back(finishBlocks(c));
    objects.push_back(endWall(c));
    objects.push_back(routes(c));
    objects.push_back(pointList("AutopilotRoute", "Point", c.autopilot));
    // The runner is a reference to its template with only the position given, whereas the rivals
    // are written out as copies because their script values differ.
    objects.push_back(templateUse("Player", "Level/Player",
                                  vec3(c.runnerStart.x, kRacerHeight, c.runnerStart.z)));
    for (int a = 0; a < kRacers; ++a) objects.push_back(aiRacer(racerTemplate, a, c));
    objects.push_back(templateUse("HUD", "HUD"));
    objects.push_back(raceBars());
    return Json{{"name", levelSceneName(c.params.level)}, {"objects", objects}};
}

}  // namespace pw::content
