// The host's second pass over the catalogue, the grid, the filter boxes and the detail panel.
#include "shelf/host/kestrovacore.h"

#include "shelf/host/PartOps.h"
#include "shelf/model/CatalogueReader.h"
#include "shelf/model/FilterLabels.h"
#include "shelf/model/GridLayout.h"

#include "runtime/core/Debug.h"
#include "runtime/display/Bitmap.h"

namespace shelf {

// The shelf is built in Loadxml once the text is handed over, so code after this call must not
// count on a filled grid.
void kestrovacore::LoadGameList() { readCatalogueLater(&kestrovacore::Loadxml); }

// The steps build on each other: the records, then one button per record, then the filter boxes
// and the grid. Absent text is parsed as an empty string, so it needs no path of its own.
void kestrovacore::Loadxml(const std::optional<std::string>& text) {
    m_items = readCatalogueEntries(text ? *text : std::string());
    if (m_items.empty()) rt::debug("shelf: the catalogue has no entries; the shelf is empty");
    for (const CatalogueItem& item : m_items)
        if (auto button = LoadGameItem(item)) gcArray.push_back(button);
    // ShowGameList reads gcArray with record indices, so both lists need the same length and
    // order. If the third of five buttons failed, gcArray[2] would hold the fourth record's
    // button; the shelf is therefore emptied as a whole.
    if (gcArray.size() != m_items.size()) {
        // Without the button art nothing can be shown; keep the grid and the records in step.
        rt::debug("shelf: grid buttons could not be built; the shelf is empty");
        gcArray.clear();
        m_items.clear();
    }
    buildFilterBoxes();
    addEventListener(rt::Event::ENTER_FRAME, this, &kestrovacore::gridFrame);
    ShowGameList("", "");
    showgameinfo();
    // ShowGameList may have picked the current button, so this test has to follow it.
    show(btnplay, currentButton != nullptr);
    show(mainpic, true);
    show(gamedesc, true);
    applyQrRule();
    // ready() can launch a waiting invocation straight away, so the records and the grid must be
    // complete by now.
    if (m_launcher) m_launcher->ready();
    m_shelfReady = true;
}

std::shared_ptr<gamebutton> kestrovacore::LoadGameItem(const CatalogueItem& item) {
    auto button = m_env.names().create<gamebutton>("gamebutton");
    if (!button) return nullptr;
    button->construct(item.thumbnail, item.gname);
    button->setX(0);
    button->setY(0);
    button->ginfo = item.ginfo;
    // The buttons share this handler, which tells them apart by the event's current target.
    button->addEventListener(rt::MouseEvent::CLICK, this, &kestrovacore::gbclick);
    return button;
}

// The second box is shown in any case, while the first stays hidden and without a listener unless
// the catalogue yields labels for it.
void kestrovacore::buildFilterBoxes() {
    FilterLabels labels = FilterLabels::collect(m_items);
    show(filterbox1, false);
    show(filterbox2, true);
    FilterBoxWidths widths = FilterBoxWidths::compute(labels, useqr);
    moveX(filterbox1, widths.box1Dx);
    moveX(filterbox2, widths.box2Dx);
    // Widths first: each row takes its box's extra width when it is added.
    if (filterbox1) filterbox1->setWidth(widths.box1Extra);
    if (filterbox2) filterbox2->setWidth(widths.box2Extra);
    if (filterbox2) {
        for (const FilterRow& row : filterbox2Rows(labels.box2))
            filterbox2->addItem(row);
        filterbox2->addEventListener(rt::Event::CHANGE, this, &kestrovacore::dofilter);
    }
    if (filterbox1 && !labels.box1.empty()) {
        show(filterbox1, true);
        for (const FilterRow& row : filterbox1Rows(labels.box1))
            filterbox1->addItem(row);
        filterbox1->addEventListener(rt::Event::CHANGE, this, &kestrovacore::dofilter);
    }
}

// Only buttons whose cells layoutGrid returns are put into the container. The others stay in
// gcArray without a parent, which is how wantThumbnailsInView tells them apart.
void kestrovacore::ShowGameList(const std::string& f1, const std::string& f2) {
    if (!scrollpane) return;
    // Once found, the pane's content is kept, and later calls empty and refill it.
    if (m_mainback)
        m_mainback->removeChildren();
    else
        m_mainback = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(scrollpane->content());
    if (!m_mainback) return;
    std::vector<GridCell> cells = layoutGrid(m_items, f1, f2);
    for (const GridCell& cell : cells) {
        const auto& button = gcArray[static_cast<size_t>(cell.idx)];
        button->setX(cell.position.x);
        button->setY(cell.position.y);
        m_mainback->addChild(button);
    }
    // One re-measure after the loop gives the extent that re-measuring after every button would.
    scrollpane->update();
    wantThumbnailsInView();
    std::optional<int> current;
    if (currentButton) current = currentButton->ginfo.idx;
    // No result leaves the selection as it was.
    if (std::optional<int> selected = selectionAfterLayout(current, cells))
        currentButton = gcArray[static_cast<size_t>(*selected)];
}

// Each button is told whether its thumbnail is wanted, so those filtered out or far from the view
// get false.
void kestrovacore::wantThumbnailsInView() {
    if (!scrollpane || !m_mainback || !m_env.pictures) return;
    double scroll = scrollpane->horizontalScrollPosition(), width = scrollpane->viewportWidth();
    // gridFrame compares against this value to see whether the pane has moved since.
    m_thumbnailScroll = scroll;
    for (const auto& button : gcArray) {
        bool shown = button->parent() == m_mainback.get();
        button->wantThumbnail(shown && cellNearView(button->x(), scroll, width), *m_env.pictures);
    }
}

void kestrovacore::gridFrame(rt::Event&) {
    if (scrollpane && m_thumbnailScroll != scrollpane->horizontalScrollPosition()) wantThumbnailsInView();
}

void kestrovacore::dofilter(rt::Event&) {
    std::string f1 = filterbox1 ? filterbox1->state().filterValue() : std::string();
    std::string f2 = filterbox2 ? filterbox2->state().filterValue() : std::string();
    applyfilter(f1, f2);
}

void kestrovacore::gbclick(rt::MouseEvent& e) {
    for (const auto& button : gcArray)
        if (button.get() == e.currentTarget()) currentButton = button;
    showgameinfo();
}

void kestrovacore::showgameinfo() {
    if (!currentButton) return;
    LoadGameInfoImage(currentButton->ginfo.img);
    if (desctext) desctext->setHtmlText(currentButton->ginfo.desc);
}

void kestrovacore::LoadGameInfoImage(const std::string& path) {
    loadPicture(path, &kestrovacore::loadGameInfoImage_ok);
}

void kestrovacore::loadGameInfoImage_ok(std::shared_ptr<rt::BitmapData> picture) {
    // A picture that cannot be loaded leaves the previous one in place.
    if (!picture || !pic) return;
    // The old picture goes only once a new one is here, so the panel is not blank during a load.
    pic->removeChildren();
    pic->addChild(std::make_shared<rt::Bitmap>(std::move(picture), true));
}

} // namespace shelf
