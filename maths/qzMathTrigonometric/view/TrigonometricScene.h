// The trigonometric graphs tool's scene on the common graphing screen: y = sin x, cos x or tan x in
// degrees (curve 1) and up to two copies of it shifted or stretched by a whole number k (curves 2
// and 3), each in its own colour, with a value tip per curve that is dragged along it. The chart
// counts 45° per cell along x and 0.5 per cell along y.
#pragma once

#include "maths/qzMath/BaseScene.h"
#include "maths/qzMathTrigonometric/model/Curve.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace rt {
class MovieClip;
class TextField;
} // namespace rt

namespace qzMath::control {
class CheckBox;
class DownList;
class Tip;
class ToggleButton;
} // namespace qzMath::control

namespace qzMathTrigonometric {

class NumberText;

class TrigonometricScene : public qzMath::BaseScene {
public:
    static constexpr int CURVES = 3;
    // Line and tip-text colours of curves 1 to 3.
    static constexpr std::array<std::uint32_t, CURVES> COLOURS{0x808284, 0x103DA3, 0xA32B10};

    std::string className() const override { return "TrigonometricScene"; }

    // Both axes lit at scale 1, origin centred, sine alone with its transformed copies off and their
    // k back to 0 on y = f(x) + k, tips off and back at x = 0.
    void resetClickHandler() override;
    // The common zoom step; each tip stays at its angle.
    void zoomOutClickHandler() override;
    void zoomInClickHandler() override;

    // What curve n (0 to 2) draws now: the function of the first list, and for curves 2 and 3 the
    // chosen transformation with the k last committed in its field.
    Curve curve(int n) const;
    bool curveShown(int n) const;
    ChartView chartView() const;

    const std::shared_ptr<rt::MovieClip>& ui() const { return m_ui; }
    const std::shared_ptr<qzMath::control::CheckBox>& checkBox(int n) const { return m_checkBoxes[n]; }
    const std::shared_ptr<qzMath::control::DownList>& list(int n) const { return m_lists[n]; }
    // The k field of curve 2 (n = 1) or 3 (n = 2).
    const std::shared_ptr<NumberText>& kField(int n) const { return m_kFields[n - 1]; }
    const std::shared_ptr<qzMath::control::Tip>& tip(int n) const { return m_tips[n]; }
    const std::shared_ptr<qzMath::control::ToggleButton>& tipToggle() const { return m_tipToggle; }

protected:
    void construct() override;
    // Curve 1, then curves 2 and 3 where ticked, into the chart's curve layer.
    void drawChart() override;

private:
    std::shared_ptr<rt::MovieClip> menuPart(const std::string& name) const;
    void fitLeftStrips();
    void buildCurve(int n);
    void transformationChanged(int n);
    void showKSettings(int n);
    // drawChart, the tips' visibility, each tip placed again where it stands.
    void redraw();
    void showTips();
    void placeTip(int n, double px);
    void zoomKeepingTips(bool enlarge);

    std::shared_ptr<rt::MovieClip> m_ui;
    std::shared_ptr<rt::MovieClip> m_menu;
    std::array<std::shared_ptr<qzMath::control::CheckBox>, CURVES> m_checkBoxes;
    std::array<std::shared_ptr<qzMath::control::DownList>, CURVES> m_lists;
    std::array<std::shared_ptr<NumberText>, CURVES - 1> m_kFields;
    std::array<std::shared_ptr<qzMath::control::Tip>, CURVES> m_tips;
    std::array<std::shared_ptr<rt::TextField>, CURVES> m_tipTexts;
    std::shared_ptr<qzMath::control::ToggleButton> m_tipToggle;
    std::vector<PathPoint> m_samples;
    std::vector<PathPoint> m_path;
};

} // namespace qzMathTrigonometric
