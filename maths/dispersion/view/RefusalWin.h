// The dialogs that refuse an operation's value: a value of 0 ("lib_cannotWin"), a subtraction
// below a set's minimum ("lib_negativeWin"), a division leaving a fraction in the stem chart
// ("lib_decimalWin"). ok puts the refused value back in its group, then closes.
#pragma once

#include "maths/dispersion/model/MenuOptions.h"
#include "maths/qzMath/BaseWin.h"

#include <memory>

namespace dispersion {

class RadioGroup2;

class RefusalWin : public qzMath::BaseWin {
public:
    RefusalWin(const std::string& symbol, std::weak_ptr<RadioGroup2> group)
        : BaseWin(symbol, true), _group(std::move(group)) {}

protected:
    void construct() override;

private:
    std::weak_ptr<RadioGroup2> _group;
};

class CannotWin : public RefusalWin {
public:
    explicit CannotWin(std::weak_ptr<RadioGroup2> group) : RefusalWin("lib_cannotWin", std::move(group)) {}
    std::string className() const override { return "CannotWin"; }
};

class NegativeWin : public RefusalWin {
public:
    explicit NegativeWin(std::weak_ptr<RadioGroup2> group)
        : RefusalWin("lib_negativeWin", std::move(group)) {}
    std::string className() const override { return "NegativeWin"; }
};

class DecimalWin : public RefusalWin {
public:
    explicit DecimalWin(std::weak_ptr<RadioGroup2> group) : RefusalWin("lib_decimalWin", std::move(group)) {}
    std::string className() const override { return "DecimalWin"; }
};

// The dialog of the refusal (none for Refusal::None), for the group.
std::shared_ptr<qzMath::BaseWin> refusalWin(Refusal refusal, std::weak_ptr<RadioGroup2> group);

} // namespace dispersion
