/*
 * Pairs the option type codes with the names shown for them, and names the two exercise states
 * that queries, columns and rollback checks compare with.
 */
#pragma once

#include <QList>
#include <QString>

namespace swaps {

using CodeTexts = QList<std::pair<QString, QString>>;

// c_option_type
inline CodeTexts SwaptionTypes()
{
    return {{"1", "支付固定利率互换期权"}, {"2", "收取固定利率互换期权"}};
}

inline CodeTexts CapFloorTypes()
{
    return {{"3", "利率上限期权"}, {"4", "利率下限期权"}};
}

/// c_exercise_status
namespace ExerciseStatus {
constexpr const char* NotExercised = "0";
constexpr const char* Exercised = "1";
} // namespace ExerciseStatus

} // namespace swaps
