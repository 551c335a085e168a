// The refused-coefficient dialog ("lib_aWin"): shows the number the field was given in `num`; its
// ok puts the field's last committed text back, takes commits again and closes.
#pragma once

#include "maths/qzMath/BaseWin.h"

#include <memory>

namespace qzMathSolvIne {

class NumberText;

class AWin : public qzMath::BaseWin {
public:
    explicit AWin(std::shared_ptr<NumberText> field) : BaseWin("lib_aWin"), m_field(std::move(field)) {}
    std::string className() const override { return "AWin"; }

protected:
    void construct() override;

private:
    void ok();

    std::shared_ptr<NumberText> m_field;
};

} // namespace qzMathSolvIne
