#pragma once

#include <string>

#include "platform/render/bitmap.h"

namespace Marrowvale {

/// Labelled pictures in a grid, written as NAME-1.png, NAME-2.png and so on as the pages fill.
class ContactSheet {
public:
    ContactSheet(std::string path, int cell_size);

    int CellSize() const { return cell_size; }
    void Add(const Bitmap& picture, const std::string& label);
    /// Writes the last page, and says whether every page could be written.
    bool Finish();

private:
    void WritePage();

    std::string path;
    int cell_size;
    int columns;
    int rows;
    Bitmap page;
    int cells = 0;
    int pages = 0;
    bool failed = false;
};

}  // namespace Marrowvale
