// The samples gallery on the clip "samples": eight example pictures six to a page in the cells
// unit1 to unit6 (each a highlight bg and a container map), paged by left and right; a click on a
// picture highlights its cell. Owns no display object of its own.
#pragma once

#include <memory>
#include <vector>

namespace rt {
class MovieClip;
}

namespace qzMathLinear {

class Samples {
public:
    static constexpr int kPageSize = 6;
    static constexpr int kPictures = 8;

    explicit Samples(std::shared_ptr<rt::MovieClip> ui);

    bool visible() const;
    void setVisible(bool on);
    int page() const { return m_page; }
    // The selected picture, or none.
    const std::shared_ptr<rt::MovieClip>& selected() const { return m_selected; }
    const std::vector<std::shared_ptr<rt::MovieClip>>& pictures() const { return m_pictures; }
    std::shared_ptr<rt::MovieClip> unit(int i) const;

private:
    void fill();
    void turn(int step);
    void choose(const std::shared_ptr<rt::MovieClip>& picture);

    std::shared_ptr<rt::MovieClip> m_ui;
    std::vector<std::shared_ptr<rt::MovieClip>> m_pictures;
    std::shared_ptr<rt::MovieClip> m_selected;
    int m_page{1};
};

} // namespace qzMathLinear
