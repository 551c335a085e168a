// The Kepler orbit view; see ContentRander.h.
#include "physics/qzPhysicsSimE10205/view/ContentRander.h"

#include "physics/qzPhysicsSimE10205/view/myAS/GlobalVal.h"
#include "physics/qzPhysicsSimE10205/view/myAS/SmartLine.h"
#include "physics/qzPhysicsUI/ClassManager.h"
#include "runtime/core/Debug.h"
#include "runtime/sound/Sound.h"

namespace qzPhysicsSimE10205 {

namespace {

// Animates a planet along an ellipse and draws over it what the chosen law needs. Each timer tick
// advances the angle and calls reDraw, which finds the planet by its angle about the empty focus,
// places it and redraws the lines. For the second law reDraw also passes the step to fillStep,
// which adds triangles to one layer per sector and sounds the chime. lastPos and lastRadian carry
// the previous position from one redraw to the next. The height must be set before the
// eccentricity, and reset clears the sectors before a new lap.
constexpr std::uint32_t LAW_LINE = 0xFFFFFF;
constexpr std::uint32_t MASK_FILL = 0xEEEEEE;
constexpr std::uint32_t SEMI_A_COLOR = 0xDF8FBF;
constexpr std::uint32_t SEMI_B_COLOR = 0x4A966B;
constexpr double DIMENSION_SHORT = 3; // the dimension lines end this far before the orbit

// A symbol of the library by its bare name; an empty sprite and a debug line when it is missing.
std::shared_ptr<rt::DisplayObject> symbol(const char* name) {
    // The result is never null, so build and the setters use the symbols without testing them.
    if (auto made = qzPhysicsUI::ClassManager::createClsObject<rt::DisplayObject>(name)) return made;
    rt::debug(std::string("ContentRander: no symbol \"") + name + "\"; an empty sprite stands for it");
    return std::make_shared<rt::Sprite>();
}

void place(rt::DisplayObject& object, rt::Point p) {
    object.setX(p.x);
    object.setY(p.y);
}

} // namespace

std::shared_ptr<ContentRander> ContentRander::create() {
    auto view = std::make_shared<ContentRander>();
    view->build();
    return view;
}

void ContentRander::build() {
    m_orbitMask = std::make_shared<rt::Shape>();
    m_fillContainer = std::make_shared<rt::Sprite>();
    m_sun = symbol("Sun");
    m_semiA = SmartLine::create("a", SEMI_A_COLOR);
    m_semiB = SmartLine::create("b", SEMI_B_COLOR);
    m_orbitLine = std::make_shared<rt::Shape>();
    m_planet = symbol("Planet");
    m_center = symbol("CenterMC");
    m_emptyFocus = symbol("EmptyFocus");
    m_lineCanvas = std::make_shared<rt::Shape>();
    // Must precede the child list below, which adds the two labels made here.
    init();
    m_timer.addEventListener(rt::TimerEvent::TIMER, this, &ContentRander::onTick);
    m_fillSound = qzPhysicsUI::ClassManager::createClsObject<rt::Sound>("FillSound");
    // Played at zero volume, so nothing is heard at construction; m_fillSoundPlays does not count
    // it.
    if (m_fillSound)
        m_fillSound->play(0, 0, rt::SoundTransform{0});
    else
        rt::debug("ContentRander: no sound \"FillSound\"; the sectors fill silently");

    // The order is the stacking order: the sectors lie under the Sun, the axes and the orbit line,
    // and the labels come on top.
    for (const std::shared_ptr<rt::DisplayObject>& child :
         std::initializer_list<std::shared_ptr<rt::DisplayObject>>{
             m_orbitMask, m_fillContainer, m_sun, m_semiA, m_semiB, m_orbitLine, m_planet, m_center,
             m_emptyFocus, m_lineCanvas, m_r1Text, m_r2Text})
        addChild(child);
    // The triangles reach beyond the orbit, to boundary points at 1.2 times its distance from the
    // Sun; the mask cuts them to the ellipse.
    m_fillContainer->setMask(m_orbitMask);
    for (auto& layer : m_fillLayers) {
        layer = std::make_shared<rt::Shape>();
        m_fillContainer->addChild(layer);
    }
}

void ContentRander::init() {
    m_r1Text = symbol("R1Text");
    m_r2Text = symbol("R2Text");
}

rt::Point ContentRander::planetPos() const { return {m_planet->x(), m_planet->y()}; }

void ContentRander::setParentHeight(double h) {
    // The semi-axes and the boundary points take SUN_POS.y when setEccentricity runs and are not
    // moved here, so a new height needs setEccentricity after it.
    SUN_POS = {SUN_X, h / 2};
    place(*m_sun, SUN_POS);
    for (const auto& object : {m_planet, m_emptyFocus, m_center})
        object->setY(h / 2);
    m_orbitLine->setY(h / 2);
    m_orbitMask->setY(h / 2);
}

void ContentRander::setEccentricity(double e) {
    // The layout comes first because all later steps read it, and reDraw comes last to put the
    // planet on the new ellipse at its present angle. Sectors already filled stay as they are;
    // only reset clears them.
    m_orbit = layoutFor(e);
    m_emptyFocus->setX(m_orbit.emptyX);
    for (const auto& object :
         std::initializer_list<std::shared_ptr<rt::DisplayObject>>{m_orbitLine, m_orbitMask, m_center})
        object->setX(m_orbit.centerX);
    m_angelVel = angelVelFor(e);
    const rt::Point centre{m_orbit.centerX, SUN_POS.y};
    m_semiA->changePos(centre, {centre.x + m_orbit.orbitWidth / 2 - DIMENSION_SHORT, centre.y});
    m_semiB->changePos(centre, {centre.x, centre.y - m_orbit.orbitHeight / 2 + DIMENSION_SHORT});
    standFillPoses_arr = boundaryPoints(m_orbit, SUN_POS.y);
    drawOrbit();
    reDraw();
}

void ContentRander::drawOrbit() {
    // Both ellipses are drawn about the shape's own origin, because setEccentricity puts the
    // shapes at the centre of the orbit.
    const double w = m_orbit.orbitWidth, h = m_orbit.orbitHeight;
    auto& line = m_orbitLine->graphics();
    line.clear();
    line.lineStyle(2, GlobalVal::LineColor);
    line.drawEllipse(-w / 2, -h / 2, w, h);
    auto& mask = m_orbitMask->graphics();
    mask.clear();
    mask.lineStyle(2, GlobalVal::LineColor);
    mask.beginFill(MASK_FILL);
    mask.drawEllipse(-w / 2, -h / 2, w, h);
    mask.endFill();
}

void ContentRander::showLaw(int n) {
    if (n > 2) n = 2;
    // Everything that belongs to a law is hidden first, so changing from one law to another leaves
    // nothing behind; a value below 1 shows the orbit alone.
    for (const auto& object : std::initializer_list<std::shared_ptr<rt::DisplayObject>>{
             m_semiA, m_semiB, m_center, m_fillContainer})
        object->setVisible(false);
    m_lawID = n;
    const bool labels = n == 1;
    m_r1Text->setVisible(labels);
    m_r2Text->setVisible(labels);
    if (n == 1) {
        m_semiA->setVisible(true);
        m_semiB->setVisible(true);
        m_center->setVisible(true);
    } else if (n == 2) {
        // A finished lap would otherwise keep fillStep from running. The old triangles are not
        // cleared here, so reset belongs before this call.
        m_allFilled = false;
        playSound_flag = true;
        m_fillContainer->setVisible(true);
    }
}

void ContentRander::setShowSemiA(bool on) { m_semiA->setVisible(on); }
void ContentRander::setShowSemiB(bool on) { m_semiB->setVisible(on); }
void ContentRander::setShowCenter(bool on) { m_center->setVisible(on); }

void ContentRander::startAnima() {
    if (!m_timer.running()) m_timer.start();
    // The first sector has no tick before it to announce it, so its chime sounds here. After a
    // pause the count is above 0 and a resume stays silent.
    if (m_timer.currentCount() == 0 && m_lawID == 2 && playSound_flag) playFillSound();
}

void ContentRander::stopAnima() {
    if (m_timer.running()) m_timer.stop();
}

void ContentRander::reset() {
    for (const auto& layer : m_fillLayers)
        layer->graphics().clear();
    // The timer is reset before reDraw, so that the redraw does not fill a sector again. That
    // redraw also sets lastPos to the planet's place at angle 0, where the first triangle starts.
    m_timer.reset();
    m_allFilled = false;
    m_nowDegree = 0;
    lastRadian = 0;
    reDraw();
}

void ContentRander::onTick(rt::Event&) {
    m_nowDegree = nextDegree(m_nowDegree, m_angelVel);
    reDraw();
}

void ContentRander::reDraw() {
    const double radian = m_nowDegree * DEGTORAD;
    const OrbitPoint at = culCrossPosFromEmpty(m_orbit, radian);
    const rt::Point planet{m_orbit.emptyX - at.offset.x, SUN_POS.y + at.offset.y};
    place(*m_planet, planet);
    const rt::Point empty{m_orbit.emptyX, SUN_POS.y};

    auto& g = m_lineCanvas->graphics();
    // Cleared under every law, so the lines of an earlier law vanish at the next redraw.
    g.clear();
    if (m_lawID == 1) {
        g.lineStyle(2, LAW_LINE);
        g.moveTo(SUN_POS.x, SUN_POS.y);
        g.lineTo(planet.x, planet.y);
        g.moveTo(empty.x, empty.y);
        g.lineTo(planet.x, planet.y);
        // Each label sits at the middle of its line.
        place(*m_r1Text, (SUN_POS + planet) * 0.5);
        place(*m_r2Text, (empty + planet) * 0.5);
    } else if (m_lawID == 2) {
        g.lineStyle(2, LAW_LINE);
        g.moveTo(SUN_POS.x, SUN_POS.y);
        g.lineTo(planet.x, planet.y);
        // Redraws with the timer stopped, such as those from setEccentricity, move the planet
        // without filling.
        if (m_timer.running() && !m_allFilled) fillStep(radian, planet);
    }
    // Updated last, because fillStep needs the previous position and angle.
    lastPos = planet;
    lastRadian = radian;
}

void ContentRander::fillStep(double radian, rt::Point planet) {
    // With e = 0.4 a tick adds about 1.493 degrees. Tick 12 stands at 17.92 and sounds the chime
    // for sector 1; tick 13 stands at 19.41, past the boundary at 18, so sector 0 is closed from
    // B0 to B1 and sector 1 starts at B1.
    const int k = sectorIndex(radian, lastRadian);
    if (lastRadian != 0) {
        if (crossedBoundary(radian, lastRadian)) {
            // Sector 0 after a crossing means the lap is over: the last sector is closed and
            // filling ends until reset or showLaw(2).
            if (k == 0) {
                m_allFilled = true;
                doFill(SECTOR_COUNT - 1, standFillPoses_arr[SECTOR_COUNT - 1], standFillPoses_arr[0]);
            } else {
                doFill(k - 1, standFillPoses_arr[k - 1], standFillPoses_arr[k]);
                // The new sector's first triangle then starts on the boundary, not at the planet's
                // previous place in the old sector.
                lastPos = standFillPoses_arr[k];
            }
        }
        const double step = m_angelVel * DEGTORAD;
        // Looks one tick ahead. The last sector is left out, as no new sector follows it.
        if (k != SECTOR_COUNT - 1 && crossedBoundary(radian + step, radian) && playSound_flag)
            playFillSound();
    }
    if (!m_allFilled) doFill(k, lastPos, planet);
}

void ContentRander::doFill(int k, rt::Point p, rt::Point q) {
    auto& g = m_fillLayers[k]->graphics();
    // Triangles pile up on the layer until reset. The colours alternate, and with an even number
    // of sectors the last and the first differ too.
    g.beginFill(FillColors_arr[k % 2]);
    g.moveTo(SUN_POS.x, SUN_POS.y);
    g.lineTo(p.x, p.y);
    g.lineTo(q.x, q.y);
    g.lineTo(SUN_POS.x, SUN_POS.y);
    g.endFill();
}

void ContentRander::playFillSound() {
    // The callers test playSound_flag first, so a muted chime is not counted.
    ++m_fillSoundPlays;
    if (m_fillSound) m_fillSound->play();
}

} // namespace qzPhysicsSimE10205
