// The framework's class-level utilities: containers, classes and clips by name, number texts,
// random whole numbers, angles, lists, dashed lines and fonts by asset name. The arithmetic is in
// HelperMath.h; what needs names reaches this bundle's name space through ModuleLink.
#pragma once

#include "maths/AppLib/HelperMath.h"
#include "runtime/core/EventDispatcher.h"
#include "runtime/core/Point.h"
#include "runtime/core/Result.h"

#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace rt {
class DisplayObjectContainer;
class Graphics;
class MovieClip;
} // namespace rt

namespace AppLib {

class Helper {
public:
    using ClassRef = std::function<std::shared_ptr<rt::EventDispatcher>()>;

    // Removes the first child until none is left; nothing for none.
    static void clearContainer(rt::DisplayObjectContainer* container);
    // The object's class in dotted form ("qzMath.CloseWin"); with shortName the part after the last ".".
    static std::string getClassName(const rt::EventDispatcher& object, bool shortName = false);
    // The class, symbol, bitmap or sound registered under that name. An unknown name (or a font)
    // throws std::runtime_error naming it.
    static ClassRef getClass(const std::string& name);
    // A new clip of that symbol, stopped on frame 1. A name that is no clip throws std::runtime_error
    // naming it.
    static std::shared_ptr<rt::MovieClip> createClip(const std::string& name);
    // Registers the font asset of that name; its family, or an error naming it.
    static rt::Result<std::string> registerFont(const std::string& name);

    static int random(int lower, int upper);
    // Seeds this bundle's random source (tests).
    static void seedRandom(unsigned seed);
    static double angle(rt::Point from, rt::Point to, bool radians = false) {
        return HelperMath::angle(from.x, from.y, to.x, to.y, radians);
    }
    template <class T> static void shuffle(std::vector<T>& list) { HelperMath::shuffle(list, engine()); }
    template <class T> static std::vector<T> unique(const std::vector<T>& list) {
        return HelperMath::unique(list);
    }
    static std::string improveRequestUrl(const std::string& address);
    static std::string formatNumber(const std::string& text, int n) {
        return HelperMath::formatNumber(text, n);
    }
    static double formatNumber2(double value, int n, bool nearest = false) {
        return HelperMath::formatNumber2(value, n, nearest);
    }
    // Dashes from p to q with the target's current line style (HelperMath::dashes).
    static void drawDottedLine(rt::Point p, rt::Point q, double dash, double gap, rt::Graphics& target);

private:
    static std::mt19937& engine();
};

} // namespace AppLib
