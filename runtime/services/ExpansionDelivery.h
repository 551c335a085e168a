// The store's delivery of expansion files: the host asks for the main expansion file
// unpacked into "/." + kestrovauid and hears, on a later turn, the delivered folder's path (ending
// with a separator) or a failure. Every start() ends in exactly one completion.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace rt {

struct ExpansionRequest {
    std::string publicKey;       // the store's public key (Base64), root attribute `pubkey`
    bool packedContainer{false}; // the jobb option; off
    int mainVersion{0};          // root attribute `version`
    std::uint64_t mainSize{0};   // root attribute `size`
    bool unpack{true};
    std::string outputFolder; // "/." + kestrovauid
};

struct ExpansionResult {
    bool ok{false};
    std::string path;  // the delivered folder, ending with "/", when ok
    std::string error; // why not, otherwise
};

class ExpansionDelivery {
public:
    virtual ~ExpansionDelivery() = default;
    using Completion = std::function<void(const ExpansionResult&)>;
    virtual void start(const ExpansionRequest& request, Completion done) = 0;
};

} // namespace rt
