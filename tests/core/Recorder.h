/*
 * Gives the tests a component that notes its lifecycle calls and a fixture that collects them. The
 * fixture points the static journal at its own vector and registers the component type, so
 * recorders made in code or from files report to the same place, and take() hands over the entries
 * since the last call.
 */
#pragma once
#include <string>
#include <vector>

#include "engine/assets/FieldTable.h"
#include "engine/core/Runtime.h"

namespace pw::test {

// Writes every moment it gets to a shared journal as "name.moment".
class Recorder : public Component {
  public:
    // Shared by all recorders of all runtimes, so with two fixtures alive the one made last gets
    // the entries. While null, notes are dropped.
    static inline std::vector<std::string>* journal = nullptr;
    std::string label = "R";
    int order = 0;

    explicit Recorder(std::string label = "R", int order = 0)
        : label(std::move(label)), order(order) {
        expose("Ping", [this](const CallArg& arg) {
            // A string "x" is noted as "R.Ping:x", the integer 3 as "R.Ping:3", and other
            // arguments as plain "R.Ping".
            std::string suffix;
            if (auto* s = std::get_if<std::string>(&arg)) suffix = ":" + *s;
            if (auto* i = std::get_if<int>(&arg)) suffix = ":" + std::to_string(*i);
            note("Ping" + suffix);
        });
    }
    int runOrder() const override { return order; }

    void note(const std::string& what) {
        if (journal) journal->push_back(label + "." + what);
    }

    static void fields(FieldTable<Recorder>& t) {
        t.field("label", &Recorder::label).field("order", &Recorder::order);
    }

  protected:
    void onCreate() override { note("create"); }
    void onEnable() override { note("enable"); }
    void onDisable() override { note("disable"); }
    void onFirstRun() override { note("first"); }
    void onFrame() override { note("frame"); }
    void onPhysics() override { note("physics"); }
    void onDestroy() override { note("destroy"); }
};

// A fresh runtime with a journal that the recorders write to.
struct RuntimeFixture {
    RuntimeFixture() {
        Recorder::journal = &journal;
        rt.registry().add<Recorder>("Recorder");
    }
    ~RuntimeFixture() { Recorder::journal = nullptr; }

    std::vector<std::string> take() {
        auto out = journal;
        journal.clear();
        return out;
    }

    // Declared before rt and so destroyed after it. The destructor body has already cleared the
    // shared pointer by then, so the runtime's teardown adds no entries.
    std::vector<std::string> journal;
    Runtime rt;
};

}  // namespace pw::test
