// settings.ini, including the publisher key it names.
#include "runtime/services/Settings.h"
#include "fuzz/FuzzSupport.h"
#include "runtime/modules/Bundle.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::quietDebug();
    // Parsed fields go on to both key readers whatever they hold; results are dropped, so only a
    // crash or a sanitizer report counts.
    rt::Settings settings = rt::Settings::parse(std::string(fuzz::text(data, size)), "/opt/kestrova");
    (void)settings.publisherKeyBytes();
    (void)rt::keyFromHex(settings.publisherKey);
    return 0;
}
