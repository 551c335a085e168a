// The box and dot menu: the manual scale (min, max, interval), the title, the grid, the vertical
// layout (box chart only), the table and the operation on the data. Every box and committed
// field redraws the chart that shows, through the scene's menu2Changed.
#pragma once

#include "maths/dispersion/model/MenuOptions.h"
#include "maths/dispersion/view/Diagram.h"
#include "maths/dispersion/view/RadioGroup2.h"
#include "maths/dispersion/view/StrText.h"
#include "maths/dispersion/view/Text21.h"
#include "maths/qzMath/control/CheckBox.h"

#include <memory>

namespace rt {
class DisplayObject;
class MovieClip;
} // namespace rt

namespace dispersion {

class Menu2 : public OptionsMenu, public rt::ListenerOwner {
public:
    // Hides the clip; the edit-data part stays hidden.
    explicit Menu2(std::shared_ptr<rt::MovieClip> ui);
    Menu2(const Menu2&) = delete;
    Menu2& operator=(const Menu2&) = delete;

    void optionsChanged() override;
    ChartOptions options() const;
    // 1, the box chart: the vertical part shows; 2, the dot chart: it hides and bottom takes its place.
    void setType(int type);

    const std::shared_ptr<rt::MovieClip>& ui() const { return _ui; }
    RadioGroup2& group() { return *_group; }

private:
    void onMani();

    std::shared_ptr<rt::MovieClip> _ui;
    std::shared_ptr<qzMath::control::CheckBox> _checkInterval, _checkTitle, _checkGrid, _checkVertical,
        _checkStat, _checkMani, _checkEdit;
    std::shared_ptr<RadioGroup2> _group;
    std::shared_ptr<Text21> _textMin, _textMax, _textInterval;
    std::shared_ptr<StrText> _textTitle;
    std::shared_ptr<rt::DisplayObject> _vertical;
    std::shared_ptr<rt::DisplayObject> _bottom;
    std::shared_ptr<rt::DisplayObject> _editData;
    double _bottomY = 0;
};

} // namespace dispersion
