#pragma once
#include <map>
#include <string>

#include "engine/assets/FieldTable.h"
#include "engine/core/BlockPool.h"
#include "engine/core/Component.h"

namespace pw {

// An animation controller's state: named float, bool and trigger parameters that the game sets
// and the renderer reads. A parameter comes into being when first set; one that was never set
// reads as 0, false or not fired. A fired trigger stays set until it is read with takeTrigger.
class Animator : public Component {
  public:
    std::string controller;  // which controller the renderer plays, by name

    void setFloat(const std::string& name, float value);
    float getFloat(const std::string& name) const;
    void setBool(const std::string& name, bool value);
    bool getBool(const std::string& name) const;
    void setTrigger(const std::string& name);
    void resetTrigger(const std::string& name);
    bool isTriggerSet(const std::string& name) const;
    // Reads a trigger and clears it.
    bool takeTrigger(const std::string& name);

    static void fields(FieldTable<Animator>& t) { t.field("controller", &Animator::controller); }

  private:
    enum class Kind { Float, Bool, Trigger };
    struct Parameter {
        Kind kind;
        float number = 0.0f;
        bool flag = false;
    };
    // The parameter of that name and kind, made when missing; null (with a log line) when the
    // name is taken by another kind.
    Parameter* slot(const std::string& name, Kind kind);
    const Parameter* find(const std::string& name, Kind kind) const;

    std::map<std::string, Parameter, std::less<>,
             PoolAllocator<std::pair<const std::string, Parameter>>>
        parameters_;
};

}  // namespace pw
