// The dialog opened when a k field refuses 0 as a multiplier: its text comes with the asset; ok puts
// the field's last committed value back and closes it.
#pragma once

#include "maths/qzMath/BaseWin.h"

#include <memory>

namespace qzMathTrigonometric {

class NumberText;

class KWin : public qzMath::BaseWin {
public:
    explicit KWin(std::shared_ptr<NumberText> field) : BaseWin("lib_kWin"), m_field(std::move(field)) {}
    std::string className() const override { return "KWin"; }

protected:
    void construct() override;

private:
    void ok();

    std::shared_ptr<NumberText> m_field;
};

} // namespace qzMathTrigonometric
