// The holder of one screen container, with the grey-out and fit-scale helpers of the practice
// screens.
#pragma once

#include "runtime/display/DisplayObject.h"
#include "runtime/display/DisplayObjectContainer.h"

#include <memory>
#include <string>
#include <variant>

namespace rt {
class NameSpace;
}

namespace qzMathUtils {

class UIController {
public:
    static constexpr const char* UI_CLASS_NAME_TYPE = "ui_class_name_type";
    static constexpr const char* UI_OBJECT_TYPE = "ui_object_type";

    using Source = std::variant<std::string, std::shared_ptr<rt::DisplayObjectContainer>>;

    // UI_CLASS_NAME_TYPE: a new container of the class named by the source (in `names`, else the
    // bundle's name space); UI_OBJECT_TYPE: the given container. Otherwise, or for a name that
    // makes no container, `ui` stays none.
    UIController(const std::string& kind, const Source& source, rt::NameSpace* names = nullptr);
    virtual ~UIController() = default;

    // A hook for screens built on the controller.
    virtual void returnLastUI() {}

    // Able: the object takes the pointer and loses every filter. Not able: it takes no pointer and
    // has the grey matrix as its one filter. Its children's pointer handling stays as it is.
    static void enableDisplayObject(rt::InteractiveObject& object, bool able);
    // The largest scale at which width x height fits the box; 1 (and a debug line) where that
    // would be infinite or not a number.
    static double getSuitScale(double width, double height, double boxWidth, double boxHeight);

    std::shared_ptr<rt::DisplayObjectContainer> ui;
    std::string lastUI;
    bool isEnterFirst{true};

protected:
    int moduleID{0};
};

} // namespace qzMathUtils
