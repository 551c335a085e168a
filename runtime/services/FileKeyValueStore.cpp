// The file-backed store; see FileKeyValueStore.h and the format in docs/services.md.
#include "runtime/services/FileKeyValueStore.h"

#include "runtime/core/Debug.h"
#include "runtime/services/AtomicFile.h"

#include <cerrno>
#include <charconv>

namespace rt {

namespace {

constexpr std::string_view HEADER = "kestrova-store 1\n";
constexpr std::string_view TRAILER = "end ";

// Tab separates key from value and newline ends an entry, so neither may appear raw in a text. A
// key of a, tab, b is written as the four characters a\tb, and a backslash is doubled to keep the
// escapes unambiguous.
void escapeInto(std::string& out, const std::string& text) {
    for (char c : text) {
        switch (c) {
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            out += c;
        }
    }
}

// Accepts only what escapeInto() can produce; a raw tab or carriage return, an unknown escape or a
// lone backslash at the end gives none.
std::optional<std::string> unescape(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '\t' || c == '\r') return std::nullopt; // never written unescaped
        if (c != '\\') {
            out += c;
            continue;
        }
        if (++i == text.size()) return std::nullopt;
        switch (text[i]) {
        case '\\':
            out += '\\';
            break;
        case 'n':
            out += '\n';
            break;
        case 'r':
            out += '\r';
            break;
        case 't':
            out += '\t';
            break;
        default:
            return std::nullopt;
        }
    }
    return out;
}

} // namespace

// A map with the one entry a = 1 becomes the header line, "a", a tab, "1" and a newline, then "end
// 1" and a newline. The count in the last line lets parse() notice lost entries.
std::string FileKeyValueStore::serialize(const Map& values) {
    std::string out(HEADER);
    for (const auto& [key, value] : values) {
        escapeInto(out, key);
        out += '\t';
        escapeInto(out, value);
        out += '\n';
    }
    out += TRAILER;
    out += std::to_string(values.size());
    out += '\n';
    return out;
}

// All or nothing: the first irregularity rejects the whole text, so no partly read map ever
// reaches the caller.
std::optional<FileKeyValueStore::Map> FileKeyValueStore::parse(const std::string& text) {
    std::string_view rest(text);
    if (!rest.starts_with(HEADER)) return std::nullopt;
    rest.remove_prefix(HEADER.size());
    Map values;
    while (!rest.empty()) {
        auto newline = rest.find('\n');
        // Every line, the trailer included, ends with a newline: a missing one means truncation.
        if (newline == std::string_view::npos) return std::nullopt;
        std::string_view line = rest.substr(0, newline);
        rest.remove_prefix(newline + 1);
        if (line.starts_with(TRAILER)) {
            // Nothing may follow the trailer.
            if (!rest.empty()) return std::nullopt;
            std::string_view digits = line.substr(TRAILER.size());
            std::size_t count = 0;
            auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), count);
            // from_chars stops at the first non-digit without an error, so "2x" is caught only by
            // comparing the end pointer.
            if (ec != std::errc() || end != digits.data() + digits.size() || digits.empty())
                return std::nullopt;
            if (count != values.size()) return std::nullopt;
            return values;
        }
        auto tab = line.find('\t');
        if (tab == std::string_view::npos) return std::nullopt;
        auto key = unescape(line.substr(0, tab));
        auto value = unescape(line.substr(tab + 1));
        if (!key || !value) return std::nullopt;
        // serialize() writes each key once, so a repeated key marks the text as damaged.
        if (!values.emplace(std::move(*key), std::move(*value)).second) return std::nullopt;
    }
    return std::nullopt; // no trailer
}

