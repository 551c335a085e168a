// The chart's and the screen's tests share the chart fixture library (a graphing tool of type 3), a
// tool root on the stage (G's root) and a small test tool: a BaseScene whose drawChart counts its
// calls, with a side menu of its own and the reset every tool ends its construction with.
#pragma once

#include "tests/maths/support/MathsHarness.h"

#include "maths/qzMath/BaseScene.h"
#include "maths/qzMath/Chart.h"
#include "runtime/display/Sprite.h"
#include "runtime/text/TextField.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace mathstest {

class TestGraphScene : public qzMath::BaseScene {
public:
    int draws{0};
    using BaseScene::_menuUI;
    using BaseScene::_saveFileName;
    using BaseScene::part;

protected:
    void construct() override {
        BaseScene::construct();
        auto menu = std::make_shared<rt::Sprite>();
        menu->graphics().beginFill(0xEEEEEE);
        menu->graphics().drawRect(0, 0, 200, 300);
        menu->graphics().endFill();
        _menuUI = menu;
        addChild(menu);
        resetClickHandler();
    }
    void drawChart() override { ++draws; }
};

// A line segment of a drawing: where it starts and ends.
struct Segment {
    double x0, y0, x1, y1;
};

inline std::vector<Segment> segments(const rt::Graphics& g) {
    std::vector<Segment> out;
    rt::Point at;
    for (const auto& c : g.commands()) {
        if (auto* m = std::get_if<rt::gfx::MoveTo>(&c)) at = m->p;
        if (auto* l = std::get_if<rt::gfx::LineTo>(&c)) {
            out.push_back({at.x, at.y, l->p.x, l->p.y});
            at = l->p;
        }
    }
    return out;
}

// A text of a layer and where its box stands.
struct Placed {
    std::string text;
    double x, y, width, height;
};

inline std::vector<Placed> texts(const rt::DisplayObjectContainer& layer) {
    std::vector<Placed> out;
    for (int i = 0; i < layer.numChildren(); ++i)
        if (auto field = std::dynamic_pointer_cast<rt::TextField>(layer.getChildAt(i)))
            out.push_back({field->text(), field->x(), field->y(), field->width(), field->height()});
    return out;
}

class GraphingFixture : public MathsScene {
protected:
    GraphingFixture()
        : MathsScene(
              (std::filesystem::path(__FILE__).parent_path().parent_path() / "fixtures" / "chart").string()) {
        qzMath::Config::apply({3, false, {}, {}});
        qzMath::Chart::resetForTests();
        host->addChild(root);
        AppLib::G::init(1024, 768, root);
    }
    ~GraphingFixture() override { qzMath::Chart::resetForTests(); }

    std::shared_ptr<rt::Sprite> root = std::make_shared<rt::Sprite>();
};

} // namespace mathstest
