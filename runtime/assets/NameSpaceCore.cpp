/*
 * Keeps the names of classes and assets and builds objects from them. Registration files each name
 * in a map and appends a record to m_registered, which rollback() undoes from the end. Lookups ask
 * the parent before the core's own maps, and the creation calls rest on those lookups. Symbols all
 * pass through createSymbol(), which enforces the depth and count bounds shared with the parent,
 * then end in createButton() or createClass(). Unknown names, refused creations and throwing class
 * code give null instead of an exception.
 */
#include "runtime/assets/NameSpaceCore.h"

#include "runtime/core/Debug.h"
#include "runtime/display/SimpleButton.h"

#include <exception>

namespace rt {

namespace {

// Libraries whose symbols place themselves are refused at load; these bounds hold against what
// slips past that (classes that build symbols in code) and against wide, deep trees of distinct
// symbols, which build exponentially many objects without any cycle.
constexpr int kMaxDepth = 64;
// Depth alone would not be enough: where each symbol places two of the next, 17 levels already
// make 2^17 - 1 = 131071 symbols, far below the depth limit.
constexpr int kMaxSymbolsPerCreation = 100000;

// Counts one open symbol for as long as the scope lasts, also when it is left by a return or an
// exception. It cannot be copied, since a second destructor would lower the depth twice.
class DepthGuard {
public:
    explicit DepthGuard(int& depth) : m_depth(depth) { ++m_depth; }
    ~DepthGuard() { --m_depth; }
    DepthGuard(const DepthGuard&) = delete;
    DepthGuard& operator=(const DepthGuard&) = delete;

private:
    int& m_depth;
};

} // namespace

// The bounds are taken from m_parent, not from the argument, which has been moved from by then;
// this relies on m_parent being declared before m_bounds. The hooks are copied once, so hooks
// installed on the parent later do not reach this child.
NameSpaceCore::NameSpaceCore(std::shared_ptr<NameSpaceCore> parent)
    : m_parent(std::move(parent)),
      m_bounds(m_parent ? m_parent->m_bounds : std::make_shared<CreationBounds>()) {
    if (m_parent) m_factories = m_parent->m_factories;
}

// The parent's kindOf() climbs the whole chain, so a name defined in any ancestor is refused,
// whatever its kind.
bool NameSpaceCore::definedAbove(const std::string& name) const {
    if (!m_parent || m_parent->kindOf(name) == AssetKind::None) return false;
    rt::debug("name space: " + rt::quoted(name) +
              " is defined by the parent name space; its definition stays");
    return true;
}

// Classes and assets live in separate maps, so within one core a class and a symbol may share a
// name; classFor() uses that to pair them. A name from the parent is refused across kinds.
bool NameSpaceCore::registerClass(const std::string& name, ClassFactory factory) {
    if (name.empty() || !factory) {
        rt::debug("name space: a class needs a name and a factory");
        return false;
    }
    if (definedAbove(name)) return false;
    if (!m_classes.emplace(name, std::move(factory)).second) {
        rt::debug("name space: class " + rt::quoted(name) +
                  " is already defined; the first definition stays");
        return false;
    }
    // Only registrations that succeeded are recorded, so a rollback never removes the earlier
    // definition that a refused one ran into.
    m_registered.push_back({true, name, {}});
    return true;
}

// One map covers the four asset kinds, so a bitmap and a sound cannot share a name. After true the
// caller must still store the asset in the map of its kind.
bool NameSpaceCore::claim(const std::string& name, AssetKind kind) {
    if (definedAbove(name)) return false;
    if (m_assetKinds.emplace(name, kind).second) {
        m_registered.push_back({false, name, {}});
        return true;
    }
    rt::debug("name space: " + rt::quoted(name) + " is already defined; the first definition stays");
    return false;
}

// Symbols go first, then bitmaps, sounds and fonts, so when two kinds in one library use the same
// name, the earlier kind in this order gets it.
std::vector<std::string> NameSpaceCore::registerLibrary(const ParsedLibrary& library) {
    std::vector<std::string> added;
    for (const auto& s : library.symbols) {
        if (!claim(s->name, AssetKind::Symbol)) continue;
        m_symbols.emplace(s->name, s);
        // The first symbol linked to a class keeps the link. The class is noted in the record
        // claim() has just pushed only if this symbol made the link, so rolling back a later
        // symbol leaves the first one's link in place.
        if (!s->className.empty() && m_symbolOfClass.emplace(s->className, s).second)
            m_registered.back().linkedClass = s->className;
        added.push_back(s->name);
    }
    for (const auto& b : library.bitmaps)
        if (claim(b.name, AssetKind::Bitmap)) {
            m_bitmaps.emplace(b.name, b);
            added.push_back(b.name);
        }
    for (const auto& s : library.sounds)
        if (claim(s.name, AssetKind::Sound)) {
            m_sounds.emplace(s.name, s);
            added.push_back(s.name);
        }
    for (const auto& f : library.fonts)
        if (claim(f.name, AssetKind::Font)) {
            m_fonts.emplace(f.name, std::make_shared<const FontAsset>(f));
            added.push_back(f.name);
        }
    return added;
}

void NameSpaceCore::rollback(Checkpoint point) {
    // With a checkpoint of 3 and five records, the fifth and then the fourth are undone. A point
    // at or beyond the current size changes nothing.
    while (m_registered.size() > point) {
        Registration r = std::move(m_registered.back());
        m_registered.pop_back();
        if (r.isClass) {
            m_classes.erase(r.name);
            continue;
        }
        // The record does not say which kind the asset was, so the name is erased from each kind's
        // map; erasing an absent key does nothing.
        m_assetKinds.erase(r.name);
        m_symbols.erase(r.name);
        m_bitmaps.erase(r.name);
        m_sounds.erase(r.name);
        m_fonts.erase(r.name);
        if (!r.linkedClass.empty()) m_symbolOfClass.erase(r.linkedClass);
    }
}

AssetKind NameSpaceCore::kindOf(const std::string& name) const {
    if (m_parent)
        if (AssetKind kind = m_parent->kindOf(name); kind != AssetKind::None) return kind;
    return kindHere(name);
}

// Assets are checked before classes, so a name shared by a symbol and a class reports Symbol.
AssetKind NameSpaceCore::kindHere(const std::string& name) const {
    if (auto it = m_assetKinds.find(name); it != m_assetKinds.end()) return it->second;
    return m_classes.count(name) ? AssetKind::Class : AssetKind::None;
}

std::shared_ptr<const SymbolDef> NameSpaceCore::symbol(const std::string& name) const {
    if (m_parent)
        if (auto def = m_parent->symbol(name)) return def;
    auto it = m_symbols.find(name);
    return it == m_symbols.end() ? nullptr : it->second;
}

std::shared_ptr<EventDispatcher> NameSpaceCore::create(const std::string& name) {
    switch (kindOf(name)) {
    case AssetKind::Class:
    case AssetKind::Symbol:
        return createDisplay(name);
    case AssetKind::Bitmap:
        return createBitmap(name);
    case AssetKind::Sound:
        return createSound(name);
    case AssetKind::Font:
        rt::debug("name space: " + rt::quoted(name) + " is a font; it is looked up, not created");
        return nullptr;
    case AssetKind::None:
        break;
    }
    rt::debug("name space: nothing is defined as " + rt::quoted(name));
    return nullptr;
}

std::shared_ptr<DisplayObject> NameSpaceCore::createDisplay(const std::string& name) {
    if (auto def = symbol(name)) return createSymbol(*def);
    // A class that a symbol links to is built through that symbol, so the instance gets the
    // symbol's timeline and scale grid instead of starting bare.
    if (auto def = symbolOfClass(name)) return createSymbol(*def);
    if (const ClassFactory* found = classNamed(name)) {
        // Copied: a class body may register further classes and move the map's nodes.
        ClassFactory factory = *found;
        return createClass(name, factory, nullptr);
    }
    if (kindOf(name) == AssetKind::Bitmap) return createBitmap(name);
    return nullptr;
}

// Tries the linked class, the symbol's own name and the base class in that order. If only the base
// class is registered, its factory builds the symbol.
const ClassFactory* NameSpaceCore::classFor(const SymbolDef& def) const {
    for (const std::string* n : {&def.className, &def.name, &def.baseClass}) {
        if (n->empty()) continue;
        if (const ClassFactory* found = classNamed(*n)) return found;
    }
    return nullptr;
}

// The pointer leads into a map of this core or an ancestor and is good only until that entry is
// erased, so callers copy the factory before running it.
const ClassFactory* NameSpaceCore::classNamed(const std::string& name) const {
    if (m_parent)
        if (const ClassFactory* found = m_parent->classNamed(name)) return found;
    auto it = m_classes.find(name);
    return it == m_classes.end() ? nullptr : &it->second;
}

const BitmapAsset* NameSpaceCore::bitmapNamed(const std::string& name) const {
    if (m_parent)
        if (const BitmapAsset* found = m_parent->bitmapNamed(name)) return found;
    auto it = m_bitmaps.find(name);
    return it == m_bitmaps.end() ? nullptr : &it->second;
}

const SoundAsset* NameSpaceCore::soundNamed(const std::string& name) const {
    if (m_parent)
        if (const SoundAsset* found = m_parent->soundNamed(name)) return found;
    auto it = m_sounds.find(name);
    return it == m_sounds.end() ? nullptr : &it->second;
}

std::shared_ptr<DisplayObject> NameSpaceCore::createSymbol(const SymbolDef& def) {
    CreationBounds& bounds = *m_bounds;
    // Depth counts the symbols already open, so 64 may be nested and the 65th is refused.
    if (bounds.depth >= kMaxDepth) {
        rt::debug("name space: symbol " + rt::quoted(def.name) + " nests too deep (does it place itself?)");
        return nullptr;
    }
    // Only the outermost creation resets the count; nested ones add to it, so the limit covers the
    // whole tree.
    if (bounds.depth == 0) bounds.built = 0;
    if (++bounds.built > kMaxSymbolsPerCreation) {
        // Logged for the first symbol over the limit only; the others are dropped silently, or one
        // creation could flood the log.
        if (bounds.built == kMaxSymbolsPerCreation + 1)
            rt::debug("name space: creating " + rt::quoted(def.name) + " builds more than " +
                      std::to_string(kMaxSymbolsPerCreation) + " symbols; the rest are left out");
        return nullptr;
    }
    // Taken after both refusals and held until the object is finished, so children created
    // meanwhile see the raised depth.
    DepthGuard guard(bounds.depth);
    // Buttons leave here before the class lookup, so a linked class plays no part in building
    // them.
    if (def.kind == SymbolDef::Kind::Button) return createButton(def);
    const ClassFactory* factory = classFor(def);
    if (!factory && !def.className.empty())
        rt::debug("name space: class " + rt::quoted(def.className) + " of symbol " + rt::quoted(def.name) +
                  " is not registered; it becomes a plain clip");
    ClassFactory copy = factory ? *factory : ClassFactory([] { return std::make_shared<MovieClip>(); });
    return createClass(def.name, copy, &def);
}

std::shared_ptr<DisplayObject> NameSpaceCore::createClass(const std::string& name,
                                                          const ClassFactory& factory, const SymbolDef* def) {
    // Class code belongs to modules: a failure there gives nothing instead of unwinding the caller.
    try {
        std::shared_ptr<MovieClip> clip = factory();
        if (!clip) {
            rt::debug("name space: the factory of " + rt::quoted(name) + " gave nothing");
            return nullptr;
        }
        // Without a definition the instance comes from a class that no symbol backs, and it gets
        // no timeline or grid.
        if (def) {
            if (def->scale9Grid) clip->setScale9Grid(def->scale9Grid);
            clip->setTimeline(def->timeline);
        }
        // Must stay after setTimeline(), because the class body expects the children of frame 1 to
        // exist by now.
        clip->onConstructed();
        return clip;
    } catch (const std::exception& e) {
        rt::debug("name space: constructing " + rt::quoted(name) + " failed: " + e.what());
    } catch (...) {
        rt::debug("name space: constructing " + rt::quoted(name) + " failed");
    }
    return nullptr;
}

std::shared_ptr<DisplayObject> NameSpaceCore::createButton(const SymbolDef& def) {
    std::array<std::shared_ptr<DisplayObject>, 4> states;
    for (size_t i = 0; i < states.size(); ++i) {
        // A state the symbol lacks stays null, while one that is present but empty still gets an
        // empty Sprite.
        if (!def.hasState[i]) continue;
        auto holder = std::make_shared<Sprite>();
        for (const auto& item : def.states[i]) {
            auto object = item->create();
            // An item that gives no object is skipped, and the rest of the state is still built.
            if (!object) continue;
            item->place(*object);
            holder->addChild(object);
        }
        states[i] = holder;
    }
    auto button = SimpleButton::make(states[0], states[1], states[2], states[3]);
    if (def.scale9Grid) button->setScale9Grid(def.scale9Grid);
    return button;
}

std::shared_ptr<DisplayObject> NameSpaceCore::createBitmap(const std::string& name) {
    const BitmapAsset* asset = bitmapNamed(name);
    if (!asset) {
        rt::debug("name space: no bitmap " + rt::quoted(name));
        return nullptr;
    }
    if (!m_factories.bitmap) {
        rt::debug("name space: no bitmap creator installed for " + rt::quoted(name));
        return nullptr;
    }
    // The asset may be the parent's, but the hook is this core's own, so a child can show
    // inherited bitmaps in its own way.
    return m_factories.bitmap(*asset);
}

std::shared_ptr<EventDispatcher> NameSpaceCore::createSound(const std::string& name) {
    const SoundAsset* asset = soundNamed(name);
    if (!asset) {
        rt::debug("name space: no sound " + rt::quoted(name));
        return nullptr;
    }
    // As with bitmaps, the hook comes from this core even when the sound was found in the parent.
    if (!m_factories.sound) {
        rt::debug("name space: no sound creator installed for " + rt::quoted(name));
        return nullptr;
    }
    return m_factories.sound(*asset);
}

std::shared_ptr<const SymbolDef> NameSpaceCore::symbolOfClass(const std::string& name) const {
    if (m_parent)
        if (auto def = m_parent->symbolOfClass(name)) return def;
    auto it = m_symbolOfClass.find(name);
    return it == m_symbolOfClass.end() ? nullptr : it->second;
}

// Shared ownership keeps a font usable by its holder after a rollback has erased the name.
std::shared_ptr<const FontAsset> NameSpaceCore::font(const std::string& name) const {
    if (m_parent)
        if (auto found = m_parent->font(name)) return found;
    auto it = m_fonts.find(name);
    return it == m_fonts.end() ? nullptr : it->second;
}

} // namespace rt
