// The scene of the boundary: the two media's colours and names, and the three wave arrows. The
// incident arrow grows down to the boundary; when it completes, the reflected arrow grows back up
// and the transmitted arrow on down, their widths and percentages the shares of the intensity.
#pragma once

#include "physics/qzPhysicsSimE40203/model/Edition.h"
#include "physics/qzPhysicsSimE40203/model/Media.h"
#include "runtime/core/Point.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Sprite.h"

#include <memory>

namespace rt {
class TextField;
}

namespace qzPhysicsSimE40203 {

class MediumColorShowBlock;
class SmartLine;

class ContentRander : public rt::MovieClip {
public:
    explicit ContentRander(Edition edition) : m_edition(edition) {}
    void onConstructed() override;

    // Shows the pair, prepares the outgoing arrows and clears any show.
    void setMedium(const Medium& medium1, const Medium& medium2);
    void startShow();
    void clearShow();

    const std::shared_ptr<SmartLine>& incidentWave() const { return incidentWave_sl; }
    const std::shared_ptr<SmartLine>& reflectedWave() const { return reflectedWave_sl; }
    const std::shared_ptr<SmartLine>& transmittedWave() const { return transmittedWave_sl; }
    const std::shared_ptr<rt::Sprite>& waves() const { return waveContainer; }
    const Medium* medium1() const { return m_medium1; }
    const Medium* medium2() const { return m_medium2; }

    std::string className() const override { return "ContentRander"; }

private:
    std::shared_ptr<SmartLine> makeWave();
    void onIncidentComplete(rt::Event& e);

    const Edition m_edition;
    const Medium* m_medium1{nullptr};
    const Medium* m_medium2{nullptr};
    rt::Point m_startPos;
    rt::Point m_middlePos;
    std::shared_ptr<SmartLine> incidentWave_sl;
    std::shared_ptr<SmartLine> reflectedWave_sl;
    std::shared_ptr<SmartLine> transmittedWave_sl;
    std::shared_ptr<rt::Sprite> waveContainer;
    std::shared_ptr<MediumColorShowBlock> mediumColorShowBlock_mc;
    std::shared_ptr<rt::TextField> medium1Name_txt;
    std::shared_ptr<rt::TextField> medium2Name_txt;
};

} // namespace qzPhysicsSimE40203
