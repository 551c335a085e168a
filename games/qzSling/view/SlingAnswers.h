// What the fly object's display parent offers the sling: the report of a touched balloon (1 to 3)
// and of a miss. Every shot ends with one of them.
#pragma once

namespace qzSling {

class SlingAnswers {
public:
    virtual ~SlingAnswers() = default;
    virtual void checkAnswer(int balloon) = 0;
    virtual void notHit() = 0;
};

} // namespace qzSling
