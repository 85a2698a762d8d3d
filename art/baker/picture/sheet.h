#pragma once

#include <string>
#include <vector>

#include "baker/picture/studio.h"

namespace baker {

/// A contact sheet: captioned pictures in rows, as many rows as they need.
class Sheet {
public:
    Sheet(int columns, int cellWidth, int cellHeight)
        : _columns(columns), _cellWidth(cellWidth), _cellHeight(cellHeight) {}

    void Add(const Model& model, const View& view, const std::string& caption);
    void Add(const Image& picture, const std::string& caption);
    std::string Png() const;

private:
    int _columns;
    int _cellWidth;
    int _cellHeight;
    std::vector<Image> _cells;
};

}  // namespace baker
