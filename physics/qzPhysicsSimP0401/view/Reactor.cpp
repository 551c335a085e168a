/*
 * Runs the plant by finding clips by name and changing them from two sides: the control button
 * starts the rod sequences, and the part buttons call updateInfo to fill or empty the info panel.
 * A control press clears the opposite timeline, builds a new one from the step tables, flips
 * m_rodsDown and plays it. The button is disabled from the press until the sequence's callback at
 * second 6. construct() has to find the parts before startMode() uses them, and a part that is
 * null is skipped. init() ends a running sequence and restores the stage rate that onAddedToStage
 * stored.
 */
#include "Reactor.h"

#include "lib/CustomButton.h"
#include "lib/Highlight.h"
#include "physics/qzPhysicsSimP0401/model/PartTable.h"
#include "physics/qzPhysicsSimP0401/model/PartTexts.h"
#include "physics/qzPhysicsUI/ClassManager.h"
#include "runtime/assets/NameSpace.h"
#include "runtime/assets/Part.h"
#include "runtime/core/DecimalText.h"
#include "runtime/display/Stage.h"
#include "runtime/modules/LibraryFonts.h"
#include "runtime/text/TextField.h"
#include "runtime/tween/Tween.h"

#include <array>

namespace qzPhysicsSimP0401 {

namespace {

// Each tint also takes alpha to 0.9, even at amount 0: raising the rods removes the colour from
// the water but does not make it opaque.
rt::TweenVars tintTo(double amount) {
    return rt::TweenVars{{rt::Prop::Alpha, WATER_ALPHA}}.tint(WATER_TINT, amount);
}

} // namespace

void Reactor::construct() {
    part1 = rt::part<lib::Highlight>(*this, "part1");
    btnControl = rt::part<lib::CustomButton>(*this, "btn_control");
    titlebox = rt::part<rt::TextField>(*this, "titlebox");
    infobox = rt::part<rt::TextField>(*this, "infobox");
    stopText = rt::part(*this, "stopText");
    startText = rt::part(*this, "startText");

    // The caption field is a child of the button, not of the document. It must be found before
    // startMode(), because setCaption() does nothing while controlText is null.
    if (btnControl) controlText = rt::part<rt::TextField>(*btnControl, "control_text");
    startMode();
    // Empty placeholders, so both accessors return a timeline before the first press; each press
    // then replaces one of them.
    t1 = rt::Timeline::create();
    t2 = rt::Timeline::create();
    cacheStillGlowTargets();

    if (auto quit = rt::part(*this, "btn_quit"))
        quit->addEventListener(rt::MouseEvent::MOUSE_DOWN, this, &Reactor::btnQuitDownHandler);
    if (btnControl)
        btnControl->addEventListener(rt::MouseEvent::MOUSE_DOWN, this, &Reactor::btnControlDownHandler);
    // Both close buttons share one handler, which tells the panels apart by their alpha.
    for (const auto& panel : {startText, stopText})
        if (auto* holder = dynamic_cast<rt::DisplayObjectContainer*>(panel.get()))
            if (auto close = rt::part(*holder, "btn_close"))
                close->addEventListener(rt::MouseEvent::MOUSE_DOWN, this, &Reactor::btn_closeDownHandler);

    if (titlebox) {
        // The heading font: the bold face the library carries, registered under its family.
        const auto* names = qzPhysicsUI::ClassManager::sharedNameSpace();
        // A missing name space and a failed registration both end as an error that is only logged;
        // the format below then uses the edition's font name instead of the registered one.
        rt::Result<std::string> myHeadingFont =
            names ? rt::registerFontAsset(*names, headFontName(m_edition)) : rt::fail("no name space");
        if (!myHeadingFont) rt::debug("heading font: " + myHeadingFont.error());
        rt::TextFormat titleboxFormat;
        titleboxFormat.font = myHeadingFont ? *myHeadingFont : headFontName(m_edition);
        titleboxFormat.size = titleSizeOf(m_edition);
        titleboxFormat.bold = true;
        titlebox->setEmbedFonts(true);
        // Starts from the field's own format and lays font, size and bold over it, so the heading
        // does not replace the format as a whole.
        rt::TextFormat format = titlebox->defaultTextFormat();
        format.merge(titleboxFormat);
        titlebox->setDefaultTextFormat(format);
    }
    addEventListener(rt::Event::ADDED_TO_STAGE, this, &Reactor::onAddedToStage);
}

// A lit part keeps its glow until another is hovered; drawn once into a layer, a still picture with
// its glow costs nothing more on the frames that follow.
void Reactor::cacheStillGlowTargets() {
    // Clips with more than one frame are left out, since their picture changes while they play and
    // a stored layer would have to be redrawn.
    auto cache = [this](std::string_view name) {
        auto clip = std::dynamic_pointer_cast<rt::MovieClip>(getChildByName(std::string(name)));
        if (clip && clip->totalFrames() <= 1) clip->setCacheAsBitmap(true);
    };
    for (const auto& b : PART_BUTTONS)
        cache(b.glowTarget);
    // The tube is not the glow target of a table row, so the loop above does not reach it.
    cache(PUMP_TUBE);
}

// The timelines are cleared first, so that no step of a running sequence moves the rods or changes
// the caption after the reset.
void Reactor::init() {
    if (t1) t1->clear();
    if (t2) t2->clear();
    m_rodsDown = false;
    // A reset in the first 6 seconds of a sequence finds the button disabled, and the cleared
    // timeline no longer enables it. This must precede startMode(), which turns off the mouse
    // children that enable() turns on.
    if (btnControl) btnControl->enable();
    for (const auto name : RODS)
        if (auto rod = getChildByName(std::string(name))) rod->setY(RODS_UP_Y);
    for (const auto name : {"water1", "water2"})
        if (auto water = getChildByName(name)) rt::Tween::to(water, RETURN_SECONDS, tintTo(0));
    for (const auto name : {"s1ani", "blueball", "s2ani", "flashlight", "s3ani"})
        if (auto clip = getChildByName(name)) rt::Tween::to(clip, RETURN_SECONDS, {{rt::Prop::Alpha, 1}});
    if (auto water = getChildByName("water3")) rt::Tween::to(water, RETURN_SECONDS, tintTo(0));
    startMode();
    // Before the first add no rate is stored, and the stage keeps the one it has.
    if (rt::Stage* s = stage(); s && m_sFrameRate && *m_sFrameRate > 0) s->setFrameRate(*m_sFrameRate);
}

// The steps init() shares with construction: labels, info panel, caption, panels, running plant.
void Reactor::startMode() {
    // The labels are siblings of the part buttons, so one button can hide them for the whole
    // document.
    if (part1) part1->hideAllLabel();
    if (btnControl) btnControl->setMouseChildren(false);
    clearInfo();
    setCaption(false);
    hidePanels();
    // Stopping 14 clips and then playing 10 leaves s1stay, s2stay, s3stay and s1anire stopped. In
    // the reverse order the whole plant would stand still.
    stopAllMovingMC();
    upMode();
}

void Reactor::updateInfo(int part) {
    // Must come before the range check: 9999 is out of range too, and would be logged while the
    // old text stayed.
    if (part == NO_PART) {
        clearInfo();
        return;
    }
    if (part < 0 || part >= PART_COUNT) {
        rt::debug("updateInfo: no part " + std::to_string(part));
        return;
    }
    const PartText& text = PART_TEXTS[static_cast<std::size_t>(part)];
    if (titlebox) titlebox->setText(titleOf(text, m_edition));
    if (infobox) infobox->setText(infoOf(text, m_edition));
}

void Reactor::clearInfo() {
    if (titlebox) titlebox->setText("");
    if (infobox) infobox->setText("");
}

void Reactor::setCaption(bool rodsDown) {
    if (controlText) controlText->setText(captionOf(m_edition, rodsDown));
}

// Hidden means alpha 0 and nothing else; btn_closeDownHandler relies on this to find the open
// panel.
void Reactor::hidePanels() {
    if (stopText) stopText->setAlpha(0);
    if (startText) startText->setAlpha(0);
}

void Reactor::stopAllMovingMC() {
    for (const auto name : MOVING_CLIPS)
        if (auto clip = std::dynamic_pointer_cast<rt::MovieClip>(getChildByName(std::string(name))))
            clip->stop();
}

void Reactor::upMode() {
    for (const auto name : RUNNING_CLIPS)
        if (auto clip = std::dynamic_pointer_cast<rt::MovieClip>(getChildByName(std::string(name))))
            clip->play();
}

// Only builds the sequence and locks the button; the caller has to play t1.
void Reactor::rodsMovingDown() {
    if (m_edition == Edition::Chinese) rt::debug("rodsMovingDown");
    if (btnControl) btnControl->disable();
    t1 = buildTimeline(RODS_DOWN_STEPS, true);
}

void Reactor::rodsMovingUp() {
    if (m_edition == Edition::Chinese) rt::debug("rodsMovingUp");
    if (btnControl) btnControl->disable();
    t2 = buildTimeline(RODS_UP_STEPS, false);
}

// Makes one timeline item per step and target. The row {1, 13, TintAlpha, 0.6, WATER} becomes
// three tweens, each starting at second 1 and lasting 12 seconds. Tween targets are looked up now,
// and a missing one is left out.
std::shared_ptr<rt::Timeline> Reactor::buildTimeline(std::span<const Step> steps, bool lowering) {
    auto timeline = rt::Timeline::create();
    for (const Step& step : steps) {
        const double seconds = step.to - step.from;
        for (const auto name : step.targets) {
            auto target = getChildByName(std::string(name));
            switch (step.change) {
            case Change::Y:
                if (target) timeline->add(step.from, target, seconds, {{rt::Prop::Y, step.value}});
                break;
            case Change::TintAlpha:
                if (target) timeline->add(step.from, target, seconds, tintTo(step.value));
                break;
            case Change::Alpha:
                if (target) timeline->add(step.from, target, seconds, {{rt::Prop::Alpha, step.value}});
                break;
            case Change::Caption:
                // Unlocks the button at second 6 although water and steam change until 13, so a
                // press in between can reverse the sequence. enable() turns mouse children on, so
                // they are turned off again to keep the button one pointer target.
                timeline->call(step.from, [this, lowering] {
                    setCaption(lowering);
                    if (!btnControl) return;
                    btnControl->enable();
                    btnControl->setMouseChildren(false);
                });
                break;
            case Change::Turbine:
                // Runs after this method has returned, so it captures values. The name is a view
                // of a literal in the step tables and is still valid then.
                timeline->call(step.from, [this, runs = step.value != 0, name] {
                    auto turbine =
                        std::dynamic_pointer_cast<rt::MovieClip>(getChildByName(std::string(name)));
                    if (!turbine) return;
                    if (runs)
                        turbine->play();
                    else
                        turbine->stop();
                });
                break;
            }
        }
    }
    return timeline;
}

void Reactor::btnControlDownHandler(rt::MouseEvent&) {
    if (!m_rodsDown) {
        // The raising sequence may still be running between seconds 6 and 13; left alone, it would
        // pull water, steam and start panel against the new one.
        if (t2) t2->clear();
        rodsMovingDown();
        if (startText) startText->setAlpha(0);
        // Flips at the press, not when the rods arrive, so a press at second 8 already takes the
        // other branch.
        m_rodsDown = true;
        t1->play();
    } else {
        if (t1) t1->clear();
        rodsMovingUp();
        if (stopText) stopText->setAlpha(0);
        m_rodsDown = false;
        t2->play();
    }
}

void Reactor::btnQuitDownHandler(rt::MouseEvent&) { closeWindow(); }

void Reactor::btn_closeDownHandler(rt::MouseEvent&) {
    // A panel still fading in counts as open, and one press hides at most one panel, the start
    // panel first.
    if (startText && startText->alpha() > 0)
        startText->setAlpha(0);
    else if (stopText && stopText->alpha() > 0)
        stopText->setAlpha(0);
}

void Reactor::onAddedToStage(rt::Event& e) {
    // Events with another target are ignored; handling one after the rate was changed would store
    // 24 as the rate to restore.
    if (e.target() != this) return;
    rt::Stage* s = stage();
    if (!s) return;
    // Read before the next line overwrites it, or init() would have only 24 to go back to.
    m_sFrameRate = s->frameRate();
    s->setFrameRate(ADDED_FRAME_RATE);
    if (m_edition == Edition::Chinese) rt::debug(rt::shortestDecimal(s->frameRate()));
}

} // namespace qzPhysicsSimP0401
