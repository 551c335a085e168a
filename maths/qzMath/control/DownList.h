// A drop-down list over a clip placed in the editor: its face `bg` opens and closes a list of rows
// (asset-library clips, 26 points apart, 26 below the face) and the chosen item's clip sits on the
// face at child 1. Only a user's click on another row sends "change"; code writes send nothing.
#pragma once

#include "runtime/core/ColorTransform.h"
#include "runtime/core/EventDispatcher.h"
#include "runtime/core/Timer.h"

#include <memory>
#include <string>
#include <vector>

namespace rt {
class DisplayObjectContainer;
class MouseEvent;
class MovieClip;
class Shape;
class Sprite;
} // namespace rt

namespace qzMath::control {

class DownList : public rt::EventDispatcher {
public:
    static constexpr double ITEM_HEIGHT = 26;

    // Builds the rows of the items' names (through Config::getClassname), the outline and the face;
    // shows the start item. An unknown name throws std::runtime_error naming it.
    DownList(std::shared_ptr<rt::MovieClip> ui, std::vector<std::string> valueList, int selectIndex = -1);

    int selectIndex() const { return m_selectIndex; }
    // Shows the item (a new clip at child 1 of the clip) or, below 0, none. An index at or past the
    // number of items changes nothing and leaves a debug line.
    void setSelectIndex(int index);

    bool isOpen() const;
    const std::shared_ptr<rt::MovieClip>& ui() const { return m_ui; }
    const std::shared_ptr<rt::Sprite>& listContainer() const { return m_listContainer; }
    const std::shared_ptr<rt::Shape>& outline() const { return m_frame; }
    const std::vector<std::shared_ptr<rt::MovieClip>>& rows() const { return m_rows; }
    const std::shared_ptr<rt::MovieClip>& selectItem() const { return m_selectItem; }

    // The row under the pointer takes this colouring (a dark green tint).
    static constexpr rt::ColorTransform OVER_COLOR{0.1, 0.5, 0.1, 1, 0, 0, 0, 0};

private:
    void onFaceClick(rt::MouseEvent& e);
    void onRootClick(rt::MouseEvent& e);
    void onRowClick(int index, rt::Event& e);
    void onRowOver(int index);
    void onRowOut(int index);
    void listenOnRoot();
    void close();

    std::shared_ptr<rt::MovieClip> m_ui;
    std::vector<std::string> m_valueList;
    int m_selectIndex{-1};
    std::shared_ptr<rt::MovieClip> m_selectItem;
    std::shared_ptr<rt::MovieClip> m_prevOverItem;
    rt::ColorTransform m_color1;
    std::shared_ptr<rt::Sprite> m_listContainer;
    std::shared_ptr<rt::Shape> m_frame;
    std::vector<std::shared_ptr<rt::MovieClip>> m_rows;
    rt::Delay m_openDelay;
    std::weak_ptr<rt::DisplayObjectContainer> m_listeningRoot;
};

} // namespace qzMath::control
