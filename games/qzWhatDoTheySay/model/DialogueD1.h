// The tables and the template choice of the dialogue game's variant D1, without a display: 21
// templates that form no pairs, three fixed exchanges and eighteen where the scene picture decides
// which of three replies is right. The other rules are the dialogue game's (Dialogue.h).
#pragma once

#include "games/qzGameKit/PelvoFunction.h"

#include <string>
#include <vector>

namespace qzWhatDoTheySay::d1 {

constexpr int TEMPLATE_COUNT = 21;
constexpr int FIXED_TEMPLATES = 3;  // templates 1 to 3 are in every round
constexpr int PICKED_TEMPLATES = 2; // and two different ones of the rest

// The voice (after the prefix) of line frame line of template t; empty for a line above 5 or a
// template outside 1 to 21.
std::string voiceOf(int t, int line);
// dialogMc's frame for template t; 1 for a template outside the table.
int sceneOf(int t);

// A round's five templates: the rest (4 to 21) shuffled and its first two kept, the fixed ones
// shuffled, then the two followed by the three shuffled once more. Questions take them from the end.
std::vector<int> roundTemplates(const qzGameKit::UniformSource& random);

} // namespace qzWhatDoTheySay::d1
