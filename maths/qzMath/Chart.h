// The coordinate plane every graphing tool draws on: a white area with a square-cell grid, two axes
// with arrow heads and letters, and numbered ticks. Its zoom and pan state is class-level (one copy
// per tool bundle); every tool converts values with the rule in ChartMath.h. The visible size is
// that of the mask the screen gives it; draw() reads it every time.
#pragma once

#include "runtime/display/Sprite.h"

#include <memory>
#include <string>

namespace rt {
class MovieClip;
class TextField;
} // namespace rt

namespace qzMath {

class Chart : public rt::Sprite {
public:
    static double SCALE_X;
    static double SCALE_Y;
    static double REAL_CELL_WIDTH;
    static double REAL_CELL_HEIGHT;
    static int SCALE_X_INTERVAL;
    static int SCALE_Y_INTERVAL;
    static double SCALE_X_VALUE;
    static double SCALE_Y_VALUE;
    static std::string X_UNIT;
    static std::string Y_UNIT;
    static double ZERO_X;
    static double ZERO_Y;

    // The family of the axis letters' face, as the tool's library registers it.
    static constexpr const char* LETTER_FACE = "CNewCentury Semibold";

    // Recomputes the cell size from the scales; call after every change of a scale.
    static void resetCell();
    // Every class-level field back to its start value (tests).
    static void resetForTests();

    // Call once the chart is shared: builds the layers and the two arrow heads (from the tool's
    // library); draws nothing.
    void build();
    // Redraws background, grid, labels and axes for the current state and mask size.
    void draw();

    const std::shared_ptr<rt::Sprite>& mainSprite() const { return m_main; }
    const std::shared_ptr<rt::Sprite>& tipSprite() const { return m_tip; }
    const std::shared_ptr<rt::Sprite>& gridLayer() const { return m_grid; }
    const std::shared_ptr<rt::Sprite>& axisLayer() const { return m_axis; }
    const std::shared_ptr<rt::Sprite>& labelLayer() const { return m_label; }
    const std::shared_ptr<rt::MovieClip>& xArrow() const { return m_xArrow; }
    const std::shared_ptr<rt::MovieClip>& yArrow() const { return m_yArrow; }
    std::string className() const override { return "Chart"; }

private:
    void drawGrid(double width, double height);
    void drawXLabels(double width, double height);
    void drawYLabels(double width, double height);
    void drawAxes(double width, double height);
    // A number of the label layer.
    std::shared_ptr<rt::TextField> addNumber(const std::string& text);

    std::shared_ptr<rt::Sprite> m_grid;
    std::shared_ptr<rt::Sprite> m_axis;
    std::shared_ptr<rt::Sprite> m_label;
    std::shared_ptr<rt::Sprite> m_arrows;
    std::shared_ptr<rt::Sprite> m_main;
    std::shared_ptr<rt::Sprite> m_tip;
    std::shared_ptr<rt::MovieClip> m_xArrow;
    std::shared_ptr<rt::MovieClip> m_yArrow;
};

} // namespace qzMath
