// A vehicle button: frame 1 normal, 2 pointed at, 3 pressed or chosen. A press stops it following
// the pointer over and out; a click chooses its vehicle on the document and stops it listening for
// clicks, until startup() listens again. One class serves the three buttons, told apart by number.
#pragma once

#include "runtime/display/MouseEvent.h"
#include "runtime/display/MovieClip.h"

#include <string>

namespace qzPhysicsSimE10404 {

class VehicleButton : public rt::MovieClip {
public:
    VehicleButton(int number, std::string className);

    // Listens for pointer over, out, down and click; listening twice changes nothing.
    void startup();
    int number() const { return m_number; }

    // Frame 1 stops the clip and calls startup().
    void onConstructed() override;

    std::string className() const override { return m_className; }

private:
    void onOver(rt::MouseEvent& e);
    void onOut(rt::MouseEvent& e);
    void onDown(rt::MouseEvent& e);
    void onClick(rt::MouseEvent& e);

    const int m_number;
    const std::string m_className;
};

} // namespace qzPhysicsSimE10404