// Brings m_values in line with the file before each access, so that changes made by another store
// object or process are seen. m_loadedText is the text m_values was last loaded from or saved as;
// none stands for a missing or unreadable file.
void FileKeyValueStore::refresh() {
    std::optional<std::string> text;
    std::error_code ec;
    // symlink_status does not follow links, so a dangling link counts as an existing file that
    // cannot be read, not as a missing one.
    bool exists = std::filesystem::exists(std::filesystem::symlink_status(m_file, ec));
    if (exists) {
        auto bytes = AtomicFile::read(m_file);
        if (!bytes) {
            // Once this state is recorded, further calls stay silent until a text has been loaded
            // again.
            if (!m_loaded || m_loadedText)
                debug("store " + rt::quoted(m_file.string()) + ": cannot be read, reading as empty");
            m_values.clear();
            m_loaded = true;
            m_loadedText.reset();
            return;
        }
        text.emplace(bytes->begin(), bytes->end());
    }
    // An unchanged text keeps m_values as it is. That saves the parsing, reports a corrupt file
    // only once, and preserves a change whose write failed.
    if (m_loaded && text == m_loadedText) return;
    m_loaded = true;
    m_loadedText = text;
    m_values.clear();
    if (!text) return;
    auto values = parse(*text);
    if (!values) {
        debug("store " + rt::quoted(m_file.string()) + ": truncated or corrupt, reading as empty");
        return;
    }
    m_values = std::move(*values);
}

bool FileKeyValueStore::writeThrough() {
    std::string text = serialize(m_values);
    if (!AtomicFile::write(m_file, text)) {
        // The change stays in this object until the file changes on disk.
        debug("store " + rt::quoted(m_file.string()) + ": write failed");
        return false;
    }
    // Remembering the text just written lets the next refresh() find it unchanged and skip
    // parsing.
    m_loaded = true;
    m_loadedText = std::move(text);
    return true;
}

std::optional<std::string> FileKeyValueStore::get(const std::string& key) {
    refresh();
    auto it = m_values.find(key);
    if (it == m_values.end()) return std::nullopt;
    return it->second;
}

bool FileKeyValueStore::set(const std::string& key, const std::string& value) {
    // The whole file is rewritten from m_values, so entries added on disk since the last access
    // must be loaded first or they would be lost.
    refresh();
    m_values[key] = value;
    return writeThrough();
}

bool FileKeyValueStore::remove(const std::string& key) {
    refresh();
    // Removing an absent key needs no write if the loaded text is valid. With a missing,
    // unreadable or corrupt file it goes on to write, which puts a well-formed store in its place.
    if (m_values.erase(key) == 0 && m_loadedText && parse(*m_loadedText)) return true;
    return writeThrough();
}

std::vector<std::string> FileKeyValueStore::keys() {
    refresh();
    std::vector<std::string> out;
    out.reserve(m_values.size());
    for (const auto& entry : m_values)
        out.push_back(entry.first);
    return out;
}

bool FileKeyValueStore::clear() {
    std::error_code ec;
    // Removing a file that does not exist sets no error, so clearing a store that was never
    // written succeeds.
    std::filesystem::remove(m_file, ec);
    if (ec) {
        debug("store " + rt::quoted(m_file.string()) + ": cannot be deleted: " + ec.message());
        m_loaded = false; // read the file again: its keys are still there
        refresh();
        return false;
    }
    m_values.clear();
    m_loaded = true;
    m_loadedText.reset();
    return true;
}

// Turns a store name into one file name inside the folder. Bytes other than letters, digits, "_"
// and "-" become % and two hex digits: "a/b" gives "a%2Fb.kvs", so separators and dots cannot lead
// elsewhere. The loop variable is unsigned so that bytes from 0x80 up index HEX correctly.
std::filesystem::path FileKeyValueStoreProvider::fileFor(const std::string& name) const {
    static constexpr char HEX[] = "0123456789ABCDEF";
    std::string safe;
    for (unsigned char c : name) {
        bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
                     c == '-';
        if (plain) {
            safe += static_cast<char>(c);
        } else {
            safe += '%';
            safe += HEX[c >> 4];
            safe += HEX[c & 15];
        }
    }
    // A lone "%" cannot clash with another name, since a real percent sign is written "%25".
    if (safe.empty()) safe = "%";
    return m_folder / (safe + ".kvs");
}

// Each call makes a separate object; two stores of the same name share nothing but the file and
// see each other's saved changes through refresh().
std::shared_ptr<KeyValueStore> FileKeyValueStoreProvider::open(const std::string& name) {
    return std::make_shared<FileKeyValueStore>(fileFor(name));
}

} // namespace rt
