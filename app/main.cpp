/*
 * Picks the command from the parsed command line, runs it and turns its errors into an exit
 * status. Running a script is done here, with its trace going to a file or to standard output; the
 * other commands are handed on. Exceptions from a command end in main, where bad arguments,
 * scripts and assets give status 2 and other failures 1.
 */
#include <filesystem>
#include <fstream>
#include <iostream>
#include <stdexcept>

#include "app/CommandLine.h"
#include "app/PlayCommand.h"
#include "app/ReplayCommand.h"
#include "app/ScenarioRunner.h"
#include "app/ScriptError.h"
#include "app/balance/BalanceCommand.h"
#include "app/terminal/TerminalView.h"
#include "engine/assets/AssetError.h"
#include "engine/assets/JsonInput.h"

namespace {

int runScript(const pw::RunOptions& options) {
    if (options.trace) {
        // The clash check comes before the trace file is opened, since opening it for writing
        // empties it and could destroy the script or data it names.
        const std::filesystem::path* data = options.data ? &*options.data : nullptr;
        if (auto clash = pw::traceClash(*options.trace, &options.script, data)) {
            throw std::invalid_argument(*clash);
        }
    }
    // The script is loaded before the trace file is opened, so a script that fails to load leaves
    // an existing trace untouched.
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
    std::ostream& out = options.trace ? static_cast<std::ostream&>(file) : std::cout;
    pw::ScenarioRunner runner(std::move(script), out, options.data);
    runner.run();
    // Output may sit in the buffer until now, so a full disk or closed output can first show at
    // this flush.
    if (!out.flush()) {
        std::cerr << "cannot write the trace to "
                  << (options.trace ? pw::quote(options.trace->string()) : "standard output")
                  << "\n";
        return 1;
    }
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
                if (cl.play.replay) return pw::replayGame(cl.play, pw::openTerminalView);
                return pw::playGame(cl.play, pw::openTerminalView);
            case pw::CommandLine::Command::Run:
                return runScript(cl.run);
            case pw::CommandLine::Command::Balance:
                return pw::runBalance(cl.balance);
            case pw::CommandLine::Command::Review:
                return pw::reviewTrace(cl.inspect, std::cout, std::cerr);
        }
    } catch (const std::invalid_argument& e) {
        return fail(std::string("plankway: ") + e.what(), 2);
    } catch (const pw::ScriptError& e) {
        // Script and asset errors are printed without the program's name in front, so they need
        // their own handlers ahead of the general one.
        return fail(e.what(), 2);
    } catch (const pw::AssetError& e) {
        return fail(e.what(), 2);
    } catch (const std::exception& e) {
        return fail(std::string("plankway: ") + e.what(), 1);
    }
    return 0;
}
