// Maps each tweenable property to the display object's accessor.
#include "runtime/tween/PropAccess.h"

#include "runtime/display/DisplayObject.h"

namespace rt {

// Switches on an enum value to read or write one property of a display object, so that a caller
// can handle different properties through the same two calls. Both functions cover the same eight
// properties and keep no state. A new property needs a case in each, as neither switch has a
// default.
double getProp(const DisplayObject& target, Prop prop) {
    switch (prop) {
    case Prop::X:
        return target.x();
    case Prop::Y:
        return target.y();
    case Prop::ScaleX:
        return target.scaleX();
    case Prop::ScaleY:
        return target.scaleY();
    case Prop::Rotation:
        return target.rotation();
    case Prop::Alpha:
        return target.alpha();
    case Prop::Width:
        return target.width();
    case Prop::Height:
        return target.height();
    }
    // Reached only with a value outside the cases above; the caller sees 0, not an error.
    return 0;
}

// Passes the value on without a range check; an unlisted property is ignored silently.
void setProp(DisplayObject& target, Prop prop, double value) {
    switch (prop) {
    case Prop::X:
        target.setX(value);
        break;
    case Prop::Y:
        target.setY(value);
        break;
    case Prop::ScaleX:
        target.setScaleX(value);
        break;
    case Prop::ScaleY:
        target.setScaleY(value);
        break;
    case Prop::Rotation:
        target.setRotation(value);
        break;
    case Prop::Alpha:
        target.setAlpha(value);
        break;
    case Prop::Width:
        target.setWidth(value);
        break;
    case Prop::Height:
        target.setHeight(value);
        break;
    }
}

} // namespace rt
