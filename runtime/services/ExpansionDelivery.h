// The store's delivery of expansion files: the host asks for the main expansion file
// unpacked into "/." + kestrovauid and hears, on a later turn, the delivered folder's path (ending
// with a separator) or a failure. Every start() ends in exactly one completion.
#pragma once

#include "runtime/core/Result.h"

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

// The delivered folder, ending with "/", or why there is none.
using ExpansionResult = Result<std::string>;

class ExpansionDelivery {
public:
    virtual ~ExpansionDelivery() = default;
    using Completion = std::function<void(const ExpansionResult&)>;
    virtual void start(const ExpansionRequest& request, Completion done) = 0;
};

} // namespace rt
