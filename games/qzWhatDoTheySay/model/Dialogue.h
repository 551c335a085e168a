// The dialogue game's rules without a display: the line groups of a template's line clip, the voice
// and scene table, the choice of a round's templates, the bubbles' places, the dealing of the answer
// cards and the judgement of a drop. Every draw comes from an injected source.
#pragma once

#include "games/qzGameKit/PelvoFunction.h"

#include <string>
#include <vector>

namespace qzWhatDoTheySay {

constexpr int TEMPLATE_COUNT = 12;
constexpr int VOICED_LINES = 5; // line frames above this have no voice

// The frames of a line clip in three groups: first lines, right replies, wrong replies.
struct LineGroups {
    std::vector<int> firstLines;
    std::vector<int> rightReplies;
    std::vector<int> wrongReplies;
    bool operator==(const LineGroups&) const = default;
};

// labelFrames: the frames of the line clip's labels in label order; frameCount: its frames. With no
// label or one label the groups are [1], [2], [3 to last]; else each group runs from its label's
// frame to the frame before the next label, the third to the last frame. Groups beyond the third
// are ignored.
LineGroups lineGroups(const std::vector<int>& labelFrames, int frameCount);

// The voice (after the prefix) of line frame line of template t; empty when there is none (a line
// above 5, a template outside 1 to 12).
std::string voiceOf(int t, int line);
// dialogMc's frame for template t; 1 for a template outside the table.
int sceneOf(int t);

// The template whose line supplies level 2's first wrong card: the one after t, 1 after the last.
int nextTemplate(int t, int templateCount = TEMPLATE_COUNT);

// The five picks of a round before the shuffle: slot i is pair i + 1, the fifth pair 6 when 5r > 3
// for its draw r, else pair 5; within a pair the parity of which three were picked is avoided, else
// a rounded draw chooses (0 odd, 1 even).
std::vector<int> pickTemplates(const qzGameKit::UniformSource& random);
// The picks shuffled with RandomSortArray; questions take them from the end.
std::vector<int> roundTemplates(const qzGameKit::UniformSource& random);

// Bubbles: for an even template the first-line bubble stands at the first position; for an odd one
// the reply bubble does.
bool firstLineAtFirstPosition(int t);

// The voices of a replay in speaking order: the line at the first position, then the second.
std::vector<std::string> replayVoices(int t, int firstLine, int rightReply);

enum class Target { FirstLine, Reply };

struct Card {
    bool right{false};
    Target target{Target::Reply}; // for a right card
    int templateNumber{0};
    int line{0};
    bool operator==(const Card&) const = default;
};

struct Question {
    int templateNumber{0};
    int givenLine{0}; // level 1: the line the first-line bubble shows
    int firstLine{0};
    int rightReply{0};
    std::vector<Card> cards; // in dealing order: answerMc1 first
};

// Where level 2's first wrong card is shown: at the next template (its row gives the voice), or, in
// the variant D1, at the question's own template like every other card.
enum class FirstWrongAt { NextTemplate, OwnTemplate };

// Deals the question of template t at level 1 (three cards: one right reply, two wrong lines of t)
// or level 2 (four cards: a right first line, a right reply and two wrong lines, the first shown as
// firstWrongAt says), then shuffles the cards. Wrong lines are taken from the end of a shuffled copy
// of the wrong-replies group; a group with too few lines deals fewer cards.
Question dealQuestion(int level, int t, const LineGroups& own, const qzGameKit::UniformSource& random,
                      FirstWrongAt firstWrongAt = FirstWrongAt::NextTemplate);

enum class Drop { Right, Wrong, None };

// A card released over the bubbles: a right card over its target is right (tested first); over the
// other bubble, or a wrong card over either or both, one wrong drop; over neither nothing counts.
Drop judgeDrop(const Card& card, bool overFirstLineBubble, bool overReplyBubble);

// The listen-again panel's role of its bubble questionMc1 (1 or 2): 1 for an even template, 2 for an
// odd one, whose panel bubbles also swap places.
int panelRoleOfFirstBubble(int t);

} // namespace qzWhatDoTheySay
