/*
 * Finds its table row by its own instance name and reaches labels and glow targets as siblings
 * through the display parent. The host keeps the name of the target lit last, which lets one
 * button dim what another lit. A hover reads that name, dims its target, stores its own and then
 * lights up; a press only hands the entry to the host.
 */
#include "Highlight.h"

#include "PartHost.h"
#include "physics/qzPhysicsSimP0401/model/PartTable.h"
#include "physics/qzPhysicsSimP0401/model/PartTexts.h"
#include "runtime/core/Debug.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/tween/Tween.h"

namespace qzPhysicsSimP0401::lib {

namespace {

void glow(const std::shared_ptr<rt::DisplayObject>& target, const GlowLook& look) {
    if (!target) return;
    rt::TweenVars vars;
    // This assignment replaces vars as a whole, so it has to come before glow and offsets are
    // added.
    if (look.targetAlpha) vars = rt::TweenVars{{rt::Prop::Alpha, *look.targetAlpha}};
    vars.glow({.color = GLOW_COLOR,
               .alpha = look.alpha,
               .blurX = look.blur,
               .blurY = look.blur,
               .strength = look.strength,
               .quality = GLOW_QUALITY})
        .colorOffsets(look.offset, look.offset, look.offset);
    rt::Tween::to(target, GLOW_SECONDS, vars);
}

void dim(const std::shared_ptr<rt::DisplayObject>& target, bool toInvisible) {
    if (!target) return;
    rt::TweenVars vars;
    if (toInvisible) vars = rt::TweenVars{{rt::Prop::Alpha, 0}};
    vars.glow({.alpha = 0}).colorOffsets(0, 0, 0);
    // Dimming takes 0.3 s and lighting 0.1 s, so the new part is fully lit while the old one still
    // fades.
    rt::Tween::to(target, FADE_SECONDS, vars);
}

} // namespace

PartHost* Highlight::parentMC() { return dynamic_cast<PartHost*>(parent()); }

std::shared_ptr<rt::DisplayObject> Highlight::sibling(std::string_view name) const {
    const auto* owner = parent();
    return owner ? owner->getChildByName(std::string(name)) : nullptr;
}

void Highlight::hideAllLabel() {
    for (const auto label : LABELS)
        if (auto l = sibling(label)) l->setAlpha(0);
}

void Highlight::overEffect() {
    hideAllLabel();
    const PartButton* part = partButtonNamed(name());
    // With an unknown name the labels are already hidden, but the glow and the info panel stay as
    // they were.
    if (!part) {
        rt::debug("highlight " + rt::quoted(name()) + " is no part of the plant");
        return;
    }
    m_mc = sibling(part->glowTarget);
    for (const auto label : {part->circuitLabel, part->partLabel})
        if (auto l = sibling(label)) l->setAlpha(1);
    PartHost* host = parentMC();
    if (host) {
        lastMCName = host->lastMC();
        // Empty before the first hover, when there is nothing to dim. Hovering the same part twice
        // dims and lights one target, so the glow has to follow the fade.
        if (!lastMCName.empty()) fadeOut(lastMCName);
        host->setLastMC(std::string(part->glowTarget));
    }
    glow(mc(), glowOf(part->glow));
    if (part->glow == GlowKind::Pump) glow(sibling(PUMP_TUBE), TUBE_GLOW);
    if (host) host->updateInfo(NO_PART);
}

void Highlight::fadeOut(const std::string& target) {
    const FadeOut how = fadeOutOf(target);
    dim(sibling(target), how.toInvisible);
    // For "wp1" the table gives {false, true}: pump and tube lose their glow but keep their alpha.
    if (how.withTube) dim(sibling(PUMP_TUBE), false);
}

void Highlight::downEffect() {
    const PartButton* part = partButtonNamed(name());
    if (PartHost* host = parentMC(); host && part) host->updateInfo(part->entry);
}

} // namespace qzPhysicsSimP0401::lib
