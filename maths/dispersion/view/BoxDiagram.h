// The box-and-whisker chart: one box a set on one scale, horizontal (the first set highest, the
// title in title1) or vertical (the first set leftmost, the title in title2).
#pragma once

#include "maths/dispersion/view/Diagram.h"

namespace rt {
class Sprite;
} // namespace rt

namespace dispersion {

class BoxDiagram : public Diagram {
public:
    // Hides the view clip and adds the drawing container to it.
    BoxDiagram(std::shared_ptr<rt::MovieClip> ui, std::shared_ptr<OptionsMenu> menu);
    // The options step, then the container emptied and drawn anew.
    void setOptions(const ChartOptions& options) override;

    const std::shared_ptr<rt::Sprite>& container() const { return _container; }

private:
    void drawHorizontal();
    void drawVertical();

    std::shared_ptr<rt::TextField> _title1;
    std::shared_ptr<rt::TextField> _title2;
    std::shared_ptr<rt::Sprite> _container;
};

} // namespace dispersion
