// The common screen of the graphing tools: the frame symbol "lib_common" (tool bar, left column,
// bottom bar) kept fitted to the stage, the chart under a mask filling the space right of the left
// column and above the bottom bar, and the tool bar's behaviour: zoom per axis, the wheel, panning
// by dragging the chart, reset, the side menu, copying or saving a picture of the chart, close. The
// tools derive their scenes from it and draw their graphs in drawChart().
#pragma once

#include "maths/AppLib/SceneBase.h"
#include "maths/qzMath/Chart.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace rt {
class Event;
class MouseEvent;
class MovieClip;
class BitmapData;
class Stage;
} // namespace rt

namespace qzMath {

namespace control {
class ResizeObj;
class ToggleButton;
} // namespace control

class BaseScene : public AppLib::SceneBase {
public:
    ~BaseScene() override;
    // Stops listening to the stage's resize and wheel notifications.
    void destroy() override;
    std::string className() const override { return "BaseScene"; }

    // Label intervals from the scales, Chart::draw(), then drawChart().
    void updateChartAll();
    // Both axes lit, both scales 1, origin at the chart area's centre; no redraw.
    virtual void resetClickHandler();
    // One zoom step: zoomOut enlarges the cells, zoomIn shrinks them.
    virtual void zoomOutClickHandler();
    virtual void zoomInClickHandler();
    virtual void showMenu(bool show);
    // The chart area alone, floor(W) x floor(H); none (and a debug line) under 1 point either way.
    std::shared_ptr<rt::BitmapData> chartPicture();
    void copyPhotoClickHandler();
    void savePhotoClickHandler();

    const std::shared_ptr<Chart>& chart() const { return _chart; }
    const std::shared_ptr<rt::MovieClip>& baseUI() const { return _baseUI; }
    const std::shared_ptr<rt::Sprite>& chartMask() const { return m_mask; }
    bool xSelected() const;
    bool ySelected() const;

protected:
    void construct() override;

    // The tool's graphs; the base draws nothing.
    virtual void drawChart() {}
    virtual void addToStageHandler();
    virtual void chartStartMoveHandler(rt::MouseEvent& event);
    virtual void chartMoveHandler(rt::MouseEvent& event);
    void chartEndHandler();
    void menuClickHandler();
    virtual void openFileClickHandler() {}
    virtual void saveFileClickHandler() {}
    virtual void helpClickHandler() {}
    // A window move in a desktop build; nothing on a tablet.
    void startDragNativeHandler() {}
    void mouseWheelHandler(rt::MouseEvent& event);
    void addResizeObj(const std::shared_ptr<rt::DisplayObject>& part, std::string expand, std::string align);
    // A part of the frame symbol (a debug line when it is missing).
    std::shared_ptr<rt::DisplayObject> part(const std::string& name) const;

    std::shared_ptr<rt::MovieClip> _baseUI;
    std::shared_ptr<rt::DisplayObject> _menuUI;
    std::string _saveFileName{"a"};
    std::shared_ptr<control::ToggleButton> _menuToggle;
    std::shared_ptr<control::ToggleButton> _openFileToggle;
    std::vector<std::shared_ptr<control::ResizeObj>> _resizeList;
    std::shared_ptr<Chart> _chart;
    std::shared_ptr<rt::Sprite> _tipSprite;

private:
    void onPartClick(const std::string& name, std::function<void()> handler);
    void resize();
    void fitMask(double stageWidth, double stageHeight);
    void zoom(bool enlarge);

    std::shared_ptr<control::ToggleButton> m_xToggle;
    std::shared_ptr<control::ToggleButton> m_yToggle;
    std::shared_ptr<rt::Sprite> m_mask;
    std::shared_ptr<rt::Sprite> m_background;
    double m_panStartX{0};
    double m_panStartY{0};
    double m_panZeroX{0};
    double m_panZeroY{0};
    std::vector<std::pair<double, double>> m_tipStart;
    std::weak_ptr<rt::Stage> m_listenedStage;
    std::uint64_t m_addedListener{0};
    std::uint64_t m_moveListener{0};
    std::uint64_t m_upListener{0};
};

} // namespace qzMath
