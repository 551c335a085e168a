// The random-data menu: how many sets (a drop-down list of 1 to 3), the count of values a set
// (5 to 100) and the lowest and highest value (0 to 500). The gen button, and Enter in a field,
// fill the data view; with a field empty nothing happens.
#pragma once

#include "maths/dispersion/view/Text1.h"
#include "maths/qzMath/control/DownList.h"
#include "runtime/core/ListenerOwner.h"

#include <memory>

namespace rt {
class MovieClip;
} // namespace rt

namespace dispersion {

class Menu1 : public rt::ListenerOwner {
public:
    // Hides the clip.
    explicit Menu1(std::shared_ptr<rt::MovieClip> ui);
    void generate();

    const std::shared_ptr<rt::MovieClip>& ui() const { return _ui; }
    qzMath::control::DownList& list() { return *_dl; }

private:
    std::shared_ptr<rt::MovieClip> _ui;
    std::shared_ptr<qzMath::control::DownList> _dl;
    std::shared_ptr<Text1> _text1;
    std::shared_ptr<Text1> _text21;
    std::shared_ptr<Text1> _text22;
};

} // namespace dispersion
