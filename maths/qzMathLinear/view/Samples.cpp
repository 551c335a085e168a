// The samples gallery; see Samples.h.
#include "maths/qzMathLinear/view/Samples.h"

#include "maths/AppLib/Helper.h"
#include "maths/qzMath/Config.h"
#include "runtime/display/MouseEvent.h"
#include "runtime/display/MovieClip.h"

#include <algorithm>

namespace qzMathLinear {

namespace {
// Whole-number division rounded up: (8 - 1) / 6 + 1 gives 2 pages.
constexpr int kPages = (Samples::kPictures - 1) / Samples::kPageSize + 1;
}

Samples::Samples(std::shared_ptr<rt::MovieClip> ui) : m_ui(std::move(ui)) {
    for (int i = 1; i <= kPageSize; ++i)
        unit(i)->getChild<rt::MovieClip>("bg")->setVisible(false);
    for (int k = 1; k <= kPictures; ++k) {
        auto picture =
            AppLib::Helper::createClip(qzMath::Config::getClassname("lib_exam" + std::to_string(k)));
        picture->setButtonMode(true);
        // The picture holds this listener, so capturing it by shared pointer would make it keep
        // itself alive; the weak one avoids that cycle.
        picture->addEventListener(rt::MouseEvent::CLICK, [this, weak = std::weak_ptr(picture)](rt::Event&) {
            if (auto p = weak.lock()) choose(p);
        });
        m_pictures.push_back(picture);
    }
    m_ui->getChild<rt::DisplayObject>("left")->addEventListener(rt::MouseEvent::CLICK,
                                                                [this](rt::Event&) { turn(-1); });
    m_ui->getChild<rt::DisplayObject>("right")->addEventListener(rt::MouseEvent::CLICK,
                                                                 [this](rt::Event&) { turn(1); });
    // Comes last because fill indexes m_pictures, which must already hold all the pictures.
    fill();
}

bool Samples::visible() const { return m_ui->visible(); }

void Samples::setVisible(bool on) { m_ui->setVisible(on); }

std::shared_ptr<rt::MovieClip> Samples::unit(int i) const {
    return m_ui->getChild<rt::MovieClip>("unit" + std::to_string(i));
}

// Shows the current page from scratch. Every cell is emptied first, since a short page leaves some
// unused: page 2 fills two cells and the other four must not keep pictures from page 1. The
// selection is dropped along with the highlights, so turning a page deselects.
void Samples::fill() {
    for (int i = 1; i <= kPageSize; ++i) {
        AppLib::Helper::clearContainer(unit(i)->getChild<rt::MovieClip>("map").get());
        unit(i)->getChild<rt::MovieClip>("bg")->setVisible(false);
    }
    m_selected.reset();
    // Indexes count from 0 and cells from 1: on page 2, first is 6 and last is min(12, 8) = 8, so
    // pictures 6 and 7 go to unit1 and unit2.
    const int first = (m_page - 1) * kPageSize;
    const int last = std::min(m_page * kPageSize, kPictures);
    for (int k = first; k < last; ++k)
        unit(k - first + 1)->getChild<rt::MovieClip>("map")->addChild(m_pictures[k]);
}

void Samples::turn(int step) {
    const int page = m_page + step;
    // At the first or last page the click returns before fill, so the selection there survives.
    if (page < 1 || page > kPages) return;
    m_page = page;
    fill();
}

void Samples::choose(const std::shared_ptr<rt::MovieClip>& picture) {
    for (int i = 1; i <= kPageSize; ++i) {
        auto map = unit(i)->getChild<rt::MovieClip>("map");
        // The count is tested first because an empty cell has no child 0 to compare.
        if (map->numChildren() == 0 || map->getChildAt(0) != picture) continue;
        auto bg = unit(i)->getChild<rt::MovieClip>("bg");
        // A second click on the highlighted picture changes nothing; it does not deselect.
        if (bg->visible()) return;
        // All highlights go off before the new one goes on, which keeps at most one cell lit, the
        // one holding m_selected.
        for (int j = 1; j <= kPageSize; ++j)
            unit(j)->getChild<rt::MovieClip>("bg")->setVisible(false);
        bg->setVisible(true);
        m_selected = picture;
        return;
    }
}

} // namespace qzMathLinear
