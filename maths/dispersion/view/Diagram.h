// The base of the statistics tool's four views: the view clip, the options last applied, the working
// lists, and the one data snapshot the views of the process share.
#pragma once

#include "maths/dispersion/model/DataSet.h"
#include "runtime/core/EventDispatcher.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace rt {
class MovieClip;
class TextField;
} // namespace rt

namespace dispersion {

// The menu that serves a chart: it reads its controls and passes its options on.
class OptionsMenu {
public:
    virtual ~OptionsMenu() = default;
    virtual void optionsChanged() = 0;
};

class Diagram : public rt::ListenerOwner {
public:
    explicit Diagram(std::shared_ptr<rt::MovieClip> ui, std::shared_ptr<OptionsMenu> menu = nullptr);
    ~Diagram() override = default;

    // Stores the snapshot, then has the menu pass its options on.
    void setData(const DataSet& data);
    // The options step: working lists, automatic scale, the table and the tick value.
    virtual void setOptions(const ChartOptions& options);
    bool isVisible() const;
    void setVisible(bool on);

    // A text centred in that font, size and colour, sized to it plus 5 points each way, taking no pointer.
    static std::shared_ptr<rt::TextField> createText(const std::string& text, const std::string& font,
                                                     double size, std::uint32_t colour);
    static bool checkSub(double value);
    static bool checkDivide(double value);
    // The snapshot; empty at first and after a new worksheet.
    static std::optional<DataSet>& data() { return _data; }

    const std::shared_ptr<rt::MovieClip>& ui() const { return _ui; }
    const ChartOptions& options() const { return _options; }
    const DataSet& working() const { return _working; }

protected:
    std::shared_ptr<rt::MovieClip> _ui;
    std::shared_ptr<OptionsMenu> _menu;
    ChartOptions _options;
    DataSet _working;
    double _zero = 0, _unit = 0, _unitValue = 0;

private:
    static std::optional<DataSet> _data;
};

} // namespace dispersion
