#include <fstream>
#include <iostream>

#include "app/CommandLine.h"
#include "app/PlayCommand.h"
#include "app/ScenarioRunner.h"
#include "app/ScriptError.h"
#include "app/terminal/TerminalView.h"
#include "engine/assets/AssetError.h"
#include "engine/assets/JsonInput.h"

namespace {

int runScript(const pw::RunOptions& options) {
    pw::Script script = pw::loadScript(options.script);
    std::ofstream file;
    if (options.trace) {
        file.open(*options.trace);
        if (!file) {
            std::cerr << "cannot write the trace file " << pw::quote(options.trace->string())
                      << "\n";
            return 1;
        }
    }
    pw::ScenarioRunner runner(std::move(script), options.trace ? file : std::cout, options.data);
    runner.run();
    return 0;
}

// Every error is one line on standard error.
int fail(const std::string& what, int status) {
    std::cerr << pw::oneLine(what) << "\n";
    return status;
}

}  // namespace

int main(int argc, char** argv) {
    pw::CommandLine cl = pw::parseCommandLine(argc, argv, std::cout, std::cerr);
    try {
        switch (cl.command) {
            case pw::CommandLine::Command::Exit:
                return cl.exitStatus;
            case pw::CommandLine::Command::Play:
                return pw::playGame(cl.play, pw::openTerminalView);
            case pw::CommandLine::Command::Run:
                return runScript(cl.run);
        }
    } catch (const std::invalid_argument& e) {
        return fail(std::string("plankway: ") + e.what(), 2);
    } catch (const pw::ScriptError& e) {
        return fail(e.what(), 2);
    } catch (const pw::AssetError& e) {
        return fail(e.what(), 2);
    } catch (const std::exception& e) {
        return fail(std::string("plankway: ") + e.what(), 1);
    }
    return 0;
}
