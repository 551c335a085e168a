// One row of a filter box: a label over a normal and a highlighted background.
#pragma once

#include "runtime/display/MouseEvent.h"
#include "runtime/display/MovieClip.h"
#include "runtime/text/TextField.h"

#include <memory>
#include <string>

namespace shelf {

class filterboxItem : public rt::MovieClip {
public:
    void construct(const std::string& newLabel, const std::string& newData) { set(newLabel, newData); }
    // A row's width is set as extra width over its laid-out backgrounds (both of them).
    void setWidth(double extra) override;
    void set(const std::string& newLabel, const std::string& newData);
    // Widens the label's field by `extra` points.
    void widenText(double extra);

    void onConstructed() override;
    std::string className() const override { return "filterboxItem"; }

    std::string label;
    std::string data;
    std::shared_ptr<rt::TextField> text;
    double originalwidth{0};
    double adjustwidth{0};

private:
    void dohighlight(rt::MouseEvent& e);
    void undohighlight(rt::MouseEvent& e);

    std::shared_ptr<rt::DisplayObject> m_input;
    std::shared_ptr<rt::DisplayObject> m_input1;
};

} // namespace shelf
