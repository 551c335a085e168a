// The HTML that a drop-down list's rows and display show for an entry, by the copy's text forms.
#pragma once

#include "physics/qzPhysicsUI/ComboCopy.h"

#include <string>
#include <string_view>

namespace qzPhysicsUI::combo {

// Plain text made safe to show as HTML: "&", "<" and ">" become entities.
std::string escapeHtml(std::string_view plain);
// What a row's `txt` and `txt1` get for an entry's label.
std::string rowHtml(const ComboCopy& copy, std::string_view label);
// What the display's `txt` gets on a selection; rowPlainText is the plain text of the row's `txt`.
std::string displayHtml(const ComboCopy& copy, std::string_view label, std::string_view rowPlainText);

} // namespace qzPhysicsUI::combo
