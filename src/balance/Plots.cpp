/*
 * Draws one chart into one PNG file per DrawChart call. Begin opens a new PLplot stream on the
 * file, the chart is drawn as bars if it has bar values and as lines otherwise, and plend1 closes
 * the stream and so completes the file. The helpers share PLplot's current stream instead of
 * passing a handle. Line style, character size and pen width live in that stream, so a helper that
 * changes one sets it back.
 */
#include "balance/Plots.h"

#include <plplot.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <limits>

namespace balance {

namespace {

constexpr const char* kDevice = "pngcairo";
constexpr int kWidth = 760;
constexpr int kHeight = 440;
// PLplot's colour map 0: 1 red, 3 green, 9 blue, 8 brown, 13 purple.
constexpr std::array<int, 5> kColours{9, 1, 3, 8, 13};

// Starts inverted, so the first Add sets both ends, and low > high still means that nothing was
// added.
struct Range {
  double low = std::numeric_limits<double>::max();
  double high = std::numeric_limits<double>::lowest();

  void Add(double value) {
    low = std::min(low, value);
    high = std::max(high, value);
  }
  // A little room around the data; a flat series still gets a height.
  void Pad(bool fromZero) {
    if (low > high) low = high = 0.0;
    if (fromZero) low = std::min(low, 0.0);
    // Values 0.2 to 0.7 drawn from zero give the axis 0 to 0.756. A flat 5 not drawn from zero has
    // no span, so its own size stands in and the axis runs from 4.6 to 5.4.
    const double span = high - low > 0.0 ? high - low : std::max(1.0, std::abs(high));
    high += span * 0.08;
    if (!fromZero) low -= span * 0.08;
  }
};

void Begin(const std::filesystem::path& png) {
  PLINT stream = 0;
  plmkstrm(&stream);
  // Device, file name, page size and background must be set before plinit, which opens the file
  // with them. Colour 15 becomes black because PLplot's default for it is white, invisible on this
  // background.
  plsdev(kDevice);
  plsfnam(png.string().c_str());
  plspage(0.0, 0.0, kWidth, kHeight, 0, 0);
  plscolbg(255, 255, 255);
  plscol0(15, 0, 0, 0);
  plinit();
  plcol0(15);
}

// Each mark's name sits just above its line, so the dashes do not strike it through.
void DrawMarks(const Chart& chart, double xLow, double xHigh, double ySpan) {
  pllsty(2);
  plschr(0.0, 0.8);
  for (const auto& [name, value] : chart.marks) {
    plcol0(8);
    const std::array<double, 2> x{xLow, xHigh};
    const std::array<double, 2> y{value, value};
    plline(2, x.data(), y.data());
    plptex(xLow + (xHigh - xLow) * 0.01, value + ySpan * 0.012, 1.0, 0.0, 0.0, name.c_str());
  }
  pllsty(1);
  plschr(0.0, 1.0);
}

void DrawLines(const Chart& chart) {
  Range x;
  Range y;
  for (const Series& s : chart.lines) {
    for (double v : s.x) x.Add(v);
    for (double v : s.y) y.Add(v);
  }
  // Marks count towards the height, so a price above the whole line stays in view.
  for (const auto& mark : chart.marks) y.Add(mark.second);
  x.Pad(false);
  y.Pad(true);
  plenv(x.low, x.high, y.low, y.high, 0, 2);
  pllab(chart.xLabel.c_str(), chart.yLabel.c_str(), chart.title.c_str());
  DrawMarks(chart, x.low, x.high, y.high - y.low);
  for (std::size_t i = 0; i < chart.lines.size(); ++i) {
    const Series& s = chart.lines[i];
    const auto n = static_cast<PLINT>(std::min(s.x.size(), s.y.size()));
    plcol0(kColours[i % kColours.size()]);
    plwidth(2.0);
    plline(n, s.x.data(), s.y.data());
    plpoin(n, s.x.data(), s.y.data(), 17);
    plwidth(1.0);
    // A key in the series' colour, one line each under the top edge.
    plmtex("t", -1.5 - 1.3 * static_cast<double>(i), 0.98, 1.0, s.label.c_str());
  }
}

void DrawBars(const Chart& chart) {
  Range y;
  for (double v : chart.barValues) y.Add(v);
  for (const auto& mark : chart.marks) y.Add(mark.second);
  y.Pad(true);
  const auto count = static_cast<double>(chart.barValues.size());
  // The -2 draws no box, leaving plbox to draw one without numbers along the bottom, where the bar
  // names go.
  plenv(-0.5, count - 0.5, y.low, y.high, 0, -2);
  plbox("bc", 0.0, 0, "bcgnstv", 0.0, 0);
  pllab(chart.xLabel.c_str(), chart.yLabel.c_str(), chart.title.c_str());
  for (std::size_t i = 0; i < chart.barValues.size(); ++i) {
    const double left = static_cast<double>(i) - 0.35;
    const double right = static_cast<double>(i) + 0.35;
    const std::array<double, 4> bx{left, left, right, right};
    const std::array<double, 4> by{0.0, chart.barValues[i], chart.barValues[i], 0.0};
    plcol0(kColours[0]);
    plfill(4, bx.data(), by.data());
    plcol0(15);
    plline(4, bx.data(), by.data());
    // plmtex wants a fraction of the axis, not a chart position: bar 1 of 4 sits at 1.5 / 4 =
    // 0.375.
    const double at = (static_cast<double>(i) + 0.5) / count;
    plmtex("b", 1.5, at, 0.5, i < chart.barNames.size() ? chart.barNames[i].c_str() : "");
  }
  DrawMarks(chart, -0.5, count - 0.5, y.high - y.low);
}

}  // namespace

bool CanPlot() {
  // PLplot fills arrays the caller sizes.
  std::array<const char*, 128> menuSpace{};
  std::array<const char*, 128> nameSpace{};
  const char** menus = menuSpace.data();
  const char** names = nameSpace.data();
  int count = static_cast<int>(nameSpace.size());
  // `count` goes in as the room in the arrays and comes back as the number of devices found.
  plgDevs(&menus, &names, &count);
  const bool found = std::any_of(names, names + count,
                                 [](const char* name) { return std::strcmp(name, kDevice) == 0; });
  return found;
}

void DrawChart(const Chart& chart, const std::filesystem::path& png) {
  Begin(png);
  if (chart.barValues.empty()) {
    DrawLines(chart);
  } else {
    DrawBars(chart);
  }
  plend1();
}

}  // namespace balance
