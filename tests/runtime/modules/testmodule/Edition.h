// The test module's two editions: one source, two packages.
#pragma once

namespace kestrovaTest {

#ifdef KESTROVA_TEST_EDITION_ZH
constexpr const char* PACKAGE = "kestrovaTest_ce";
constexpr const char* TITLE = "測試模組";
#else
constexpr const char* PACKAGE = "kestrovaTest";
constexpr const char* TITLE = "Test module";
#endif

} // namespace kestrovaTest
