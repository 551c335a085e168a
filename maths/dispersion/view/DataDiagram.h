// The data view: three columns of 100 cells (A, B, C) behind an 888-point window, each column with
// its row-number strip and its own scroll offset; the rubber band, the selection moves, sort,
// random fill and the snapshot, on the worksheet model.
#pragma once

#include "maths/dispersion/model/Worksheet.h"
#include "maths/dispersion/view/Diagram.h"
#include "maths/dispersion/view/Grid.h"

#include <array>
#include <memory>
#include <optional>
#include <vector>

namespace rt {
class DisplayObjectContainer;
class MouseEvent;
class Shape;
class Sprite;
struct Point;
} // namespace rt

namespace dispersion {

class DataDiagram : public Diagram {
public:
    explicit DataDiagram(std::shared_ptr<rt::MovieClip> ui);
    ~DataDiagram() override;

    // A snapshot, or none (the dialog opened on the scene) when a column holds 1 to 3 values.
    std::optional<DataSet> getData(bool selectedOnly);
    void sort();
    void gen(int sets, int count, int low, int high);
    void select(Move direction);
    void select(const Grid& target);
    void clear();

    // The cell's committed text (see committedCellText); a refused text shows the last one again.
    void commit(CellAt at, const std::string& text);
    // Delete on the focused cell.
    void empty(CellAt at);

    const Worksheet& sheet() const { return _sheet; }
    Grid& grid(CellAt at) { return *_gridList[at.column][at.row]; }
    double windowHeight() const { return _windowHeight; }
    double offset(std::size_t column) const;
    void scrollTo(std::size_t column, double y);
    // Selects the cells whose bounds meet the rectangle between two stage points.
    void band(double x1, double y1, double x2, double y2);

private:
    void show();
    void onPress(rt::MouseEvent& e);
    void onMove(rt::MouseEvent& e);
    void onRelease(rt::MouseEvent& e);
    void onWheel(rt::MouseEvent& e);

    std::shared_ptr<rt::DisplayObjectContainer> _container;
    std::shared_ptr<rt::Shape> _window;
    std::array<std::shared_ptr<rt::Sprite>, kColumns> _columns;
    std::array<std::shared_ptr<rt::Sprite>, kColumns> _strips;
    double _windowHeight = 0;
    double _cellWidth = 0;
    std::optional<std::size_t> _curLeft;
    double _colPos = 0;
    double _stagePos = 0;
    std::optional<std::pair<double, double>> _dragPos;
    Worksheet _sheet;
    std::array<std::vector<std::unique_ptr<Grid>>, kColumns> _gridList;
};

} // namespace dispersion
