// The variant D1's tables and template choice; see DialogueD1.h.
#include "games/qzWhatDoTheySay/model/DialogueD1.h"

#include "games/qzWhatDoTheySay/model/Dialogue.h"

#include <array>

namespace qzWhatDoTheySay::d1 {

namespace {

// TEMPLATE_COUNT here is this namespace's 21, which hides the 12 of the enclosing one, while
// VOICED_LINES is the enclosing namespace's own constant, so both games share the row width.
struct Row {
    std::array<const char*, VOICED_LINES> voices;
    int scene;
};

// Templates 4 to 21 run through the six opening lines, each with the three replies; the scene
// decides which reply is right: 4 to 9 (by opening line) for "sound4_7mp3", 10 for every
// "sound4_8mp3", 11 for every "sound4_9mp3".
constexpr std::array<Row, TEMPLATE_COUNT> TABLE{{
    {{"sound1_1mp3", "sound1_2mp3", "sound1_3mp3", "sound1_4mp3", "sound1_5mp3"}, 1},
    {{"sound2_1mp3", "sound2_2mp3", "sound2_3mp3", "sound2_4mp3", "sound2_5mp3"}, 2},
    {{"sound3_1mp3", "sound3_2mp3", "sound3_3mp3", "sound3_4mp3", "sound3_5mp3"}, 3},
    {{"sound4_1mp3", "sound4_7mp3", "sound4_8mp3", "sound4_11mp3", "sound4_12mp3"}, 4},
    {{"sound4_1mp3", "sound4_8mp3", "sound4_10mp3", "sound4_11mp3", "sound4_12mp3"}, 10},
    {{"sound4_1mp3", "sound4_9mp3", "sound4_10mp3", "sound4_11mp3", "sound4_12mp3"}, 11},
    {{"sound4_2mp3", "sound4_7mp3", "sound4_10mp3", "sound4_11mp3", "sound4_12mp3"}, 5},
    {{"sound4_2mp3", "sound4_8mp3", "sound4_10mp3", "sound4_11mp3", "sound4_12mp3"}, 10},
    {{"sound4_2mp3", "sound4_9mp3", "sound4_10mp3", "sound4_11mp3", "sound4_12mp3"}, 11},
    {{"sound4_3mp3", "sound4_7mp3", "sound4_10mp3", "sound4_11mp3", "sound4_12mp3"}, 6},
    {{"sound4_3mp3", "sound4_8mp3", "sound4_10mp3", "sound4_11mp3", "sound4_12mp3"}, 10},
    {{"sound4_3mp3", "sound4_9mp3", "sound4_10mp3", "sound4_11mp3", "sound4_12mp3"}, 11},
    {{"sound4_4mp3", "sound4_7mp3", "sound4_10mp3", "sound4_11mp3", "sound4_12mp3"}, 7},
    {{"sound4_4mp3", "sound4_8mp3", "sound4_10mp3", "sound4_11mp3", "sound4_12mp3"}, 10},
    {{"sound4_4mp3", "sound4_9mp3", "sound4_10mp3", "sound4_11mp3", "sound4_12mp3"}, 11},
    {{"sound4_5mp3", "sound4_7mp3", "sound4_10mp3", "sound4_11mp3", "sound4_12mp3"}, 8},
    {{"sound4_5mp3", "sound4_8mp3", "sound4_10mp3", "sound4_11mp3", "sound4_12mp3"}, 10},
    {{"sound4_5mp3", "sound4_9mp3", "sound4_10mp3", "sound4_11mp3", "sound4_12mp3"}, 11},
    {{"sound4_6mp3", "sound4_7mp3", "sound4_10mp3", "sound4_11mp3", "sound4_12mp3"}, 9},
    {{"sound4_6mp3", "sound4_8mp3", "sound4_10mp3", "sound4_11mp3", "sound4_12mp3"}, 10},
    {{"sound4_6mp3", "sound4_9mp3", "sound4_10mp3", "sound4_11mp3", "sound4_12mp3"}, 11},
}};

} // namespace

std::string voiceOf(int t, int line) {
    if (t < 1 || t > TEMPLATE_COUNT || line < 1 || line > VOICED_LINES) return {};
    return TABLE[static_cast<std::size_t>(t - 1)].voices[static_cast<std::size_t>(line - 1)];
}

// Template 7 gives scene 5. The fallback of 1 is also the scene of template 1, so a caller can't
// tell the two apart by the result.
int sceneOf(int t) { return t < 1 || t > TEMPLATE_COUNT ? 1 : TABLE[static_cast<std::size_t>(t - 1)].scene; }

// Drawing from a shuffled list instead of picking numbers one by one rules out duplicates without
// a retry.
std::vector<int> roundTemplates(const qzGameKit::UniformSource& random) {
    std::vector<int> fixed, rest;
    for (int t = 1; t <= TEMPLATE_COUNT; ++t)
        (t <= FIXED_TEMPLATES ? fixed : rest).push_back(t);
    // This has to come before the cut: unshuffled, the two kept templates would be 4 and 5 in
    // every round.
    qzGameKit::PelvoFunction::RandomSortArray(rest, random);
    rest.resize(PICKED_TEMPLATES);
    qzGameKit::PelvoFunction::RandomSortArray(fixed, random);
    // Two picked and three fixed make five. If the rest begins with 9 and 17 and the fixed ones
    // fall as 2, 3, 1, the list is now 9, 17, 2, 3, 1.
    rest.insert(rest.end(), fixed.begin(), fixed.end());
    // Without this last shuffle the fixed templates would stay at the end, where questions are
    // taken first, and would open every round.
    return qzGameKit::PelvoFunction::RandomSortArray(rest, random);
}

} // namespace qzWhatDoTheySay::d1
