// Platform class and the QR-button rule.
#include "shelf/model/PlatformClass.h"

#include <gtest/gtest.h>

using shelf::PlatformClass;

// Checks two pure rules: isMobile derives the platform class from the processor and system names,
// and qrButtonVisible uses that class with the catalogue's setting to decide on the button.
TEST(ShelfPlatformClass, DecidedFromTheSystemNameThenTheProcessor) {
    struct Case {
        const char* arch;
        const char* os;
        PlatformClass expected;
    };
    // A processor other than exactly "ARM" means Desktop, whatever the system is called. For "ARM"
    // the system name decides: "iPhone" in either case gives iOS, and "Android" anywhere in it or
    // an empty name gives Android.
    for (const Case& c : {
             Case{"ARM", "iPhone OS 14.2", PlatformClass::iOS}, Case{"ARM", "IPHONE", PlatformClass::iOS},
             Case{"ARM", "Android 12", PlatformClass::Android},
             Case{"ARM", "Linux 4.19 Android", PlatformClass::Android},
             Case{"ARM", "", PlatformClass::Android},
             Case{"ARM", "Linux 6.1", PlatformClass::Desktop}, // an ARM Linux desktop
             Case{"x86", "Linux 6.1", PlatformClass::Desktop},
             Case{"x86", "iPhone OS", PlatformClass::Desktop}, // a simulator is no tablet
             Case{"x86", "Windows 10", PlatformClass::Desktop},
             Case{"arm", "iPhone OS", PlatformClass::Desktop}, // "ARM" compared exactly
         }) {
        EXPECT_EQ(shelf::isMobile(c.arch, c.os), c.expected) << c.arch << " / " << c.os;
    }
}

TEST(ShelfPlatformClass, QrButtonOnTabletsUnlessDisabled) {
    for (PlatformClass p : {PlatformClass::iOS, PlatformClass::Android}) {
        EXPECT_TRUE(shelf::qrButtonVisible(p, ""));
        EXPECT_TRUE(shelf::qrButtonVisible(p, "true"));
        EXPECT_TRUE(shelf::qrButtonVisible(p, "False")); // only "false" disables it
        EXPECT_FALSE(shelf::qrButtonVisible(p, "false"));
    }
    // On a desktop the platform alone decides, so even an explicit "true" does not bring the
    // button back.
    EXPECT_FALSE(shelf::qrButtonVisible(PlatformClass::Desktop, ""));
    EXPECT_FALSE(shelf::qrButtonVisible(PlatformClass::Desktop, "true"));
}
