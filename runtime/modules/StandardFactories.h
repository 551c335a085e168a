// Wires a name space's creator hooks to the runtime's own text fields, bitmaps and sounds, so that
// libraries' text items, images and sounds become real objects.
#pragma once

namespace rt {

class NameSpace;

void installStandardFactories(NameSpace& names);

} // namespace rt
