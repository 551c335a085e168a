// What a vehicle button reaches on its display parent, the document: the vehicle chosen last, the
// buttons' reset and the vehicle put on the road.
#pragma once

namespace qzPhysicsSimE10404 {

class VehicleHost {
public:
    virtual ~VehicleHost() = default;
    virtual void setT(int n) = 0;
    // n is the vehicle just chosen, or 0 for none.
    virtual void btnreset(int n) = 0;
    virtual void initcar(int n) = 0;
};

} // namespace qzPhysicsSimE10404
