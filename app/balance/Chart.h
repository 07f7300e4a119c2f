#pragma once
#include <filesystem>
#include <string>
#include <vector>

namespace pw {

// A line chart of the balance report, drawn with PLplot's cairo driver as a PNG and an SVG.
struct Chart {
    struct Line {
        std::string name;
        std::vector<double> x, y;  // a negative y is a point without a value: the line breaks
        int colour = 0;            // index into the chart palette
        bool dashed = false;
        bool right = false;  // against the right-hand axis
    };

    std::string title, xLabel, yLabel, rightLabel;
    double xMin = 0, xMax = 1, yMin = 0, yMax = 1;
    double rightMin = 0, rightMax = 1;  // the right-hand axis, when a line uses it
    std::vector<double> guides;         // horizontal guide lines at these values
    std::vector<Line> lines;
    bool legendInside = false;
};

// Writes stem.png and stem.svg; throws when PLplot cannot write them.
void drawChart(const Chart& chart, const std::filesystem::path& stem);

}  // namespace pw
