#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <regex>
#include <set>

#include "tests/app/ProgramRun.h"

// plankway balance on a small run: two levels, two seeds a model, over two worker processes.

namespace pw::test {
namespace {

TEST(BalanceCommand, ASmallRunWritesTheReportTablesChartsAndRaces) {
    TempAssets dir;
    const std::filesystem::path out = dir.root() / "report";
    ProgramResult r = plankway(dir,
                               "balance --levels 1-2 --seeds 2 --jobs 2 --progression-runs 1 "
                               "--out " +
                                   out.string());
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("report: " + (out / "report.md").string()), std::string::npos);
    // Standard error is no terminal here: a line for each tenth of the races, not a redrawn bar.
    EXPECT_NE(r.err.find("races"), std::string::npos);
    EXPECT_EQ(r.err.find('\r'), std::string::npos);

    std::string md = slurp(out / "report.md");
    EXPECT_NE(md.find("| goal | measured | met |"), std::string::npos);
    EXPECT_NE(md.find("| level | speed level | coins | casual win % | casual -5 win % | casual +5 "
                      "win % | skilled win % | race (s) | rivals' finish (s) |"),
              std::string::npos);
    for (int level : {1, 2}) {
        // The level's row: its speed level and coins, four win rates, the race, the rivals.
        std::regex row("\\n\\| " + std::to_string(level) +
                       " \\| \\d+ \\| \\d+ \\|( \\d+ \\|){4} [\\d.]+ \\| [\\d.]+ / [\\d.]+ / "
                       "[\\d.]+ \\|");
        EXPECT_TRUE(std::regex_search(md, row)) << "level " << level;
    }
    EXPECT_EQ(md.find("| 3 |"), std::string::npos);
    for (const char* chart : {"win-rate", "times", "progression"}) {
        std::string png = slurp(out / (std::string(chart) + ".png"));
        EXPECT_EQ(png.substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8)) << chart;
        EXPECT_NE(slurp(out / (std::string(chart) + ".svg")).find("<svg"), std::string::npos);
        EXPECT_NE(md.find(std::string("(") + chart + ".png)"), std::string::npos);
    }

    // Every race: 2 levels, 2 seeds, the casual player at three speed levels and the skilled one.
    nlohmann::json races = nlohmann::json::parse(slurp(out / "results.json"));
    ASSERT_EQ(races.size(), 16u);
    std::set<std::string> models;
    for (const auto& race : races) {
        models.insert(race["model"]);
        // A fresh store has speed level 0 on level 1: 5 below it is 0 as well.
        if (race["level"] == 1) {
            EXPECT_EQ(race["speed"], race["model"] == "casual +5" ? 5 : 0);
        }
        EXPECT_EQ(race["rivals"].size(), 3u);
        for (double t : race["rivals"]) EXPECT_GT(t, 0.0) << "every rival finishes";
        if (race["outcome"] == "won") {
            EXPECT_GT(race["race"].get<double>(), 10.0);
        }
    }
    EXPECT_EQ(models, (std::set<std::string>{"casual", "casual -5", "casual +5", "skilled"}));
}

TEST(BalanceCommand, ABadOptionNamesWhatIsWrong) {
    TempAssets dir;
    for (const char* args : {"balance --levels 0-3", "balance --levels 9-4", "balance --seeds 0",
                             "balance --models expert"}) {
        SCOPED_TRACE(args);
        ProgramResult r = plankway(dir, args);
        EXPECT_EQ(r.status, 2);
        EXPECT_NE(r.err.find("plankway: --"), std::string::npos) << r.err;
    }
}

}  // namespace
}  // namespace pw::test
