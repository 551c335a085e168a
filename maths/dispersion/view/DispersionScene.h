// The statistics tool's screen ("lib_scene"): the tool bar, the data view, the box, dot and stem
// charts, the table, the three menus and the dialogs. Every build starts with an empty snapshot
// and empty cells; the first chart shown takes the snapshot that every later chart draws.
#pragma once

#include "maths/AppLib/SceneBase.h"
#include "maths/dispersion/model/ToolBar.h"
#include "maths/dispersion/view/StatisticsHost.h"

#include <memory>
#include <string>

namespace rt {
class BitmapData;
class MovieClip;
class Shape;
class Stage;
} // namespace rt

namespace dispersion {

class BoxDiagram;
class Diagram;
class DotDiagram;
class Menu1;
class Menu2;
class Menu4;
class StemDiagram;

class DispersionScene : public AppLib::SceneBase, public StatisticsHost {
public:
    ~DispersionScene() override;

    StatRow calc(std::vector<double>& values) override;
    std::shared_ptr<Stat> stat() const override { return _stat; }
    std::shared_ptr<DataDiagram> dataDiagram() const override { return _dataDiagram; }
    void menu2Changed(const ChartOptions& options) override;
    void menu4Changed(const StemOptions& options) override;

    // A fresh scene in place of this one, and no snapshot.
    void newWorksheet();
    // What the named tool-bar button does in the view that shows.
    void press(const std::string& button);
    View view() const;
    // The chart area as an opaque picture of the mask's size; none for a mask under 1 point.
    std::shared_ptr<rt::BitmapData> chartPicture();

    void destroy() override;
    std::string className() const override { return "DispersionScene"; }

    const std::shared_ptr<rt::MovieClip>& ui() const { return _ui; }
    const std::shared_ptr<rt::Shape>& mask() const { return _mask; }
    const std::shared_ptr<rt::Shape>& backdrop() const { return _backdrop; }
    const std::shared_ptr<BoxDiagram>& boxDiagram() const { return _boxDiagram; }
    const std::shared_ptr<DotDiagram>& dotDiagram() const { return _dotDiagram; }
    const std::shared_ptr<StemDiagram>& stemDiagram() const { return _stemDiagram; }
    const std::shared_ptr<Menu1>& menu1() const { return _menu1; }
    const std::shared_ptr<Menu2>& menu2() const { return _menu2; }
    const std::shared_ptr<Menu4>& menu4() const { return _menu4; }

protected:
    void construct() override;

private:
    void registerFonts();
    void layMask();
    void tabletLayout();
    void showDiagram(Diagram& chosen);
    void showStat();
    void toggleMenu();
    void copyPicture();
    void savePicture();
    void fitBackdrop();

    std::shared_ptr<rt::MovieClip> _ui;
    std::shared_ptr<rt::MovieClip> _main;
    std::shared_ptr<DataDiagram> _dataDiagram;
    std::shared_ptr<BoxDiagram> _boxDiagram;
    std::shared_ptr<DotDiagram> _dotDiagram;
    std::shared_ptr<StemDiagram> _stemDiagram;
    std::shared_ptr<Stat> _stat;
    std::shared_ptr<Menu1> _menu1;
    std::shared_ptr<Menu2> _menu2;
    std::shared_ptr<Menu4> _menu4;
    std::shared_ptr<rt::Shape> _mask;
    std::shared_ptr<rt::Shape> _backdrop;
    // Held weakly: at the program's end the stage may go before this scene.
    std::weak_ptr<rt::Stage> _listenedStage;
};

} // namespace dispersion
