/*
 * Keeps parameters in one map by name, where the first use through slot() fixes a parameter's
 * kind. Calls that change state go through slot(), which may create an entry or log a clash of
 * kinds; the const getters go through find(), which does neither and lets them fall back to 0 or
 * false.
 */
#include "engine/media/Animator.h"

#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"

namespace pw {
namespace {

const char* kindName(int kind) {
    // The order must match the Kind enum, whose value is the index.
    static const char* names[] = {"float", "bool", "trigger"};
    return names[kind];
}

}  // namespace

Animator::Parameter* Animator::slot(const std::string& name, Kind kind) {
    // try_emplace leaves an existing entry as it is, so a name set as a float keeps its kind and
    // number when asked for as a bool; the caller gets null and changes nothing.
    auto [it, made] = parameters_.try_emplace(name, Parameter{kind});
    if (it->second.kind == kind) return &it->second;
    logLine("Animator on " + object().name() + ": parameter '" + name + "' is a " +
            kindName(static_cast<int>(it->second.kind)) + ", not a " +
            kindName(static_cast<int>(kind)));
    return nullptr;
}

const Animator::Parameter* Animator::find(const std::string& name, Kind kind) const {
    auto it = parameters_.find(name);
    return it != parameters_.end() && it->second.kind == kind ? &it->second : nullptr;
}

void Animator::setFloat(const std::string& name, float value) {
    if (Parameter* p = slot(name, Kind::Float)) p->number = value;
}

float Animator::getFloat(const std::string& name) const {
    const Parameter* p = find(name, Kind::Float);
    return p ? p->number : 0.0f;
}

void Animator::setBool(const std::string& name, bool value) {
    if (Parameter* p = slot(name, Kind::Bool)) p->flag = value;
}

bool Animator::getBool(const std::string& name) const {
    const Parameter* p = find(name, Kind::Bool);
    return p && p->flag;
}

void Animator::setTrigger(const std::string& name) {
    if (Parameter* p = slot(name, Kind::Trigger)) p->flag = true;
}

void Animator::resetTrigger(const std::string& name) {
    if (Parameter* p = slot(name, Kind::Trigger)) p->flag = false;
}

bool Animator::isTriggerSet(const std::string& name) const {
    const Parameter* p = find(name, Kind::Trigger);
    return p && p->flag;
}

bool Animator::takeTrigger(const std::string& name) {
    // Taking a trigger nobody has set still creates it, unfired, and so reserves the name for
    // triggers.
    Parameter* p = slot(name, Kind::Trigger);
    if (!p || !p->flag) return false;
    p->flag = false;
    return true;
}

}  // namespace pw
