/*
 * Sets up the shared state of the control tests: a sound system over a silent sink, then a name
 * space with its factories and control classes, filled from an XML file on disk and a sound
 * generated in memory. The name space is shared only once the load has run. Teardown drops the two
 * scopes in reverse order, before the objects they were built on.
 */
#include "PhysicsTestSupport.h"

#include "physics/qzPhysicsUI/HScrollBar.h"
#include "physics/qzPhysicsUI/SCheckBox.h"
#include "physics/qzPhysicsUI/SelectButton.h"
#include "runtime/sound/Sound.h"
#include "runtime/text/TextField.h"

#include <fstream>
#include <iterator>

namespace physicstest {

namespace {
// Writes the lowest byte first, as WAV requires: 44100 (0xAC44) in four bytes becomes 44 AC 00 00.
void put(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

rt::Bytes readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return rt::Bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}
} // namespace

std::vector<std::uint8_t> constantWav(std::size_t frames) {
    std::vector<std::uint8_t> out;
    // A frame is two channels of two bytes, so 220500 frames give 882000 bytes.
    std::uint32_t data = static_cast<std::uint32_t>(frames * 4);
    for (char c : std::string("RIFF"))
        out.push_back(static_cast<std::uint8_t>(c));
    // The RIFF size leaves out its own 8-byte header: 4 bytes for WAVE, 24 for the format chunk
    // and 8 for the data header make 36.
    put(out, 36 + data, 4);
    for (char c : std::string("WAVEfmt "))
        out.push_back(static_cast<std::uint8_t>(c));
    put(out, 16, 4);
    put(out, 1, 2);         // PCM
    put(out, 2, 2);         // stereo
    put(out, 44100, 4);     // rate
    put(out, 44100 * 4, 4); // bytes per second
    put(out, 4, 2);         // block
    put(out, 16, 2);        // bits
    for (char c : std::string("data"))
        out.push_back(static_cast<std::uint8_t>(c));
    put(out, data, 4);
    for (std::size_t i = 0; i < frames * 2; ++i)
        put(out, 8000, 2);
    return out;
}

ControlsScene::ControlsScene() {
    auto null = std::make_unique<rt::NullSoundSink>();
    // The pointer has to be taken before the move empties null.
    sink = null.get();
    sound = std::make_unique<rt::SoundSystem>(clock, std::move(null));
    m_soundScope = std::make_unique<rt::SoundSystemScope>(*sound);

    ns.factories().textField = [](const rt::TextFieldDef& spec) {
        auto field = std::make_shared<rt::TextField>();
        field->setBox({0, 0, spec.width, spec.height});
        if (spec.html)
            field->setHtmlText(spec.text);
        else
            field->setText(spec.text);
        return field;
    };
    ns.factories().sound = [](const rt::SoundAsset& asset) -> std::shared_ptr<rt::EventDispatcher> {
        return rt::Sound::fromBytes(*asset.bytes);
    };
    ns.registerClass("TestHScrollBar", [] {
        return std::make_shared<qzPhysicsUI::HScrollBar>(qzPhysicsUI::HScrollBarSettings{2});
    });
    // The capture copies the shared pointer, so a test must change the vRange object itself;
    // assigning a new one to vRange does not reach this class.
    ns.registerClass("TestVScrollBar", [range = vRange] {
        return std::make_shared<qzPhysicsUI::VScrollBar>(qzPhysicsUI::VScrollBarSettings{range});
    });
    ns.registerClass<qzPhysicsUI::SCheckBox>("TestCheckBox");
    ns.registerClass<qzPhysicsUI::SelectButton>("TestSelectButton");
    rt::FileMap files;
    files["library.xml"] =
        readFile(std::string(KESTROVA_SOURCE_DIR) + "/tests/physics/fixtures/controls/library.xml");
    files["tone.wav"] = constantWav(44100 * 5);
    auto result = ns.loadFiles(files);
    // A constructor cannot use ASSERT, so a failed load is recorded and construction goes on.
    EXPECT_TRUE(result.ok()) << result.error();
    m_namesScope = std::make_unique<qzPhysicsUI::SharedNameSpaceScope>(ns);
}

ControlsScene::~ControlsScene() {
    m_namesScope.reset();
    m_soundScope.reset();
    sound.reset();
}

} // namespace physicstest
