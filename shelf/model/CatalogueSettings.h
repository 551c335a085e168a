// The catalogue's root attributes, read by the first pass over "gamelist.xml".
#pragma once

#include <string>

namespace shelf {

// Every value is the attribute's text; a missing attribute is the empty text.
struct CatalogueSettings {
    std::string kestrovauid;
    std::string useqr; // from "qrenabled"
    std::string hasobb;
    std::string pubkey;
    std::string version;
    std::string size;
    std::string welcomeback;
    std::string welcomemid;
    std::string urlschema;
    std::string welcomepage;

    // The expansion file is delivered when the catalogue asks for it and the store ("obbed") records no
    // earlier delivery.
    bool needsDelivery(const std::string& storedObbed) const {
        return hasobb == "true" && storedObbed != "true";
    }
    // The delivery's output folder.
    std::string deliveryFolder() const { return "/." + kestrovauid; }
};

} // namespace shelf
