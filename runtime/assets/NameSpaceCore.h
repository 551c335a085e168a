// The state behind a NameSpace: the registered classes and assets and the creation of objects from
// them. Library items hold it weakly, so clips that outlive their name space build nothing more.
// A child core looks every name up in its parent first and registers only in itself; a name its
// parent defines is refused there, as any name defined twice is.
#pragma once

#include "runtime/assets/AssetFactories.h"
#include "runtime/assets/LibraryData.h"
#include "runtime/display/MovieClip.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace rt {

using ClassFactory = std::function<std::shared_ptr<MovieClip>()>;

enum class AssetKind { None, Class, Symbol, Bitmap, Sound, Font };

class NameSpaceCore {
public:
    // A child starts with a copy of its parent's creator hooks and shares its bounds on creation.
    explicit NameSpaceCore(std::shared_ptr<NameSpaceCore> parent = nullptr);

    bool registerClass(const std::string& name, ClassFactory factory);
    // Registers every name of the library that is still free; returns the names registered.
    std::vector<std::string> registerLibrary(const ParsedLibrary& library);

    AssetKind kindOf(const std::string& name) const;
    std::shared_ptr<EventDispatcher> create(const std::string& name);
    std::shared_ptr<DisplayObject> createDisplay(const std::string& name);
    std::shared_ptr<DisplayObject> createBitmap(const std::string& name);
    std::shared_ptr<EventDispatcher> createSound(const std::string& name);
    std::shared_ptr<const FontAsset> font(const std::string& name) const;
    std::shared_ptr<const SymbolDef> symbol(const std::string& name) const;
    // The symbol whose linked class is `name`, if any.
    std::shared_ptr<const SymbolDef> symbolOfClass(const std::string& name) const;

    AssetFactories& factories() { return m_factories; }

    // A point in the history of registrations; rollback() removes everything registered after it,
    // so a module that fails half-way leaves no classes or assets behind.
    using Checkpoint = size_t;
    Checkpoint checkpoint() const { return m_registered.size(); }
    void rollback(Checkpoint point);

private:
    // Symbols under construction, counted across a parent and its children, since a creation in a
    // child builds its parent's symbols too.
    struct CreationBounds {
        int depth{0};
        int built{0}; // symbols built by the outermost creation under way
    };

    struct Registration {
        bool isClass{false};
        std::string name;
        std::string linkedClass; // a symbol's class, registered with it
    };

    std::shared_ptr<DisplayObject> createSymbol(const SymbolDef& def);
    std::shared_ptr<DisplayObject> createButton(const SymbolDef& def);
    std::shared_ptr<DisplayObject> createClass(const std::string& name, const ClassFactory& factory,
                                               const SymbolDef* def);
    const ClassFactory* classFor(const SymbolDef& def) const;
    const ClassFactory* classNamed(const std::string& name) const;
    const BitmapAsset* bitmapNamed(const std::string& name) const;
    const SoundAsset* soundNamed(const std::string& name) const;
    AssetKind kindHere(const std::string& name) const;
    bool definedAbove(const std::string& name) const;
    bool claim(const std::string& name, AssetKind kind);

    std::shared_ptr<NameSpaceCore> m_parent;

    std::map<std::string, ClassFactory> m_classes;
    std::map<std::string, AssetKind> m_assetKinds;
    std::map<std::string, std::shared_ptr<const SymbolDef>> m_symbols;
    std::map<std::string, std::shared_ptr<const SymbolDef>> m_symbolOfClass;
    std::map<std::string, BitmapAsset> m_bitmaps;
    std::map<std::string, SoundAsset> m_sounds;
    std::map<std::string, std::shared_ptr<const FontAsset>> m_fonts;
    AssetFactories m_factories;
    std::vector<Registration> m_registered;
    std::shared_ptr<CreationBounds> m_bounds;
};

} // namespace rt
