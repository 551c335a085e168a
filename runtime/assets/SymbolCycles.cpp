/*
 * Walks the placement graph of a library depth-first and fails on the first symbol met again on
 * the current path. One Resolver, built per check, turns placed names into symbols. The open
 * frames sit in path, onPath holds the same symbols for quick lookup, and done carries finished
 * symbols from one start to the next, so shared symbols are not walked again.
 */
#include "runtime/assets/SymbolCycles.h"

#include "runtime/assets/NameSpaceCore.h"

#include <map>
#include <set>
#include <utility>
#include <vector>

namespace rt {

namespace {

using Def = std::shared_ptr<const SymbolDef>;

class Resolver {
public:
    // emplace keeps the first entry, so when two symbols share a name or a class, the earlier one
    // in the library wins.
    Resolver(const ParsedLibrary& library, const NameSpaceCore& names) : m_names(names) {
        for (const auto& s : library.symbols) {
            m_byName.emplace(s->name, s);
            if (!s->className.empty()) m_byClass.emplace(s->className, s);
        }
    }

    // A library symbol's own name wins over a class name in the name space. Null means that
    // nothing matches.
    Def operator()(const std::string& name) const {
        if (auto def = m_names.symbol(name)) return def;
        if (auto it = m_byName.find(name); it != m_byName.end()) return it->second;
        if (auto def = m_names.symbolOfClass(name)) return def;
        if (auto it = m_byClass.find(name); it != m_byClass.end()) return it->second;
        return nullptr;
    }

private:
    const NameSpaceCore& m_names;
    std::map<std::string, Def> m_byName;
    std::map<std::string, Def> m_byClass;
};

} // namespace

Result<void> checkSymbolCycles(const ParsedLibrary& library, const NameSpaceCore& names,
                               const std::string& file) {
    Resolver resolve(library, names);
    std::set<const SymbolDef*> done; // symbols from which no cycle is reachable
    for (const auto& start : library.symbols) {
        if (done.count(start.get())) continue;
        // Depth-first without recursion: each frame is a symbol and the next of its names to follow.
        std::vector<std::pair<Def, size_t>> path{{start, 0}};
        std::set<const SymbolDef*> onPath{start.get()};
        while (!path.empty()) {
            auto& [def, next] = path.back();
            // onPath and done must be updated before pop_back, which destroys the frame that def
            // refers to.
            if (next == def->places.size()) {
                onPath.erase(def.get());
                done.insert(def.get());
                path.pop_back();
                continue;
            }
            // next refers into the frame, so the increment makes the walk resume at the following
            // name once the child is finished.
            Def child = resolve(def->places[next++]);
            if (!child || done.count(child.get())) continue;
            if (onPath.count(child.get())) {
                std::string chain;
                bool inCycle = false;
                // The chain starts at the repeated symbol, not at the start of the walk: with path
                // A, B, C and C placing B it reads "B -> C -> B".
                for (const auto& step : path) {
                    inCycle = inCycle || step.first == child;
                    if (inCycle) chain += step.first->name + " -> ";
                }
                chain += child->name;
                // The message names this file, so a child defined in another file gives way to the
                // line of the symbol the walk started from.
                int line = child->file == file ? child->line : start->line;
                return fail(file + ":" + std::to_string(line) + ": symbol \"" + child->name +
                            "\" places itself (" + chain + ")");
            }
            onPath.insert(child.get());
            path.emplace_back(child, 0);
        }
    }
    return {};
}

} // namespace rt
