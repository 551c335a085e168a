// The debug overlay that a debug G::init puts over the whole tool: a header row of glyph buttons,
// a log panel, a watch panel (names and live values of watched properties) and the frame-rate and
// memory monitor. It is laid out for G's design size and does not follow the stage's size; only
// the header buttons take the pointer.
#pragma once

#include "maths/AppLib/DebugOverlay.h"
#include "maths/AppLib/DebuggerButton.h"
#include "maths/AppLib/DebuggerLayout.h"
#include "maths/AppLib/DebuggerWatchList.h"

#include <array>
#include <memory>
#include <string>

namespace rt {
class FrameRateMonitor;
class TextField;
} // namespace rt

namespace AppLib {

class Debugger : public DebugOverlay {
public:
    // The header buttons from left to right.
    enum Button {
        COPY,
        CLEAR,
        TOP,
        BOTTOM,
        AT_BOTTOM,
        TYPE1,
        TYPE2,
        TYPE3,
        ADD,
        REDUCE,
        STATS,
        BUTTON_COUNT
    };

    static std::shared_ptr<Debugger> create();

    void update() override;
    void addLog(const std::string& text) override;
    void clearLog() override;
    void addWatch(const std::shared_ptr<rt::EventDispatcher>& object, const std::string& property,
                  std::function<std::string()> value, const std::string& displayName) override;
    void removeWatch(const rt::EventDispatcher& object, const std::string& property) override;
    void clearWatch() override;

    int showType() const { return m_showType; }
    // The panels' share of the free height, in tenths.
    int shareTenths() const { return m_shareTenths; }
    bool atBottom() const { return m_atBottom; }
    const debugger::WatchList& watchList() const { return m_watchList; }

    const std::shared_ptr<debugger::DebuggerButton>& button(Button which) const { return m_buttons[which]; }
    const std::shared_ptr<rt::Sprite>& header() const { return m_header; }
    const std::shared_ptr<rt::Sprite>& logPanel() const { return m_logPanel; }
    const std::shared_ptr<rt::Sprite>& watchPanel() const { return m_watchPanel; }
    const std::shared_ptr<rt::TextField>& logField() const { return m_logText; }
    const std::shared_ptr<rt::TextField>& watchNames() const { return m_watchNames; }
    const std::shared_ptr<rt::TextField>& watchValues() const { return m_watchValues; }
    const std::shared_ptr<rt::FrameRateMonitor>& monitor() const { return m_monitor; }

    std::string className() const override { return "Debugger"; }

private:
    void build();
    void buildHeader();
    void buildPanels();
    void press(Button which);
    void setShowType(int type);
    void resetLog();
    void resetWatch();
    void scrollLogToEnd();

    std::array<std::shared_ptr<debugger::DebuggerButton>, BUTTON_COUNT> m_buttons;
    std::shared_ptr<rt::Sprite> m_header;
    std::shared_ptr<rt::Sprite> m_logPanel;
    std::shared_ptr<rt::Sprite> m_watchPanel;
    std::shared_ptr<rt::TextField> m_logText;
    std::shared_ptr<rt::TextField> m_watchNames;
    std::shared_ptr<rt::TextField> m_watchValues;
    std::shared_ptr<rt::FrameRateMonitor> m_monitor;
    debugger::WatchList m_watchList;
    int m_showType{1};
    int m_shareTenths{debugger::START_SHARE_TENTHS};
    bool m_atBottom{true};
};

} // namespace AppLib
