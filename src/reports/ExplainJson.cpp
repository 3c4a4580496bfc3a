#include "reports/ExplainJson.h"

#include <nlohmann/json.hpp>

#include <cmath>

namespace dvor {

namespace {

using Json = nlohmann::ordered_json; // the keys in the order of the chain

Json ItemValue(const TExplainItem& i) {
    switch (i.Kind) {
    case ExplainKind::Flag:
        return i.Value != 0.0;
    case ExplainKind::Text:
        return i.Text;
    case ExplainKind::Number:
        break;
    }
    // Counts and hours are whole numbers; a negative zero is written as 0.
    if (i.Decimals == 0 && std::floor(i.Value) == i.Value && std::fabs(i.Value) < 1e15)
        return static_cast<long long>(i.Value);
    return i.Value == 0.0 ? 0.0 : i.Value;
}

Json HourObject(const TExplanation& x, Json hour = Json::object()) {
    hour["hour"] = x.ClockHour;
    hour["solar_time"] = x.Hour;
    for (const TExplainGroup& g : x.Groups) {
        Json group = Json::object();
        for (const TExplainItem& i : g.Items)
            group[i.Key] = ItemValue(i);
        if (g.Key == "elements") {
            if (!hour.contains("elements")) hour["elements"] = Json::array();
            hour["elements"].push_back(std::move(group));
        } else {
            hour[g.Key] = std::move(group);
        }
    }
    return hour;
}

} // namespace

std::string ExplainJson(const std::vector<TExplanation>& hours) {
    Json list = Json::array();
    for (const TExplanation& x : hours)
        list.push_back(HourObject(x));
    // A name that is not valid UTF-8 is repaired, as in the rest of the JSON.
    return list.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::string ExplainHourJson(const TExplanation& hour, int month) {
    Json object = Json::object();
    object["month"] = month;
    return HourObject(hour, std::move(object)).dump(-1, ' ', false, Json::error_handler_t::replace);
}

} // namespace dvor
