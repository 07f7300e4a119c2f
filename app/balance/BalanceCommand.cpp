/*
 * Runs the balance measurement in two rounds of JSON jobs over one worker pool. The first round
 * plays progressions, whose median gives the speed level at which each level is raced in the
 * second, so the rounds cannot be swapped or merged. answerJob does the playing for both kinds of
 * job, and the rest turns options into jobs and answers back into records. The records are then
 * summed up by level, checked against the goals and written out as a report and as raw results.
 */
#include "app/balance/BalanceCommand.h"

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <thread>

#include "app/balance/BalanceReport.h"
#include "app/balance/ProgressBar.h"
#include "app/balance/WorkerPool.h"

namespace pw {
namespace {

using Json = nlohmann::json;

// The ceiling for a variant's speed level: with the progression at 48 and an offset of +5, the
// race is run at 50.
constexpr int kTopSpeedLevel = 50;

PlayerModel modelNamed(const std::string& name) {
    std::optional<PlayerModel> model = playerModelNamed(name);
    if (!model) throw std::invalid_argument("no player model " + name);
    return *model;
}

// A job and its answer, as the workers pass them.
std::string answerJob(const std::string& line) {
    // The keys read here must match those runBalance writes into its jobs, and the answer's keys
    // those resultOf reads. A job of a kind other than "progression" is taken as a single race.
    Json job = Json::parse(line);
    if (job["kind"] == "progression") {
        Json steps = Json::array();
        for (const ProgressionStep& s :
             playProgression(job["last"], job["seed"], modelNamed(job["model"]))) {
            // A step travels as a bare array, and runBalance reads it back by position, so the
            // order level, speed level, coins has to stay the same in both places.
            steps.push_back({s.level, s.speedLevel, s.coins});
        }
        return steps.dump();
    }
    TrialSetup setup{job["level"], job["speed"], modelNamed(job["model"]), job["seed"]};
    TrialResult r = runTrial(setup);
    return Json{{"outcome", outcomeName(r.outcome)},
                {"race", r.raceSeconds},
                {"bricks", r.bricksLeft},
                {"rivals", r.rivalSeconds},
                {"falls", r.rivalFalls},
                {"taken", r.bricksTakenFromRunner}}
        .dump();
}

// Reverses outcomeName by trying the outcomes one after another, so the spelling lives in one
// place. A name that matches none of the three counts as Unfinished.
TrialResult::Outcome outcomeNamed(const std::string& name) {
    for (auto o :
         {TrialResult::Outcome::Won, TrialResult::Outcome::Lost, TrialResult::Outcome::Drowned}) {
        if (name == outcomeName(o)) return o;
    }
    return TrialResult::Outcome::Unfinished;
}

TrialResult resultOf(const Json& a) {
    TrialResult r;
    r.outcome = outcomeNamed(a["outcome"]);
    r.raceSeconds = a["race"];
    r.bricksLeft = a["bricks"];
    r.rivalSeconds = a["rivals"];
    r.rivalFalls = a["falls"];
    r.bricksTakenFromRunner = a["taken"];
    return r;
}

std::vector<Variant> variantsOf(const BalanceOptions& o) {
    std::vector<Variant> out;
    for (const std::string& model : o.models) {
        // The plain model goes in ahead of its offsets, which makes variant 0 the first model at
        // the progression's own speed; levelFigures takes the rivals' figures from that variant.
        // Models "casual" and "skilled" with a spread of 5 give casual, casual -5, casual +5,
        // skilled.
        out.push_back({model, 0});
        if (model == "casual" && o.spread > 0) {
            out.push_back({model, -o.spread});
            out.push_back({model, o.spread});
        }
    }
    return out;
}

std::vector<std::string> runJobs(WorkerPool& pool, const std::vector<std::string>& jobs,
                                 const std::string& what) {
    ProgressBar bar(std::cerr, ::isatty(STDERR_FILENO), what, jobs.size());
    std::vector<std::string> answers = pool.run(jobs, [&](std::size_t done) { bar.update(done); });
    bar.finish();
    return answers;
}

void writeResults(const std::vector<TrialRecord>& trials, const std::vector<Variant>& variants,
                  const std::filesystem::path& file) {
    Json all = Json::array();
    for (const TrialRecord& t : trials) {
        const TrialResult& r = t.result;
        all.push_back({{"level", t.level},
                       {"model", variants[t.variant].label()},
                       {"speed", t.speedLevel},
                       {"seed", t.seed},
                       {"outcome", outcomeName(r.outcome)},
                       {"race", r.raceSeconds},
                       {"bricks", r.bricksLeft},
                       {"rivals", r.rivalSeconds},
                       {"falls", r.rivalFalls},
                       {"taken", r.bricksTakenFromRunner}});
    }
    std::ofstream out(file);
    out << all.dump(1) << "\n";
    // A file that could not be opened or written leaves the stream failed, and this flush is where
    // that shows, before the command reports success.
    if (!out.flush()) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace

int runBalance(const BalanceOptions& o) {
    auto started = std::chrono::steady_clock::now();
    std::vector<Variant> variants = variantsOf(o);
    // hardware_concurrency may return 0 when the count is unknown, hence the floor of one process.
    int processes =
        o.jobs > 0 ? o.jobs : std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
    WorkerPool pool(processes, answerJob);

    std::vector<std::string> jobs;
    for (int k = 0; k < o.progressionRuns; ++k) {
        // Run k plays with seed o.seed + k, so the runs differ from one another but the same
        // options ask for the same games again.
        jobs.push_back(Json{
            {"kind", "progression"},
            {"last", o.lastLevel},
            {"seed", o.seed + k},
            {"model",
             "casual"}}.dump());
    }
    std::vector<std::vector<ProgressionStep>> runs;
    for (const std::string& answer : runJobs(pool, jobs, "progression")) {
        std::vector<ProgressionStep> steps;
        for (const Json& s : Json::parse(answer)) steps.push_back({s[0], s[1], s[2]});
        runs.push_back(std::move(steps));
    }
    std::vector<ProgressionStep> progression = medianProgression(runs);

    // The last levels take longest: they go first, so that no worker is left with one at the end.
    std::vector<TrialRecord> trials;
    jobs.clear();
    for (int level = o.lastLevel; level >= o.firstLevel; --level) {
        // Index 0 holds level 1. With no progression runs the list is empty and the races start
        // from speed level 0.
        int speed = progression.empty() ? 0 : progression[level - 1].speedLevel;
        for (std::size_t v = 0; v < variants.size(); ++v) {
            int s = std::clamp(speed + variants[v].offset, 0, kTopSpeedLevel);
            for (int i = 0; i < o.seeds; ++i) {
                // Every level and variant gets the same seeds, so variants are compared on equal
                // draws.
                std::uint64_t seed = o.seed + static_cast<std::uint64_t>(i);
                // trials and jobs grow together, one entry each, because answers[i] is later
                // stored in trials[i]. Skipping or reordering one of the two would credit results
                // to the wrong race.
                trials.push_back({level, v, s, seed, {}});
                jobs.push_back(Json{
                    {"kind", "trial"},
                    {"level", level},
                    {"speed", s},
                    {"model", variants[v].model},
                    {"seed", seed}}.dump());
            }
        }
    }
    std::vector<std::string> answers = runJobs(pool, jobs, "races");
    for (std::size_t i = 0; i < trials.size(); ++i)
        trials[i].result = resultOf(Json::parse(answers[i]));

    BalanceRun run;
    run.firstLevel = o.firstLevel;
    run.lastLevel = o.lastLevel;
    run.seeds = o.seeds;
    run.progressionRuns = o.progressionRuns;
    run.variants = variants;
    run.progression = progression;
    run.levels = levelFigures(trials, variants, progression, o.firstLevel, o.lastLevel);
    run.goals = checkGoals(run.levels, variants);
    // Taken before the report is written, since the report is given this value.
    run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    writeBalanceReport(run, o.out);
    writeResults(trials, variants, o.out / "results.json");
    // A missed goal is only printed; the exit status stays 0.
    for (const GoalCheck& g : run.goals)
        std::cout << (g.met ? "  met  " : "  MISS ") << g.goal << ": " << g.figure << "\n";
    std::cout << "report: " << (o.out / "report.md").string() << "\n";
    return 0;
}

}  // namespace pw
