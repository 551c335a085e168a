// The program's settings: settings.ini in the application folder. Every key is optional; a missing,
// unreadable or bad value takes its default with a debug line. Keys and defaults: docs/services.md.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace rt {

struct Settings {
    static constexpr const char* FILE_NAME = "settings.ini";
    static constexpr const char* DEFAULT_ACCEPT_SENTINEL = "http://agreed.kestrova.invalid/";
    static constexpr const char* DEFAULT_BACK_SENTINEL = "http://back.kestrova.invalid/";
    static constexpr double DEFAULT_FRAME_RATE = 30;
    static constexpr double MAX_FRAME_RATE = 240;

    // The address the agreement page opens when the user accepts (compared as exact text).
    std::string acceptSentinel{DEFAULT_ACCEPT_SENTINEL};
    // The address an HTML5 game opens to ask to be closed (compared as exact text).
    std::string backSentinel{DEFAULT_BACK_SENTINEL};
    // The folder holding "agreement/agreement.html" on a desktop; default <application>/html5games.
    std::filesystem::path agreementBase;
    // The zip archive the desktop's expansion delivery unpacks; empty: none configured.
    std::filesystem::path expansionArchive;
    // Hex text of the Ed25519 public key that outside module bundles must be signed with; empty:
    // no outside bundle verifies.
    std::string publisherKey;
    double frameRate{DEFAULT_FRAME_RATE};

    // The publisher key as 32 bytes, or none when it is empty.
    std::optional<std::array<std::uint8_t, 32>> publisherKeyBytes() const;

    // Reads <applicationFolder>/settings.ini (defaults when it is missing, no regular file or larger
    // than kMaxSettingsBytes); relative paths in it are taken from the application folder.
    static constexpr std::uint64_t kMaxSettingsBytes = 1ull << 20;
    static Settings load(const std::filesystem::path& applicationFolder);
    // The same from a text ("where" names it in debug lines).
    static Settings parse(const std::string& text, const std::filesystem::path& applicationFolder,
                          const std::string& where = FILE_NAME);
    static Settings defaults(const std::filesystem::path& applicationFolder);
};

} // namespace rt
