// The base of every dialog of the maths tools: the symbol named through Config.getClassname,
// centred on the stage over a backdrop as large as the stage that takes every press outside it.
// A part "close" is moved 40 left and 10 up and scaled by 3 (easy to hit on a tablet); the dialog
// that has one wires it. Made with AppLib::makeWin<T>(); a dialog wires its parts in construct()
// after BaseWin::construct() built the symbol.
#pragma once

#include "maths/AppLib/WinBase.h"

#include <functional>
#include <memory>
#include <string>

namespace rt {
class MovieClip;
class Event;
} // namespace rt

namespace qzMath {

class BaseWin : public AppLib::WinBase {
public:
    explicit BaseWin(std::string baseName, bool flag = false)
        : AppLib::WinBase(false), m_baseName(std::move(baseName)), m_flag(flag) {}
    std::string className() const override { return "BaseWin"; }

    const std::shared_ptr<rt::MovieClip>& ui() const { return _ui; }

protected:
    // Builds the symbol; throws std::runtime_error naming the asset when the library holds none.
    void construct() override;
    // Calls the handler on clicks of the named part of _ui; a debug line when there is no such part.
    void onPartClick(const std::string& part, std::function<void()> handler);

    std::shared_ptr<rt::MovieClip> _ui;

private:
    std::string m_baseName;
    bool m_flag;
};

} // namespace qzMath
