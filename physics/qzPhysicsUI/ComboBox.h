// The drop-down list of the physics modules: a display field that opens a masked list of rows below
// it, chosen by a click and dragged when it holds more rows than its window shows. One class for
// every module's copy; the copy's variant and text forms come in a ComboCopy.
#pragma once

#include "physics/qzPhysicsUI/ComboCopy.h"
#include "physics/qzPhysicsUI/DataProvider.h"
#include "runtime/display/MouseEvent.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Stage.h"

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace rt {
class NameSpace;
class TextField;
} // namespace rt

namespace qzPhysicsUI {

class ComboBox : public rt::Sprite {
public:
    using RowFactory = std::function<std::shared_ptr<rt::MovieClip>()>;

    // Builds the control in the place of displayUI, which must sit in a parent: the control becomes
    // the parent's topmost child and takes the display into itself. Without a parent the control is
    // built unplaced (and says so on the debug channel).
    static std::shared_ptr<ComboBox> create(std::shared_ptr<rt::MovieClip> displayUI, RowFactory itemClass,
                                            ComboCopy copy);
    // Rows made from the row symbol of that asset name (appDomain null: the shared name space), with
    // the copy that the table gives for it.
    static std::shared_ptr<ComboBox> create(std::shared_ptr<rt::MovieClip> displayUI,
                                            const std::string& rowSymbol, rt::NameSpace* appDomain = nullptr);

    explicit ComboBox(ComboCopy copy) : m_copy(copy) {}

    // EverySet: adds a row per entry and keeps the provider. UserClickOnly: replaces every row and
    // the item list with the entries; the selection's index, value and text stay.
    void setDataProvider(std::shared_ptr<DataProvider> provider);
    const std::shared_ptr<DataProvider>& dataProvider() const { return m_itemList; }

    // -1 or the position of a row; anything else changes nothing and sends nothing.
    void setSelectedIndex(int k);
    int selectedIndex() const { return m_selectedIndex; }
    // The selected entry's data; empty before the first selection.
    const std::any& value() const { return m_value; }
    // The display's text without markup.
    std::string selectedLabel() const;
    void setDisplayItemNum(unsigned n);
    unsigned displayItemNum() const { return m_displayItemNum; }
    void setEnabled(bool on);

    // UserClickOnly.
    void addItem(ComboEntry obj);
    ComboEntry getItemAt(unsigned index) const { return m_itemList ? m_itemList->getItemAt(index) : nullptr; }
    ComboEntry selectedItem() const;

    const ComboCopy& copy() const { return m_copy; }
    const std::shared_ptr<rt::MovieClip>& displayUI() const { return m_display; }
    const std::shared_ptr<rt::Sprite>& list() const { return m_list; }
    const std::shared_ptr<rt::Shape>& listWindow() const { return m_window; }
    double listWidth() const { return m_listWidth; }
    bool isOpen() const { return m_list && m_list->visible(); }
    // The row clip at a position, or null.
    std::shared_ptr<rt::MovieClip> rowAt(unsigned i) const {
        return i < m_rows.size() ? m_rows[i].clip : nullptr;
    }
    unsigned rowCount() const { return static_cast<unsigned>(m_rows.size()); }

    std::string className() const override { return "ComboBox"; }

private:
    struct Row {
        std::shared_ptr<rt::MovieClip> clip;
        std::shared_ptr<rt::MovieClip> bg;
        std::shared_ptr<rt::TextField> txt;
        std::shared_ptr<rt::TextField> txt1;
        std::string label;
        std::any value;
        int index{0};
    };

    void build(std::shared_ptr<rt::MovieClip> displayUI, RowFactory itemClass);
    void buildRow(const ComboEntry& entry, int position);
    Row* findRow(const rt::EventDispatcher* clip);
    double rowsHeight() const;
    void sendChange();
    void stopListDrag();

    void onDisplayOver(rt::MouseEvent& e);
    void onDisplayOut(rt::MouseEvent& e);
    void onDisplayDown(rt::MouseEvent& e);
    void onDocumentDown(rt::MouseEvent& e);
    void onRowOver(rt::MouseEvent& e);
    void onRowOut(rt::MouseEvent& e);
    void onListDown(rt::MouseEvent& e);
    void onListClick(rt::MouseEvent& e);
    void onDragMove(rt::MouseEvent& e);
    void onDragUp(rt::MouseEvent& e);

    ComboCopy m_copy;
    RowFactory m_itemClass;
    std::shared_ptr<rt::MovieClip> m_display;
    std::shared_ptr<rt::TextField> m_displayTxt;
    std::shared_ptr<rt::Sprite> m_list;
    std::shared_ptr<rt::Shape> m_window;
    double m_displayHeight{0};
    double m_listWidth{0};
    std::vector<Row> m_rows;
    // Cleared whenever its row is removed, so a later selection never touches a removed row.
    std::shared_ptr<rt::MovieClip> m_selectedRow;
    int m_selectedIndex{-1};
    std::any m_value;
    unsigned m_displayItemNum{6};
    double m_pressY{0};
    bool m_dragging{false};
    std::weak_ptr<rt::DisplayObject> m_watchedDocument;
    std::weak_ptr<rt::Stage> m_dragStage;
    std::shared_ptr<DataProvider> m_itemList;
};

} // namespace qzPhysicsUI
