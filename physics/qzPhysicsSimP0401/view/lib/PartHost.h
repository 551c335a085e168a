// What the part buttons need of the document object that holds them: the name of the glow target
// lit last, and the info panel.
#pragma once

#include <string>

namespace qzPhysicsSimP0401::lib {

class PartHost {
public:
    virtual ~PartHost() = default;
    // Empty while nothing has been lit.
    virtual const std::string& lastMC() const = 0;
    virtual void setLastMC(const std::string& name) = 0;
    // 0 to 11 shows a part's title and explanation; NO_PART empties the panel.
    virtual void updateInfo(int part) = 0;
};

} // namespace qzPhysicsSimP0401::lib
