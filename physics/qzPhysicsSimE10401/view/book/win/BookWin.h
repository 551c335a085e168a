// The parallax screen: an eye dragged along its track looks at a near object in front of a wide
// background, which shifts the more the nearer the object stands. Built from the layout symbol.
#pragma once

#include "physics/qzPhysicsSimE10401/view/SelectButtonGroup.h"
#include "physics/qzPhysicsSimE10401/view/book/ResourceManager.h"
#include "physics/qzPhysicsSimE10401/view/common/CommonWin.h"
#include "physics/qzPhysicsSimE10401/view/common/Config.h"
#include "physics/qzPhysicsUI/HScrollBar.h"
#include "runtime/display/Sprite.h"

#include <memory>
#include <string>

namespace qzPhysicsSimE10401 {

class BookWin : public CommonWin {
public:
    // The layout from config.prefixClass + "lib_layout", shown in config.ROOT_CONTAINER.
    BookWin(const Config& config, ResourceManager& resources);
    ~BookWin() override;

    // Forest and finger, distance 4, the eye centred and upright.
    void _init();

    void setBackground(const std::string& key);
    void setObject(const std::string& key);
    // The object's scale and place for the slider's distance, then the background's x.
    void changeDistance();
    // The background's x for the eye's place and the distance.
    void placeBackground();
    // The eye at the pointer's x on the design area, held on the track and turned to match.
    void moveEyeTo(double x);

    double areaWidth() const { return _areaWidth; }
    const std::shared_ptr<rt::MovieClip>& curBg() const { return _curBg; }
    const std::shared_ptr<rt::MovieClip>& curObject() const { return _curObject; }

private:
    void startState();
    void onChange(rt::Event& e);
    void onEyeDown(rt::Event& e);
    void stopDrag();

    ResourceManager& m_resources;
    std::shared_ptr<qzPhysicsUI::SelectButton> _cityUI, _forestUI, _gridUI, _fingerUI, _pencilUI;
    std::shared_ptr<qzPhysicsUI::HScrollBar> _position1UI;
    std::shared_ptr<rt::DisplayObject> _lineUI, _eyeUI;
    std::shared_ptr<rt::MovieClip> _areaUI;
    double _areaWidth{0};
    std::shared_ptr<rt::Sprite> _bgUI, _objectUI;
    std::shared_ptr<rt::MovieClip> _curBg, _curObject;
    std::unique_ptr<SelectButtonGroup> _group1UI, _group2UI;
    rt::ListenerOwner m_listening;
    rt::ListenerOwner m_dragging;
    std::weak_ptr<rt::EventDispatcher> m_dragStage;
};

} // namespace qzPhysicsSimE10401
