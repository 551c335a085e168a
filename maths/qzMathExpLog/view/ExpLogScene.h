// The exponential and logarithmic graphs tool on the common graphing screen: y = a^x or
// y = log_a x for the base typed in the side menu, and up to two copies of it transformed by their
// own k, each in its own colour, with a value tip per curve dragged along it.
#pragma once

#include "maths/qzMath/BaseScene.h"
#include "maths/qzMathExpLog/model/Curves.h"

#include <array>
#include <cstdint>
#include <memory>

namespace rt {
class MovieClip;
}

namespace qzMath::control {
class CheckBox;
class DownList;
class Tip;
class ToggleButton;
} // namespace qzMath::control

namespace qzMathExpLog {

class NumberText;

class ExpLogScene : public qzMath::BaseScene {
public:
    static constexpr int CURVES = 3;
    static constexpr std::array<std::uint32_t, CURVES> COLOURS{0x808284, 0x103DA3, 0xA32B10};

    std::string className() const override { return "ExpLogScene"; }

    void resetClickHandler() override;
    void zoomInClickHandler() override;
    void zoomOutClickHandler() override;

    // Curve n (0 to 2) as it is drawn now: the chosen function, its transformation and committed k.
    Curve getOptions(int n) const;
    // The committed base a.
    double base() const;
    bool curveShown(int n) const;
    // The chart's size, origin and cell as the drawing reads them.
    ChartView chartView() const;

    const std::shared_ptr<NumberText>& field(int n) const { return m_fields[n]; }
    const std::shared_ptr<qzMath::control::CheckBox>& checkBox(int n) const { return m_checks[n]; }
    const std::shared_ptr<qzMath::control::DownList>& downList(int n) const { return m_lists[n]; }
    const std::shared_ptr<qzMath::control::Tip>& tip(int n) const { return m_tips[n]; }
    const std::shared_ptr<qzMath::control::ToggleButton>& tipToggle() const { return m_tipToggle; }
    const std::shared_ptr<rt::MovieClip>& sceneUI() const { return m_ui; }

protected:
    void construct() override;
    void drawChart() override;

private:
    // A part of "lib_scene" or of its menu (a debug line and an exception naming it when missing).
    template <class T>
    std::shared_ptr<T> scenePart(const std::shared_ptr<rt::MovieClip>& from, const std::string& name);
    void fitSidePanels();
    void buildTips();
    void listen();
    void draw(std::uint32_t colour, const Curve& curve);
    void setTip(int n, double px);
    void placeAllTips(double px);
    double tipUnitX(int n) const;
    // The common zoom step (enlarging the cells or shrinking them), each tip kept at its x in chart units.
    void zoomKeepingTips(bool enlarge);

    void checkboxChangeHandler();
    void downlistChangeHandler(int n);
    void textChangeHandler(int n);
    void errorHandler(int n);
    void tipHandler(int n);
    void icon1Handler();

    std::shared_ptr<rt::MovieClip> m_ui;
    std::array<std::shared_ptr<NumberText>, CURVES> m_fields;
    std::array<std::shared_ptr<qzMath::control::CheckBox>, CURVES> m_checks;
    std::array<std::shared_ptr<qzMath::control::DownList>, CURVES> m_lists;
    std::array<std::shared_ptr<qzMath::control::Tip>, CURVES> m_tips;
    std::shared_ptr<qzMath::control::ToggleButton> m_tipToggle;
};

} // namespace qzMathExpLog
