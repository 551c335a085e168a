// The scene of the boundary; see ContentRander.h.
#include "ContentRander.h"

#include "myAS/GlobalVal.h"
#include "myAS/SmartLine.h"
#include "myAS/ui/MediumColorShowBlock.h"
#include "physics/qzPhysicsSimE40203/model/WaveNames.h"
#include "physics/qzPhysicsUI/ClassManager.h"
#include "runtime/assets/Part.h"
#include "runtime/core/Debug.h"
#include "runtime/text/TextField.h"

#include <string>

namespace qzPhysicsSimE40203 {

namespace {

// Builds the three arrows once and then shows a pair of media in two stages. setMedium stops and
// hides the arrows and works out the outgoing ones from the impedances and the incident arrow's
// length. startShow reveals the incident arrow alone, and its COMPLETE event starts the other two
// from the boundary point. The arrows come into being in onConstructed, and the other methods use
// them unchecked, so it has to run first.
constexpr double FIRST_OUTGOING_LENGTH = 150; // until the first pair sets the outgoing arrows

// A missing marker counts as (0, 0), so the scene still builds, with its arrows starting from the
// origin.
rt::Point markerAt(const rt::DisplayObjectContainer& view, const std::string& name) {
    auto marker = rt::part(view, name);
    return marker ? rt::Point{marker->x(), marker->y()} : rt::Point{};
}

} // namespace

void ContentRander::onConstructed() {
    m_startPos = markerAt(*this, "startPos_mc");
    m_middlePos = markerAt(*this, "middlePos_mc");
    mediumColorShowBlock_mc = rt::part<MediumColorShowBlock>(*this, "mediumColorShowBlock_mc");
    medium1Name_txt = rt::part<rt::TextField>(*this, "medium1Name_txt");
    medium2Name_txt = rt::part<rt::TextField>(*this, "medium2Name_txt");

    waveContainer = std::make_shared<rt::Sprite>();
    incidentWave_sl = makeWave();
    reflectedWave_sl = makeWave();
    transmittedWave_sl = makeWave();
    // Child order is drawing order: the reflected arrow is added last and lies over the other two.
    waveContainer->addChild(incidentWave_sl);
    waveContainer->addChild(transmittedWave_sl);
    waveContainer->addChild(reflectedWave_sl);
    addChild(waveContainer);

    const struct {
        const std::shared_ptr<SmartLine>& line;
        Wave wave;
        std::uint32_t color;
        const char* pos;
        rt::Point end;
    } waves[] = {
        {incidentWave_sl, Wave::Incident, GlobalVal::IncidentColor, SmartLine::POS_TOP, m_middlePos},
        {reflectedWave_sl, Wave::Reflected, GlobalVal::ReflectedColor, SmartLine::POS_LEFT,
         m_middlePos - rt::Point{0, FIRST_OUTGOING_LENGTH}},
        {transmittedWave_sl, Wave::Transmitted, GlobalVal::TransmittedColor, SmartLine::POS_BOTTOM,
         m_middlePos + rt::Point{0, FIRST_OUTGOING_LENGTH}},
    };
    for (const auto& w : waves) {
        w.line->setFillColor(w.color);
        w.line->setMediumName(std::string(waveName(w.wave, m_edition)));
        w.line->changePos(w.wave == Wave::Incident ? m_startPos : m_middlePos, w.end);
        w.line->setLabelPos(w.pos);
        // Last of the five calls, because it writes out the name and places the labels from the
        // points and the label position set just before.
        w.line->setPercent(1);
    }
    incidentWave_sl->addEventListener(rt::Event::COMPLETE, this, &ContentRander::onIncidentComplete);
    // waveContainer was added on top of the existing children, so the boundary line is raised
    // again to stay visible over the arrows.
    if (auto line = rt::part(*this, "middleLine_mc")) setChildIndex(line, numChildren() - 1);
}

std::shared_ptr<SmartLine> ContentRander::makeWave() {
    const std::string symbol = assetName(m_edition, "SmartLine");
    if (auto line = qzPhysicsUI::ClassManager::createClsObject<SmartLine>(symbol)) return line;
    rt::debug("ContentRander: no arrow symbol " + rt::quoted(symbol) + "; the arrows draw without labels");
    auto line = std::make_shared<SmartLine>(sideLabelGap(m_edition));
    // Called by hand on this bare arrow; it finds no text fields, and SmartLine skips the missing
    // ones.
    line->onConstructed();
    return line;
}

// Keeps the addresses of both media, so they have to outlive this view's use of them; Main passes
// rows of the constant table MEDIUMS.
void ContentRander::setMedium(const Medium& medium1, const Medium& medium2) {
    clearShow();
    m_medium1 = &medium1;
    m_medium2 = &medium2;
    const auto nameHtml = [this](const Medium& m) {
        const std::string label(labelOf(m, m_edition));
        return m_edition == Edition::English ? "<b>" + label + "</b>" : label;
    };
    if (medium1Name_txt) medium1Name_txt->setHtmlText(nameHtml(medium1));
    if (medium2Name_txt) medium2Name_txt->setHtmlText(nameHtml(medium2));
    if (mediumColorShowBlock_mc) mediumColorShowBlock_mc->setColors(medium1.color, medium2.color);

    // Body fat into water, 1.38 and 1.48: 0.1^2 / 2.86^2 is about 0.00122, so the arrows read
    // 0.12% and 99.88%.
    const Outgoing out = outgoingOf(medium1.impedance, medium2.impedance, incidentWave_sl->len());
    // y grows downward, so the reflected arrow's end is found by subtracting its length and the
    // transmitted one's by adding it.
    reflectedWave_sl->changePos(m_middlePos, m_middlePos - rt::Point{0, out.reflectedLength});
    transmittedWave_sl->changePos(m_middlePos, m_middlePos + rt::Point{0, out.transmittedLength});
    reflectedWave_sl->setPercent(out.reflected);
    transmittedWave_sl->setPercent(out.transmitted);
}

void ContentRander::startShow() {
    incidentWave_sl->startAnima();
    waveContainer->setVisible(true);
    reflectedWave_sl->setVisible(false);
    transmittedWave_sl->setVisible(false);
}

// Stopping the incident timer also keeps its COMPLETE from starting the outgoing arrows later. The
// drawings stay on their surfaces, hidden with the container.
void ContentRander::clearShow() {
    incidentWave_sl->stopAnima();
    reflectedWave_sl->stopAnima();
    transmittedWave_sl->stopAnima();
    waveContainer->setVisible(false);
}

void ContentRander::onIncidentComplete(rt::Event&) {
    // Started before they are shown: startAnima redraws at progress 0, which removes the
    // full-length arrow of an earlier run.
    transmittedWave_sl->startAnima();
    reflectedWave_sl->startAnima();
    transmittedWave_sl->setVisible(true);
    reflectedWave_sl->setVisible(true);
}

} // namespace qzPhysicsSimE40203
