// The one registry of names for classes and assets across everything loaded in a run. The first
// definition of a name wins; later ones are ignored with a debug line. The host (or a test) owns it;
// modules register their classes into the instance they are given.
//
// A child name space, made with a parent, looks every name up in the parent first and registers only
// in itself: what a module loaded into it defines stays invisible to the parent and its other
// children, and dropping the child takes those names away (the module's code stays mapped). It
// starts with a copy of the parent's creator hooks; the standard text-field hook finds fonts through
// the name space it is installed on, so install the standard hooks on the child for its own fonts.
//
// Creating a symbol builds the object of its linked class (a MovieClip subclass from a registered
// factory, or a plain MovieClip), then the children that frame 1 places, then calls onConstructed()
// on it, so the class body finds its parts by instance name.
#pragma once

#include "runtime/assets/AssetFactories.h"
#include "runtime/assets/LoadResult.h"
#include "runtime/assets/NameSpaceCore.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

namespace rt {

// A library file or media file read from a folder may be at most this large.
constexpr std::uint64_t kMaxLibraryFileBytes = 64ull << 20;

class NameSpace {
public:
    struct ChildOf {
        NameSpace& parent;
    };

    NameSpace();
    explicit NameSpace(ChildOf child);
    NameSpace(const NameSpace&) = delete;
    NameSpace& operator=(const NameSpace&) = delete;

    // Registers a code class; false (and a debug line) when the name is taken.
    bool registerClass(const std::string& name, ClassFactory factory) {
        return m_core->registerClass(name, std::move(factory));
    }
    template <class T> bool registerClass(const std::string& name) {
        return registerClass(name, [] { return std::make_shared<T>(); });
    }

    // A library from a folder: the XML file and its media, paths relative to the XML file.
    LoadResult loadFolder(const std::filesystem::path& folder, const std::string& xmlFile = "library.xml");
    // A library from files in memory (a bundle's entries), keyed by their path in the bundle.
    LoadResult loadFiles(const FileMap& files, const std::string& xmlFile = "library.xml");

    bool has(const std::string& name) const { return kindOf(name) != AssetKind::None; }
    AssetKind kindOf(const std::string& name) const { return m_core->kindOf(name); }

    // A symbol, class instance, bitmap or sound by name; null (and a debug line) for an unknown name.
    std::shared_ptr<EventDispatcher> create(const std::string& name) { return m_core->create(name); }
    template <class T> std::shared_ptr<T> create(const std::string& name) {
        return std::dynamic_pointer_cast<T>(create(name));
    }
    // A symbol or class instance (or a bitmap's display object); null when the name is none of them.
    std::shared_ptr<DisplayObject> createDisplay(const std::string& name) {
        return m_core->createDisplay(name);
    }
    std::shared_ptr<DisplayObject> createBitmap(const std::string& name) {
        return m_core->createBitmap(name);
    }
    std::shared_ptr<EventDispatcher> createSound(const std::string& name) {
        return m_core->createSound(name);
    }
    std::shared_ptr<const FontAsset> font(const std::string& name) const { return m_core->font(name); }
    std::shared_ptr<const SymbolDef> symbol(const std::string& name) const { return m_core->symbol(name); }

    AssetFactories& factories() { return m_core->factories(); }

    // See NameSpaceCore::checkpoint: everything registered after the checkpoint can be removed.
    NameSpaceCore::Checkpoint checkpoint() const { return m_core->checkpoint(); }
    void rollback(NameSpaceCore::Checkpoint point) { m_core->rollback(point); }

private:
    std::shared_ptr<NameSpaceCore> m_core;
};

} // namespace rt
