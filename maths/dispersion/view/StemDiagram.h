// The stem-and-leaf chart of the snapshot's first set (manipulated when the options ask), around
// the centre line x 326 under the header rule at y 160.
#pragma once

#include "maths/dispersion/model/MenuOptions.h"
#include "maths/dispersion/view/Diagram.h"

namespace rt {
class Sprite;
} // namespace rt

namespace dispersion {

class StemDiagram : public Diagram {
public:
    // Hides the view clip and adds the drawing container to it.
    StemDiagram(std::shared_ptr<rt::MovieClip> ui, std::shared_ptr<OptionsMenu> menu);
    // Its own step: the set, the table, then the container emptied and drawn anew.
    void setStemOptions(const StemOptions& options);

    const StemOptions& stemOptions() const { return _stemOptions; }
    const std::shared_ptr<rt::Sprite>& container() const { return _container; }

private:
    void draw(const std::string& name, const std::vector<double>& values);

    StemOptions _stemOptions;
    std::shared_ptr<rt::Sprite> _container;
};

} // namespace dispersion
