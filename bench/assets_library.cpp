// Asset libraries: parsing and registering a library of 500 symbols, and creating instances of a
// symbol with 20 placed children.
#include "runtime/assets/NameSpace.h"
#include "runtime/core/Debug.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

// 500 symbols of 3 frames each: shapes with paths, nested instances, a label per symbol.
std::string libraryXml(int symbols) {
    std::string xml = "<library>\n";
    for (int i = 0; i < symbols; ++i) {
        std::string n = std::to_string(i);
        xml += "<symbol name=\"Sym" + n + "\">\n";
        xml += "  <frame label=\"start\" duration=\"2\">\n";
        xml += "    <shape id=\"1\"><path d=\"M0 0 H40 V20 Q30 30 20 20 C10 20 0 10 0 0 Z\" fill=\"#336699\" "
               "stroke=\"#000000\" stroke-width=\"1\"/></shape>\n";
        // Each symbol nests the one written just before it, so Sym2 holds Sym1, which holds Sym0.
        // Sym0 has no predecessor and ends the chain.
        if (i > 0)
            xml += "    <instance id=\"2\" name=\"inner\" symbol=\"Sym" + std::to_string(i - 1) +
                   "\" x=\"5\" y=\"5\"/>\n";
        xml += "  </frame>\n  <frame label=\"end\">\n";
        xml += "    <shape id=\"1\"><path d=\"M0 0 H40 V20 Q30 30 20 20 C10 20 0 10 0 0 Z\" fill=\"#336699\" "
               "stroke=\"#000000\" stroke-width=\"1\"/></shape>\n";
        // Dot is written only after the loop, so these references point forward in the document.
        xml += "    <instance id=\"3\" name=\"mark\" symbol=\"Dot\" x=\"10\" alpha=\"0.5\"><glow "
               "blurX=\"4\"/></instance>\n";
        xml += "  </frame>\n</symbol>\n";
    }
    xml += "<symbol name=\"Dot\"><frame><shape><path d=\"M0 0 h4 v4 h-4 z\" "
           "fill=\"#FF0000\"/></shape></frame></symbol>\n";
    // The 20-child symbol that the instance benchmark creates.
    xml += "<symbol name=\"Panel\"><frame>\n";
    // Even numbers become shapes and odd ones Dot instances, ten of each. The ids are one higher
    // than the counter and stay unique: c = 3 gives id 4, name part3 and x 3, while c = 4 gives id
    // 5, name part4 and y 4.
    for (int c = 0; c < 20; ++c) {
        std::string n = std::to_string(c);
        if (c % 2)
            xml += "  <instance id=\"" + std::to_string(c + 1) + "\" name=\"part" + n +
                   "\" symbol=\"Dot\" x=\"" + n + "\"/>\n";
        else
            xml += "  <shape id=\"" + std::to_string(c + 1) + "\" name=\"part" + n + "\" y=\"" + n +
                   "\"><path d=\"M0 0 L10 0 L10 10 Z\" fill=\"#00FF00\"/></shape>\n";
    }
    xml += "</frame></symbol>\n</library>\n";
    return xml;
}

// Holds the library as one in-memory file, so the benchmarks read nothing from disk.
rt::FileMap files() {
    std::string xml = libraryXml(500);
    return {{"library.xml", rt::Bytes(xml.begin(), xml.end())}};
}

// The XML is built once outside the timed loop. Every iteration starts from a new, empty name
// space, so symbols registered by the previous one cannot affect it; making and destroying that
// name space is part of the measured time.
void BM_ParseAndRegister500Symbols(benchmark::State& state) {
    rt::FileMap f = files();
    for (auto _ : state) {
        rt::NameSpace ns;
        auto r = ns.loadFiles(f);
        if (!r.ok()) state.SkipWithError(r.error().c_str());
        benchmark::DoNotOptimize(r->size());
    }
    state.counters["xml_bytes"] = static_cast<double>(f.begin()->second.size());
}
BENCHMARK(BM_ParseAndRegister500Symbols)->Unit(benchmark::kMillisecond);

// Loading happens before the timed loop, so only the creation of instances is measured, along with
// the release of each returned handle at the end of its statement.
void BM_Create1000InstancesOf20ChildSymbol(benchmark::State& state) {
    rt::NameSpace ns;
    if (!ns.loadFiles(files()).ok()) state.SkipWithError("library did not load");
    for (auto _ : state) {
        for (int i = 0; i < 1000; ++i)
            benchmark::DoNotOptimize(ns.createDisplay("Panel"));
    }
    // Counts instances and not batches, so the reported rate is per instance: 30 iterations give
    // 30,000 items.
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_Create1000InstancesOf20ChildSymbol)->Unit(benchmark::kMillisecond);

} // namespace
