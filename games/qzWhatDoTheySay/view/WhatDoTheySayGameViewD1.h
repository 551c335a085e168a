// The dialogue game's variant D1: the same game on 21 templates with their own voice and scene
// table, a round of the three fixed exchanges and two of the eighteen others, the drawn bubbles
// kept in their places and names (the first line always in questionMc1, spoken first), level 2's
// wrong cards all from the question's template, and a listen-again panel that never swaps.
#pragma once

#include "games/qzWhatDoTheySay/model/DialogueD1.h"
#include "games/qzWhatDoTheySay/view/WhatDoTheySayGameView.h"

namespace qzWhatDoTheySay {

class WhatDoTheySayGameViewD1 : public WhatDoTheySayGameView {
public:
    using WhatDoTheySayGameView::WhatDoTheySayGameView;

protected:
    int templateCount() const override { return d1::TEMPLATE_COUNT; }
    std::string voiceOfLine(int t, int line) const override { return d1::voiceOf(t, line); }
    int sceneOfTemplate(int t) const override { return d1::sceneOf(t); }
    std::vector<int> chooseTemplates() override { return d1::roundTemplates(m_random); }
    // Takes the drawn bubbles as they are.
    void createBubbles() override;
    void placeBubbles(int) override {}
    Question dealCards(int t) override {
        return dealQuestion(m_level, t, groupsOf(t), m_random, FirstWrongAt::OwnTemplate);
    }
    int panelRoleOfQuestionMc1(int) const override { return 1; }
    bool panelBubblesSwap(int) const override { return false; }
    bool panelLinesTakePointer() const override { return true; }
};

// The module's factory for the variant D1.
std::shared_ptr<qzGameKit::GameView> makeWhatDoTheySayGameViewD1(const qzGameKit::GameAssets& assets,
                                                                 const std::shared_ptr<rt::MovieClip>& panel);

} // namespace qzWhatDoTheySay
