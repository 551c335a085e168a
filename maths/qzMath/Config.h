// The running tool's settings: design size, tablet flag, type number and edition, the statistics
// tool's texts and font names, and the rule that forms every asset name. Class-level; each tool
// bundle has its own copy, set by its document object at every start.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace qzMath {

// What a tool's document object gives Config before each scene build.
struct ToolSettings {
    int type{0};
    bool isChinese{false};
    std::map<std::string, std::string> lang;
    std::vector<std::string> fontList;
};

class Config {
public:
    // 1 linear programming, 2 exponential and logarithmic, 3 inequalities, 4 trigonometric, 5 statistics.
    static int type;
    static bool isChinese;
    static constexpr double width = 1024;
    static constexpr double height = 768;
    // The tablet build: window buttons hidden, the tools leave through the host.
    static constexpr bool isTablet = true;
    // Keys title, font1, font2, font3, stem, leaf (the statistics tool).
    static std::map<std::string, std::string> lang;
    // Base names of the font assets the statistics scene registers.
    static std::vector<std::string> fontList;

    // name + "_" + type, + "_ce" in the Chinese edition. The flag is accepted and changes nothing.
    static std::string getClassname(const std::string& name, bool flag = false);
    static void apply(const ToolSettings& settings);
};

} // namespace qzMath
