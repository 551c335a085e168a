// A filter box: a top row showing the chosen label, and a list of rows that opens below it. It sends
// "change" when the user chooses a different row.
#pragma once

#include "shelf/model/FilterBoxState.h"
#include "shelf/parts/filterboxItem.h"

#include "runtime/assets/NameSpace.h"
#include "runtime/display/MovieClip.h"

#include <memory>
#include <string>
#include <vector>

namespace shelf {

class filterBox : public rt::MovieClip {
public:
    explicit filterBox(rt::NameSpace& names) : m_names(names) {}

    // A box's width is set as extra width, in its own points, over its laid-out background. Set it
    // before adding rows: each row takes the extra width when it is added.
    void setWidth(double extra) override;
    void addItem(const FilterRow& item);
    void showlist();
    void hidelist();
    // `doselect`: the user chose row k.
    void doselect(int k);

    bool listOpen() const { return m_open; }
    const FilterBoxState& state() const { return m_state; }
    int selectedIndex() const { return m_state.selectedIndex(); }

    void onConstructed() override;
    std::string className() const override { return "filterBox"; }

    std::vector<std::shared_ptr<filterboxItem>> itemlist;
    // The top row; null until the first row is added.
    std::shared_ptr<filterboxItem> selectedItem;
    double originalwidth{0};
    double adjustwidth{0};

private:
    std::shared_ptr<filterboxItem> makeRow(const FilterRow& item);
    void dohidelist(rt::Event& e);
    void hideIfPointerAway();

    rt::NameSpace& m_names;
    FilterBoxState m_state;
    std::shared_ptr<rt::DisplayObject> m_dropdown;
    bool m_open{false};
    rt::ListenerId m_stagePress{0};
    std::weak_ptr<rt::EventDispatcher> m_pressStage;
};

} // namespace shelf
