#include <fstream>
#include <iostream>

#include "app/CommandLine.h"
#include "app/PlayCommand.h"
#include "app/ScenarioRunner.h"
#include "app/ScriptError.h"
#include "engine/assets/AssetError.h"

namespace {

int runScript(const pw::RunOptions& options) {
    pw::Script script = pw::loadScript(options.script);
    std::ofstream file;
    if (options.trace) {
        file.open(*options.trace);
        if (!file) {
            std::cerr << "cannot write the trace file " << options.trace->string() << "\n";
            return 1;
        }
    }
    pw::ScenarioRunner runner(std::move(script), options.trace ? file : std::cout, options.data);
    runner.run();
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    try {
        pw::CommandLine cl = pw::parseCommandLine(args);
        switch (cl.command) {
            case pw::CommandLine::Command::Help:
                std::cout << pw::usage(cl.helpTopic);
                return 0;
            case pw::CommandLine::Command::Play:
                return pw::playGame(cl.play);
            case pw::CommandLine::Command::Run:
                return runScript(cl.run);
        }
    } catch (const std::invalid_argument& e) {
        std::cerr << "plankway: " << e.what() << "\n" << pw::usage("");
        return 2;
    } catch (const pw::ScriptError& e) {
        std::cerr << e.what() << "\n";
        return 2;
    } catch (const pw::AssetError& e) {
        std::cerr << e.what() << "\n";
        return 2;
    } catch (const std::exception& e) {
        std::cerr << "plankway: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
