// The equal-loudness document: sixteen tone points on a chart, each with its value box and looping
// tone; the reference point is set first, check frees the others, a point held still for 2 s can be
// dropped on the bin, plot draws the line through the points, clear takes it away, reset starts over.
#pragma once

#include "physics/qzPhysicsBookE4Sim2_2/model/Edition.h"
#include "physics/qzPhysicsBookE4Sim2_2/model/Loudness.h"
#include "physics/qzPhysicsUI/QZPhysicsBaseWindow.h"
#include "physics/qzPhysicsUI/SoundControl.h"
#include "runtime/core/Point.h"
#include "runtime/core/Timer.h"
#include "runtime/display/MouseEvent.h"
#include "runtime/display/Sprite.h"

#include <memory>
#include <vector>

namespace qzPhysicsBookE4Sim2_2 {

class AbleButton;
class DragPoint;
class ValueBox;

class Main : public qzPhysicsUI::QZPhysicsBaseWindow {
public:
    explicit Main(Edition edition) : m_edition(edition) {}

    using QZPhysicsBaseWindow::init;
    void init() override;
    void reset() override;

    bool dragSoundMode() const { return isDragSoundMode; }
    bool checkPoints() const { return isCheckPoints; }
    const DragPoint* pressedPoint() const { return currentDragPoint.get(); }
    bool holdPending() const { return holdPointTimer.pending(); }
    const qzPhysicsUI::SoundControl* tone(unsigned i) const {
        return i < soundArray.size() ? soundArray[i].get() : nullptr;
    }

    std::string className() const override { return "Main"; }

protected:
    void construct() override;

private:
    void build();
    void applyLook(Screen screen);
    void check();
    void plot();
    void clear();
    void plotTest();
    void startHold();
    void stopListening();
    // Ends the press under way: drag, stage listeners, hold and tone; the point stays where it is.
    void endPress();
    bool overBin(const DragPoint& point) const;
    ValueBox* boxOf(const DragPoint& point) const;
    qzPhysicsUI::SoundControl* toneOf(const DragPoint& point) const;

    void onPointDownHandler(rt::MouseEvent& e);
    void onStageMoveHandler(rt::MouseEvent& e);
    void onStageUpHandler(rt::MouseEvent& e);
    void onHoldPointTimerHandler();
    void onClickHandler(rt::MouseEvent& e);

    const Edition m_edition;

    std::vector<std::shared_ptr<DragPoint>> pointArray;
    std::vector<std::shared_ptr<ValueBox>> valueBoxArray;
    std::vector<std::unique_ptr<qzPhysicsUI::SoundControl>> soundArray;
    rt::Delay holdPointTimer;
    std::shared_ptr<DragPoint> currentDragPoint;
    bool isDragSoundMode{true};
    bool isCheckPoints{false};
    rt::Point lastDragPosition;
    unsigned lastValue{0};
    bool isInit{false};
    // Where the pressed point stood at the press or the last move; a move away restarts the hold.
    rt::Point m_holdPosition;
    // The stage whose moves and releases the document listens to during a press; it outlives a
    // removal of the document, whose stage() is then gone.
    std::weak_ptr<rt::EventDispatcher> m_listenedStage;
    bool m_listensToMoves{false};

    std::shared_ptr<AbleButton> checkButton;
    std::shared_ptr<AbleButton> plotButton;
    std::shared_ptr<rt::DisplayObject> clearButton;
    std::shared_ptr<rt::MovieClip> removeSmybol;
    std::shared_ptr<rt::MovieClip> instruction;
    std::shared_ptr<rt::Sprite> lineContainer;
    std::shared_ptr<rt::MovieClip> screenSwitch;
};

} // namespace qzPhysicsBookE4Sim2_2
