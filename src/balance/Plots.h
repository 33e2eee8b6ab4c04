#pragma once
// The report's charts, drawn by PLplot's cairo driver into PNG files: lines over the
// tournament numbers, or bars over named groups.

#include <filesystem>
#include <string>
#include <vector>

namespace balance {

struct Series {
  std::string label;
  std::vector<double> x;
  std::vector<double> y;
};

struct Chart {
  std::string title;
  std::string xLabel;
  std::string yLabel;
  std::vector<Series> lines;  // drawn with points, a colour each
  // Instead of lines: one bar per name.
  std::vector<std::string> barNames;
  std::vector<double> barValues;
  // Dashed horizontal marks with a name each (prices, limits).
  std::vector<std::pair<std::string, double>> marks;
};

// Whether PLplot has its PNG cairo driver here.
bool CanPlot();
// Draws `chart` into `png`; the caller checks CanPlot first.
void DrawChart(const Chart& chart, const std::filesystem::path& png);

}  // namespace balance
