#pragma once

#include "calc/ProjectCalculation.h"
#include "model/Project.h"

#include <span>
#include <string>
#include <vector>

namespace dvor {

// The conditions a project was calculated under, as the project report states them after its
// title page: the method's sun and outdoor air in each month used, and the rooms' inputs that
// set the loads, each value with the rooms that have it. Texts in UTF-8 with their accents.

struct ClimateMonth {
    int month = 0;
    double teMax = 0.0;  // degrees C, the outdoor air's daily maximum at 15 h solar time
    double teMean = 0.0; // degrees C, its daily mean
};

// The outdoor air of the months used at one altitude.
struct ClimateAtAltitude {
    double altitude = 0.0; // m above the sea
    std::vector<ClimateMonth> months;
};

// One value of a condition and the rooms that have it. The value most rooms have comes first
// and names no rooms: every room has it, or every room the other values do not name.
struct ConditionValue {
    std::string value;
    std::vector<std::string> rooms;
};

struct Condition {
    std::string label;
    std::vector<ConditionValue> values;
};

struct DesignConditions {
    double sunLatitude = 0.0;      // degrees north
    double altitudeGradient = 0.0; // K per 100 m: how much cooler the outdoor air is higher up
    std::vector<ClimateAtAltitude> climate;
    std::vector<Condition> conditions;
    // The rules in words: the accumulation and the design value.
    std::vector<std::string> rules;
};

// The conditions of the rooms over the months each was calculated for.
DesignConditions MakeDesignConditions(const Project& project, const TParameters& parameters,
                                      std::span<const std::vector<RoomMonth>> roomMonths);

} // namespace dvor
