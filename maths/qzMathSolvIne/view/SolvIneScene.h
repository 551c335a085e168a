// The graphical inequality solver's scene on the common graphing screen: the family list and its
// coefficient panels, the line y = k with its relation, the curve, the crossings with their tip,
// and the solution on the x-axis (segments, end markers, dotted drop lines). Each family keeps its
// own line settings. Everything is drawn from the fields' committed values.
#pragma once

#include "maths/qzMath/BaseScene.h"
#include "maths/qzMathSolvIne/model/Families.h"
#include "maths/qzMathSolvIne/model/FieldRules.h"

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace rt {
class DisplayObject;
class EventDispatcher;
class MovieClip;
class Sprite;
} // namespace rt

namespace qzMath::control {
class CheckBox;
class DownList;
class ToggleButton;
} // namespace qzMath::control

namespace qzMathSolvIne {

class NumberText;

class SolvIneScene : public qzMath::BaseScene {
public:
    // One family's entry of the family store: its coefficient fields and its own line settings.
    struct FamilyEntry {
        std::vector<std::shared_ptr<NumberText>> fields;
        bool checkbox2{false};
        int symbol2{0};
        double text2Value{2};
    };

    std::string className() const override { return "SolvIneScene"; }
    void resetClickHandler() override;

    // The chosen family, none before a choice.
    std::optional<Family> family() const;
    const FamilyEntry& entry(Family family) const { return _conditionObj[static_cast<int>(family) - 1]; }
    const std::shared_ptr<qzMath::control::DownList>& familyList() const { return m_dl1; }
    const std::shared_ptr<qzMath::control::DownList>& relationList() const { return m_dl2; }
    const std::shared_ptr<qzMath::control::CheckBox>& lineBox() const { return m_checkbox2; }
    const std::shared_ptr<NumberText>& kField() const { return m_text2; }
    const std::shared_ptr<qzMath::control::ToggleButton>& crossToggle() const { return m_icon1; }
    const std::shared_ptr<qzMath::control::ToggleButton>& solutionToggle() const { return m_icon2; }
    const std::shared_ptr<rt::Sprite>& solutionLayer() const { return _xSprite; }
    const std::shared_ptr<rt::Sprite>& crossLayer() const { return _crossSprite; }
    const std::shared_ptr<rt::MovieClip>& tip() const { return m_tip1; }
    const std::shared_ptr<rt::MovieClip>& ui() const { return m_ui; }

protected:
    void construct() override;
    void drawChart() override;

private:
    std::shared_ptr<rt::MovieClip> menuPart(const std::string& path) const;
    std::shared_ptr<NumberText> makeField(const std::string& path, FieldRange range);
    void fitSidePanels();
    void addListener(const std::vector<std::shared_ptr<rt::EventDispatcher>>& controls);
    void drawCurve(Family family, const Coefficients& coefficients);
    void drawLine(Family family, const Coefficients& coefficients);
    void addEndMarker(double x, double y, bool filled);
    void addCrossMarker(double x, double y, double chartX, double k);
    void dl1ChangeHandler();
    void changeHandler(const rt::EventDispatcher& source);
    void errorHandler(const std::shared_ptr<NumberText>& field);
    void iconHandler(const qzMath::control::ToggleButton& source);
    void crossOverHandler(const std::string& text, double x, double y);
    void crossOutHandler();

    std::shared_ptr<rt::MovieClip> m_ui;
    std::shared_ptr<rt::MovieClip> m_menu;
    std::array<std::shared_ptr<rt::DisplayObject>, 4> m_conditions;
    std::array<FamilyEntry, 4> _conditionObj;
    std::shared_ptr<qzMath::control::DownList> m_dl1;
    std::shared_ptr<qzMath::control::DownList> m_dl2;
    std::shared_ptr<qzMath::control::CheckBox> m_checkbox2;
    std::shared_ptr<NumberText> m_text2;
    std::shared_ptr<qzMath::control::ToggleButton> m_icon1;
    std::shared_ptr<qzMath::control::ToggleButton> m_icon2;
    std::shared_ptr<rt::Sprite> _xSprite;
    std::shared_ptr<rt::Sprite> _crossSprite;
    std::shared_ptr<rt::MovieClip> m_tip1;
};

} // namespace qzMathSolvIne
