#include "ExactJson.h"

namespace tesselo {

QJsonObject FractionJson(const TFraction& f) {
    return {{"fraction", QString::fromStdString(f.Text())}, {"value", f.ToDouble()}};
}

QJsonValue OptionalJson(const std::optional<TFraction>& f) {
    return f ? QJsonValue(FractionJson(*f)) : QJsonValue();
}

void WriteFraction(TJsonWriter& w, const TFraction& f) {
    char text[TFraction::TextSize];
    const char* const end = f.TextChars(text);
    w.FractionObject(std::string_view(text, std::size_t(end - text)), f.ToDouble());
}

void WriteOptional(TJsonWriter& w, const std::optional<TFraction>& f) {
    if (f)
        WriteFraction(w, *f);
    else
        w.Null();
}

namespace {

void WriteRange(TJsonWriter& w, const std::optional<TFraction>& low,
                const std::optional<TFraction>& high) {
    w.BeginArray();
    WriteOptional(w, low);
    WriteOptional(w, high);
    w.EndArray();
}

} // namespace

void WriteSensitivity(TJsonWriter& w, const std::optional<TSensitivity>& sensitivity) {
    if (!sensitivity) return w.Null();
    const TSensitivity& s = *sensitivity;
    using TPart = TJsonWriter&;
    w.Object({{"conditions",
               [&](TPart o) {
                   o.Rows(s.ConditionCount(), [&s](TPart o, std::size_t i) {
                       const TConditionSensitivity c = s.Condition(i);
                       // Keys in the writer's order. A rate is missing only on a side where no
                       // change of the right-hand side leaves a feasible point; null says so
                       // rather than a number that holds nowhere.
                       o.BeginLineObject();
                       o.Key("binding");
                       o.Bool(c.Binding);
                       o.Key("rhs_range");
                       WriteRange(o, c.RhsLow, c.RhsHigh);
                       o.Key("shadow_price");
                       WriteOptional(o, c.ShadowPrice());
                       o.Key("shadow_price_down");
                       WriteOptional(o, c.ShadowPriceDown);
                       o.Key("shadow_price_up");
                       WriteOptional(o, c.ShadowPriceUp);
                       o.Key("slack");
                       WriteFraction(o, c.Slack);
                       o.EndObject();
                   });
               }},
              {"c1_range", [&](TPart o) { WriteRange(o, s.C1Low, s.C1High); }},
              {"c2_range", [&](TPart o) { WriteRange(o, s.C2Low, s.C2High); }},
              {"reduced_costs",
               [&](TPart o) {
                   o.BeginObject();
                   o.Key("x1");
                   WriteOptional(o, s.ReducedCostX1);
                   o.Key("x2");
                   WriteOptional(o, s.ReducedCostX2);
                   o.EndObject();
               }},
              {"degenerate", [&](TPart o) { o.Bool(s.Degenerate); }},
              {"vertex", [&](TPart o) { o.Number(double(s.Vertex)); }}});
}

} // namespace tesselo
