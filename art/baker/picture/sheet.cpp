/*
 * Pastes captioned cells into a grid. Add paints a cell at once, while Png works out the rows
 * afresh, so pictures can still be added after it was called.
 */
#include "baker/picture/sheet.h"

namespace baker {
namespace {

constexpr vec4 PAPER{1.0f, 0.97f, 0.93f, 1};
constexpr vec4 BACKDROP{0.74f, 0.88f, 0.97f, 1};
constexpr vec3 INK{0.15f, 0.13f, 0.29f};
constexpr int MARGIN = 4;

}  // namespace

void Sheet::Add(const Model& model, const View& view, const std::string& caption) {
    Add(Photograph(model, view, _cellWidth, _cellHeight), caption);
}

void Sheet::Add(const Image& picture, const std::string& caption) {
    // One pixel short each way, so the paper shows as a line between cells.
    Image& cell = _cells.emplace_back(_cellWidth - 1, _cellHeight - 1, BACKDROP);
    cell.Overlay(picture, (_cellWidth - picture.Width()) / 2, (_cellHeight - picture.Height()) / 2);
    cell.Caption(caption, MARGIN, MARGIN, INK);
}

std::string Sheet::Png() const {
    const int count = static_cast<int>(_cells.size());
    // Seven cells in six columns give (7 + 5) / 6 = 2 rows; an empty sheet still gets one.
    const int rows = std::max(1, (count + _columns - 1) / _columns);
    Image sheet(_columns * _cellWidth, rows * _cellHeight, PAPER);
    for (int i = 0; i < count; ++i) sheet.Overlay(_cells[i], i % _columns * _cellWidth, i / _columns * _cellHeight);
    return sheet.Png();
}

}  // namespace baker
