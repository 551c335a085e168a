/*
 * Holds the class-level settings, which apply() replaces together; asset names formed afterwards
 * follow the new type and edition.
 */
#include "maths/qzMath/Config.h"

namespace qzMath {

int Config::type = 0;
bool Config::isChinese = false;
std::map<std::string, std::string> Config::lang;
std::vector<std::string> Config::fontList;

std::string Config::getClassname(const std::string& name, bool) {
    // Type 3 turns "lib_graph" into "lib_graph_3", or "lib_graph_3_ce" in the Chinese edition.
    return name + "_" + std::to_string(type) + (isChinese ? "_ce" : "");
}

void Config::apply(const ToolSettings& settings) {
    type = settings.type;
    isChinese = settings.isChinese;
    lang = settings.lang;
    fontList = settings.fontList;
}

} // namespace qzMath
