// The dot chart: each set on its own axis of one scale (the first set highest), equal values
// stacked 25 points apart.
#pragma once

#include "maths/dispersion/view/Diagram.h"

namespace rt {
class Sprite;
} // namespace rt

namespace dispersion {

class DotDiagram : public Diagram {
public:
    // Hides the view clip and adds the drawing container to it.
    DotDiagram(std::shared_ptr<rt::MovieClip> ui, std::shared_ptr<OptionsMenu> menu);
    // The options step, then the container emptied and drawn anew.
    void setOptions(const ChartOptions& options) override;

    const std::shared_ptr<rt::Sprite>& container() const { return _container; }

private:
    std::shared_ptr<rt::TextField> _title;
    std::shared_ptr<rt::Sprite> _container;
};

} // namespace dispersion
