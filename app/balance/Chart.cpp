/*
 * Draws a chart through PLplot, once as a PNG and once as an SVG. Each pass of draw is a complete
 * PLplot session: device, file, page size and palette are set before plinit, then guides, frame,
 * lines and legend are laid over one another, and plend closes the file. PLplot keeps the current
 * colour, line style and window as state of the library, so the order of the calls matters and two
 * charts must not be drawn at the same time.
 */
#include "app/balance/Chart.h"

#include <plplot.h>

#include <array>
#include <fstream>
#include <stdexcept>

namespace pw {
namespace {

constexpr int kWidth = 1000, kHeight = 560;
// Index 0 has to stay the background, because PLplot takes its colour 0 for that.
constexpr int kBackground = 0, kInk = 1, kGuide = 2, kFirstLine = 3;
// Background, ink, guides, then the lines' colours.
constexpr std::array<std::array<int, 3>, 11> kPalette{{{255, 255, 255},
                                                       {30, 30, 30},
                                                       {190, 190, 190},
                                                       {214, 69, 65},
                                                       {52, 120, 198},
                                                       {46, 160, 67},
                                                       {230, 150, 20},
                                                       {140, 80, 180},
                                                       {90, 90, 90},
                                                       {20, 170, 170},
                                                       {200, 90, 150}}};
constexpr PLINT kSolid = 1, kDashes = 2;

// Wraps round the eight line colours and stays clear of the three reserved ones: colour 0 gives
// index 3, 7 gives 10 and 8 gives 3 again. The colour must not be negative.
int colourIndex(int colour) {
    return kFirstLine + colour % static_cast<int>(kPalette.size() - kFirstLine);
}

// The line in runs between its missing points.
void drawLine(const Chart::Line& line) {
    plcol0(colourIndex(line.colour));
    pllsty(line.dashed ? kDashes : kSolid);
    plwidth(2.0);
    std::vector<PLFLT> xs, ys;
    // Draws the points gathered so far and starts afresh. A lone point gets a symbol, as a line
    // needs two, and an empty run draws nothing, so several gaps in a row need no special case.
    auto flush = [&] {
        if (xs.size() == 1) plpoin(1, xs.data(), ys.data(), 17);
        if (xs.size() > 1) plline(static_cast<PLINT>(xs.size()), xs.data(), ys.data());
        xs.clear();
        ys.clear();
    };
    // Stops at the shorter of the two lists. Values of 30, 32, -1 and 35 give a line through two
    // points, a gap and a single dot.
    for (std::size_t i = 0; i < line.x.size() && i < line.y.size(); ++i) {
        if (line.y[i] < 0.0) {
            flush();
            continue;
        }
        xs.push_back(line.x[i]);
        ys.push_back(line.y[i]);
    }
    // The last run has no gap after it that would draw it.
    flush();
    // The style would otherwise carry over to whatever is drawn next.
    pllsty(kSolid);
}

void legend(const Chart& chart) {
    // pllegend reads these as parallel arrays, so every pass must add to all of them. The names
    // are pointers into the chart's own strings, which must stay unchanged until the call is over.
    std::vector<PLINT> opts, colours, styles, textColours;
    std::vector<PLFLT> widths;
    std::vector<const char*> names;
    for (const Chart::Line& line : chart.lines) {
        opts.push_back(PL_LEGEND_LINE);
        colours.push_back(colourIndex(line.colour));
        styles.push_back(line.dashed ? kDashes : kSolid);
        widths.push_back(2.0);
        textColours.push_back(kInk);
        names.push_back(line.name.c_str());
    }
    PLFLT w = 0, h = 0;
    PLINT position = chart.legendInside ? PL_POSITION_LEFT | PL_POSITION_TOP | PL_POSITION_INSIDE
                                        : PL_POSITION_RIGHT | PL_POSITION_OUTSIDE;
    pllegend(&w, &h, PL_LEGEND_BACKGROUND | PL_LEGEND_BOUNDING_BOX, position, 0.02, 0.02, 0.06,
             kBackground, kInk, kSolid, 0, 0, static_cast<PLINT>(names.size()), opts.data(), 1.0,
             0.8, 1.6, 0.0, textColours.data(), names.data(), nullptr, nullptr, nullptr, nullptr,
             colours.data(), styles.data(), widths.data(), nullptr, nullptr, nullptr, nullptr);
}

// PLplot asks on the terminal for a device it does not have; the run says so instead.
void needDevice(const char* device) {
    // plgFileDevs takes count as the room in the arrays and gives it back as the number of devices
    // it filled in.
    constexpr int kMostDevices = 64;
    const char* menu[kMostDevices];
    const char* names[kMostDevices];
    const char** menuAt = menu;
    const char** namesAt = names;
    int count = kMostDevices;
    plgFileDevs(&menuAt, &namesAt, &count);
    for (int i = 0; i < count; ++i) {
        if (std::string(names[i]) == device) return;
    }
    throw std::runtime_error(std::string("PLplot has no ") + device +
                             " device (install plplot-driver-cairo)");
}

void draw(const Chart& chart, const char* device, const std::filesystem::path& file) {
    needDevice(device);
    plsdev(device);
    plsfnam(file.string().c_str());
    plspage(0, 0, kWidth, kHeight, 0, 0);
    plscmap0n(static_cast<PLINT>(kPalette.size()));
    for (std::size_t i = 0; i < kPalette.size(); ++i)
        plscol0(static_cast<PLINT>(i), kPalette[i][0], kPalette[i][1], kPalette[i][2]);
    plinit();
    pladv(0);
    bool right = false;
    for (const Chart::Line& line : chart.lines) right = right || line.right;
    // These are fractions of the page. A legend outside takes the right-hand quarter, so the plot
    // ends at 0.76; with the legend inside it runs to 0.96, or to 0.88 when a second axis needs
    // room for its numbers and title.
    plvpor(0.1, chart.legendInside ? (right ? 0.88 : 0.96) : 0.76, 0.12, 0.88);
    plwind(chart.xMin, chart.xMax, chart.yMin, chart.yMax);
    // The guides come first so that the frame and the lines lie on top of them.
    plcol0(kGuide);
    pllsty(kDashes);
    for (double g : chart.guides) {
        PLFLT xs[2] = {chart.xMin, chart.xMax}, ys[2] = {g, g};
        plline(2, xs, ys);
    }
    pllsty(kSolid);
    plcol0(kInk);
    plwidth(1.0);
    // With a second axis the "c" is left out of the y options, so the right edge stays free for
    // the plbox call below to draw in its own scale.
    plbox("bcnst", 0.0, 0, right ? "bnstv" : "bcnstv", 0.0, 0);
    pllab(chart.xLabel.c_str(), chart.yLabel.c_str(), chart.title.c_str());
    for (const Chart::Line& line : chart.lines) {
        if (!line.right) drawLine(line);
    }
    if (right) {
        // This changes the scale but not the area. Anything drawn from here on is measured on the
        // right-hand axis, which is why the left-hand lines had to be finished before.
        plwind(chart.xMin, chart.xMax, chart.rightMin, chart.rightMax);
        plcol0(kInk);
        plwidth(1.0);
        plbox("", 0.0, 0, "cmstv", 0.0, 0);
        plmtex("r", 3.5, 0.5, 0.5, chart.rightLabel.c_str());
        for (const Chart::Line& line : chart.lines) {
            if (line.right) drawLine(line);
        }
    }
    legend(chart);
    plend();
    // The PLplot calls above return no status, so whether the file can be opened is the sign that
    // is checked.
    if (!std::ifstream(file)) throw std::runtime_error("PLplot did not write " + file.string());
}

}  // namespace

// The stem must have no dot in its last part, since replace_extension would drop what follows it:
// "v1.2" would become "v1.png".
void drawChart(const Chart& chart, const std::filesystem::path& stem) {
    std::filesystem::path png = stem, svg = stem;
    draw(chart, "pngcairo", png.replace_extension(".png"));
    draw(chart, "svgcairo", svg.replace_extension(".svg"));
}

}  // namespace pw
