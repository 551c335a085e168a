// The record controls of the listen-again panel: per bubble a record button and a stop button over
// one recorder, a 20 s limit on a capture, and the buttons' enabled and shown states.
#pragma once

#include "games/qzWhatDoTheySay/record/Record.h"
#include "runtime/core/Clock.h"
#include "runtime/core/ListenerOwner.h"

#include <array>
#include <memory>

namespace rt {
class DisplayObject;
class DisplayObjectContainer;
class MovieClip;
} // namespace rt

namespace qzWhatDoTheySay {

class RecordControls : public rt::ListenerOwner {
public:
    static constexpr double kLimitMs = 20000;
    static constexpr double kDisabledAlpha = 0.5;

    // Finds hintMc and the bubbles questionMc1 and questionMc2 (each with clowMc, playBtn, recodeBtn
    // and stoprecodeBtn) in the panel and sets the opening state: hint, record and stop buttons
    // hidden, stop buttons disabled. A missing part gives a debug line and is left out.
    RecordControls(const std::shared_ptr<rt::DisplayObjectContainer>& panel,
                   std::shared_ptr<rt::MovieClip> speakingClip);
    ~RecordControls() override;
    RecordControls(const RecordControls&) = delete;
    RecordControls& operator=(const RecordControls&) = delete;

    // Stops both recorders' capture and playback and cancels the time limit: for leaving the panel.
    void stopAll();

    bool limitPending() const { return m_limit != 0; }
    // The recorder of bubble 1 or 2, made by its first recording (null before).
    std::shared_ptr<Record> recorder(int bubble) const;

    // A button off: no pointer input (so no action) and drawn at half opacity; on: the reverse.
    static void setButtonEnabled(rt::DisplayObject& button, bool on);
    static bool takesInput(const rt::DisplayObject& button);

private:
    struct Bubble {
        std::shared_ptr<rt::DisplayObject> clowMc;
        std::shared_ptr<rt::DisplayObject> playBtn;
        std::shared_ptr<rt::DisplayObject> recodeBtn;
        std::shared_ptr<rt::DisplayObject> stoprecodeBtn;
        std::shared_ptr<Record> recordObj;
    };

    void pressRecord(std::size_t b);
    void pressStop(std::size_t b);
    void limitReached();
    void playbackEnded();
    // Play buttons of bubbles with a recorder on, stop buttons off and hidden, record buttons on and shown.
    void showRecordButtons();
    void setClowInput(bool on);
    void cancelLimit();

    rt::Clock& m_clock;
    std::shared_ptr<rt::DisplayObject> m_hintMc;
    std::shared_ptr<rt::MovieClip> m_speakingClip;
    std::array<Bubble, 2> m_bubbles;
    rt::TaskId m_limit{0};
};

} // namespace qzWhatDoTheySay
