// The tool's number field: a range, an arrow step and a value it may refuse. A commit holds the
// typed number in the range (never rounded) and sends "change"; a commit of the refused value sends
// ERROR to a listener and blocks further commits until reset(), keeping the typed text (without a
// listener the committed text comes back). The arrow keys step over the refused value.
#pragma once

#include "maths/qzMath/control/NumberTextBase.h"
#include "maths/qzMathExpLog/model/FieldRules.h"

#include <optional>

namespace qzMathExpLog {

class NumberText : public qzMath::control::NumberTextBase {
public:
    static constexpr const char* ERROR = "numberTextError";

    NumberText(std::shared_ptr<rt::TextField> textField, double value, bool point, double minimum,
               double maximum, double step, std::optional<double> invalid = std::nullopt);

    // Makes value the refused one; a field that shows it now shows the replacement, committed,
    // without a notification.
    void setInvalidNum(double value, double replacement);
    // Every value in range is accepted again.
    void clearInvalidNum() { m_rule.invalid.reset(); }
    // The committed text back in the field, and commits unblocked.
    void reset();

    const FieldRule& rule() const { return m_rule; }
    bool blocked() const { return _handling; }

protected:
    bool handle() override;
    void keyUp() override;
    void keyDown() override;

private:
    void store(double number);

    FieldRule m_rule;
};

} // namespace qzMathExpLog
