// The linear-programming tool's scene on the common graphing screen: the side menu and the
// samples gallery on the tool's screen "lib_scene", four layer toggles, the region of the drawn
// lines (hatching under a mask, lattice dots), the vertices handed to the menu, and the target
// point with the objective's level line. The menu reaches it as its LinearHost.
#pragma once

#include "maths/qzMath/BaseScene.h"
#include "maths/qzMathLinear/model/Region.h"
#include "maths/qzMathLinear/view/LinearHost.h"
#include "maths/qzMathLinear/view/Settings.h"

#include <array>
#include <memory>
#include <vector>

namespace qzMath::control {
class DragObject;
class ToggleButton;
} // namespace qzMath::control

namespace qzMathLinear {

class Menu;
class Samples;

class LinearScene : public qzMath::BaseScene, public LinearHost {
public:
    LinearScene();
    ~LinearScene() override;
    std::string className() const override { return "LinearScene"; }

    void setFuncArr(const std::vector<LineRecord>& lines) override;
    void drawTarget() override;
    void showTip(const std::shared_ptr<rt::MovieClip>& tip, double x, double y) override;
    void closeTip(const std::shared_ptr<rt::MovieClip>& tip) override;

    // Back to the starting state: chart, toggles, menu, layers, target and no drawn lines.
    void reset();
    // The tool stores no settings.
    void saveSetting(const LinearSettings&) {}
    LinearSettings currentSettings() const;

    // Asks first (ResetWin) when the settings differ from those taken right after construction.
    void resetClickHandler() override;
    void zoomOutClickHandler() override;
    void zoomInClickHandler() override;
    void showMenu(bool show) override;

    const std::shared_ptr<Menu>& menu() const { return m_menu; }
    const std::shared_ptr<Samples>& samples() const { return m_samples; }
    const std::vector<LineRecord>& lines() const { return m_lines; }
    const std::shared_ptr<rt::MovieClip>& sceneUI() const { return m_sceneUI; }
    const std::shared_ptr<rt::MovieClip>& targetPoint() const { return m_targetPoint; }
    const std::shared_ptr<rt::Sprite>& targetLayer() const { return m_layers[kTarget]; }
    const std::shared_ptr<rt::Sprite>& areaLayer() const { return m_layers[kArea]; }
    const std::shared_ptr<rt::Sprite>& pointsLayer() const { return m_layers[kPoints]; }
    const std::shared_ptr<rt::Sprite>& areaMask() const { return m_areaMask; }
    const std::shared_ptr<rt::Sprite>& layer(int i) const { return m_layers[i]; }
    ChartView chartView() const;

    static constexpr int kArea = 0, kPoints = 1, kDir = 2, kEquation = 3, kTarget = 4;

protected:
    void construct() override;
    void drawChart() override;
    void addToStageHandler() override;
    void chartStartMoveHandler(rt::MouseEvent& event) override;
    void chartMoveHandler(rt::MouseEvent& event) override;
    void openFileClickHandler() override;
    void saveFileClickHandler() override;
    void helpClickHandler() override;

private:
    void fitLeftStrips();
    void buildLayers();
    void drawLines(const ChartView& view);
    void drawRegion(const std::vector<Vertex>& outline, const ChartView& view);
    void zoomKeepingTarget(bool enlarge);
    void placeTarget(double x, double y);

    std::shared_ptr<rt::MovieClip> m_sceneUI;
    std::shared_ptr<Menu> m_menu;
    std::shared_ptr<Samples> m_samples;
    std::array<std::shared_ptr<qzMath::control::ToggleButton>, 4> m_toggles;
    std::array<std::shared_ptr<rt::Sprite>, 5> m_layers;
    std::shared_ptr<rt::Sprite> m_areaMask;
    std::shared_ptr<rt::MovieClip> m_targetPoint;
    std::shared_ptr<qzMath::control::DragObject> m_drag;
    std::vector<LineRecord> m_lines;
    LinearSettings m_reference;
    double m_targetDx{0};
    double m_targetDy{0};
};

} // namespace qzMathLinear
