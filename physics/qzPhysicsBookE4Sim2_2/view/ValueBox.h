// A point's value box: a container whose text field txt shows the value, or nothing.
#pragma once

#include "runtime/display/MovieClip.h"

#include <memory>

namespace rt {
class TextField;
}

namespace qzPhysicsBookE4Sim2_2 {

class ValueBox : public rt::MovieClip {
public:
    // The number without unit; the box is shown.
    void setValue(unsigned v);
    // An empty text; the box keeps its visibility.
    void setEmpty();
    bool isEmpty() const;

    std::string className() const override { return "ValueBox"; }

private:
    std::shared_ptr<rt::TextField> txt() const;
};

} // namespace qzPhysicsBookE4Sim2_2
