// The dialogue game's rules; see Dialogue.h.
#include "games/qzWhatDoTheySay/model/Dialogue.h"

#include <array>
#include <cmath>

namespace qzWhatDoTheySay {

namespace {

// One line of a template's table: voices are indexed by line frame minus one, and scene is the
// number sceneOf hands back.
struct Row {
    std::array<const char*, VOICED_LINES> voices;
    int scene;
};

// Rows come in pairs, 1 with 2, 3 with 4 and so on. Both rows of a pair have the same scene and
// the same first two voices in swapped order, so what opens one is the right reply of the other.
// pickTemplates and the even/odd tests below rely on this order, so a row can't be moved or
// inserted singly.
constexpr std::array<Row, TEMPLATE_COUNT> TABLE{{
    {{"sound1_1mp3", "sound1_2mp3", "sound1_3mp3", "sound1_4mp3", "sound1_5mp3"}, 7},
    {{"sound1_2mp3", "sound1_1mp3", "sound2_3mp3", "sound2_4mp3", "sound2_5mp3"}, 7},
    {{"sound3_1mp3", "sound3_2mp3", "sound3_3mp3", "sound3_4mp3", "sound1_3mp3"}, 8},
    {{"sound3_2mp3", "sound3_1mp3", "sound2_4mp3", "sound4_4mp3", "sound4_5mp3"}, 8},
    {{"sound5_1mp3", "sound1_5mp3", "sound3_3mp3", "sound5_4mp3", "sound5_5mp3"}, 1},
    {{"sound1_5mp3", "sound5_1mp3", "sound6_3mp3", "sound6_4mp3", "sound6_5mp3"}, 1},
    {{"sound7_1mp3", "sound1_4mp3", "sound3_2mp3", "sound5_4mp3", "sound5_5mp3"}, 10},
    {{"sound1_4mp3", "sound7_1mp3", "sound8_1mp3", "sound4_4mp3", "sound2_4mp3"}, 10},
    {{"sound9_1mp3", "sound9_2mp3", "sound3_2mp3", "sound3_3mp3", "sound5_4mp3"}, 12},
    {{"sound9_2mp3", "sound9_1mp3", "sound2_3mp3", "sound4_4mp3", "sound1_1mp3"}, 12},
    {{"sound10_1mp3", "sound3_4mp3", "sound3_2mp3", "sound1_3mp3", "sound5_5mp3"}, 11},
    {{"sound3_4mp3", "sound10_1mp3", "sound2_3mp3", "sound7_1mp3", "sound9_1mp3"}, 11},
}};

// Both ends are included; a range whose end lies before its start, such as 3 to 2, gives an empty
// list.
std::vector<int> stretch(int from, int to) {
    std::vector<int> frames;
    for (int f = from; f <= to; ++f)
        frames.push_back(f);
    return frames;
}

int pickLine(const std::vector<int>& group, const qzGameKit::UniformSource& random) {
    if (group.empty()) return 1;
    auto index = static_cast<std::size_t>(std::floor(random() * static_cast<double>(group.size())));
    // A draw of exactly 1.0 would index one past the end; it counts as the last line.
    if (index >= group.size()) index = group.size() - 1;
    return group[index];
}

} // namespace

// Labels at 1, 4 and 7 in a clip of 10 frames give 1 to 3, 4 to 6 and 7 to 10. With just two
// labels the second group runs to the last frame and the wrong replies stay empty.
LineGroups lineGroups(const std::vector<int>& labelFrames, int frameCount) {
    if (labelFrames.size() < 2) return {{1}, {2}, stretch(3, frameCount)};
    const auto end = [&](std::size_t k) {
        return k + 1 < labelFrames.size() ? labelFrames[k + 1] - 1 : frameCount;
    };
    LineGroups groups{stretch(labelFrames[0], end(0)), stretch(labelFrames[1], end(1)), {}};
    if (labelFrames.size() > 2) groups.wrongReplies = stretch(labelFrames[2], end(2));
    return groups;
}

std::string voiceOf(int t, int line) {
    // The range test must come before the cast: a zero or negative number would turn into a huge
    // unsigned index.
    if (t < 1 || t > TEMPLATE_COUNT || line < 1 || line > VOICED_LINES) return {};
    return TABLE[static_cast<std::size_t>(t - 1)].voices[static_cast<std::size_t>(line - 1)];
}

int sceneOf(int t) { return t < 1 || t > TEMPLATE_COUNT ? 1 : TABLE[static_cast<std::size_t>(t - 1)].scene; }

int nextTemplate(int t, int templateCount) { return t >= templateCount ? 1 : t + 1; }

// Taking each pair at most once keeps both halves of one exchange out of the same round. Pair p
// holds templates 2p - 1 and 2p, so pair 3 gives 5 or 6.
std::vector<int> pickTemplates(const qzGameKit::UniformSource& random) {
    std::vector<int> picks;
    int odd = 0;
    int even = 0;
    for (int slot = 0; slot < 5; ++slot) {
        int pair = slot + 1;
        // Just the last slot uses this extra draw, ahead of its parity draw: 0.7 gives 3.5 and
        // moves it to pair 6, 0.5 gives 2.5 and leaves pair 5.
        if (slot == 4 && 5.0 * random() > 3.0) pair = 6;
        bool takeEven;
        // Capping each parity at three splits the five picks three to two. Once a cap is reached,
        // no parity draw is made for the remaining slots.
        if (odd >= 3)
            takeEven = true;
        else if (even >= 3)
            takeEven = false;
        else
            takeEven = std::round(random()) >= 1.0;
        picks.push_back(2 * pair - (takeEven ? 0 : 1));
        (takeEven ? even : odd) += 1;
    }
    return picks;
}

std::vector<int> roundTemplates(const qzGameKit::UniformSource& random) {
    auto picks = pickTemplates(random);
    return qzGameKit::PelvoFunction::RandomSortArray(picks, random);
}

bool firstLineAtFirstPosition(int t) { return t % 2 == 0; }

std::vector<std::string> replayVoices(int t, int firstLine, int rightReply) {
    const auto first = voiceOf(t, firstLine);
    const auto reply = voiceOf(t, rightReply);
    return firstLineAtFirstPosition(t) ? std::vector<std::string>{first, reply}
                                       : std::vector<std::string>{reply, first};
}

Question dealQuestion(int level, int t, const LineGroups& own, const qzGameKit::UniformSource& random,
                      FirstWrongAt firstWrongAt) {
    Question q;
    q.templateNumber = t;
    // The draws run in a fixed order: reply, first line, shuffle of the wrong lines, shuffle of
    // the cards. Changing it deals different questions from the same random sequence.
    q.rightReply = pickLine(own.rightReplies, random);
    std::vector<Card> cards;
    if (level == 1) {
        q.givenLine = pickLine(own.firstLines, random);
        q.firstLine = q.givenLine;
        cards.push_back({true, Target::Reply, t, q.rightReply});
    } else {
        q.firstLine = pickLine(own.firstLines, random);
        cards.push_back({true, Target::FirstLine, t, q.firstLine});
        cards.push_back({true, Target::Reply, t, q.rightReply});
    }
    const std::size_t wanted = level == 1 ? 3 : 4;
    // A copy, because the shuffle works in place and the caller's groups must stay as they are.
    auto wrong = own.wrongReplies;
    qzGameKit::PelvoFunction::RandomSortArray(wrong, random);
    bool firstWrong = true;
    while (cards.size() < wanted && !wrong.empty()) {
        const int line = wrong.back();
        wrong.pop_back();
        const bool atNext = level == 2 && firstWrong && firstWrongAt == FirstWrongAt::NextTemplate;
        const int shownAt = atNext ? nextTemplate(t) : t;
        cards.push_back({false, Target::Reply, shownAt, line});
        firstWrong = false;
    }
    q.cards = qzGameKit::PelvoFunction::RandomSortArray(cards, random);
    return q;
}

Drop judgeDrop(const Card& card, bool overFirstLineBubble, bool overReplyBubble) {
    if (card.right) {
        const bool onTarget = card.target == Target::FirstLine ? overFirstLineBubble : overReplyBubble;
        if (onTarget) return Drop::Right;
    }
    // Reached by wrong cards and by right cards that missed their target; a wrong card's target
    // field is not looked at.
    return overFirstLineBubble || overReplyBubble ? Drop::Wrong : Drop::None;
}

int panelRoleOfFirstBubble(int t) { return t % 2 == 0 ? 1 : 2; }

} // namespace qzWhatDoTheySay
