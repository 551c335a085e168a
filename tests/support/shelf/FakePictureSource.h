// A picture source a test finishes by hand, in any order; with `automatic` set every load is
// answered on a later turn by itself (`automaticPicture`, else a fresh 10 x 10 picture; none for
// paths in `missing`).
#pragma once

#include "shelf/pictures/PictureSource.h"

#include "runtime/core/Clock.h"

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace shelf::test {

class FakePictureSource : public PictureSource {
public:
    struct Request {
        std::string path;
        Done done;
        bool answered{false};
    };

    void load(const std::string& path, Done done) override {
        m_requests.push_back({path, std::move(done)});
        if (!automatic) return;
        size_t i = m_requests.size() - 1;
        rt::Clock::current().post([this, i] {
            const std::string& p = m_requests[i].path;
            if (missing.count(p))
                answer(i, nullptr);
            else
                answer(i, automaticPicture ? automaticPicture
                                           : rt::BitmapData::create(10, 10, true, 0xFF336699));
        });
    }

    // Answers the oldest unanswered load of the path; false when none waits.
    bool complete(const std::string& path, int width = 10, int height = 10) {
        return finish(path, rt::BitmapData::create(width, height, true, 0xFF336699));
    }
    bool fail(const std::string& path) { return finish(path, nullptr); }

    int requestsOf(const std::string& path) const {
        return static_cast<int>(std::count_if(m_requests.begin(), m_requests.end(),
                                              [&](const Request& r) { return r.path == path; }));
    }
    const std::vector<Request>& requests() const { return m_requests; }

    bool automatic{false};
    std::shared_ptr<rt::BitmapData> automaticPicture;
    std::set<std::string> missing;

private:
    bool finish(const std::string& path, std::shared_ptr<rt::BitmapData> data) {
        for (size_t i = 0; i < m_requests.size(); ++i)
            if (!m_requests[i].answered && m_requests[i].path == path) {
                answer(i, std::move(data));
                return true;
            }
        return false;
    }
    void answer(size_t i, std::shared_ptr<rt::BitmapData> data) {
        if (m_requests[i].answered) return;
        m_requests[i].answered = true;
        Done done = m_requests[i].done;
        done(std::move(data));
    }

    std::vector<Request> m_requests;
};

} // namespace shelf::test
