#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/media/Animator.h"
#include "engine/media/ParticleSystem.h"
#include "engine/physics/Rigidbody.h"
#include "race/GameManager.h"
#include "race/PlayerScript.h"
#include "race/RegisterRace.h"
#include "race/aiScript.h"
#include "shell/RegisterShell.h"

namespace pw::test {

// The race's test scenes beside this file: 0 "Loader", 1 and 17 "Track" (the runner, three AI
// racers, a start and an end platform over water, brick spots, the finish line and four finish
// blocks, a HUD with its panels, a progress bar), 2 "Bare" (a level that breaks the set-up rules),
// 3 "Sounds" (a sound catalogue).
inline std::filesystem::path raceAssets() {
    return std::filesystem::path(__FILE__).parent_path() / "assets";
}

// A runtime on the race's test scenes, one physics step per frame of 0.02 s, with the log lines
// and the sounds it plays recorded (the AI racers' "I am Done!" lines only counted).
struct RaceFixture : testing::Test {
    static constexpr double kFrame = 0.02;
    enum Scene { kLoader = 0, kTrack = 1, kBare = 2, kSounds = 3 };

    RaceFixture() {
        rt.resources().addOverlay(raceAssets());
        registerRace(rt.registry());
        registerShell(rt.registry());
        rt.time().setFixedDeltaTime(kFrame);
        std::ifstream list(raceAssets() / "scenes/build.json");
        std::vector<std::string> names;
        for (const auto& n : nlohmann::json::parse(list)) names.push_back(n.is_null() ? "" : n);
        rt.setBuildList(names);
        rt.trace().written.subscribe([this](const TraceJson& e) {
            if (e["ev"] == "audio" && e["op"] == "pause") paused.push_back(e["clip"]);
            if (e["ev"] == "log" && e["text"] == "I am Done!") ++doneLines;
            if (e["ev"] == "log" && e["text"] != "I am Done!") logs.push_back(e["text"]);
            if (e["ev"] == "audio" && e["op"] == "play") sounds.push_back(e["clip"]);
        });
    }

    void load(int index = kTrack) { rt.loadSceneNow(index); }
    void frames(int n = 1) {
        for (int i = 0; i < n; ++i) rt.runFrame(kFrame);
    }
    // Runs frames until the predicate holds; false after maxFrames.
    template <class Done>
    bool frameUntil(Done done, int maxFrames = 500) {
        for (int i = 0; i < maxFrames; ++i) {
            frames();
            if (done()) return true;
        }
        return false;
    }
    void startRace() { GameManager::Instance->startGame = true; }

    SceneObject& object(const std::string& path) {
        SceneObject* o = rt.findAny(path);
        if (!o) throw std::logic_error("no object " + path);
        return *o;
    }
    glm::vec3 pos(const std::string& path) { return object(path).transform().position(); }
    PlayerScript& runner() { return *object("Player").getComponent<PlayerScript>(); }
    aiScript* ai(const std::string& name) { return object(name).getComponent<aiScript>(); }
    // The animation controller of the look in use.
    Animator& anim(const std::string& racer = "Player") {
        SceneObject& looks = object(racer + "/Looks");
        for (std::size_t i = 0; i < looks.childCount(); ++i) {
            if (looks.child(i)->activeSelf()) return *looks.child(i)->getComponent<Animator>();
        }
        throw std::logic_error(racer + " shows no look");
    }
    std::size_t stack(const std::string& racer = "Player") {
        return object(racer + "/Stack").childCount();
    }
    bool visible(const std::string& path) { return object(path).activeInHierarchy(); }
    bool playing(const std::string& effect) {
        return object("Effects/" + effect).getComponent<ParticleSystem>()->isPlaying();
    }
    int count(const std::vector<std::string>& list, const std::string& item) {
        return static_cast<int>(std::count(list.begin(), list.end(), item));
    }
    // Puts n carried bricks on a racer's stack, as pickups would.
    void giveBricks(int n, const std::string& racer = "Player") {
        SceneObject& holder = object(racer + "/Stack");
        for (int i = 0; i < n; ++i) {
            SceneObject* b = rt.instantiate(object("Templates/Carried"), &holder);
            b->transform().localPosition = {0.0f, 0.25f * static_cast<float>(holder.childCount()),
                                            0.0f};
        }
    }
    // Places a root object (a racer, a platform) at a world position.
    void place(const std::string& path, glm::vec3 at) { object(path).transform().setPosition(at); }

    Runtime rt;
    std::vector<std::string> logs;
    int doneLines = 0;
    std::vector<std::string> sounds;
    std::vector<std::string> paused;
};

}  // namespace pw::test
