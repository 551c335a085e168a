// Two bands of colour, one above the other, each of the size of the symbol's art: the upper and
// the lower medium. The art only sets the size and is removed.
#pragma once

#include "runtime/display/MovieClip.h"

#include <cstdint>

namespace qzPhysicsSimE40203 {

class MediumColorShowBlock : public rt::MovieClip {
public:
    void onConstructed() override;
    void setColors(std::uint32_t upC, std::uint32_t downC);

    double bandWidth() const { return m_bandWidth; }
    double bandHeight() const { return m_bandHeight; }

    std::string className() const override { return "MediumColorShowBlock"; }

private:
    double m_bandWidth{0};
    double m_bandHeight{0};
};

} // namespace qzPhysicsSimE40203
