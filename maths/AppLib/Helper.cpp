/*
 * Carries out the helpers that need the runtime: names are looked up in the bundle's attached name
 * space, random draws come from one shared engine, and dashed lines are put on a Graphics. The
 * number work is passed to HelperMath, which receives the random value as an argument. Lookups for
 * classes and clips throw on failure, whereas registerFont returns its error as a result.
 */
#include "maths/AppLib/Helper.h"

#include "maths/AppLib/ModuleLink.h"
#include "runtime/assets/NameSpace.h"
#include "runtime/core/Debug.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/Graphics.h"
#include "runtime/display/MovieClip.h"
#include "runtime/modules/LibraryFonts.h"

#include <cmath>
#include <cxxabi.h>
#include <stdexcept>
#include <typeinfo>

namespace AppLib {

namespace {

// The caller passes its own name so that the exception tells which helper was used before a name
// space was attached.
rt::NameSpace& names(const std::string& asking) {
    rt::NameSpace* ns = ModuleLink::names();
    if (!ns) throw std::runtime_error(asking + ": no name space attached to look up names in");
    return *ns;
}

} // namespace

void Helper::clearContainer(rt::DisplayObjectContainer* container) {
    if (!container) return;
    while (container->numChildren() > 0)
        container->removeChildAt(0);
}

std::string Helper::getClassName(const rt::EventDispatcher& object, bool shortName) {
    // For a polymorphic object typeid gives the run-time class, not the type of the parameter.
    const char* mangled = typeid(object).name();
    int status = 0;
    // __cxa_demangle allocates its result with malloc, hence std::free as the deleter. If it
    // fails, the mangled name is used instead.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                     std::free);
    std::string name = status == 0 && demangled ? demangled.get() : mangled;
    for (auto at = name.find("::"); at != std::string::npos; at = name.find("::", at))
        name.replace(at, 2, ".");
    if (shortName) {
        const auto dot = name.rfind('.');
        if (dot != std::string::npos) name = name.substr(dot + 1);
    }
    return name;
}

Helper::ClassRef Helper::getClass(const std::string& name) {
    rt::NameSpace& ns = names("Helper.getClass");
    switch (ns.kindOf(name)) {
    case rt::AssetKind::Class:
    case rt::AssetKind::Symbol:
    case rt::AssetKind::Bitmap:
    case rt::AssetKind::Sound:
        // Nothing is created until the returned function is called, and each call asks for the
        // object anew. It holds the name by copy but the name space by reference, so it must not
        // outlive that name space.
        return [&ns, name] { return ns.create(name); };
    case rt::AssetKind::Font:
    case rt::AssetKind::None:
        break;
    }
    throw std::runtime_error("Helper.getClass: no class named " + rt::quoted(name));
}

std::shared_ptr<rt::MovieClip> Helper::createClip(const std::string& name) {
    rt::NameSpace& ns = names("Helper.createClip");
    // An unregistered name is never passed to create; a null result from create ends in the same
    // error.
    auto clip = ns.kindOf(name) == rt::AssetKind::None ? nullptr : ns.create<rt::MovieClip>(name);
    if (!clip) throw std::runtime_error("Helper.createClip: no clip named " + rt::quoted(name));
    clip->gotoAndStop(1);
    return clip;
}

rt::Result<std::string> Helper::registerFont(const std::string& name) {
    rt::NameSpace* ns = ModuleLink::names();
    if (!ns) return rt::fail("no name space attached to find the font " + rt::quoted(name) + " in");
    return rt::registerFontAsset(*ns, name);
}

int Helper::random(int lower, int upper) {
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    // Random numbers, shuffles and address suffixes all draw from the same engine, so after
    // seedRandom the order of these calls decides what each one gets.
    return HelperMath::random(lower, upper, unit(engine()));
}

void Helper::seedRandom(unsigned seed) { engine().seed(seed); }

std::string Helper::improveRequestUrl(const std::string& address) {
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    return HelperMath::improveRequestUrl(address, unit(engine()));
}

void Helper::drawDottedLine(rt::Point p, rt::Point q, double dash, double gap, rt::Graphics& target) {
    const double direction = std::atan2(q.y - p.y, q.x - p.x);
    const double length = std::hypot(q.x - p.x, q.y - p.y);
    // The cosine and sine turn a distance along the line into offsets. From (0, 0) to (30, 40)
    // they are 0.6 and 0.8, so distance 10 lies at (6, 8).
    const double cx = std::cos(direction), cy = std::sin(direction);
    // Only a notice: the drawing goes on, with the single full-length dash that dashes returns.
    if (gap <= 0) rt::debug("Helper.drawDottedLine: a gap of " + std::to_string(gap) + " draws a solid line");
    for (const auto& [from, to] : HelperMath::dashes(length, dash, gap)) {
        target.moveTo(p.x + cx * from, p.y + cy * from);
        target.lineTo(p.x + cx * to, p.y + cy * to);
    }
}

std::mt19937& Helper::engine() {
    // Created and seeded from the system's random source on first use, then kept.
    static std::mt19937 engine{std::random_device{}()};
    return engine;
}

} // namespace AppLib
