// The statistics screen's own dialogs: the introduction of the data view ("lib_introWin") and the
// help of the charts ("lib_helpWin"), each closed by its close part, and the new-worksheet
// question ("lib_newWin"): yes starts a new worksheet on the current scene, no closes.
#pragma once

#include "maths/qzMath/BaseWin.h"

namespace dispersion {

class InfoWin : public qzMath::BaseWin {
public:
    explicit InfoWin(std::string symbol) : BaseWin(std::move(symbol), true) {}

protected:
    void construct() override;
};

class IntroWin : public InfoWin {
public:
    IntroWin() : InfoWin("lib_introWin") {}
    std::string className() const override { return "IntroWin"; }
};

class HelpWin : public InfoWin {
public:
    HelpWin() : InfoWin("lib_helpWin") {}
    std::string className() const override { return "HelpWin"; }
};

class NewWin : public qzMath::BaseWin {
public:
    NewWin() : BaseWin("lib_newWin", true) {}
    std::string className() const override { return "NewWin"; }

protected:
    void construct() override;
};

} // namespace dispersion
