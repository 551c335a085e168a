// The dialogs a refused entry opens over the screen. Each holds the field that raised it; its ok
// puts the field's committed text back, unblocks the field and closes: nothing is redrawn.
#pragma once

#include "maths/qzMath/BaseWin.h"

#include <memory>

namespace qzMathExpLog {

class NumberText;

class FieldWin : public qzMath::BaseWin {
public:
    FieldWin(std::string baseName, std::shared_ptr<NumberText> field)
        : BaseWin(std::move(baseName)), m_field(std::move(field)) {}

protected:
    void construct() override;
    const std::shared_ptr<NumberText>& field() const { return m_field; }

private:
    std::shared_ptr<NumberText> m_field;
};

// A base of 1 under the exponential.
class AWin : public FieldWin {
public:
    explicit AWin(std::shared_ptr<NumberText> field) : FieldWin("lib_aWin", std::move(field)) {}
    std::string className() const override { return "AWin"; }
};

// A base of 1 under the logarithm.
class LogWin : public FieldWin {
public:
    explicit LogWin(std::shared_ptr<NumberText> field) : FieldWin("lib_logWin", std::move(field)) {}
    std::string className() const override { return "LogWin"; }
};

// A k of 0 under k·f(x) or f(k·x); its part num shows the number refused.
class KWin : public FieldWin {
public:
    explicit KWin(std::shared_ptr<NumberText> field) : FieldWin("lib_kWin", std::move(field)) {}
    std::string className() const override { return "KWin"; }

protected:
    void construct() override;
};

} // namespace qzMathExpLog
