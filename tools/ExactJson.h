#pragma once
// JSON pieces of the exact answer that the tool prints: one place for the form of an exact
// number and for the sensitivity object, whichever way the whole document is written out.
#include "JsonWriter.h"
#include "Sensitivity.h"
#include <QJsonObject>
#include <QJsonValue>
#include <optional>

namespace tesselo {

// {"fraction": "3/2", "value": 1.5}: the exact number and its nearest double.
QJsonObject FractionJson(const TFraction& f);
// The same, or null for none (an unbounded end, a rate that holds nowhere).
QJsonValue OptionalJson(const std::optional<TFraction>& f);

// The same two, written as they go: there are several for every vertex and every condition.
void WriteFraction(TJsonWriter& w, const TFraction& f);
void WriteOptional(TJsonWriter& w, const std::optional<TFraction>& f);

// The "sensitivity" object: "conditions" (slack, binding, shadow_price, shadow_price_up,
// shadow_price_down, rhs_range per condition, in order), "c1_range", "c2_range",
// "reduced_costs", "degenerate" and "vertex". null when there is no analysis (an empty region,
// an unbounded or zero target); a null range end is unbounded. Written as it goes, so that a
// million conditions never stand in memory as JSON.
void WriteSensitivity(TJsonWriter& w, const std::optional<TSensitivity>& sensitivity);

} // namespace tesselo
