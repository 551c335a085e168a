// The stem menu: the units (10 unless its box is ticked, then the list's 10, 100 or 1000), the
// table and the operation on the data; each change redraws the stem chart through the scene's
// menu4Changed. The edit box only ticks and the show button does nothing.
#pragma once

#include "maths/dispersion/model/MenuOptions.h"
#include "maths/dispersion/view/Diagram.h"
#include "maths/dispersion/view/RadioGroup2.h"
#include "maths/qzMath/control/CheckBox.h"
#include "maths/qzMath/control/DownList.h"

#include <memory>

namespace rt {
class MovieClip;
} // namespace rt

namespace dispersion {

class Menu4 : public OptionsMenu, public rt::ListenerOwner {
public:
    // Hides the clip.
    explicit Menu4(std::shared_ptr<rt::MovieClip> ui);
    Menu4(const Menu4&) = delete;
    Menu4& operator=(const Menu4&) = delete;

    void optionsChanged() override;
    StemOptions options() const;

    const std::shared_ptr<rt::MovieClip>& ui() const { return _ui; }
    RadioGroup2& group() { return *_group; }
    qzMath::control::DownList& list() { return *_dl; }

private:
    void onMani();

    std::shared_ptr<rt::MovieClip> _ui;
    std::shared_ptr<qzMath::control::CheckBox> _checkUnits;
    std::shared_ptr<qzMath::control::DownList> _dl;
    std::shared_ptr<qzMath::control::CheckBox> _checkStat, _checkMani, _checkEdit;
    std::shared_ptr<RadioGroup2> _group;
};

} // namespace dispersion
